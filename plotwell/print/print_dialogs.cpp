#include "print_dialogs.h"

#include "qt_print_dialogs.h"

#include <utility>

namespace plotwell {

namespace {

PrintDialogs*& installed()
{
    static PrintDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

PrintDialogs& printDialogs()
{
    if (PrintDialogs* dialogs = installed())
        return *dialogs;
    static QtPrintDialogs real;
    return real;
}

PrintDialogs* setPrintDialogs(PrintDialogs* dialogs)
{
    return std::exchange(installed(), dialogs);
}

} // namespace plotwell
