// The fast series path must paint exactly what drawing every segment and every
// marker one by one paints, whatever the shape of the series.
#include "frame/painter_conventions.h"
#include "frame/polyline_raster.h"
#include "frame/polyline_reducer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <vector>

namespace plotwell {
namespace {

constexpr QSize kImageSize(240, 160);
const QColor kBack(Qt::white);
const QColor kInk(20, 90, 200);

QImage blankImage()
{
    QImage image(kImageSize, QImage::Format_RGB32);
    image.fill(kBack);
    return image;
}

// The plain loop: each marker and each segment with its own QPainter call.
QImage drawPlain(const std::vector<QPoint>& points, const QRect& clip, PolylineMarkers markers)
{
    QImage image = blankImage();
    QPainter painter(&image);
    painter.setClipRect(clip);
    painter.setPen(hairlinePen(kInk));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint p = points[i];
        if (markers == PolylineMarkers::On)
            drawBoxOutline(painter, p.x() - 1, p.y() - 1, p.x() + 1, p.y() + 1);
        if (i > 0)
            drawLineExcludingEnd(painter, points[i - 1], p);
    }
    return image;
}

QImage drawFast(const std::vector<QPoint>& points, const QRect& clip, PolylineMarkers markers)
{
    QImage image = blankImage();
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    drawHairlinePolyline(painter, points, clip, kInk, markers);
    return image;
}

int paintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != kBack;
    return count;
}

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

using Series = std::vector<QPoint>;

// X increasing slowly (many points per column), Y a random walk that leaves
// the image at top and bottom.
Series randomWalk(std::mt19937& rng)
{
    Series s;
    std::normal_distribution<double> step(0.0, 6.0);
    double y = 80;
    for (int i = 0; i < 60000; ++i) {
        y += step(rng);
        s.emplace_back(-20 + i * 280 / 60000, int(y));
    }
    return s;
}

// X increasing, Y uniform over more than the image height: long steep and
// vertical segments in both directions.
Series monotoneRandomY(std::mt19937& rng)
{
    Series s;
    std::uniform_int_distribution<int> y(-60, 220);
    for (int i = 0; i < 40000; ++i)
        s.emplace_back(i * 240 / 40000, y(rng));
    return s;
}

// X and Y anywhere, well outside the image too: slanted lines of every slope.
Series scattered(std::mt19937& rng)
{
    Series s;
    std::uniform_int_distribution<int> x(-200, 440);
    std::uniform_int_distribution<int> y(-150, 310);
    for (int i = 0; i < 3000; ++i)
        s.emplace_back(x(rng), y(rng));
    return s;
}

// Flat stretches, repeated points (zero-length segments), steps of one pixel
// in X with small and large jumps in Y.
Series flatAndRepeated(std::mt19937& rng)
{
    Series s;
    std::uniform_int_distribution<int> choice(0, 5);
    std::uniform_int_distribution<int> jump(-90, 90);
    QPoint p(-5, 100);
    for (int i = 0; i < 30000; ++i) {
        switch (choice(rng)) {
        case 0: break;                                         // repeat the point
        case 1: p.rx() += 1; break;                            // flat
        case 2: p.rx() += 1; p.ry() += jump(rng); break;       // steep
        case 3: p.ry() += jump(rng) / 10; break;               // vertical, short
        case 4: p.rx() += 3; p.ry() += 1; break;               // nearly flat
        default: p.ry() -= jump(rng); break;                   // vertical, long
        }
        if (p.x() > 250)
            p.setX(-5);
        s.push_back(p);
    }
    return s;
}

// Steadily falling, one column after another: every vertical segment runs upward.
Series monotoneFalling(std::mt19937&)
{
    Series s;
    for (int i = 0; i < 50000; ++i)
        s.emplace_back(i / 200, 400 - i / 100);
    return s;
}

// Five periods of a sine with noise, hundreds of points per column: every column
// holds runs and markers spread along it, some touching, some apart.
Series noisySine(std::mt19937& rng)
{
    Series s;
    std::normal_distribution<double> noise(0.0, 12.0);
    for (int i = 0; i < 80000; ++i)
        s.emplace_back(-3 + i * 250 / 80000, int(80 + 60 * std::sin(i * 10 * M_PI / 80000) + noise(rng)));
    return s;
}

// Points far off the image, so lines and runs are clipped from far away.
Series farOutside(std::mt19937& rng)
{
    Series s;
    std::uniform_int_distribution<int> far(-100000, 100000);
    std::uniform_int_distribution<int> near(0, 239);
    for (int i = 0; i < 4000; ++i) {
        const int x = i % 3 == 0 ? far(rng) : near(rng);
        s.emplace_back(x, far(rng));
        s.emplace_back(x, near(rng) * 2 / 3);
    }
    return s;
}

