// frmMain: the "MAIN MENU" with the four calculation buttons, Exit and the
// menu bar. Closing it runs the exit sequence, which may keep it open.
#pragma once

#include <QMainWindow>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;

namespace omvik::gui {

class OmvikApp;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(OmvikApp& app);

    QLabel* lblHeading = nullptr;
    QGroupBox* fraCalculation = nullptr;
    QPushButton* btnSteady = nullptr;
    QPushButton* btnTransient = nullptr;
    QPushButton* btnConvert = nullptr;
    QPushButton* btnReport = nullptr;
    QPushButton* btnExit = nullptr;

    QAction* mnuFilSaveRep = nullptr;
    QAction* mnuFilSaveRepAs = nullptr;
    QAction* mnuFilPrintRep = nullptr;
    QAction* mnuFilExit = nullptr;
    QAction* mnuSteady = nullptr;
    QAction* mnuTransient = nullptr;
    QAction* mnuConvert = nullptr;
    QAction* mnuReport = nullptr;
    QAction* mnuOptDefaults = nullptr;
    QAction* mnuIntro = nullptr;
    QAction* mnuCalc = nullptr;
    QAction* mnuNotes = nullptr;
    QAction* mnuAppendix = nullptr;
    QAction* mnuAbout = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    OmvikApp& app_;
};

}  // namespace omvik::gui
