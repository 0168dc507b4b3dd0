// frmHelp ("Users  Manual"): a help text shown line by line in a
// fixed-pitch list.
#pragma once

#include <string>

#include "loaded_window.h"

class QListWidget;
class QPushButton;

namespace omvik::gui {

class FrmHelp : public LoadedWindow {
    Q_OBJECT
public:
    explicit FrmHelp(QWidget* parent);

    // Replaces the list with the lines of the file; false when it cannot be read.
    bool showFile(const std::string& path);

    QListWidget* lstHelp = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    // Esc closes the viewer, as "&Close" does.
    void reject() override;
};

}  // namespace omvik::gui
