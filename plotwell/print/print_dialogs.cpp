/*
 * Both functions forward to one InstalledService slot, so installed dialogs replace the Qt ones
 * until null is installed.
 */
#include "print_dialogs.h"

#include "installed_service.h"
#include "qt_print_dialogs.h"

namespace plotwell {

using Dialogs = InstalledService<PrintDialogs, QtPrintDialogs>;

PrintDialogs& printDialogs()
{
    return Dialogs::current();
}

PrintDialogs* setPrintDialogs(PrintDialogs* dialogs)
{
    return Dialogs::install(dialogs);
}

} // namespace plotwell
