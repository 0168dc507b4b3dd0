#include "printer_system.h"

#include "qt_printer_system.h"

#include <utility>

namespace plotwell {

namespace {

PrinterSystem*& installed()
{
    static PrinterSystem* system = nullptr;
    return system;
}

} // namespace

PrinterSystem& printerSystem()
{
    if (PrinterSystem* system = installed())
        return *system;
    static QtPrinterSystem real;
    return real;
}

PrinterSystem* setPrinterSystem(PrinterSystem* system)
{
    return std::exchange(installed(), system);
}

} // namespace plotwell
