/*
 * Turns the job's settings into printer output: pixelArea converts the set area into picture
 * pixels, preparePrinter applies printer name, orientation and copies, and paintPages splits the
 * area into page tiles at the requested scale and draws each tile. PrintOut and Preview both check
 * the area first, then set up a high-resolution QPrinter the same way; PrintOut paints at once,
 * while Preview hands paintPages to the preview dialog. SaveToFile leaves the printer out and
 * writes the same area with writePictureFile.
 */
#include "print_job.h"

#include "frame/error.h"
#include "frame/painter_state_guard.h"
#include "page_tiles.h"
#include "picture_writer.h"
#include "print_dialogs.h"
#include "print_options.h"
#include "printer_system.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>


namespace plotwell {

namespace {

// 1440 twips per inch over 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;

Error printError(const QString& what)
{
    return {482, QStringLiteral("Printer error: ") + what};
}

} // namespace

QRect PrintJob::pixelArea() const
{
    const QRect whole = picture_.image.rect();
    if (areaWidth_ <= 0 || areaHeight_ <= 0)
        return whole;
    // Twips are divided with truncation: an area of 1500, 750, 3000, 1500 twips becomes 100, 50,
    // 200, 100 pixels, which is then clipped to the picture.
    const int unit = scaleMode_ == Twips ? kTwipsPerPixel : 1;
    return QRect(areaLeft_ / unit, areaTop_ / unit, areaWidth_ / unit, areaHeight_ / unit).intersected(whole);
}

void PrintJob::preparePrinter(QPrinter& printer) const
{
    PrinterSystem& system = printerSystem();
    system.preparePrinter(printer, printerName_.isEmpty() ? system.currentPrinter() : printerName_);
    printer.setPageOrientation(orientation_ == PrintOptions::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    printer.setCopyCount(jobSetting_ > 0 ? jobSetting_ : 1);
}

void PrintJob::paintPages(QPrinter& printer, QPainter& painter) const
{
    const QRect area = pixelArea();
    const qreal scale = (scaleValue_ > 0 ? scaleValue_ : 100) / 100.0;
    // Printer pixels per picture pixel.
    const qreal k = scale * printer.resolution() / pictureDotsPerInch(picture_.image);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // Dividing the printable size by k gives the page in picture pixels, the unit pageTiles works
    // in.
    const std::vector<QRect> tiles = pageTiles(area, page / k);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The first page is already open after begin, and every later tile needs newPage first.
        if (i > 0 && !printer.newPage())
            throw printError(QStringLiteral("a new page could not be started"));
        const QRect& tile = tiles[i];
        const PainterStateGuard state(painter);
        painter.scale(k, k);
        // Draws only the tile's part of the image, its top-left at the page's origin.
        painter.drawImage(QPoint(0, 0), picture_.image, tile);
    }
}

void PrintJob::PrintOut()
{
    // An empty area throws before any printer is set up.
    if (pixelArea().isEmpty())
        throw Error::invalidArgument();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        throw printError(QStringLiteral("the printer \"%1\" could not be started").arg(printer.printerName()));
    paintPages(printer, painter);
    if (!painter.end())
        throw printError(QStringLiteral("the document could not be finished"));
}

void PrintJob::Preview()
{
    if (pixelArea().isEmpty())
        throw Error::invalidArgument();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    // The callback paints on whichever printer the preview passes, not on `printer`, with a new
    // painter for each call.
    printDialogs().preview(printer, [this](QPrinter* p) {
        QPainter painter(p);
        paintPages(*p, painter);
    });
}

void PrintJob::SaveToFile(const QString& fileName)
{
    const QString name = fileName.isEmpty() ? printDialogs().pictureFileName() : fileName;
    if (name.isEmpty())
        return;
    // The extension is checked here so that an unknown one gets this argument error rather than
    // the file-access error below.
    if (pictureFormatFor(name).isEmpty())
        throw Error{5, QStringLiteral("Invalid procedure call or argument: cannot tell the picture format of \"%1\"; "
                                      "name it %2").arg(name, knownPictureExtensions())};
    if (const QString error = writePictureFile(picture_, name, pixelArea()); !error.isEmpty())
        throw Error{75, QStringLiteral("Path/File access error: ") + error};
}

} // namespace plotwell
