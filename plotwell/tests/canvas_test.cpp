// The canvas conventions: which pixels a line, a rectangle, a marker, a styled
// pen and a text box cover on the image canvas, and what the recording canvas
// keeps of each call.
#include "frame/canvas_image.h"
#include "frame/canvas_recording.h"
#include "frame/color_value.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace plotwell {
namespace {

// Colours are ColorValue numbers laid out as 0x00BBGGRR. Values of the form 0x800000xx pick a
// palette colour, as the colours test below shows for the tooltip entries.
constexpr ColorValue kWhite = 0x00FFFFFF;
constexpr ColorValue kBlack = 0x00000000;
constexpr ColorValue kRed = 0x000000FF;  // 0x00BBGGRR

using PixelSet = std::set<std::pair<int, int>>;

// An image canvas on a white 64 x 48 image with a black one-pixel pen.
class ImageCanvasTest : public ::testing::Test {
protected:
    // RGB32 pixels always read back with an alpha of 0xFF, so white compares as 0xFFFFFFFF in
    // painted().
    ImageCanvasTest() : image_(64, 48, QImage::Format_RGB32)
    {
        image_.fill(Qt::white);
    }

    // The canvas is created on first use, so any change a test or derived fixture makes to image_,
    // palette_ or font_ beforehand is in force when it is built.
    CanvasImage& canvas()
    {
        if (!canvas_) {
            canvas_ = std::make_unique<CanvasImage>(image_, palette_);
            canvas_->setFont(font_);
        }
        return *canvas_;
    }

    // Ends painting and returns the pixels that are no longer white.
    PixelSet painted()
    {
        // Destroying the canvas ends painting and writes any boxes still queued, so the pixels are
        // read only after that. The next canvas() call starts a fresh canvas with default state.
        canvas_.reset();
        PixelSet result;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (image_.pixel(x, y) != 0xFFFFFFFFu)
                    result.insert({x, y});
        return result;
    }

    // Also ends the canvas before reading, so boxes still waiting are already on the image.
    QRgb pixel(int x, int y)
    {
        canvas_.reset();
        return image_.pixel(x, y);
    }

