/*
 * Answers PrinterSystem's questions from Qt's printer information. The current printer and
 * orientation are stored only once set; until then they fall back to the system default printer
 * and the orientation a fresh QPrinter gets for it. printableTwips builds a throwaway printer from
 * those current values to measure the page.
 */
#include "qt_printer_system.h"

#include "print_options.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace plotwell {

QStringList QtPrinterSystem::installedPrinters() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinterSystem::currentPrinter() const
{
    return current_ ? *current_ : QPrinterInfo::defaultPrinterName();
}

void QtPrinterSystem::setCurrentPrinter(const QString& deviceName)
{
    current_ = deviceName;
}

int16_t QtPrinterSystem::currentOrientation() const
{
    // Once set, the stored orientation is returned even after the current printer changes.
    if (orientation_)
        return *orientation_;
    QPrinter printer;
    preparePrinter(printer, currentPrinter());
    return printer.pageLayout().orientation() == QPageLayout::Landscape ? PrintOptions::Landscape
                                                                         : PrintOptions::Portrait;
}

void QtPrinterSystem::setCurrentOrientation(int16_t orientation)
{
    orientation_ = orientation;
}

QSize QtPrinterSystem::printableTwips() const
{
    QPrinter printer;
    preparePrinter(printer, currentPrinter());
    printer.setPageOrientation(currentOrientation() == PrintOptions::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    const QRectF points = printer.pageLayout().paintRect(QPageLayout::Point);
    // A point is 1/72 inch and a twip 1/1440, so one point is 20 twips: a 540-point wide area
    // gives 10800.
    return QSize(qRound(points.width() * 20), qRound(points.height() * 20));
}

void QtPrinterSystem::preparePrinter(QPrinter& printer, const QString& deviceName) const
{
    printer.setPrinterName(deviceName);
}

} // namespace plotwell
