// The picture itself, on the image canvas the control draws into: base lines,
// the fill, markers, the too-small notice, and the fast series path against
// drawing every segment and marker one by one.
#include "frame/canvas_image.h"
#include "frame/tooltip.h"
#include "line/line_graph_renderer.h"
#include "line_graph_fixture.h"

#include <random>

namespace plotwell::test {
namespace {

constexpr ColorValue kWhite = 0x00FFFFFF;
constexpr ColorValue kBlack = 0x00000000;
constexpr ColorValue kBlue = 0x00FF0000;
constexpr ColorValue kRed = 0x000000FF;
constexpr ColorValue kGreen = 0x0000FF00;

// ColorValue keeps red in the low byte and blue in the third: kBlue 0x00FF0000 becomes qRgb(0, 0,
// 255).
QRgb rgb(ColorValue c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

class Pixels : public LineGraphTest {
protected:
    // Updates stay off while the setters run, so draw's Refresh is the one that paints.
    void SetUp() override
    {
        LineGraphTest::SetUp();
        graph->setDoUpdate(false);
        graph->resize(400, 300);
        graph->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        graph->setBackColor(Colour{kWhite});
        graph->setTextColor(Colour{kBlack});
        graph->setGridColor(Colour{0x00C0C0C0});
        graph->setFillColor(Colour{kGreen});
    }

    QImage draw()
    {
        graph->setDoUpdate(true);
        graph->Refresh();
        // The layout is read after the refresh, so tests get the coordinates of the image just
        // drawn.
        layout = graph->currentLayout();
        return graph->Image();
    }

    LineGraphLayout layout;
};

TEST_F(Pixels, ThinBaseLinesShowTheirOutlineThickOnesTheirColour)
{
    graph->BaseLines()->Add(QStringLiteral("50"), bldcHorizontal, 1, Colour{kBlue});
    graph->BaseLines()->Add(QStringLiteral("25"), bldcHorizontal, 5, Colour{kBlue});
    const QImage image = draw();
    const int x = layout.GL + 15; // between grid lines
    const DrawnRect thin = graph->BaseLines()->Item(1)->Drawn();
    // A thin base line shows only its black outline on its top row.
    EXPECT_EQ(image.pixel(x, thin.top), rgb(kBlack));
    const DrawnRect thick = graph->BaseLines()->Item(2)->Drawn();
    EXPECT_EQ(image.pixel(x, thick.top), rgb(kBlack));
    // The thick line's three inner rows carry its colour, its outline is at top + 4, and top + 5
    // is already background.
    for (int y = thick.top + 1; y <= thick.top + 3; ++y)
        EXPECT_EQ(image.pixel(x, y), rgb(kBlue)) << y;
    EXPECT_EQ(image.pixel(x, thick.top + 4), rgb(kBlack));
    EXPECT_EQ(image.pixel(x, thick.top + 5), rgb(kWhite));
}

TEST_F(Pixels, TheFillLiesUnderASingleSeriesOnly)
{
    auto points = graph->Series()->Add(QStringLiteral("a"), Colour{kRed})->Points();
    points->Add(0, 80);
    points->Add(100, 80);
    const QImage one = draw();
    // The probe lies 15 pixels above the graph bottom, well below the line at Y = 80.
    const struct { int x, y; } probe{layout.GL + 15, layout.GT + layout.GH - 15};
    EXPECT_EQ(one.pixel(probe.x, probe.y), rgb(kGreen));
    // The line itself, on top of its fill.
    const int lineY = layout.GT + int(std::nearbyint(0.2f * layout.GH));
    EXPECT_EQ(one.pixel(probe.x, lineY), rgb(kRed));

    // Updates are switched off while the second series is added, so only draw repaints.
    graph->setDoUpdate(false);
    graph->Series()->Add(QStringLiteral("b"), Colour{kBlue})->Points()->Add(0, 0);
    const QImage two = draw();
    EXPECT_EQ(two.pixel(probe.x, probe.y), rgb(kWhite));
}

TEST_F(Pixels, AMarkerIsTwoByTwoPixels)
{
    graph->setFillGraph(false);
    graph->Series()->Add(QStringLiteral("a"), Colour{kRed})->Points()->Add(50, 50);
    const QImage image = draw();
    // The box (x - 1, y - 1, x + 1, y + 1) rounded: around (round(x - 1) + 1, ...).
    const float x = float(layout.GL) + 0.5f * layout.GW;
    const float y = float(layout.GT) + 0.5f * layout.GH;
    const int px = int(std::nearbyint(x - 1.0)) + 1;
    const int py = int(std::nearbyint(y - 1.0)) + 1;
    int red = 0;
    // A 7 by 7 window around the marker must hold exactly four red pixels, from (px - 1, py - 1)
    // to (px, py).
    for (int y = py - 3; y <= py + 3; ++y)
        for (int x = px - 3; x <= px + 3; ++x)
            red += image.pixel(x, y) == rgb(kRed);
    EXPECT_EQ(red, 4);
    EXPECT_EQ(image.pixel(px - 1, py - 1), rgb(kRed));
    EXPECT_EQ(image.pixel(px, py), rgb(kRed));
}

TEST_F(Pixels, TooSmallShowsOnlyTheNotice)
{
    graph->resize(160, 60);
    const QImage image = draw();
    ASSERT_TRUE(layout.tooSmall());
    const QColor info = graph->palette().color(QPalette::ToolTipBase);
    // A point 8 pixels above the centre lies inside the notice box, which is filled in the
    // palette's tooltip colour.
    EXPECT_EQ(image.pixel(80, 30 - 8), info.rgb());
    EXPECT_EQ(image.pixel(80, 2), rgb(kWhite)); // no border, no title
    // The notice is also shown in a tooltip window with the same message.
    ASSERT_NE(currentTipWindow(), nullptr);
    EXPECT_EQ(currentTipWindow()->tools().at(0).text, QStringLiteral("The graph area is too small to display the graph!"));
}

// A canvas that draws each series segment and marker with its own call, as the
// documented procedure does; everything else goes straight to the image canvas.
class OneByOneCanvas final : public Canvas {
public:
    OneByOneCanvas(QImage& image) : inner_(image, QPalette()) {}
    QSize size() const override { return inner_.size(); }
    void clear() override { sync().clear(); }
    void drawLine(QPoint a, QPoint b) override { sync().drawLine(a, b); }
    void drawRectangle(int l, int t, int r, int b) override { sync().drawRectangle(l, t, r, b); }
    void drawPolygon(std::span<const QPoint> c) override { sync().drawPolygon(c); }
    void drawPixel(QPoint p) override { sync().drawPixel(p); }
    void drawPicture(const QImage& pic, int x, int y, int w, int h) override { sync().drawPicture(pic, x, y, w, h); }
    void drawText(const QString& s, int l, int t, int r, int b, unsigned f) override { sync().drawText(s, l, t, r, b, f); }
    // sync copies state into inner_, so it cannot be const.
    QSize textSize(const QString& s) const override { return const_cast<OneByOneCanvas*>(this)->sync().textSize(s); }
    using Canvas::drawPolyline;
    // Each segment is drawn with its own drawLine call. The pen is then reset to width 1 and
    // solid, so the markers do not take the series' pen, and each marker is a rectangle one pixel
    // around its point.
    void drawPolyline(std::span<const QPoint> points, std::span<const QPoint> markers) override
    {
        CanvasImage& c = sync();
        for (std::size_t i = 1; i < points.size(); ++i)
            c.drawLine(points[i - 1], points[i]);
        c.setPenWidth(1);
        c.setPenStyle(PenStyle::Solid);
        for (const QPoint& m : markers)
            c.drawRectangle(m.x() - 1, m.y() - 1, m.x() + 1, m.y() + 1);
    }

private:
    // Every call first copies this canvas's current state into inner_, because the renderer sets
    // colours, pens and the font on this canvas, not on inner_.
    CanvasImage& sync()
    {
        inner_.setPenColor(state().penColor);
        inner_.setPenWidth(state().penWidth);
        inner_.setPenStyle(state().penStyle);
        inner_.setFillStyle(state().fillStyle);
        inner_.setFillColor(state().fillColor);
        inner_.setBackColor(state().backColor);
        inner_.setFont(state().font);
        return inner_;
    }
    CanvasImage inner_;
};

TEST_F(Pixels, TheFastSeriesPathDrawsWhatOneByOneDraws)
{
    graph->setFillGraph(false);
    graph->resize(1024, 768);
    struct Case {
        const char* name;
        bool markers;
        std::function<double(int, std::mt19937&)> y;
    };
    // The first case goes beyond the 0 to 100 Y range, and the third rises steadily across all the
    // points.
    const Case cases[] = {
        {"random, markers", true, [](int, std::mt19937& r) { return std::uniform_real_distribution<>(-5, 105)(r); }},
        {"random, no markers", false, [](int, std::mt19937& r) { return std::uniform_real_distribution<>(0, 100)(r); }},
        {"monotone, markers", true, [](int i, std::mt19937&) { return i * 100.0 / 200000; }},
    };
    for (const Case& c : cases) {
        graph->setDoUpdate(false);
        graph->Series()->Clear();
        graph->setShowmarkers(c.markers);
        auto points = graph->Series()->Add(QStringLiteral("s"), Colour{kRed})->Points();
        // The same seed gives the same data for every case and every run.
        std::mt19937 rng(7);
        // With 200000 points on a 1024-wide image, many points share each column.
        for (int i = 0; i < 200000; ++i)
            points->Add(i * 100.0 / 200000, c.y(i, rng));
        const QImage fast = draw();

        QImage slow(fast.size(), QImage::Format_RGB32);
        {
            OneByOneCanvas canvas(slow);
            // The scene is built from the control's own properties and collections, so both paths
            // draw the same data.
            const LineGraphScene scene{graph->props(), graph->Series().get(), graph->BaseLines().get()};
            paintLineGraph(canvas, scene);
        }
        // The two images must match pixel for pixel.
        EXPECT_EQ(fast, slow) << c.name;
    }
}

} // namespace
} // namespace plotwell::test
