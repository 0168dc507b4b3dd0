/*
 * Routes printing to one printer system: the one installed by setPrinterSystem while set,
 * otherwise the Qt-backed default that InstalledService keeps.
 */
#include "printer_system.h"

#include "installed_service.h"
#include "qt_printer_system.h"

namespace plotwell {

using PrinterSystems = InstalledService<PrinterSystem, QtPrinterSystem>;

PrinterSystem& printerSystem()
{
    return PrinterSystems::current();
}

PrinterSystem* setPrinterSystem(PrinterSystem* system)
{
    return PrinterSystems::install(system);
}

} // namespace plotwell
