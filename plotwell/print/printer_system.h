// PrinterSystem: the installed printers and the application's current printer, as
// printing needs them. The real one asks Qt's printer information; tests install
// one with a given page so that page-size arithmetic and "no printers" are exact.
#pragma once

#include "frame/plotwell_export.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

class QPrinter;

namespace plotwell {

class PLOTWELL_EXPORT PrinterSystem {
public:
    virtual ~PrinterSystem() = default;

    // Device names of the installed printers, in the system's order.
    virtual QStringList installedPrinters() const = 0;

    // The application's current printer: its device name (empty when there is none)
    // and orientation (1 portrait, 2 landscape). Printing may replace both.
    virtual QString currentPrinter() const = 0;
    virtual void setCurrentPrinter(const QString& deviceName) = 0;
    virtual int16_t currentOrientation() const = 0;
    virtual void setCurrentOrientation(int16_t orientation) = 0;

    // The printable area of the current printer in its current orientation, in twips
    // (1/1440 inch).
    virtual QSize printableTwips() const = 0;

    // Points `printer` at the named device, with that device's page and margins.
    virtual void preparePrinter(QPrinter& printer, const QString& deviceName) const = 0;
};

// The printer system printing uses: the installed one, else the real one.
PLOTWELL_EXPORT PrinterSystem& printerSystem();

// Installs `system` (not owned; null restores the real one) and returns the previous
// installation (null for the real one).
PLOTWELL_EXPORT PrinterSystem* setPrinterSystem(PrinterSystem* system);

} // namespace plotwell