struct Case {
    const char* name;
    std::function<Series(std::mt19937&)> make;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class PolylineRasterTest : public ::testing::TestWithParam<Case> {};

TEST_P(PolylineRasterTest, PaintsTheSamePixelsAsThePlainLoop)
{
    std::mt19937 rng(20240611);
    const Series points = GetParam().make(rng);
    const QRect clips[] = {QRect(QPoint(0, 0), kImageSize), QRect(17, 11, 190, 121)};
    for (const QRect& clip : clips) {
        for (PolylineMarkers markers : {PolylineMarkers::Off, PolylineMarkers::On}) {
            SCOPED_TRACE(::testing::Message() << "clip " << clip.x() << "," << clip.y() << " "
                                              << clip.width() << "x" << clip.height() << " markers "
                                              << (markers == PolylineMarkers::On));
            const QImage plain = drawPlain(points, clip, markers);
            const QImage fast = drawFast(points, clip, markers);
            ASSERT_GT(paintedPixels(plain), 100);
            EXPECT_EQ(differingPixels(plain, fast), 0);
        }
    }
}

// Each segment and then each marker box (around its own centre) with its own call.
QImage drawOneByOne(const Series& line, const Series& markers)
{
    QImage image = blankImage();
    QPainter painter(&image);
    painter.setPen(hairlinePen(kInk));
    for (std::size_t i = 1; i < line.size(); ++i)
        drawLineExcludingEnd(painter, line[i - 1], line[i]);
    for (const QPoint& m : markers)
        drawBoxOutline(painter, m.x() - 1, m.y() - 1, m.x() + 1, m.y() + 1);
    return image;
}

// Hands the points (and markers) to the reducer as columns and rows.
void addTo(PolylineReducer& reducer, std::span<const QPoint> points, std::span<const QPoint> markers)
{
    std::vector<int> xs, ys, markerXs, markerYs;
    for (const QPoint& p : points) {
        xs.push_back(p.x());
        ys.push_back(p.y());
    }
    for (const QPoint& m : markers) {
        markerXs.push_back(m.x());
        markerYs.push_back(m.y());
    }
    reducer.add(xs, ys, markerXs, markerYs);
}

Series reduced(const Series& points)
{
    PolylineReducer reducer(QRect(QPoint(0, 0), kImageSize), false);
    addTo(reducer, points, {});
    Series out, markers;
    reducer.finish(out, markers);
    return out;
}

// The reduced series, drawn segment by segment and marker by marker, paints what
// the whole series paints.
TEST_P(PolylineRasterTest, TheReducedSeriesPaintsTheSamePixels)
{
    std::mt19937 rng(20240611);
    const Series points = GetParam().make(rng);
    // Marker centres one off their points now and then, as at exact halves.
    Series centres = points;
    for (size_t i = 0; i < centres.size(); i += 7)
        centres[i] += QPoint(i % 2 ? 1 : 0, i % 3 ? 0 : 1);
    // The image, a part of it (markers beyond are kept as they are) and nothing.
    const std::pair<QRect, bool> runs[] = {{QRect(QPoint(0, 0), kImageSize), false},
                                           {QRect(QPoint(0, 0), kImageSize), true},
                                           {QRect(30, 20, 100, 60), true},
                                           {QRect(), true}};
    for (const auto& [bounds, markers] : runs) {
        SCOPED_TRACE(::testing::Message() << "markers " << markers << " bounds " << bounds.width() << "x"
                                          << bounds.height());
        PolylineReducer reducer(bounds, markers);
        const size_t half = points.size() / 2; // in two parts, as blocks arrive
        for (const auto& [from, count] : {std::pair{size_t(0), half}, std::pair{half, points.size() - half}})
            addTo(reducer, std::span(points).subspan(from, count),
                  markers ? std::span(centres).subspan(from, count) : std::span<const QPoint>());
        Series reducedPoints, reducedMarkers;
        reducer.finish(reducedPoints, reducedMarkers);
        EXPECT_EQ(reducedMarkers.size(), markers ? reducedPoints.size() : 0u);

        const QImage whole = drawOneByOne(points, markers ? centres : Series());
        ASSERT_GT(paintedPixels(whole), 100);
        EXPECT_EQ(differingPixels(whole, drawOneByOne(reducedPoints, reducedMarkers)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Series, PolylineRasterTest,
                         ::testing::Values(Case{"RandomWalk", randomWalk},
                                           Case{"MonotoneRandomY", monotoneRandomY},
                                           Case{"Scattered", scattered},
                                           Case{"FlatAndRepeated", flatAndRepeated},
                                           Case{"MonotoneFalling", monotoneFalling},
                                           Case{"NoisySine", noisySine},
                                           Case{"FarOutside", farOutside}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the series ends in a column, nothing leaves its last point: the
// stretch there paints its rows up to that point, and the point itself only
// when the stretch passed over it before.
TEST(PolylineRaster, AStretchAtTheEndPaintsItsLastPointOnlyWhenItPassedIt)
{
    const QRect clip(QPoint(0, 0), kImageSize);
    struct Row {
        Series points;
        bool lastPainted;
    };
    const Row rows[] = {
        {{{5, 5}, {5, 9}}, false},                  // down
        {{{5, 9}, {5, 5}}, false},                  // up
        {{{5, 5}, {5, 9}, {5, 9}}, false},          // down, then repeated
        {{{5, 5}, {5, 12}, {5, 9}, {5, 9}}, true},  // past it and back, then repeated
        {{{5, 7}, {5, 7}, {5, 7}}, false},          // never moves
        {{{2, 7}, {5, 7}, {5, 3}, {5, 3}}, false},  // arrives, moves up, repeats
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "ends at " << row.points.back().y() << " after "
                                          << row.points.size() << " points");
        const QImage plain = drawPlain(row.points, clip, PolylineMarkers::Off);
        EXPECT_EQ(differingPixels(plain, drawFast(row.points, clip, PolylineMarkers::Off)), 0);
        EXPECT_EQ(plain.pixelColor(row.points.back()) != kBack, row.lastPainted);
    }
}

// A series that ends in a column ends with that column's stretch, which paints
// its last point only when it passed it before: the reduced stretch must too.
TEST(PolylineRaster, TheReducedLastStretchPaintsItsLastPointAsTheWholeOneDoes)
{
    const Series rows[] = {
        {{5, 5}, {5, 9}, {5, 3}, {5, 9}},         // back to its lowest row
        {{5, 9}, {5, 3}, {5, 7}, {5, 3}},         // back to its highest row
        {{5, 5}, {5, 12}, {5, 9}, {5, 9}},        // inside, then repeated
        {{5, 5}, {5, 9}, {5, 9}},                 // arrives at its lowest row
        {{5, 9}, {5, 5}},                         // arrives at its highest row
        {{2, 7}, {5, 7}, {5, 7}, {5, 3}, {5, 3}}, // arrives, moves up, repeats
        {{5, 7}, {5, 7}},                         // never moves
    };
    for (const Series& row : rows) {
        SCOPED_TRACE(::testing::Message() << "ends at " << row.back().y() << " after " << row.size() << " points");
        EXPECT_EQ(differingPixels(drawOneByOne(row, {}), drawOneByOne(reduced(row), {})), 0);
    }
}

TEST(PolylineRaster, LeavesThePainterAsItWas)
{
    QImage image = blankImage();
    QPainter painter(&image);
    const QPen pen(Qt::red, 3);
    painter.setPen(pen);
    const Series points{{1, 1}, {1, 50}, {60, 50}};
    drawHairlinePolyline(painter, points, QRect(0, 0, 30, 30), kInk, PolylineMarkers::On);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_FALSE(painter.hasClipping());
}

}  // namespace
}  // namespace plotwell

namespace plotwell {
namespace {

// Lines one column across, short and as tall as the image, either way, inside
// the clip: the fast path sets their pixels itself.
TEST(PolylineRaster, LinesOneColumnAcrossPaintWhatThePainterPaints)
{
    const QRect clip(QPoint(0, 0), kImageSize);
    for (int dx : {1, -1}) {
        for (int dy = -159; dy <= 159; ++dy) {
            const Series points{{120, dy < 0 ? 159 : 0}, {120 + dx, (dy < 0 ? 159 : 0) + dy}};
            const QImage plain = drawPlain(points, clip, PolylineMarkers::Off);
            EXPECT_EQ(differingPixels(plain, drawFast(points, clip, PolylineMarkers::Off)), 0) << dx << "," << dy;
        }
    }
}

// A painter that cannot be bypassed (a 24-bit image, a translated painter) gets
// the same pixels through its own fills.
TEST(PolylineRaster, FillsThroughThePainterWhereItCannotWriteTheImage)
{
    std::mt19937 rng(5);
    const Series points = noisySine(rng);
    const QRect clip(QPoint(0, 0), kImageSize);
    const QImage plain = drawPlain(points, clip, PolylineMarkers::On);

    QImage narrow(kImageSize, QImage::Format_RGB888);
    narrow.fill(kBack);
    {
        QPainter painter(&narrow);
        drawHairlinePolyline(painter, points, clip, kInk, PolylineMarkers::On);
    }
    EXPECT_EQ(differingPixels(plain, narrow.convertToFormat(QImage::Format_RGB32)), 0);

    QImage shifted = blankImage();
    {
        QPainter painter(&shifted);
        painter.translate(-10, 0);
        std::vector<QPoint> moved = points;
        for (QPoint& p : moved)
            p.rx() += 10;
        drawHairlinePolyline(painter, moved, clip.translated(10, 0), kInk, PolylineMarkers::On);
    }
    EXPECT_EQ(differingPixels(plain, shifted), 0);
}

}  // namespace
}  // namespace plotwell
