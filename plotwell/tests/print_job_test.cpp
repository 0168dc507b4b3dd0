// The print job: pages on a printer, the preview and picture files, from the picture
// and area it is given.
#include "frame/error.h"
#include "print/print_job.h"
#include "print_fakes_fixture.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace plotwell {
namespace {

using test::FakePrintDialogs;
using test::FakePrinterSystem;
using test::matchingShare;

// Bands of colour, so that a page that shows the wrong part of the picture differs.
// Rendered back from the PDF, edges may blend and the printer may compress the
// picture with loss: pages are compared by the share of matching pixels.
QImage bands(QSize size)
{
    // The image is not cleared, because the bands below cover every column. fillRect clips the
    // last band at the right edge.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan};
    // For example, a width of 816 gives 9 bands, and the last one, at x=800, is clipped to 16 px.
    // The colours repeat every 600 px, so two neighbouring 816-px pages start at different
    // colours.
    for (int x = 0, i = 0; x < size.width(); x += 100, ++i)
        p.fillRect(x, 0, 100, size.height(), colours[i % 6]);
    // A 20-px black stripe at half height, for example at y=528 for a height of 1056, shows where
    // the picture sits vertically.
    p.fillRect(0, size.height() / 2, size.width(), 20, Qt::black);
    return image;
}

// The area is the whole picture, starting at its top-left corner.
PrintJob jobFor(const QImage& image)
{
    PrintJob job;
    job.setPicture({image, {}});
    job.setAreaLeft(0);
    job.setAreaTop(0);
    job.setAreaWidth(image.width());
    job.setAreaHeight(image.height());
    return job;
}

TEST(PrintJob, PrintsAPagePictureOnePageAsItIs)
{
    FakePrinterSystem printers;
    // At 816 x 1056 the picture is exactly the fake Letter page at 96 dpi, so it should print on
    // one page unscaled.
    const QImage image = bands(QSize(816, 1056));
    PrintJob job = jobFor(image);
    job.setPrinterName(QStringLiteral("Plotter"));
    job.PrintOut();
    EXPECT_EQ(printers.prepared, QStringList{QStringLiteral("Plotter")});
    const std::vector<QImage> pages = printers.printedPages();
    ASSERT_EQ(pages.size(), 1u);
    // A share of 0.98 rather than equality allows for edges blended and compressed when the PDF is
    // rendered back.
    EXPECT_GT(matchingShare(pages[0], image), 0.98);
}

TEST(PrintJob, AWidePictureGoesOnTwoPagesAndTheScaleShrinksIt)
{
    FakePrinterSystem printers;
    // This picture is twice a page wide.
    const QImage image = bands(QSize(1632, 1056));
    {
        PrintJob job = jobFor(image);
        job.PrintOut();
        EXPECT_EQ(printers.prepared, QStringList{QStringLiteral("Office")}); // no name: the current printer
        const std::vector<QImage> pages = printers.printedPages();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_GT(matchingShare(pages[0], image.copy(0, 0, 816, 1056)), 0.98);
        EXPECT_GT(matchingShare(pages[1], image.copy(816, 0, 816, 1056)), 0.98);
        // The two halves differ by the 216-px shift in the colour cycle, so a repeated first page
        // scores low here.
        EXPECT_LT(matchingShare(pages[1], image.copy(0, 0, 816, 1056)), 0.5); // not the first page again
    }
    // The PDF is removed so that only the scaled job's output is read. Page images from the first
    // conversion may remain in the folder, so only the first page is checked.
    QFile::remove(printers.pdfPath());
    PrintJob half = jobFor(image);
    half.setScaleValue(50);
    half.PrintOut();
    const std::vector<QImage> pages = printers.printedPages();
    ASSERT_GE(pages.size(), 1u);
    // At 50% the 1632 x 1056 picture becomes 816 x 528, so it fits on the top half of one page.
    const QImage shrunk = image.scaled(816, 528, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(matchingShare(pages[0].copy(0, 0, 816, 528), shrunk), 0.98);
    QImage paper(816, 500, QImage::Format_RGB32);
    paper.fill(Qt::white);
    // From y=540, just past the picture's 528 rows, the page must be blank paper.
    EXPECT_GT(matchingShare(pages[0].copy(0, 540, 816, 500), paper), 0.98);
}

TEST(PrintJob, PreviewShowsThePagesOfTheArea)
{
    FakePrinterSystem printers;
    FakePrintDialogs dialogs;
    const QImage image = bands(QSize(600, 400));
    PrintJob job = jobFor(image);
    // The area runs from x=100 to x=300 over the full height. At 200 x 400 it fits on one page.
    job.setAreaLeft(100);
    job.setAreaWidth(200);
    // The fake preview paints straight onto the prepared printer, so the preview's pages end up in
    // the fake printer's PDF.
    job.Preview();
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("preview")});
    const std::vector<QImage> pages = printers.printedPages();
    ASSERT_EQ(pages.size(), 1u);
    // The area's left edge, x=100 in the picture, lands at x=0 on the page.
    EXPECT_GT(matchingShare(pages[0].copy(0, 0, 200, 400), image.copy(100, 0, 200, 400)), 0.98);
}

TEST(PrintJob, AnEmptyAreaIsRefused)
{
    FakePrinterSystem printers;
    PrintJob job = jobFor(bands(QSize(100, 100)));
    // The area starts at x=200, but the picture is only 100 px wide, so the area to print holds
    // nothing.
    job.setAreaLeft(200); // outside the picture
    EXPECT_THROW(job.PrintOut(), Error);
    // No PDF was written, so printedPages returns no pages.
    EXPECT_TRUE(printers.printedPages().empty());
}

TEST(PrintJob, SaveToFileAsksForANameOnlyWhenGivenNone)
{
    FakePrintDialogs dialogs;
    QTemporaryDir dir;
    const QImage image = bands(QSize(300, 200));
    PrintJob job = jobFor(image);

    job.SaveToFile(dir.filePath(QStringLiteral("named.png")));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // PNG is lossless, so after converting to the same format the saved file must equal the
    // picture exactly.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("named.png"))).convertToFormat(QImage::Format_RGB32), image);

    // BMP is also lossless, so the exact comparison still holds.
    dialogs.fileName = dir.filePath(QStringLiteral("chosen.bmp"));
    job.SaveToFile(QString());
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("save")});
    EXPECT_EQ(QImage(dialogs.fileName).convertToFormat(QImage::Format_RGB32), image);

    dialogs.fileName.clear(); // cancelled: nothing written, no error
    EXPECT_NO_THROW(job.SaveToFile(QString()));
    // Only named.png and chosen.bmp exist, so the cancelled save wrote nothing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    try {
        job.SaveToFile(dir.filePath(QStringLiteral("graph.tiff")));
        ADD_FAILURE() << "an unknown extension was written";
    } catch (const Error& e) {
        // An unknown extension raises error 5, whose message lists the extensions that are
        // accepted.
        EXPECT_EQ(e.number, 5);
        EXPECT_TRUE(e.description.contains(QStringLiteral("name it .png, .bmp, .jpg, .jpeg, .svg or .pdf")));
    }
    try {
        job.SaveToFile(dir.filePath(QStringLiteral("no/such/folder.png")));
        ADD_FAILURE() << "a file in a missing folder was written";
    } catch (const Error& e) {
        // A file that cannot be created raises error 75.
        EXPECT_EQ(e.number, 75);
    }
}

} // namespace
} // namespace plotwell
