// Wrapped texts drawn from the kept pixels of an earlier redraw are the same
// picture as texts laid out afresh, and pixels are reused only over the same
// pixels, text, box and font.
#include "frame/canvas_image.h"
#include "frame/text_box_cache.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

const QString kText = QStringLiteral("Replace the supply air filter of unit two");

// The box (10, 5) to (90, 45) on a background, with the text drawn by the canvas.
QImage throughCanvas(QRgb background, const QFont& font)
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(background);
    CanvasImage canvas(image, QPalette());
    canvas.setFont(font);
    canvas.setPenColor(0x00000000);
    canvas.drawText(kText, 10, 5, 90, 45, TextFormat::Center | TextFormat::WordBreak);
    return image;
}

// The same drawn by a plain painter, laid out now.
QImage laidOut(QRgb background, const QFont& font)
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 5, 80, 40), Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, kText);
    return image;
}

TEST(TextBoxCache, KeptPixelsGiveTheLaidOutPicture)
{
    TextBoxCache::local().clear();
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const QFont bigger(QStringLiteral("DejaVu Sans"), 11);
    const QRgb backgrounds[] = {qRgb(255, 255, 255), qRgb(200, 120, 60)};
    for (int round = 0; round < 2; ++round) { // the second round draws from what the first kept
        for (const QRgb background : backgrounds)
            for (const QFont& f : {font, bigger}) {
                SCOPED_TRACE(::testing::Message() << "round " << round << " background " << std::hex << background
                                                  << " size " << f.pointSize());
                const QImage drawn = throughCanvas(background, f);
                EXPECT_EQ(drawn, laidOut(background, f));
                EXPECT_NE(drawn, laidOut(background, f == font ? bigger : font));
            }
        EXPECT_EQ(TextBoxCache::local().size(), 4); // one box per background and font, kept once
    }
}

TEST(TextBoxCache, BoxesOutsideTheImageTooBigOrOnAlphaAreNotKept)
{
    const QImage image(100, 100, QImage::Format_RGB32);
    const QFont font;
    EXPECT_TRUE(TextBoxCache::keyFor(image, QRect(0, 0, 100, 100), kText, 0x11, 0, font));
    EXPECT_FALSE(TextBoxCache::keyFor(image, QRect(-1, 0, 10, 10), kText, 0x11, 0, font));
    EXPECT_FALSE(TextBoxCache::keyFor(image, QRect(95, 95, 10, 10), kText, 0x11, 0, font));
    const QImage big(1000, 1000, QImage::Format_RGB32);
    EXPECT_FALSE(TextBoxCache::keyFor(big, QRect(0, 0, 1000, 1000), kText, 0x11, 0, font));
    const QImage translucent(100, 100, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(TextBoxCache::keyFor(translucent, QRect(0, 0, 10, 10), kText, 0x11, 0, font));
}

} // namespace
} // namespace plotwell::test
