/*
 * Runs the steady calculation window. Three mode buttons pick which of indoor concentration,
 * generation rate or ventilation rate is solved for; the other quantities are read from number
 * boxes and unit lists. Choosing a contaminant stores its index as the program's current
 * contaminant and refills the unit lists that depend on it. onActivate repeats that refill when
 * refreshed_ reports a changed state. calculate writes every box and list into the state's
 * calculation inputs, checks them, and shows CalcSteady's result in lblCalcStdy, which any edit of
 * an input clears.
 */
#include "frm_steady.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calc/busy_scope.h"
#include "calc/number_range.h"
#include "calc/steady_mode.h"
#include "combo_list.h"
#include "data/defaults_file.h"
#include "data/number_text.h"
#include "data/program_state.h"
#include "data/ui.h"
#include "data/unit_lists.h"
#include "form_widgets.h"
#include "omvik_app.h"
#include "qt_text.h"
#include "result_label.h"

namespace omvik::gui {

namespace {

// Returns a titled group box whose object name is left unset.
QGroupBox* Frame(const char* title, QWidget* parent)
{
    auto* f = new QGroupBox(QString::fromUtf8(title), parent);
    return f;
}

}  // namespace

FrmSteady::FrmSteady(OmvikApp& app, QWidget* parent) : LoadedWindow(parent), app_(app)
{
    setObjectName(QStringLiteral("frmSteady"));
    setWindowTitle(QStringLiteral("Steady-Calc"));
    buildControls();
    connectEvents();

    // Load: the data files fill the master contaminant list.
    LoadDataFiles(app_.state(), app_.ui(), *comboContamStdy);
    // Concentration mode is applied after the list is loaded, matching oBtnConc being checked in
    // buildControls.
    ApplySteadyMode("CONC");
}

void FrmSteady::buildControls()
{
    auto* root = new QVBoxLayout(this);

    auto* fraMode = Frame("Steady Mode", this);
    auto* modeRow = new QHBoxLayout(fraMode);
    oBtnConc = new QRadioButton(QStringLiteral("Concentration"), fraMode);
    oBtnConc->setObjectName(QStringLiteral("oBtnConc"));
    oBtnGen = new QRadioButton(QStringLiteral("Generation"), fraMode);
    oBtnGen->setObjectName(QStringLiteral("oBtnGen"));
    oBtnVent = new QRadioButton(QStringLiteral("Ventilation"), fraMode);
    oBtnVent->setObjectName(QStringLiteral("oBtnVent"));
    oBtnConc->setChecked(true);
    for (QRadioButton* b : {oBtnConc, oBtnGen, oBtnVent})
        modeRow->addWidget(b);
    root->addWidget(fraMode);

    auto* fraInput = Frame("Input", this);
    auto* input = new QGridLayout(fraInput);
    input->addWidget(new QLabel(QStringLiteral("Contaminant"), fraInput), 0, 0);
    comboContamStdy = List("comboContamStdy", fraInput);
    comboContamStdy->setMinimumContentsLength(24);
    input->addWidget(comboContamStdy, 0, 1, 1, 2);

    auto* fraGen = Frame("Generation Rate", fraInput);
    auto* gen = new QHBoxLayout(fraGen);
    txtGenRateStdy = NumberBox("txtGenRateStdy", fraGen, 10);
    comboGenRateStdy = List("comboGenRateStdy", fraGen);
    gen->addWidget(txtGenRateStdy);
    gen->addWidget(comboGenRateStdy, 1);
    input->addWidget(fraGen, 1, 0, 1, 3);

    auto* fraConc = Frame("Indoor Concentration", fraInput);
    auto* conc = new QHBoxLayout(fraConc);
    txtConcStdy = NumberBox("txtConcStdy", fraConc);
    comboConcStdy = List("comboConcStdy", fraConc);
    conc->addWidget(txtConcStdy);
    conc->addWidget(comboConcStdy, 1);
    input->addWidget(fraConc, 2, 0, 1, 3);

    auto* fraVent = Frame("Ventilation", fraInput);
    auto* vent = new QGridLayout(fraVent);
    txtVentFlowStdy = NumberBox("txtVentFlowStdy", fraVent, 10);
    comboVentFlowStdy = List("comboVentFlowStdy", fraVent);
    txtVentOutStdy = NumberBox("txtVentOutStdy", fraVent);
    comboVentOutStdy = List("comboVentOutStdy", fraVent);
    vent->addWidget(new QLabel(QStringLiteral("Flow Rate"), fraVent), 0, 0);
    vent->addWidget(txtVentFlowStdy, 0, 1);
    vent->addWidget(comboVentFlowStdy, 0, 2);
    vent->addWidget(new QLabel(QStringLiteral("Outdoor Concentration"), fraVent), 1, 0);
    vent->addWidget(txtVentOutStdy, 1, 1);
    vent->addWidget(comboVentOutStdy, 1, 2);
    vent->setColumnStretch(2, 1);
    input->addWidget(fraVent, 3, 0, 1, 3);

    auto* fraFilt = Frame("Filtration", fraInput);
    auto* filt = new QGridLayout(fraFilt);
    txtFiltFlowStdy = NumberBox("txtFiltFlowStdy", fraFilt);
    comboFiltFlowStdy = List("comboFiltFlowStdy", fraFilt);
    txtFiltEffStdy = NumberBox("txtFiltEffStdy", fraFilt);
    filt->addWidget(new QLabel(QStringLiteral("Flow Rate"), fraFilt), 0, 0);
    filt->addWidget(txtFiltFlowStdy, 0, 1);
    filt->addWidget(comboFiltFlowStdy, 0, 2);
    filt->addWidget(new QLabel(QStringLiteral("Efficiency"), fraFilt), 1, 0);
    filt->addWidget(txtFiltEffStdy, 1, 1);
    filt->addWidget(new QLabel(QStringLiteral("%"), fraFilt), 1, 2);
    filt->setColumnStretch(2, 1);
    input->addWidget(fraFilt, 4, 0, 1, 3);
    root->addWidget(fraInput);

    chkReportStdy = new QCheckBox(QStringLiteral("Save to Report"), this);
    chkReportStdy->setObjectName(QStringLiteral("chkReportStdy"));
    root->addWidget(chkReportStdy);

    auto* fraCalc = Frame("Calculate", this);
    auto* calc = new QGridLayout(fraCalc);
    lblCalc = new QLabel(fraCalc);
    lblCalc->setObjectName(QStringLiteral("lblCalc"));
    lblCalcStdy = new ResultLabel(fraCalc);
    lblCalcStdy->setObjectName(QStringLiteral("lblCalcStdy"));
    comboCalcStdy = List("comboCalcStdy", fraCalc);
    btnCalcStdy = new QPushButton(QStringLiteral("&Calculate"), fraCalc);
    btnCalcStdy->setObjectName(QStringLiteral("btnCalcStdy"));
    // As the default button, it runs calculate when Enter is pressed in the window.
    btnCalcStdy->setDefault(true);
    calc->addWidget(lblCalc, 0, 0, 1, 2);
    calc->addWidget(lblCalcStdy, 1, 0);
    calc->addWidget(comboCalcStdy, 1, 1);
    calc->addWidget(btnCalcStdy, 1, 2);
    calc->setColumnStretch(1, 1);
    root->addWidget(fraCalc);
    // SetFixedSize keeps the window at its layout's size hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmSteady::connectEvents()
{
    connect(oBtnConc, &QRadioButton::clicked, this, [this] { ApplySteadyMode("CONC"); });
    connect(oBtnGen, &QRadioButton::clicked, this, [this] { ApplySteadyMode("GEN"); });
    connect(oBtnVent, &QRadioButton::clicked, this, [this] { ApplySteadyMode("VENT"); });
    connect(comboContamStdy, &ComboList::chosen, this, &FrmSteady::contaminantChosen);
    // Opening one of these lists while it has no selection shows a request to choose a contaminant
    // first.
    for (ComboList* c : {comboConcStdy, comboVentOutStdy, comboGenRateStdy, comboCalcStdy})
        connect(c, &ComboList::aboutToOpen, this, [this, c] { askContaminantFirst(c); });
    // Any edit of an input box clears the shown result, so a result on screen belongs to the
    // current numbers.
    for (QLineEdit* t : {txtGenRateStdy, txtConcStdy, txtVentFlowStdy, txtVentOutStdy, txtFiltFlowStdy,
                         txtFiltEffStdy})
        connect(t, &QLineEdit::textChanged, lblCalcStdy, &QLabel::clear);
    // A new output unit alone leaves the old result shown.
    for (ComboList* c : {comboGenRateStdy, comboConcStdy, comboVentFlowStdy, comboVentOutStdy, comboFiltFlowStdy})
        connect(c, &ComboList::chosen, lblCalcStdy, &QLabel::clear);
    // The check box writes the program-wide flag at once, and onActivate sets the box from that
    // flag again.
    connect(chkReportStdy, &QCheckBox::clicked, this,
            [this](bool on) { app_.state().SaveToReport = on ? 1 : 0; });
    // Clicking the result only beeps.
    connect(lblCalcStdy, &ResultLabel::clicked, this, [this] { app_.ui().beep(); });
    connect(btnCalcStdy, &QPushButton::clicked, this, &FrmSteady::calculate);
}

// Example: "GEN" disables the generation box and list, sets the box to "0", captions the result
// "Generation rate", and copies the generation units into comboCalcStdy; the other two pairs are
// enabled. A mode that matches no entry enables all three pairs and leaves the caption and output
// list as they were, but is still stored.
void FrmSteady::ApplySteadyMode(const std::string& mode)
{
    lblCalcStdy->clear();
    struct Pair {
        const char* mode;
        const char* caption;
        QLineEdit* text;
        ComboList* list;
    };
    const Pair pairs[] = {{"CONC", "Indoor concentration", txtConcStdy, comboConcStdy},
                          {"GEN", "Generation rate", txtGenRateStdy, comboGenRateStdy},
                          {"VENT", "Ventilation rate", txtVentFlowStdy, comboVentFlowStdy}};
    for (const Pair& p : pairs) {
        const bool solved = mode == p.mode;
        p.text->setEnabled(!solved);
        p.list->setEnabled(!solved);
        if (solved) {
            p.text->setText(QStringLiteral("0"));
            lblCalc->setText(QString::fromUtf8(p.caption));
            CopyList(*p.list, *comboCalcStdy);
        }
    }
    // The stored mode also picks the unit kind that RefreshSteadyUnits later fills comboCalcStdy
    // with.
    app_.state().SteadyMode = mode;
}

// Does nothing while no contaminant is current. The ventilation and filtration flow lists are left
// alone here; onActivate fills them.
void FrmSteady::RefreshSteadyUnits()
{
    ProgramState& s = app_.state();
    if (s.CurrentContaminant == -1)
        return;
    // The conversion matrix is rebuilt for the current contaminant before any unit list is filled.
    BuildConversionMatrix(s);
    // Each box is emptied together with its refilled unit list. The filter efficiency and outdoor
    // concentration boxes are emptied as well.
    txtGenRateStdy->clear();
    FillUnitList(s, app_.ui(), "GEN", *comboGenRateStdy);
    txtConcStdy->clear();
    FillUnitList(s, app_.ui(), "CONC", *comboConcStdy);
    FillUnitList(s, app_.ui(), "CONC", *comboVentOutStdy);
    txtFiltEffStdy->clear();
    txtVentOutStdy->clear();
    FillUnitList(s, app_.ui(), s.SteadyMode, *comboCalcStdy);
    // Records the state this refresh was made for, which onActivate's check compares against.
    refreshed_.mark(s);
}

void FrmSteady::onActivate()
{
    ProgramState& s = app_.state();
    // Only a contaminant chosen elsewhere or new saved defaults refill the
    // lists; focus coming back alone keeps what the user typed.
    if (refreshed_.changed(s)) {
        // The flow lists are filled only while the ventilation list has no selection, so a flow
        // unit the user picked survives later refreshes. They start on the saved default units.
        if (comboVentFlowStdy->selection() < 0) {
            FillUnitList(s, app_.ui(), "VENT", *comboVentFlowStdy);
            txtVentFlowStdy->clear();
            txtFiltFlowStdy->clear();
            FillUnitList(s, app_.ui(), "FILT", *comboFiltFlowStdy);
            SelectListItem(*comboVentFlowStdy, s.Defaults.VentUnit);
            SelectListItem(*comboFiltFlowStdy, s.Defaults.FiltUnit);
        }
        RefreshSteadyUnits();
        // RefreshSteadyUnits returns without marking when no contaminant is current. This mark
        // stops the same state from refilling the lists on every activation.
        refreshed_.mark(s);
    }
    // The check box is set again from the program-wide flag on each activation.
    chkReportStdy->setChecked(s.SaveToReport != 0);
}

void FrmSteady::contaminantChosen()
{
    ProgramState& s = app_.state();
    // While s.Busy is -1 the choice is ignored: the list keeps the new selection, but
    // CurrentContaminant does not follow it.
    if (s.Busy == -1)
        return;
    // The BusyScope lasts to the end of the method and so covers the whole refresh.
    const BusyScope busy(s, app_.ui());
    // A list with no selection stores -1, and RefreshSteadyUnits then does nothing.
    s.CurrentContaminant = static_cast<std::int16_t>(comboContamStdy->selection());
    RefreshSteadyUnits();
}

void FrmSteady::askContaminantFirst(ComboList* list)
{
    // Only shows the message; nothing else about the list changes here.
    if (list->selection() < 0)
        app_.ui().messageBox("Please Set Contaminant First", kAppTitle, Icon::Question, Buttons::Ok);
}

void FrmSteady::calculate()
{
    ProgramState& s = app_.state();
    CalcInputs& in = s.Inputs;
    InputNumbers numbers;
    // Each read is recorded under its field name, and inRange later checks all of them together.
    const auto number = [&](QLineEdit* t, const char* field) { return numbers.read(field, Ss(t->text())); };
    // The inputs are written to the state before the output-unit and range checks, so a refused
    // calculation still leaves them updated.
    in.GenUnit = comboGenRateStdy->selectedText();
    in.GenRate = number(txtGenRateStdy, "Generation Rate");
    in.VentUnit = comboVentFlowStdy->selectedText();
    in.VentRate = number(txtVentFlowStdy, "Ventilation Rate");
    in.OutdoorUnit = comboVentOutStdy->selectedText();
    in.OutdoorConc = number(txtVentOutStdy, "Outdoor Concentration");
    in.FilterEfficiency = number(txtFiltEffStdy, "Filter Efficiency");
    in.FiltUnit = comboFiltFlowStdy->selectedText();
    in.FiltFlow = number(txtFiltFlowStdy, "Filtration Flow Rate");
    in.IndoorUnit = comboConcStdy->selectedText();
    in.IndoorConc = number(txtConcStdy, "Indoor Concentration");
    in.ReportFlag = chkReportStdy->isChecked() ? 1 : 0;

    const std::string out = comboCalcStdy->selectedText();
    // An empty output unit text stops here with a message, before any range check or calculation.
    if (out.empty()) {
        app_.ui().messageBox("Please Select Output Units", kAppTitle, Icon::Exclamation, Buttons::Ok);
        return;
    }
    CalcContext ctx = app_.context();
    // A number too large for the program is refused before any calculation.
    if (!numbers.inRange(ctx))
        return;
    // Shown also after a refusal: then it is what the disabled box held.
    const SteadyResult result = CalcSteady(ctx, out);
    // The result is formatted in scientific form with the decimal separator that the interface
    // reports.
    lblCalcStdy->setText(Qs(FormatSci(result.shown, app_.ui().decimalSeparator())));
}

}  // namespace omvik::gui
