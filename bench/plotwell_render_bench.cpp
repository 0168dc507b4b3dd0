// One full Refresh of a 1024 x 768 line graph with one series of 1,000 to
// 1,000,000 points (X increasing, markers on and off, no fill; the Y values a
// random walk or five sine periods with noise, so that every pixel column holds
// many points spread along it), against a bare
// QPainter loop (clip rectangle set to the image) that draws the same segments
// and markers one by one. Each Refresh row also times the bare loop in the
// same run and reports both and their ratio; the bare loop has its own rows too.
// Before timing, each size checks that the Refresh drew exactly the bare loop's
// series pixels.
#include "frame/painter_conventions.h"
#include "line/line_graph.h"
#include "line/value_mapping.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace plotwell;

constexpr QSize kSize(1024, 768);
constexpr uint32_t kInk = 0x00A05010; // 0x00BBGGRR
const QRgb kInkRgb = qRgb(0x10, 0x50, 0xA0);

struct Scene {
    std::unique_ptr<LineGraph> graph;
    std::vector<QPoint> points;  // the segments' end points, as the graph maps them
    std::vector<QPoint> markers; // the markers' centres
};

enum class Data { Walk, NoisySine };

// X over 1..99, Y scaled into 5..95: inside the graph area's frame, which is drawn
// after the series.
std::vector<double> values(Data data, int count)
{
    std::mt19937 rng(12345);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> ys(count);
    double y = 0;
    for (int i = 0; i < count; ++i)
        ys[i] = data == Data::Walk ? (y += noise(rng))
                                   : std::sin(i * 10.0 * M_PI / count) + 0.3 * noise(rng);
    return ys;
}

Scene& scene(int count, bool markers, Data data)
{
    static std::map<std::tuple<int, bool, Data>, Scene> cache;
    Scene& s = cache[{count, markers, data}];
    if (s.graph)
        return s;
    s.graph = std::make_unique<LineGraph>();
    LineGraph& g = *s.graph;
    g.setDoUpdate(false);
    g.resize(kSize);
    g.setBackColor(Colour{0x00FFFFFF});
    g.setTextColor(Colour{0});
    g.setFillGraph(false);
    g.setShowLegend(false); // its colour box would be in the series' colour
    g.setShowmarkers(markers);
    const std::vector<double> ys = values(data, count);
    const auto [lo, hi] = std::minmax_element(ys.begin(), ys.end());
    const auto points = g.Series()->Add(QStringLiteral("data"), Colour{kInk})->Points();
    for (int i = 0; i < count; ++i)
        points->Add(1 + i * 98.0 / count, 5 + (ys[i] - *lo) / (*hi - *lo) * 90.0);
    g.setDoUpdate(true);

    const ValueMapping map(g.props(), g.currentLayout());
    for (size_t i = 0; i < points->xs().size(); ++i) {
        const float px = map.x(points->xs()[i]);
        const float py = map.y(points->ys()[i]);
        s.points.emplace_back(toPixel(px), toPixel(py));
        if (markers)
            s.markers.emplace_back(toPixel(px - 1.0) + 1, toPixel(py - 1.0) + 1);
    }
    return s;
}

Scene& scene(const benchmark::State& state)
{
    return scene(int(state.range(0)), state.range(1) != 0, Data(state.range(2)));
}

void drawBareLoop(QImage& image, const Scene& s)
{
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    painter.setPen(hairlinePen(QColor(kInkRgb)));
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        if (!s.markers.empty())
            painter.drawRect(s.markers[i].x() - 1, s.markers[i].y() - 1, 1, 1); // the 2x2 box
        if (i > 0)
            drawLineExcludingEnd(painter, s.points[i - 1], s.points[i]);
    }
}

QImage blank()
{
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int inkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        n += int(std::count(line, line + image.width(), kInkRgb));
    }
    return n;
}

// The Refresh's picture holds every pixel of the bare loop (drawing the loop
// over it changes nothing) and no other pixel in the series' colour.
bool sameSeriesPixels(Scene& s)
{
    s.graph->Refresh();
    QImage over = s.graph->Image();
    const QImage refreshed = over;
    drawBareLoop(over, s);
    QImage bare = blank();
    drawBareLoop(bare, s);
    return over == refreshed && inkPixels(refreshed) == inkPixels(bare);
}

double millisecondsOf(const std::function<void()>& f, int repeats)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repeats;
}

void Refresh(benchmark::State& state)
{
    Scene& s = scene(state);
    if (!sameSeriesPixels(s)) {
        state.SkipWithError("the Refresh and the bare loop differ");
        return;
    }
    double refreshMs = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.graph->Refresh();
        refreshMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    QImage image = blank();
    const int repeats = std::max<int>(3, int(runs));
    const double bareMs = millisecondsOf([&] { drawBareLoop(image, s); }, repeats);
    state.counters["refresh_ms"] = refreshMs / double(runs);
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = refreshMs / double(runs) / bareMs;
}

void BareQPainterLoop(benchmark::State& state)
{
    const Scene& s = scene(state);
    QImage image = blank();
    for (auto _ : state) {
        state.PauseTiming();
        image.fill(Qt::white);
        state.ResumeTiming();
        drawBareLoop(image, s);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int data : {int(Data::Walk), int(Data::NoisySine)})
        for (int markers : {0, 1})
            for (int count : {1000, 10000, 100000, 1000000})
                b->Args({count, markers, data});
    b->ArgNames({"points", "markers", "sine"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(Refresh)->Apply(sizes);
BENCHMARK(BareQPainterLoop)->Apply(sizes);

} // namespace
