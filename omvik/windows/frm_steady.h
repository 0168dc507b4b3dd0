// frmSteady ("Steady-Calc"): the inputs of the single-zone balance, the
// mode that decides the quantity solved for, the output unit and the
// result. Its contaminant list is the master list the other windows copy;
// loading the window reads DEFAULT.TXT and CONT.TXT.
#pragma once

#include <string>

#include "loaded_window.h"
#include "refresh_stamp.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace omvik::gui {

class ComboList;
class OmvikApp;
class ResultLabel;

class FrmSteady : public LoadedWindow {
    Q_OBJECT
public:
    explicit FrmSteady(OmvikApp& app, QWidget* parent);

    void ApplySteadyMode(const std::string& mode);
    void RefreshSteadyUnits();
    void onActivate() override;
    void calculate();

    QRadioButton* oBtnConc = nullptr;
    QRadioButton* oBtnGen = nullptr;
    QRadioButton* oBtnVent = nullptr;
    ComboList* comboContamStdy = nullptr;
    QLineEdit* txtGenRateStdy = nullptr;
    ComboList* comboGenRateStdy = nullptr;
    QLineEdit* txtConcStdy = nullptr;
    ComboList* comboConcStdy = nullptr;
    QLineEdit* txtVentFlowStdy = nullptr;
    ComboList* comboVentFlowStdy = nullptr;
    QLineEdit* txtVentOutStdy = nullptr;
    ComboList* comboVentOutStdy = nullptr;
    QLineEdit* txtFiltFlowStdy = nullptr;
    ComboList* comboFiltFlowStdy = nullptr;
    QLineEdit* txtFiltEffStdy = nullptr;
    QCheckBox* chkReportStdy = nullptr;
    QLabel* lblCalc = nullptr;
    ResultLabel* lblCalcStdy = nullptr;
    ComboList* comboCalcStdy = nullptr;
    QPushButton* btnCalcStdy = nullptr;

private:
    void buildControls();
    void connectEvents();
    void contaminantChosen();
    void askContaminantFirst(ComboList* list);

    OmvikApp& app_;
    RefreshStamp refreshed_;
};

}  // namespace omvik::gui
