// One series drawn into a 1024 x 768 image: the canvas (whose one-pixel solid
// series take the column-run path) against a bare QPainter loop that draws the
// same markers and segments one by one with the clip rectangle set. Before
// timing, each size checks that both pictures are identical pixel for pixel.
#include "frame/canvas_image.h"
#include "frame/painter_conventions.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

using plotwell::PolylineMarkers;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr plotwell::ColorValue kInkValue = 0x00A05010;

// X increasing over the width, Y a random walk scaled into the height.
const std::vector<QPoint>& series(int count)
{
    static std::map<int, std::vector<QPoint>> cache;
    auto& points = cache[count];
    if (!points.empty())
        return points;
    std::mt19937 rng(12345);
    std::normal_distribution<double> step(0.0, 1.0);
    std::vector<double> ys(count);
    double y = 0;
    for (double& v : ys)
        v = y += step(rng);
    const auto [lo, hi] = std::minmax_element(ys.begin(), ys.end());
    const double scale = *hi > *lo ? (kHeight - 1) / (*hi - *lo) : 0.0;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points.emplace_back(int(qint64(i) * kWidth / count), int(std::nearbyint((ys[i] - *lo) * scale)));
    return points;
}

QImage blankImage()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void drawWithCanvas(QImage& image, const std::vector<QPoint>& points, PolylineMarkers markers)
{
    plotwell::CanvasImage canvas(image, QPalette());
    canvas.setPenColor(kInkValue);
    canvas.drawPolyline(points, markers);
}

void drawBareLoop(QImage& image, const std::vector<QPoint>& points, PolylineMarkers markers)
{
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    painter.setPen(plotwell::hairlinePen(QColor(0x10, 0x50, 0xA0)));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint p = points[i];
        if (markers == PolylineMarkers::On)
            painter.drawRect(p.x() - 1, p.y() - 1, 1, 1);  // the 2x2 box (x-1, y-1, x+1, y+1)
        if (i > 0)
            plotwell::drawLineExcludingEnd(painter, points[i - 1], p);
    }
}

bool identical(int count, PolylineMarkers markers)
{
    QImage fast = blankImage();
    QImage bare = blankImage();
    drawWithCanvas(fast, series(count), markers);
    drawBareLoop(bare, series(count), markers);
    return fast == bare;
}

template <void (*Draw)(QImage&, const std::vector<QPoint>&, PolylineMarkers)>
void drawSeries(benchmark::State& state)
{
    const int count = int(state.range(0));
    const auto markers = state.range(1) ? PolylineMarkers::On : PolylineMarkers::Off;
    if (!identical(count, markers)) {
        state.SkipWithError("the canvas and the bare loop differ");
        return;
    }
    const std::vector<QPoint>& points = series(count);
    QImage image = blankImage();
    for (auto _ : state) {
        state.PauseTiming();
        image.fill(Qt::white);
        state.ResumeTiming();
        Draw(image, points, markers);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["points"] = count;
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int markers : {0, 1})
        for (int count : {1000, 10000, 100000, 1000000})
            b->Args({count, markers});
    b->ArgNames({"points", "markers"})->Unit(benchmark::kMillisecond);
}

void Canvas(benchmark::State& state)
{
    drawSeries<drawWithCanvas>(state);
}
void BareQPainterLoop(benchmark::State& state)
{
    drawSeries<drawBareLoop>(state);
}

BENCHMARK(Canvas)->Apply(sizes);
BENCHMARK(BareQPainterLoop)->Apply(sizes);

}  // namespace
