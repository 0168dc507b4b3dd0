// frmAbout ("About Omvik Tools"), modal: the product name and version.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace omvik::gui {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent);

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace omvik::gui
