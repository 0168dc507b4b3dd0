// The text cache: texts copied back from an earlier redraw give exactly the
// pixels of texts drawn directly, for several fonts and texts, at the image's
// edges, over other drawing, and after the font, colour, background or
// format has changed; and a line graph redrawn many times looks like one
// drawn once.
#include "frame/canvas_image.h"
#include "frame/text_cache.h"
#include "frame/text_output.h"
#include "line/line_graph.h"

#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

namespace plotwell {
namespace {

constexpr ColorValue kWhite = 0x00FFFFFF;
constexpr ColorValue kBlack = 0x00000000;
constexpr ColorValue kBlue = 0x00A05010; // 0x00BBGGRR

struct Look {
    QFont font;
    ColorValue pen = kBlack;
    ColorValue background = kWhite;
    unsigned centredFormat = tfCenter;
};

// Texts of every kind the controls draw: labels, names with '&', an empty
// text, wrapped text, boxes cut by the image's edges, a text over a line,
// texts overlapping each other, glyphs reaching past an exact-size box,
// centred texts wider than their box.
void drawScene(Canvas& c, const Look& look)
{
    c.setBackColor(look.background);
    c.clear();
    c.setFont(look.font);
    c.setPenColor(look.pen);
    auto text = [&](const QString& s, int l, int t, int r, int b, unsigned f) {
        DisplayUnicode(c, s, TextBox{l, t, r, b}, f, true);
    };
    text(QStringLiteral("CO2 [ppm] & T [°C]"), 10, 4, 230, 30, look.centredFormat);
    text(QStringLiteral("A&B"), 4, 40, 60, 60, tfLeft);
    text(QString(), 70, 40, 120, 60, tfCenter);
    text(QStringLiteral("one two three four five six"), 130, 40, 200, 110, tfCenterWordBreak);
    text(QStringLiteral("line one\nline two"), 4, 70, 120, 110, tfLeft);
    text(QStringLiteral("-12.5"), -8, -5, 40, 12, tfCenter);  // past the top-left corner
    text(QStringLiteral("1000"), 210, 150, 260, 175, tfCenter); // past the bottom-right corner
    const QSize italic = c.textSize(QStringLiteral("fff"));
    text(QStringLiteral("fff"), 20, 120, 20 + italic.width(), 120 + italic.height(), tfCenter);
    text(QStringLiteral("wider than the box"), 3, 112, 40, 128, tfCenter); // starts left of the image
    text(QStringLiteral("wider than its box"), 130, 112, 170, 128, tfCenter);
    text(QStringLiteral("808"), 60, 130, 110, 150, tfLeft); // overlaps the next one
    text(QStringLiteral("9.75"), 70, 135, 120, 155, tfLeft);
    c.drawLine({0, 165}, {240, 165});
    text(QStringLiteral("over a line"), 20, 158, 150, 180, tfLeft);
}

QImage paint(const Look& look, TextCache* cache)
{
    QImage image(240, 170, QImage::Format_RGB32);
    CanvasImage canvas(image, QPalette(), cache);
    drawScene(canvas, look);
    return image;
}

QFont font(const char* family, int points, bool bold = false, bool italic = false)
{
    QFont f{QString::fromLatin1(family), points};
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

TEST(TextCache, RedrawsFromTheCacheMatchDirectDrawing)
{
    const struct {
        const char* name;
        QFont font;
    } cases[] = {
        {"sans", font("DejaVu Sans", 9)},
        {"large bold italic serif", font("DejaVu Serif", 15, true, true)},
        {"mono", font("DejaVu Sans Mono", 11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Look look{c.font};
        const QImage direct = paint(look, nullptr);
        TextCache cache;
        // The first redraw only notes the texts; the second keeps and copies them.
        for (int redraw = 1; redraw <= 3; ++redraw)
            ASSERT_EQ(paint(look, &cache), direct) << "redraw " << redraw;
        EXPECT_GT(cache.hits(), 0);
    }
}

// What the cache keeps of a text is the pixels of its box on the image,
// whatever the font: a font of hundreds of points (whose glyphs reach far
// past every box) is kept and copied back exactly like a small one.
TEST(TextCache, TextsInAHugeFontAreKeptWithinTheirBoxes)
{
    const Look look{font("DejaVu Sans", 500)};
    const QImage direct = paint(look, nullptr);
    TextCache cache;
    for (int redraw = 1; redraw <= 3; ++redraw)
        ASSERT_EQ(paint(look, &cache), direct) << "redraw " << redraw;
    EXPECT_GT(cache.hits(), 0);
}

// A description inside an outlined bar, wrapped and cut by the bar's edges:
// the pixels under it are not one colour, and it is still copied back, at
// another position too, exactly as drawn.
TEST(TextCache, TextsOverOtherDrawingAreKeptWithWhatIsUnderThem)
{
    auto paintBar = [](TextCache* cache, int left) {
        QImage image(200, 60, QImage::Format_RGB32);
        CanvasImage c(image, QPalette(), cache);
        c.setBackColor(kWhite);
        c.clear();
        c.setFont(font("DejaVu Sans", 8));
        c.setPenColor(kBlack);
        c.setFillStyle(FillStyle::Solid);
        c.setFillColor(0x0060C0E0);
        c.drawRectangle(left, 10, left + 30, 24);
        DisplayUnicode(c, QStringLiteral("Task 7: replace the filter"), TextBox{left, 10, left + 30, 24},
                       tfCenterWordBreak, true);
        return image;
    };
    TextCache cache;
    for (int left : {20, 20, 20, 95}) {
        SCOPED_TRACE(left);
        ASSERT_EQ(paintBar(&cache, left), paintBar(nullptr, left));
    }
    EXPECT_EQ(cache.hits(), 2);
}

TEST(TextCache, AChangedLookIsDrawnAsNewNotFromTheOldPixels)
{
    const Look before{font("DejaVu Sans", 10)};
    const struct {
        const char* name;
        std::function<void(Look&)> change;
    } cases[] = {
        {"font", [](Look& l) { l.font = font("DejaVu Serif", 10); }},
        {"font size", [](Look& l) { l.font.setPointSize(12); }},
        {"pen colour", [](Look& l) { l.pen = kBlue; }},
        {"background", [](Look& l) { l.background = 0x00E0FFFF; }},
        {"format", [](Look& l) { l.centredFormat = tfLeft; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextCache cache;
        for (int redraw = 0; redraw < 3; ++redraw)
            paint(before, &cache);
        Look after = before;
        c.change(after);
        const QImage direct = paint(after, nullptr);
        ASSERT_NE(direct, paint(before, nullptr));
        for (int redraw = 1; redraw <= 3; ++redraw)
            ASSERT_EQ(paint(after, &cache), direct) << "redraw " << redraw;
    }
}

TEST(TextCache, AGraphRedrawnManyTimesLooksLikeOneDrawnOnce)
{
    auto setUp = [](LineGraph& g) {
        g.resize(QSize(360, 240));
        g.setGraphTitle(QStringLiteral("Office & meeting room"));
        g.setXAxisName(QStringLiteral("Hour"));
        g.setYAxisName(QStringLiteral("ppm"));
        const auto points = g.Series()->Add(QStringLiteral("CO2"), Colour{kBlue})->Points();
        for (int i = 0; i < 24; ++i)
            points->Add(i * 4.0, 40 + (i * 37) % 50);
    };
    LineGraph redrawn;
    setUp(redrawn);
    for (int i = 0; i < 3; ++i)
        redrawn.Refresh();
    redrawn.setGraphTitle(QStringLiteral("Office"));
    redrawn.setUseUnicode(false);
    redrawn.Refresh();

    LineGraph fresh;
    fresh.setDoUpdate(false);
    setUp(fresh);
    fresh.setGraphTitle(QStringLiteral("Office"));
    fresh.setUseUnicode(false);
    fresh.setDoUpdate(true);
    EXPECT_EQ(redrawn.Image(), fresh.Image());
}

} // namespace
} // namespace plotwell
