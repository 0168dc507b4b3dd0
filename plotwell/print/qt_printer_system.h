// QtPrinterSystem: the installed printers from QPrinterInfo. The current printer
// starts as the system's default printer in its default orientation.
#pragma once

#include "printer_system.h"

#include <optional>

namespace plotwell {

class QtPrinterSystem final : public PrinterSystem {
public:
    QStringList installedPrinters() const override;
    QString currentPrinter() const override;
    void setCurrentPrinter(const QString& deviceName) override;
    int16_t currentOrientation() const override;
    void setCurrentOrientation(int16_t orientation) override;
    QSize printableTwips() const override;
    void preparePrinter(QPrinter& printer, const QString& deviceName) const override;

private:
    std::optional<QString> current_;
    std::optional<int16_t> orientation_;
};

} // namespace plotwell
