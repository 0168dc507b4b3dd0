/*
 * Runs the Convert-Calc window. Choosing a contaminant rebuilds its conversion matrix and refills
 * both unit lists for the current unit type. Choosing a unit type turns its caption into a list
 * code and refills the lists, or refuses when no contaminant is set. Editing the value or changing
 * either unit list clears the shown result. Calculate passes the window to ConvertUnits, which
 * reads the value, the lists and the report tick through the ConvertView accessors and writes the
 * result back.
 */
#include "frm_conv.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "calc/busy_scope.h"
#include "calc/calc_context.h"
#include "combo_list.h"
#include "data/program_state.h"
#include "data/ui.h"
#include "data/unit_lists.h"
#include "form_widgets.h"
#include "frm_steady.h"
#include "omvik_app.h"
#include "qt_text.h"
#include "result_label.h"

namespace omvik::gui {

namespace {

// Caption and list-code pairs, listed in the order the unit types appear in their list.
constexpr const char* kUnitTypes[][2] = {
    {"Concentration", "CONC"}, {"Ventilation Rate", "VENT"}, {"Generation Rate", "GEN"}, {"Pressure", "PRES"}};

}  // namespace

// Compares exactly: "Pressure" gives "PRES", while "pressure" gives an empty code.
std::string UnitTypeCode(const std::string& caption)
{
    for (const auto& t : kUnitTypes)
        if (caption == t[0])
            return t[1];
    return {};
}

// Handlers are connected before the lists are loaded. Adding items raises no chosen notice, so
// loading does not run them.
FrmConv::FrmConv(OmvikApp& app, QWidget* parent) : LoadedWindow(parent), app_(app)
{
    setObjectName(QStringLiteral("frmConv"));
    setWindowTitle(QStringLiteral("Convert-Calc"));
    buildControls();

    connect(comboCont, &ComboList::chosen, this, &FrmConv::contaminantChosen);
    connect(comboClass, &ComboList::chosen, this, &FrmConv::classChosen);
    connect(txtFromVal, &QLineEdit::textChanged, labToVal, &QLabel::clear);
    connect(comboFromUnit, &ComboList::chosen, labToVal, &QLabel::clear);
    connect(comboToUnit, &ComboList::chosen, labToVal, &QLabel::clear);
    // The tick writes the shared SaveToReport as 1 or 0, and onActivate reads it back whenever the
    // window is activated.
    connect(checkReport, &QCheckBox::clicked, this, [this](bool on) { app_.state().SaveToReport = on ? 1 : 0; });
    connect(labToVal, &ResultLabel::clicked, this, [this] { app_.ui().beep(); });
    connect(btnConvCalc, &QPushButton::clicked, this, &FrmConv::calculate);

    // Load.
    for (const auto& t : kUnitTypes)
        comboClass->add(t[0]);
    // The contaminants are copied from the steady window's list only while this list is empty.
    if (comboCont->count() == 0)
        CopyList(*app_.steady().comboContamStdy, *comboCont);
}

void FrmConv::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    auto* fraOuter = new QGroupBox(this);
    outer->addWidget(fraOuter);
    auto* grid = new QGridLayout(fraOuter);

    auto* fraCont = new QGroupBox(QStringLiteral("Contaminant"), fraOuter);
    auto* cont = new QVBoxLayout(fraCont);
    comboCont = List("comboCont", fraCont);
    comboCont->setMinimumContentsLength(24);
    cont->addWidget(comboCont);
    grid->addWidget(fraCont, 0, 0);

    auto* fraClass = new QGroupBox(QStringLiteral("Unit Type"), fraOuter);
    auto* cls = new QVBoxLayout(fraClass);
    comboClass = List("comboClass", fraClass);
    comboClass->setMinimumContentsLength(16);
    cls->addWidget(comboClass);
    grid->addWidget(fraClass, 0, 1);

