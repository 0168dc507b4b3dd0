// QtPrintDialogs: the real dialogs: QPrintDialog with a tab for the graph's choices,
// PageSetupDialog before a preview, QPrintPreviewDialog, and a save-file dialog.
#pragma once

#include "print_dialogs.h"

namespace plotwell {

class QtPrintDialogs final : public PrintDialogs {
public:
    bool print(PrintChoices& choices, int32_t dialogSetting) override;
    bool pageSetup(PrintChoices& choices, const QStringList& printers, int32_t dialogSetting) override;
    void preview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;
    QString pictureFileName() override;
};

} // namespace plotwell
