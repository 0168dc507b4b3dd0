// frmTrans ("Transient-Calc Indoor Concentration"): the inputs of the
// transient calculation, the number of time steps, and its table. With
// "Graph" ticked the curve goes to the graph window.
#pragma once

#include <string>

#include "calc/transient.h"
#include "loaded_window.h"
#include "refresh_stamp.h"

// Forward declarations are enough, as the class holds only pointers to these widgets.
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace omvik::gui {

class ComboList;
class OmvikApp;

// Besides being a loaded window, FrmTrans is the TransientView that CalcTransient writes its
// heading and table into.
class FrmTrans : public LoadedWindow, public omvik::TransientView {
    Q_OBJECT
public:
    explicit FrmTrans(OmvikApp& app, QWidget* parent);

    // Refills the concentration and generation unit lists for the current contaminant and empties
    // their boxes; without a contaminant it does nothing.
    void RefreshTransientUnits();
    void onActivate() override;
    void calculate();
    void setDataPoints();

    // TransientView
    void setTableText(const std::string& text) override;
    void setHeadingText(const std::string& text) override;

    // Set by buildControls during construction and owned through their Qt parents.
    ComboList* comboContamTrans = nullptr;
    QLineEdit* txtInitConcTrans = nullptr;
    ComboList* comboInitConcTrans = nullptr;
    QLineEdit* txtGenRateTrans = nullptr;
    ComboList* comboGenRateTrans = nullptr;
    QLineEdit* txtVentFlowTrans = nullptr;
    ComboList* comboVentFlowTrans = nullptr;
    QLineEdit* txtOutConcTrans = nullptr;
    ComboList* comboVentOutTrans = nullptr;
    QLineEdit* txtDurTrans = nullptr;
    ComboList* comboDurTrans = nullptr;
    QLineEdit* txtVolTrans = nullptr;
    ComboList* comboVolTrans = nullptr;
    QLabel* lblOutTrans = nullptr;
    QPlainTextEdit* txtListTrans = nullptr;
    QPushButton* btnCalcTrans = nullptr;
    QPushButton* btnPoints = nullptr;
    QCheckBox* chkGraphTrans = nullptr;
    QCheckBox* chkReportTrans = nullptr;

private:
    void buildControls();
    void connectEvents();
    void contaminantChosen();
    void clearTable();

    OmvikApp& app_;
    // Checked against the program state in onActivate, and marked each time the unit lists are
    // refilled.
    RefreshStamp refreshed_;
};

}  // namespace omvik::gui
