// Picture files: every format by its extension, vector formats from the picture's
// own painting, and failures that leave no file behind.
#include "frame/error.h"
#include "print/picture_writer.h"
#include "picture_match_fixture.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace plotwell {
namespace {

using test::matchingShare;
using test::rasterise;

// A small picture with a filled box, a line and a word, painted the same way on the
// image and on any other device.
void paintSample(QPainter& p)
{
    // A QImage starts with undefined pixels, so the white fill comes first; it also gives the
    // vector devices the same background as the image.
    p.fillRect(0, 0, 160, 100, Qt::white);
    p.fillRect(10, 10, 60, 40, QColor(200, 0, 0));
    p.setPen(QPen(Qt::blue, 3));
    p.drawLine(10, 80, 150, 60);
    p.setPen(Qt::black);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    p.drawText(QRect(80, 10, 80, 30), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Radon"));
}

// The image is painted every time, but paint is set only when withPainting is true. Without it, a
// vector file has only the image to draw from, as the vector-file test checks.
PrintPicture samplePicture(bool withPainting)
{
    PrintPicture picture;
    picture.image = QImage(160, 100, QImage::Format_RGB32);
    {
        QPainter p(&picture.image);
        paintSample(p);
    }
    if (withPainting)
        picture.paint = paintSample;
    return picture;
}

struct FormatCase {
    const char* file;
    QByteArray format;
    bool exactPixels;
    // Only read when exactPixels is false; the JPEG cases lower it to 0.95.
    double share = 0.98; // of matching pixels, when not exact (JPEG blurs edges)
};

class PictureWriterTest : public ::testing::TestWithParam<FormatCase> {
protected:
    // A fresh folder for each parameter, removed with the fixture, so files from one format never
    // reach another case's checks.
    QTemporaryDir dir;
};

TEST_P(PictureWriterTest, WritesTheFormatOfTheExtension)
{
    const FormatCase& c = GetParam();
    const QString path = dir.filePath(QString::fromLatin1(c.file));
    // Extensions are matched regardless of case: "graph.BMP" gives "bmp" and "graph.Pdf" gives
    // "pdf", and both .jpg and .jpeg map to "jpeg".
    EXPECT_EQ(pictureFormatFor(path), c.format);
    const PrintPicture picture = samplePicture(true);
    // An empty string means success; on failure the function returns the error text, as the
    // refused cases below rely on.
    ASSERT_EQ(writePictureFile(picture, path), QString());
    // SVG and PDF are turned back into pixels with rsvg-convert or pdftoppm at 96 dpi, so 160x100
    // should come back as 160x100. Raster files are loaded directly.
    QImage back = c.format == "svg" || c.format == "pdf" ? rasterise(path, dir.path()) : QImage(path);
    ASSERT_FALSE(back.isNull()) << c.file;
    EXPECT_EQ(back.size(), picture.image.size()) << c.file;
    // PNG and BMP are lossless, so every pixel must match. The other formats are scored with
    // matchingShare.
    if (c.exactPixels)
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture.image) << c.file;
    else
        EXPECT_GT(matchingShare(back, picture.image), c.share) << c.file;
    // QDir::Hidden is included, so a left-over file whose name starts with a dot and contains
    // ".svg." also fails the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".svg.")).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureWriterTest,
                         ::testing::Values(FormatCase{"graph.png", "png", true}, FormatCase{"graph.BMP", "bmp", true},
                                           FormatCase{"graph.jpg", "jpeg", false, 0.95},
                                           FormatCase{"graph.jpeg", "jpeg", false, 0.95},
                                           FormatCase{"graph.svg", "svg", false},
                                           FormatCase{"graph.Pdf", "pdf", false}));

// When paint is set, the SVG keeps "Radon" as text, its viewBox matches the 160x100 image, and it
// holds no <image>. When paint is not set, the image is embedded and the word exists only as
// pixels.
TEST(PictureWriter, VectorFilesKeepTextAsTextAndTakeTheImageWithoutPainting)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("graph.svg"));
    ASSERT_EQ(writePictureFile(samplePicture(true), svg), QString());
    QFile drawn(svg);
    ASSERT_TRUE(drawn.open(QIODevice::ReadOnly));
    const QByteArray drawnText = drawn.readAll();
    EXPECT_TRUE(drawnText.contains("Radon"));
    EXPECT_TRUE(drawnText.contains("viewBox=\"0 0 160 100\""));
    EXPECT_FALSE(drawnText.contains("<image"));

    const QString embedded = dir.filePath(QStringLiteral("image.svg"));
    ASSERT_EQ(writePictureFile(samplePicture(false), embedded), QString());
    QFile image(embedded);
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    const QByteArray imageText = image.readAll();
    EXPECT_TRUE(imageText.contains("<image"));
    EXPECT_FALSE(imageText.contains("Radon"));
}

TEST(PictureWriter, WritesOnlyTheArea)
{
    QTemporaryDir dir;
    const PrintPicture picture = samplePicture(true);
    // The output must be exactly 60x40 and must match picture.image.copy(area), for both the
    // raster and the vector path.
    const QRect area(10, 10, 60, 40); // the red box
    for (const char* name : {"area.png", "area.pdf"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(writePictureFile(picture, path, area), QString());
        const QImage back = path.endsWith(QLatin1String(".pdf")) ? rasterise(path, dir.path()) : QImage(path);
        EXPECT_EQ(back.size(), area.size()) << name;
        EXPECT_GT(matchingShare(back, picture.image.copy(area)), 0.98) << name;
    }
}

// The painting throws an Error after drawing a line. writePictureFile lets the Error through, and
// the earlier content "old" must still be in kept.svg.
TEST(PictureWriter, AFailureLeavesNoFileAndKeepsAnOldOne)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("kept.svg"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    PrintPicture failing = samplePicture(false);
    failing.paint = [](QPainter& p) {
        p.drawLine(0, 0, 10, 10);
        throw Error::divisionByZero();
    };
    EXPECT_THROW(writePictureFile(failing, old), Error);
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));

    // These failures come back as messages rather than exceptions: an unknown extension, a folder
    // that does not exist, and a path ending in '/' with no file name.
    const struct {
        QString path;
        QString message;
    } refused[] = {
        {dir.filePath(QStringLiteral("graph.gif")), QStringLiteral("name it .png, .bmp, .jpg, .jpeg, .svg or .pdf")},
        {dir.filePath(QStringLiteral("missing/graph.png")), QStringLiteral("cannot write")},
        {dir.path() + QStringLiteral("/"), QStringLiteral("cannot tell the picture format")},
    };
    for (const auto& r : refused) {
        const QString error = writePictureFile(samplePicture(true), r.path);
        EXPECT_TRUE(error.contains(r.message)) << qPrintable(error);
    }
    // Only kept.svg may remain, so neither the thrown write nor any refused write left a file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("kept.svg")});
}

} // namespace
} // namespace plotwell