    QImage image_;
    QPalette palette_;
    QFont font_;
    std::unique_ptr<CanvasImage> canvas_;
};

// Expected outline of a rectangle that covers left..right-1 and top..bottom-1. For example, (1, 1,
// 6, 5) gives x 1..5 and y 1..4: a 5 x 4 border of 14 pixels.
PixelSet boxOutline(int left, int top, int right, int bottom)
{
    PixelSet s;
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if (x == left || x == right - 1 || y == top || y == bottom - 1)
                s.insert({x, y});
    return s;
}

struct LineCase {
    const char* name;
    QPoint from;
    QPoint to;
    PixelSet expected;
};

// In every direction the start pixel is painted and the end pixel is not. So a single diagonal
// step paints one pixel, and a zero-length line paints none.
TEST_F(ImageCanvasTest, LineLeavesOutItsEndPointInEveryDirection)
{
    const LineCase cases[] = {
        {"right", {1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"left", {5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {"down", {2, 3}, {2, 6}, {{2, 3}, {2, 4}, {2, 5}}},
        {"up", {2, 6}, {2, 3}, {{2, 6}, {2, 5}, {2, 4}}},
        {"one diagonal step sets one pixel", {7, 7}, {8, 8}, {{7, 7}}},
        {"diagonal up-left", {4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
        {"diagonal down-left", {4, 1}, {1, 4}, {{4, 1}, {3, 2}, {2, 3}}},
        {"zero length paints nothing", {3, 3}, {3, 3}, {}},
    };
    // The image is refilled and painted() ends the canvas, so each case starts on white with a new
    // canvas.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        image_.fill(Qt::white);
        canvas().drawLine(c.from, c.to);
        EXPECT_EQ(painted(), c.expected);
    }
}

// Slopes other than 0 and 45 degrees: whatever pixels Qt picks in between, the
// start is painted, the end is not, and each step of the major axis has one pixel.
TEST_F(ImageCanvasTest, SlantedLineKeepsStartAndDropsEnd)
{
    // A few chosen slopes plus random lines up to 2000, from a fixed seed so every run checks the
    // same lines. For example, (9, 5) to (1, 1) has a major axis of 8, so exactly 8 pixels are
    // expected.
    std::vector<std::pair<QPoint, QPoint>> lines = {
        {{9, 5}, {1, 1}}, {{1, 1}, {9, 5}}, {{8, 3}, {1, 1}}, {{2, 20}, {5, 3}}, {{30, 2}, {20, 40}}};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(0, 63), y(0, 47);
    while (lines.size() < 2000)
        lines.push_back({{x(rng), y(rng)}, {x(rng), y(rng)}});
    for (const auto& [from, to] : lines) {
        // A zero-length line would expect its start painted and its end not, which is the same
        // pixel, so such lines are skipped.
        if (from == to)
            continue;
        SCOPED_TRACE(::testing::Message() << from.x() << "," << from.y() << " -> " << to.x() << "," << to.y());
        image_.fill(Qt::white);
        canvas().drawLine(from, to);
        const PixelSet pixels = painted();
        EXPECT_TRUE(pixels.count({from.x(), from.y()}));
        EXPECT_FALSE(pixels.count({to.x(), to.y()}));
        const int major = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        EXPECT_EQ(int(pixels.size()), major);
    }
}

struct BoxCase {
    const char* name;
    int left, top, right, bottom;
    PixelSet expected;
};

// Swapped corners give the same box, and a rectangle whose right equals its left paints nothing.
TEST_F(ImageCanvasTest, RectangleOutlineCoversLeftToRightMinusOne)
{
    const BoxCase cases[] = {
        {"box", 1, 1, 6, 5, boxOutline(1, 1, 6, 5)},
        {"swapped corners", 6, 5, 1, 1, boxOutline(1, 1, 6, 5)},
        {"2x2 marker around (10, 10)", 9, 9, 11, 11, {{9, 9}, {10, 9}, {9, 10}, {10, 10}}},
        {"one pixel wide", 3, 1, 4, 5, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        {"one pixel high", 2, 7, 6, 8, {{2, 7}, {3, 7}, {4, 7}, {5, 7}}},
        {"one pixel", 4, 4, 5, 5, {{4, 4}}},
        {"no width", 3, 3, 3, 9, {}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        image_.fill(Qt::white);
        canvas().drawRectangle(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(painted(), c.expected);
    }
}

// Box 2..8 by 2..6 covers 6 x 4 = 24 pixels: the border in the default black pen and the rest in
// the fill. kRed in 0x00BBGGRR reads back as QRgb 0xFFFF0000.
TEST_F(ImageCanvasTest, SolidFillPaintsInteriorInsideTheOutline)
{
    canvas().setFillStyle(FillStyle::Solid);
    canvas().setFillColor(kRed);
    canvas().drawRectangle(2, 2, 8, 6);
    const PixelSet pixels = painted();
    EXPECT_EQ(pixels.size(), 6u * 4u);
    for (int x = 2; x < 8; ++x)
        for (int y = 2; y < 6; ++y) {
            const bool edge = x == 2 || x == 7 || y == 2 || y == 5;
            EXPECT_EQ(image_.pixel(x, y), edge ? 0xFF000000u : 0xFFFF0000u) << x << "," << y;
        }
}

// No fill style is set, and the default is transparent (the recording test shows it too), so the
// blue inside survives.
TEST_F(ImageCanvasTest, TransparentFillLeavesInteriorAlone)
{
    image_.fill(Qt::blue);
    canvas().setFillColor(kRed);
    canvas().drawRectangle(2, 2, 8, 6);
    EXPECT_EQ(pixel(4, 4), QColor(Qt::blue).rgb());
}

// Without a pen the fill covers x 2..6 and y 2..4, one pixel less on the right and bottom than the
// outlined box.
TEST_F(ImageCanvasTest, NullPenFillIsOnePixelSmaller)
{
    canvas().setPenStyle(PenStyle::Null);
    canvas().setFillStyle(FillStyle::Solid);
    canvas().setFillColor(kRed);
    canvas().drawRectangle(2, 2, 8, 6);
    PixelSet expected;
    for (int x = 2; x < 7; ++x)
        for (int y = 2; y < 5; ++y)
            expected.insert({x, y});
    EXPECT_EQ(painted(), expected);
}

struct StyleCase {
    PenStyle style;
    int width;
    // Counts pixels on row 20 with x from 8 to 55, where a solid line paints all 48.
    int paintedOnRow;  // of a 48-pixel line
};

// Width-1 dashes, dots and their mixes paint fixed counts of the 48 pixels, a Null pen paints
// none, and InsideFrame paints like Solid. At width 3 the dash and dot styles paint the row solid
// and also spill onto other rows.
TEST_F(ImageCanvasTest, PenStylesAndWidths)
{
    const StyleCase cases[] = {
        {PenStyle::Solid, 1, 48},      {PenStyle::Dash, 1, 36},       {PenStyle::Dot, 1, 24},
        {PenStyle::DashDot, 1, 24},    {PenStyle::DashDotDot, 1, 30}, {PenStyle::Null, 1, 0},
        {PenStyle::InsideFrame, 1, 48}, {PenStyle::Dash, 3, 48},      {PenStyle::Dot, 3, 48},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << int(c.style) << " width " << c.width);
        image_.fill(Qt::white);
        canvas().setPenStyle(c.style);
        canvas().setPenWidth(c.width);
        canvas().drawLine({8, 20}, {56, 20});
        const PixelSet pixels = painted();
        const auto onRow = std::count_if(pixels.begin(), pixels.end(),
                                         [](const auto& p) { return p.second == 20 && p.first >= 8 && p.first < 56; });
        EXPECT_EQ(onRow, c.paintedOnRow);
        const bool thick = std::any_of(pixels.begin(), pixels.end(), [](const auto& p) { return p.second != 20; });
        EXPECT_EQ(thick, c.width > 1);
    }
}

// The two pixels drawn before clear() are overwritten by the background, which is the ToolTipBase
// colour given by 0x80000018. The pixel drawn after it takes the ToolTipText colour given by
// 0x80000017. The last line checks that a plain value's bytes map in reverse order to red, green
// and blue.
TEST_F(ImageCanvasTest, ColoursResolveValuesAndSystemIndices)
{
    palette_.setColor(QPalette::ToolTipBase, QColor(250, 240, 100));
    palette_.setColor(QPalette::ToolTipText, QColor(10, 20, 30));
    canvas().setPenColor(0x00336699);
    canvas().drawPixel({1, 1});
    canvas().setPenColor(0x80000017);
    canvas().drawPixel({2, 1});
    canvas().setBackColor(0x80000018);
    canvas().clear();
    canvas().drawPixel({3, 1});
    EXPECT_EQ(pixel(3, 1), qRgb(10, 20, 30));
    EXPECT_EQ(pixel(1, 1), qRgb(250, 240, 100));  // cleared with the background
    EXPECT_EQ(colorFromValue(0x00336699, palette_), QColor(0x99, 0x66, 0x33));
}

// (5, 15) lies inside and takes the fill, and the corner (2, 2) takes the pen. (18, 5) lies above
// the edge from (2, 2) to (20, 10), which is near y 9 at x 18, so it stays white.
TEST_F(ImageCanvasTest, PolygonFillsItsInterior)
{
    canvas().setFillStyle(FillStyle::Solid);
    canvas().setFillColor(kRed);
    const QPoint corners[] = {{2, 2}, {2, 20}, {20, 20}, {20, 10}};
    canvas().drawPolygon(corners);
    EXPECT_EQ(pixel(5, 15), 0xFFFF0000u);
    EXPECT_EQ(pixel(2, 2), 0xFF000000u);
    EXPECT_EQ(pixel(18, 5), 0xFFFFFFFFu);
}

// The 2 x 2 picture is stretched to exactly the 6 x 4 box at (10, 5) and covers nothing outside
// it.
TEST_F(ImageCanvasTest, PictureIsScaledToItsBox)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    canvas().drawPicture(picture, 10, 5, 6, 4);
    PixelSet expected;
    for (int x = 10; x < 16; ++x)
        for (int y = 5; y < 9; ++y)
            expected.insert({x, y});
    EXPECT_EQ(painted(), expected);
}

// Draws the same random calls on a canvas over an image, which writes opaque
// boxes itself, and on one through a painter on another image, which writes
// nothing directly; the two pictures must be the same. `draw` is called with
// both canvases and a source of numbers in lo..hi.
using RandomDrawing = std::function<void(CanvasImage&, CanvasImage&, const std::function<int(int, int)>&)>;
// Runs the drawing with four seeds. The braces destroy both canvases and the painter before the
// images are compared, so queued boxes are written first.
void expectSameAsThePainter(QSize size, QColor under, const RandomDrawing& draw)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        QImage direct(size, QImage::Format_RGB32), viaPainter(size, QImage::Format_RGB32);
        direct.fill(under);
        viaPainter.fill(under);
        QPalette palette;
        {
            CanvasImage a(direct, palette);
            QPainter painter(&viaPainter);
            CanvasImage b(painter, size, palette);
            std::mt19937 rng(seed);
            // Each pick is drawn once from the seeded generator and the result goes to both
            // canvases, so the two see identical calls.
            draw(a, b, [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); });
        }
        ASSERT_EQ(direct, viaPainter) << "seed " << seed;
    }
}

// Picked by index with pick(0, 5).
const ColorValue kSomeColours[] = {kBlack, kRed, 0x0000FF00, 0x00FF0000, 0x0000FFFF, kWhite};

// Opaque boxes drawn on an image wait and are written a row at a time; whatever
// comes between them (lines, text, polygons, pictures, boxes off the image)
// must still land in drawing order.
TEST(CanvasDrawingOrder, DirectWritesMatchThePainterWhateverComesBetween)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Positions reach 20 pixels past each edge of the 300 x 200 image, so some shapes cross or
    // miss the image.
    expectSameAsThePainter({300, 200}, Qt::white, [&](CanvasImage& a, CanvasImage& b, const auto& pick) {
        for (int step = 0; step < 400; ++step) {
            const ColorValue pen = kSomeColours[pick(0, 5)], fill = kSomeColours[pick(0, 5)];
            // Ops 0, 1, 2, 8 and 9 draw rectangles (8 with a 3-pixel pen, 9 dashed). 3 draws a
            // horizontal or vertical line, 4 a diagonal, 5 a pixel, 6 text and 7 a triangle.
            const int op = pick(0, 9);
            const int x = pick(-20, 310), y = pick(-20, 210);
            // Mostly tall narrow bars and wide strips that cross many rows.
            const int w = pick(0, 1) ? pick(1, 12) : pick(1, 320);
            const int h = pick(0, 1) ? pick(1, 12) : pick(1, 220);
            const FillStyle fillStyle = pick(0, 3) ? FillStyle::Solid : FillStyle::Transparent;
            for (CanvasImage* c : {&a, &b}) {
                c->setPenColor(pen);
                c->setFillColor(fill);
                c->setFillStyle(fillStyle);
                c->setPenStyle(op == 9 ? PenStyle::Dash : PenStyle::Solid);
                c->setPenWidth(op == 8 ? 3 : 1);
                c->setBackColor(fill);
                c->setFont(font);
            }
            auto draw = [&](CanvasImage& c) {
                switch (op) {
                case 0: case 1: case 2: case 8: case 9: c.drawRectangle(x, y, x + w, y + h); break;
                // An odd w draws a horizontal line of length w; an even w draws a vertical line of
                // length h.
                case 3: c.drawLine({x, y}, {x + (w % 2 ? w : 0), y + (w % 2 ? 0 : h)}); break;
                case 4: c.drawLine({x, y}, {x + 5, y + 5}); break;
                case 5: c.drawPixel({x, y}); break;
                case 6: c.drawText(QStringLiteral("Bars %1").arg(step), x, y, x + w, y + h, TextFormat::Left); break;
                case 7: {
                    const QPoint corners[] = {{x, y}, {x + w, y + 3}, {x + 2, y + h}};
                    c.drawPolygon(corners);
                    break;
                }
                }
            };
            draw(a);
            draw(b);
            // A picture is drawn at steps 0, 97, 194, 291 and 388, between the other calls.
            if (step % 97 == 0) {
                a.drawPicture(picture, x, y, 30, 40);
                b.drawPicture(picture, x, y, 30, 40);
            }
            // Halfway through, both canvases clear to the current back colour, which is set to the
            // fill.
            if (step == 200) {
                a.clear();
                b.clear();
            }
        }
    });
}

// A chart's background, then bars tens of pixels big and now and then a label:
// the background waits through the labels and is painted with the later boxes
// over it, into rows alike between their edges. Every pixel must still end as
// the last box or text over it.
TEST(CanvasDrawingOrder, ABackgroundUnderManyBarsEndsAsDrawnOneByOne)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    // The image starts black and is first cleared to grey, so the background is a pending box that
    // the later bars and labels cover.
    expectSameAsThePainter({400, 300}, Qt::black, [&](CanvasImage& a, CanvasImage& b, const auto& pick) {
        for (CanvasImage* c : {&a, &b}) {
            c->setFont(font);
            c->setBackColor(0x00C0C0C0);
            c->clear();
            c->setFillStyle(FillStyle::Solid);
        }
        for (int step = 0; step < 300; ++step) {
            const ColorValue pen = kSomeColours[pick(0, 5)], fill = kSomeColours[pick(0, 5)];
            // Inside the image, as a chart's bars are: a box across its edge
            // goes through the painter, which writes the whole queue first.
            const int w = pick(1, 90), h = pick(1, 70), x = pick(0, 399 - w), y = pick(0, 299 - h);
            // Roughly one step in eight draws a label instead of a bar.
            const bool label = pick(0, 7) == 0;
            for (CanvasImage* c : {&a, &b}) {
                c->setPenColor(pen);
                c->setFillColor(fill);
                if (label)
                    c->drawText(QStringLiteral("Label %1").arg(step), x, y, x + w, y + 20, TextFormat::Left);
                else
                    c->drawRectangle(x, y, x + w, y + h);
            }
        }
    });
}

// Text needs a wider image and a known font.
class TextCanvasTest : public ImageCanvasTest {
protected:
    // The image and font are replaced before the lazily built canvas exists, so the canvas picks
    // them up.
    TextCanvasTest()
    {
        image_ = QImage(240, 80, QImage::Format_RGB32);
        image_.fill(Qt::white);
        font_ = QFont(QStringLiteral("DejaVu Sans"), 11);
    }

