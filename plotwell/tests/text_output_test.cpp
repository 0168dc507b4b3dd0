// DisplayUnicode: the ampersand drawn as itself, the 8-bit path's Latin-1 text,
// alignment in the box.
#include "frame/text_output.h"
#include "frame/unicode.h"
#include "message_capture_fixture.h"

#include "frame/canvas_image.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

// Runs f on a canvas over a white 120×40 image, with a 12-point font and a black pen. The inner
// block destroys the canvas before the image is returned.
QImage draw(const std::function<void(Canvas&)>& f)
{
    QImage img(120, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        CanvasImage canvas(img, QPalette());
        canvas.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        canvas.setPenColor(0x00000000);
        f(canvas);
    }
    return img;
}

// The reference picture: the text laid out by QPainter at the top left, without TextShowMnemonic,
// so '&' is drawn literally.
QImage drawPlain(const QString& text)
{
    QImage img(120, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 120, 40), Qt::AlignLeft | Qt::AlignTop, text);
    return img;
}

// Scans column by column from the left and returns the first column with any non-white pixel, or
// -1 for a blank image.
int leftmostInk(const QImage& img)
{
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return x;
    return -1;
}

TEST(TextOutput, AmpersandIsDrawnAsItself)
{
    const TextBox box{0, 0, 120, 40};
    const QImage shown = draw([&](Canvas& p) { DisplayUnicode(p, QStringLiteral("a&b"), box, tfLeft, false); });
    const QImage plain = drawPlain(QStringLiteral("a&b"));
    // "ab" is what hiding the '&' as a mnemonic would show; differing from it proves the '&' is
    // drawn.
    const QImage mnemonic = draw([&](Canvas& p) { DisplayUnicode(p, QStringLiteral("ab"), box, tfLeft, false); });
    EXPECT_EQ(shown, plain);
    EXPECT_NE(shown, mnemonic);
}

TEST(TextOutput, CentredTextStartsFurtherRight)
{
    const TextBox box{0, 0, 120, 40};
    const int left = leftmostInk(draw([&](Canvas& p) { DisplayUnicode(p, QStringLiteral("ab"), box, tfLeft, false); }));
    const int centred = leftmostInk(draw([&](Canvas& p) { DisplayUnicode(p, QStringLiteral("ab"), box, tfCenter, false); }));
    // Left-aligned ink starts within 5 pixels of the edge; centred "ab" in the 120-pixel box
    // starts past 40.
    EXPECT_LT(left, 5);
    EXPECT_GT(centred, 40);
}

TEST(TextOutput, EightBitPathConvertsToLatin1)
{
    // With wide output unavailable, text goes through Latin-1: é exists there, ł does not and
    // becomes '?'.
    resetUnicodeAvailable();
    EXPECT_EQ(outputText(QStringLiteral("é ł"), true), QStringLiteral("é ?"));
    CheckUnicode(); // Linux: wide output available
    EXPECT_EQ(outputText(QStringLiteral("é ł"), true), QStringLiteral("é ł"));
    // A false second argument forces the 8-bit conversion even when wide output is available.
    EXPECT_EQ(outputText(QStringLiteral("é ł"), false), QStringLiteral("é ?"));
    // Restores the reset state so later tests do not inherit the wide-output flag.
    resetUnicodeAvailable();
}

} // namespace
} // namespace plotwell::test
