// frmConv ("Convert-Calc"): one value from one unit to another within a
// unit type, through the chosen contaminant's conversion matrix.
#pragma once

#include <string>

#include "calc/convert_units.h"
#include "loaded_window.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace omvik::gui {

class ComboList;
class OmvikApp;
class ResultLabel;

class FrmConv : public LoadedWindow, public omvik::ConvertView {
    Q_OBJECT
public:
    explicit FrmConv(OmvikApp& app, QWidget* parent);

    void onActivate() override;
    void calculate();
    const std::string& convClassCode() const { return ConvClassCode; }

    // ConvertView
    std::string valueText() const override;
    const ListControl& fromList() const override;
    const ListControl& toList() const override;
    bool reportTicked() const override;
    std::string resultText() const override;
    void setResultText(const std::string& text) override;

    ComboList* comboCont = nullptr;
    ComboList* comboClass = nullptr;
    QLineEdit* txtFromVal = nullptr;
    ComboList* comboFromUnit = nullptr;
    ResultLabel* labToVal = nullptr;
    ComboList* comboToUnit = nullptr;
    QCheckBox* checkReport = nullptr;
    QPushButton* btnConvCalc = nullptr;

private:
    void buildControls();
    void contaminantChosen();
    void classChosen();

    OmvikApp& app_;
    std::string ConvClassCode;
};

// The list code of a unit type's caption, compared exactly; empty for others.
std::string UnitTypeCode(const std::string& caption);

}  // namespace omvik::gui
