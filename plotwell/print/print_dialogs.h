// PrintDialogs: the dialogs of the print component, behind one seam. The real ones
// are Qt dialogs; tests install their own answers here, and only here, so that
// everything between a dialog and the printer runs as it does for a user.
#pragma once

#include "frame/plotwell_export.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QPrinter;

namespace plotwell {

// What a print or page-setup dialog shows and what the user chose there.
struct PrintChoices {
    QString printer;          // device name
    int32_t orientation = 1;  // 1 portrait, 2 landscape
    int16_t copies = 1;
    int32_t scale = 100;      // percent of the picture's natural size
    bool fitToPage = false;
};

// Bits of DialogSetting: the graph choices a dialog leaves out.
namespace DialogHides {
inline constexpr int32_t Scale = 0x1;
inline constexpr int32_t FitToPage = 0x2;
} // namespace DialogHides

class PLOTWELL_EXPORT PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    // The print dialog, modal, starting from `choices`; true when the user printed,
    // with `choices` then holding what the user chose.
    virtual bool print(PrintChoices& choices, int32_t dialogSetting) = 0;
    // The setup before a preview (printer, orientation, scale, fit to page), modal.
    virtual bool pageSetup(PrintChoices& choices, const QStringList& printers, int32_t dialogSetting) = 0;
    // The preview window, modal; `paint` draws every page on the printer it is given.
    virtual void preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) = 0;
    // The save dialog for a picture file; empty when the user cancelled.
    virtual QString pictureFileName() = 0;
};

// The dialogs in use: the installed ones, else the real ones.
PLOTWELL_EXPORT PrintDialogs& printDialogs();

// Installs `dialogs` (not owned; null restores the real ones); returns the previous
// installation (null for the real ones).
PLOTWELL_EXPORT PrintDialogs* setPrintDialogs(PrintDialogs* dialogs);

} // namespace plotwell
