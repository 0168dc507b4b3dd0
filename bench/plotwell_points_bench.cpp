// Cost of Points.Add with DoUpdate False (the way hosts load data) and of the bulk
// AddPoints, in time per point and in resident bytes per point, beside a plain
// vector of (x, y) pairs as the floor, filled the same way. The points' memory is
// counted as resident bytes (on the first fill, after the allocator gave back what
// was free): large series are mapped outside the heap, where the heap's statistics
// do not see them.
#include "line/line_graph.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include <vector>

namespace {

size_t heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

// Resident set size of the process, from /proc/self/statm, after the allocator
// gave back what is free: what the points hold, not what growing their arrays
// left behind in the heap.
size_t residentBytes()
{
    malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return size_t(resident) * size_t(sysconf(_SC_PAGESIZE));
}

enum class Fill { OneByOne, Bulk };

void addPoints(benchmark::State& state, Fill fill)
{
    const auto n = static_cast<int>(state.range(0));
    std::vector<double> xs(n), ys(n);
    for (int i = 0; i < n; ++i) {
        xs[i] = i;
        ys[i] = i * 0.5;
    }
    double residentPerPoint = 0;
    // Resident memory is measured on the first fill only: giving memory back
    // to the system before every timed fill would charge each one the first
    // touch of its pages, which the vector floor below does not pay either.
    bool measureMemory = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto graph = std::make_unique<plotwell::LineGraph>();
        graph->setDoUpdate(false);
        auto points = graph->Series()->Add(QStringLiteral("s"))->Points();
        const size_t residentBefore = measureMemory ? residentBytes() : 0;
        state.ResumeTiming();
        if (fill == Fill::Bulk)
            points->AddPoints(xs, ys);
        else
            for (int i = 0; i < n; ++i)
                points->Add(xs[i], ys[i]);
        state.PauseTiming();
        if (measureMemory) {
            residentPerPoint = (double(residentBytes()) - double(residentBefore)) / n;
            measureMemory = false;
        }
        graph.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_point"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["resident_bytes_per_point"] = residentPerPoint;
}

void BM_PointsAdd(benchmark::State& state) { addPoints(state, Fill::OneByOne); }
void BM_AddPointsBulk(benchmark::State& state) { addPoints(state, Fill::Bulk); }

void BM_VectorFloor(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    double bytesPerPoint = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        std::vector<std::pair<double, double>> v;
        for (int i = 0; i < n; ++i)
            v.emplace_back(i, i * 0.5);
        benchmark::DoNotOptimize(v.data());
        bytesPerPoint = double(heapInUse() - before) / n;
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_point"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_point"] = bytesPerPoint;
}

BENCHMARK(BM_PointsAdd)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddPointsBulk)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorFloor)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
