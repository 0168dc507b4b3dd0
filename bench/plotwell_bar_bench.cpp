// A full Refresh of a 1024 x 768 bar graph with 10 series of 10 to 10,000 points,
// flat and 3D, against a bare QPainter loop in the same run that draws the same
// bars (outlined rectangles, and in 3D the shadow rectangle and its two joining
// triangles) one by one. Before timing, each size checks that the loop drawn over
// the Refresh's picture changes no pixel. A second benchmark gives the cost of
// filling the model per point, with DoUpdate off.
//
// At 1024 pixels, bars narrower than 2 pixels are not drawn: from 10 x 100 on the
// graph shows the too-small notice instead, so there the Refresh draws no bar and
// the loop has nothing to draw; the rows say how many bars each pass drew.
#include "bar/bar_graph.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>

namespace {

using namespace plotwell;

constexpr QSize kSize(1024, 768);
constexpr int kSeries = 10;
const QRgb kShadow = qRgb(0x40, 0x40, 0x40);

QRgb seriesRgb(int k)
{
    return qRgb(40 + 20 * k, 200 - 15 * k, 60 + 17 * k);
}

Colour seriesColour(int k)
{
    const QRgb c = seriesRgb(k);
    return Colour{uint32_t(qRed(c)) | uint32_t(qGreen(c)) << 8 | uint32_t(qBlue(c)) << 16};
}

// Random-walk values over MinY..MaxY, as measured data wanders.
void fill(BarGraph& g, int points)
{
    std::mt19937 rng(4711);
    std::normal_distribution<double> step(0.0, 4.0);
    for (int k = 0; k < kSeries; ++k) {
        const auto p = g.Series()->Add(QStringLiteral("Series %1").arg(k + 1), seriesColour(k))->Points();
        double v = 50;
        for (int i = 0; i < points; ++i) {
            v = std::clamp(v + step(rng), 0.0, 100.0);
            p->Add(v);
        }
    }
}

struct Scene {
    std::unique_ptr<BarGraph> graph;
};

BarGraph& scene(int points, bool threeD)
{
    static std::map<std::pair<int, bool>, Scene> cache;
    Scene& s = cache[{points, threeD}];
    if (!s.graph) {
        s.graph = std::make_unique<BarGraph>();
        BarGraph& g = *s.graph;
        g.setDoUpdate(false);
        g.resize(kSize);
        g.setBackColor(Colour{0x00FFFFFF});
        g.setTextColor(Colour{0});
        g.setShadowColor(Colour{0x00404040});
        g.setMode(threeD ? graph3d : graph2d);
        fill(g, points);
        g.setDoUpdate(true);
    }
    return *s.graph;
}

// The bars the last pass drew, in drawing order (grouped by point position).
struct Bar {
    DrawnRect r;
    QRgb colour;
};

std::vector<Bar> drawnBars(BarGraph& g)
{
    std::vector<Bar> bars;
    if (g.lastLayout().tooSmall())
        return bars;
    const auto& series = g.Series()->series();
    const int m = g.Series()->MaxPointCount();
    for (int i = 1; i <= m; ++i) {
        int k = 0;
        for (const auto& s : series) {
            if (s->Points()->Count() >= i)
                bars.push_back({s->Points()->points().at(i)->Bar(), seriesRgb(k)});
            ++k;
        }
    }
    return bars;
}

void drawBareLoop(QImage& image, const std::vector<Bar>& bars, int T)
{
    QPainter p(&image);
    for (const Bar& b : bars) {
        const DrawnRect& r = b.r;
        const int w = r.right - r.left, h = r.bottom - r.top;
        if (T > 0) {
            p.fillRect(r.left + T, r.top - T, w, h, kShadow);
            for (int k = 0; r.left + k < r.left + T && r.top - T < r.top - k; ++k)
                p.fillRect(r.left + k, r.top - k, T - k, 1, kShadow);
            for (int k = 0; r.right < r.right + T - k + 1 && r.bottom - T + k < r.bottom; ++k)
                p.fillRect(r.right, r.bottom - T + k, T - k + 1, 1, kShadow);
        }
        if (w > 0 && h > 0) {
            p.fillRect(r.left, r.top, w, h, Qt::black);
            if (w > 2 && h > 2)
                p.fillRect(r.left + 1, r.top + 1, w - 2, h - 2, b.colour);
        }
    }
}

double millisecondsOf(const std::function<void()>& f, int repeats)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repeats;
}

void BarRefresh(benchmark::State& state)
{
    const bool threeD = state.range(1) != 0;
    BarGraph& g = scene(int(state.range(0)), threeD);
    g.Refresh();
    const std::vector<Bar> bars = drawnBars(g);
    const int T = g.lastLayout().T;
    {
        QImage over = g.Image();
        const QImage refreshed = over;
        drawBareLoop(over, bars, T);
        if (over != refreshed) {
            state.SkipWithError("the bare loop changes pixels of the Refresh's picture");
            return;
        }
    }
    double refreshMs = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        g.Refresh();
        refreshMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double bareMs = millisecondsOf([&] { drawBareLoop(image, bars, T); }, std::max<int>(3, int(runs)));
    state.counters["bars_drawn"] = double(bars.size());
    state.counters["refresh_ms"] = refreshMs / double(runs);
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? refreshMs / double(runs) / bareMs : 0;
}

// Adding 10 series of N points with DoUpdate off; per point.
void BarModelFill(benchmark::State& state)
{
    const int points = int(state.range(0));
    std::unique_ptr<BarGraph> g;
    for (auto _ : state) {
        state.PauseTiming();
        g.reset(); // the teardown of the last round is not timed
        g = std::make_unique<BarGraph>();
        g->setDoUpdate(false);
        state.ResumeTiming();
        fill(*g, points);
        benchmark::DoNotOptimize(g->Series()->MaxPointCount());
    }
    state.SetItemsProcessed(state.iterations() * kSeries * points);
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int threeD : {0, 1})
        for (int points : {10, 100, 1000, 10000})
            b->Args({points, threeD});
    b->ArgNames({"points", "3d"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BarRefresh)->Apply(sizes);
BENCHMARK(BarModelFill)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("points")->Unit(benchmark::kMillisecond);

} // namespace