    // Bounding box of all non-white pixels; it ends the canvas through painted().
    QRect inkBounds()
    {
        QRect bounds;
        for (const auto& [x, y] : painted())
            bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
};

// Left-aligned ink starts within 2 pixels of the box's left edge and stays within one text height
// from its top. Centred ink has its middle near (10 + 230) / 2 = 120 and the same width.
TEST_F(TextCanvasTest, LeftAndCentredTextStayInTheirBox)
{
    const QSize size = canvas().textSize(QStringLiteral("Wide label"));
    canvas().drawText(QStringLiteral("Wide label"), 10, 5, 230, 40, TextFormat::Left);
    const QRect left = inkBounds();
    EXPECT_LE(left.left(), 12);
    EXPECT_GE(left.top(), 5);
    EXPECT_LE(left.bottom(), 5 + size.height());

    image_.fill(Qt::white);
    canvas().drawText(QStringLiteral("Wide label"), 10, 5, 230, 40, TextFormat::Center);
    const QRect centred = inkBounds();
    EXPECT_NEAR(centred.center().x(), 120, 3);
    EXPECT_NEAR(centred.width(), left.width(), 1);
}

// In the 60-pixel-wide box WordBreak pushes ink below the first line. Without it the text stays on
// one line and is clipped at the box's right edge, x 59.
TEST_F(TextCanvasTest, WordBreakWrapsAndTheBoxClips)
{
    const QString text = QStringLiteral("alpha beta gamma delta");
    const int line = canvas().textSize(QStringLiteral("A")).height();
    canvas().drawText(text, 20, 2, 80, 78, TextFormat::Center | TextFormat::WordBreak);
    const QRect wrapped = inkBounds();
    EXPECT_GT(wrapped.bottom(), 2 + line);
    EXPECT_GE(wrapped.left(), 20);
    EXPECT_LE(wrapped.right(), 79);

    image_.fill(Qt::white);
    canvas().drawText(text, 20, 2, 60, 78, TextFormat::Left);
    const QRect clipped = inkBounds();
    EXPECT_FALSE(clipped.isEmpty());
    EXPECT_LE(clipped.right(), 59);
    EXPECT_LE(clipped.bottom(), 2 + line);
}

// "&" is measured and drawn as a character rather than taken as a prefix, so "A&B" is wider than
// "AB" in both size and ink.
TEST_F(TextCanvasTest, AmpersandIsDrawnAsItself)
{
    EXPECT_GT(canvas().textSize(QStringLiteral("A&B")).width(), canvas().textSize(QStringLiteral("AB")).width());
    canvas().drawText(QStringLiteral("AB"), 0, 0, 240, 40, TextFormat::Left);
    const int plain = inkBounds().width();
    image_.fill(Qt::white);
    canvas().drawText(QStringLiteral("A&B"), 0, 0, 240, 40, TextFormat::Left);
    EXPECT_GT(inkBounds().width(), plain + 4);
}

// A property file can name a font of billions of points. Its text measures
// negative or beyond int; the size is held within range, so that a layout can
// add spacing to it (a negative label height made every Y step a label).
TEST_F(TextCanvasTest, AFontOfBillionsOfPointsMeasuresWithinRange)
{
    // 8.5e10 points; the measured size must still fall within 0 to 2^24 in both directions.
    font_.setPointSizeF(8.5e10);
    const QSize size = canvas().textSize(QStringLiteral("A"));
    EXPECT_GE(size.height(), 0); // Qt itself gives -32768
    EXPECT_LE(size.height(), 1 << 24);
    EXPECT_GE(size.width(), 0);
    EXPECT_LE(size.width(), 1 << 24);
}

TEST(CanvasRecording, FixedTextMetrics)
{
    CanvasRecording canvas(QSize(300, 200), 7, 13);
    EXPECT_EQ(canvas.textSize(QStringLiteral("abc")), QSize(21, 13));
    EXPECT_EQ(canvas.textSize(QStringLiteral("ab\nlonger")), QSize(42, 26));
    EXPECT_EQ(canvas.textSize(QString()), QSize(0, 13));
    canvas.setTextMetrics(5, 9);
    EXPECT_EQ(canvas.textSize(QStringLiteral("A")), QSize(5, 9));
}

// Each call keeps a copy of the pen and fill state in force when it was made. The first call shows
// the default fill as Transparent, and text calls get NoPrefix added to their format.
TEST(CanvasRecording, RecordsEachCallWithTheStateInForce)
{
    CanvasRecording canvas(QSize(300, 200));
    canvas.setPenColor(kRed);
    canvas.drawLine({1, 2}, {3, 4});
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColor(0x00112233);
    canvas.drawRectangle(5, 6, 7, 8);
    canvas.drawText(QStringLiteral("a&b"), 10, 20, 30, 40, TextFormat::Center);
    const QPoint series[] = {{0, 0}, {1, 5}, {2, 3}};
    canvas.drawPolyline(series, PolylineMarkers::On);

    const auto& calls = canvas.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, CanvasCall::Kind::Line);
    EXPECT_EQ(calls[0].points, (std::vector<QPoint>{{1, 2}, {3, 4}}));
    EXPECT_EQ(calls[0].state.penColor, kRed);
    EXPECT_EQ(calls[0].state.fillStyle, FillStyle::Transparent);

    EXPECT_EQ(calls[1].kind, CanvasCall::Kind::Rectangle);
    EXPECT_EQ((std::vector<int>{calls[1].left, calls[1].top, calls[1].right, calls[1].bottom}),
              (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(calls[1].state.fillStyle, FillStyle::Solid);
    EXPECT_EQ(calls[1].state.fillColor, 0x00112233u);

    EXPECT_EQ(calls[2].kind, CanvasCall::Kind::Text);
    EXPECT_EQ(calls[2].text, QStringLiteral("a&b"));
    EXPECT_EQ(calls[2].format, TextFormat::Center | TextFormat::NoPrefix);

    EXPECT_EQ(calls[3].kind, CanvasCall::Kind::Polyline);
    EXPECT_EQ(calls[3].points.size(), 3u);
    EXPECT_EQ(calls[3].markers, PolylineMarkers::On);
}

}  // namespace
}  // namespace plotwell
