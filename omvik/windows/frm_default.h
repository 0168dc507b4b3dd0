// frmDefault ("Omvik Tools Defaults"), modal: the start-up defaults of
// DEFAULT.TXT and each contaminant's default concentration and generation
// units; "S&ave and Exit" writes both files.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace omvik::gui {

class ComboList;
class OmvikApp;

class FrmDefault : public QDialog {
    Q_OBJECT
public:
    explicit FrmDefault(OmvikApp& app, QWidget* parent);

    void set();
    void saveAndExit();
    void deleteDefaultFile();

    ComboList* comboContamDef = nullptr;
    ComboList* comboVentFlowDef = nullptr;
    ComboList* comboFiltFlowDef = nullptr;
    ComboList* comboVolDef = nullptr;
    ComboList* comboDurDef = nullptr;
    QLineEdit* txtPtsDef = nullptr;
    QLineEdit* txtUserDef = nullptr;
    QCheckBox* chkDefRepSave = nullptr;
    ComboList* comboContamUnit = nullptr;
    ComboList* comboContamConc = nullptr;
    ComboList* comboContamGen = nullptr;
    QPushButton* btnDefSet = nullptr;
    QPushButton* btnDefSave = nullptr;
    QPushButton* btnDefCancel = nullptr;
    QPushButton* BtnDefDel = nullptr;

private:
    void buildControls();
    void load();
    void fillContaminantUnits(int contaminant);

    OmvikApp& app_;
};

// The point count typed in the defaults: rounded half to even, then held to 20..100.
std::int16_t DefaultPointsFromText(const std::string& text);

}  // namespace omvik::gui
