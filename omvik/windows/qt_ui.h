// The core's user-facing interface on Qt: QMessageBox, QInputDialog, the
// override cursor, QApplication::beep and the locale's long date.
#pragma once

#include "data/ui.h"

namespace omvik::gui {

class QtUi : public omvik::Ui {
public:
    ~QtUi() override;

    Answer messageBox(const std::string& text, const std::string& title, Icon icon,
                      Buttons buttons) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    void setHourglass(bool on) override;
    void beep() override;
    DateTime now() override;
    std::string longDateText(const DateTime& when) override;
    char decimalSeparator() override;

private:
    int hourglassDepth_ = 0;
};

}  // namespace omvik::gui
