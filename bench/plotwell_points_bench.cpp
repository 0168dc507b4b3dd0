// Cost of Points.Add with DoUpdate False (the way hosts load data), in time per point
// and heap bytes per point, beside a plain vector of (x, y) pairs as the floor.
#include "line/line_graph.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

namespace {

size_t heapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

void BM_PointsAdd(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    double bytesPerPoint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto graph = std::make_unique<plotwell::LineGraph>();
        graph->setDoUpdate(false);
        auto points = graph->Series()->Add(QStringLiteral("s"))->Points();
        const size_t before = heapInUse();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i)
            points->Add(i, i * 0.5);
        state.PauseTiming();
        bytesPerPoint = double(heapInUse() - before) / n;
        graph.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_add"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_point"] = bytesPerPoint;
}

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
    state.counters["ns_per_add"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_point"] = bytesPerPoint;
}

BENCHMARK(BM_PointsAdd)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorFloor)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the control is a widget
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