    auto* fraFrom = new QGroupBox(QStringLiteral("Convert From"), fraOuter);
    auto* from = new QHBoxLayout(fraFrom);
    txtFromVal = NumberBox("txtFromVal", fraFrom, 10);
    comboFromUnit = List("comboFromUnit", fraFrom);
    comboFromUnit->setMinimumContentsLength(14);
    from->addWidget(txtFromVal);
    from->addWidget(comboFromUnit, 1);
    grid->addWidget(fraFrom, 1, 0);

    auto* fraTo = new QGroupBox(QStringLiteral("Convert To"), fraOuter);
    auto* to = new QHBoxLayout(fraTo);
    labToVal = new ResultLabel(fraTo);
    labToVal->setObjectName(QStringLiteral("labToVal"));
    comboToUnit = List("comboToUnit", fraTo);
    comboToUnit->setMinimumContentsLength(14);
    to->addWidget(labToVal);
    to->addWidget(comboToUnit, 1);
    grid->addWidget(fraTo, 1, 1);

    auto* bottom = new QHBoxLayout;
    checkReport = new QCheckBox(QStringLiteral("Save to Report"), fraOuter);
    checkReport->setObjectName(QStringLiteral("checkReport"));
    btnConvCalc = new QPushButton(QStringLiteral("&Calculate"), fraOuter);
    btnConvCalc->setObjectName(QStringLiteral("btnConvCalc"));
    btnConvCalc->setDefault(true);
    bottom->addWidget(checkReport);
    bottom->addStretch();
    bottom->addWidget(btnConvCalc);
    grid->addLayout(bottom, 2, 0, 1, 2);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmConv::onActivate() { checkReport->setChecked(app_.state().SaveToReport != 0); }

void FrmConv::contaminantChosen()
{
    ProgramState& s = app_.state();
    // -1 marks selections being made by the program itself, and this handler ignores them.
    if (s.Busy == -1)
        return;
    // Held for the rest of the handler, across the matrix rebuild and both refills.
    const BusyScope busy(s, app_.ui());
    const int chosen = comboCont->selection();
    // With no selection, the last entry's index is used instead: with 17 entries, -1 becomes 16.
    s.CurrentContaminant = static_cast<std::int16_t>(chosen >= 0 ? chosen : comboCont->count() - 1);
    BuildConversionMatrix(s);
    // With no unit type chosen the code is empty and the lists are only emptied.
    FillUnitList(s, app_.ui(), ConvClassCode, *comboFromUnit);
    FillUnitList(s, app_.ui(), ConvClassCode, *comboToUnit);
    txtFromVal->clear();
    labToVal->clear();
}

void FrmConv::classChosen()
{
    ProgramState& s = app_.state();
    if (s.Busy == -1)
        return;
    ConvClassCode = UnitTypeCode(comboClass->selectedText());
    // Without a contaminant, the unit type is refused and its selection reset. setSelection(-1)
    // raises chosen again, because the reset is a change of selection.
    if (s.CurrentContaminant == -1) {
        app_.ui().messageBox("Please Select Contaminant First", kAppTitle, Icon::Question, Buttons::Ok);
        const BusyScope busy(s);
        comboClass->setSelection(-1);
        // Cleared after the reset so that no code is left for a type that is no longer chosen.
        ConvClassCode.clear();
        return;
    }
    txtFromVal->clear();
    labToVal->clear();
    FillUnitList(s, app_.ui(), ConvClassCode, *comboFromUnit);
    FillUnitList(s, app_.ui(), ConvClassCode, *comboToUnit);
}

void FrmConv::calculate()
{
    // A fresh context is taken for each calculation.
    CalcContext ctx = app_.context();
    ConvertUnits(ctx, *this);
}

std::string FrmConv::valueText() const { return Ss(txtFromVal->text()); }
const ListControl& FrmConv::fromList() const { return *comboFromUnit; }
const ListControl& FrmConv::toList() const { return *comboToUnit; }
bool FrmConv::reportTicked() const { return checkReport->isChecked(); }
std::string FrmConv::resultText() const { return Ss(labToVal->text()); }
void FrmConv::setResultText(const std::string& text) { labToVal->setText(Qs(text)); }

}  // namespace omvik::gui
