/*
 * Builds and runs the transient-calculation window. The constructor lays out the controls, wires
 * their signals and fills the duration, volume and ventilation unit lists from the saved defaults.
 * On each activation the contaminant list is copied once from the steady window's master list, and
 * the concentration and generation unit lists are refilled only when the refresh stamp reports a
 * change. Editing any input or unit clears the result table. calculate() copies every input into
 * the shared CalcInputs, checks the numbers against the calculation context and passes this
 * window, as the table view, and the graph window's feed to CalcTransient.
 */
#include "frm_trans.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calc/busy_scope.h"
#include "calc/calc_context.h"
#include "calc/data_points.h"
#include "calc/number_range.h"
#include "combo_list.h"
#include "data/number_text.h"
#include "data/program_state.h"
#include "data/ui.h"
#include "data/unit_lists.h"
#include "form_widgets.h"
#include "frm_graph.h"
#include "frm_steady.h"
#include "omvik_app.h"
#include "qt_text.h"

namespace omvik::gui {

FrmTrans::FrmTrans(OmvikApp& app, QWidget* parent) : LoadedWindow(parent), app_(app)
{
    setObjectName(QStringLiteral("frmTrans"));
    setWindowTitle(QStringLiteral("Transient-Calc Indoor Concentration"));
    buildControls();
    connectEvents();

    // Load: duration, volume and ventilation units and the point count
    // follow the defaults as they stand now.
    ProgramState& s = app_.state();
    // Duration units are a fixed list of three, while volume and ventilation units come from the
    // unit tables.
    for (const char* unit : {"MINUTE", "HOUR", "DAY"})
        comboDurTrans->add(unit);
    SelectListItem(*comboDurTrans, s.Defaults.DurationUnit);
    // When the saved duration unit is not among the three, index 2, DAY, is chosen.
    if (comboDurTrans->selection() < 0)
        comboDurTrans->setSelection(2);
    FillUnitList(s, app_.ui(), "VOL", *comboVolTrans);
    FillUnitList(s, app_.ui(), "VENT", *comboVentFlowTrans);
    SelectListItem(*comboVolTrans, s.Defaults.VolumeUnit);
    SelectListItem(*comboVentFlowTrans, s.Defaults.VentUnit);
    // A saved point count outside 20 to 100 is ignored and TransientPoints keeps its value; a
    // default of 10, say, leaves it as it was.
    if (s.Defaults.TransientPoints >= 20 && s.Defaults.TransientPoints <= 100)
        s.TransientPoints = s.Defaults.TransientPoints;
}

void FrmTrans::buildControls()
{
    // Column 0 stacks the inputs in rows 0 to 4; column 1 holds the heading and table across all
    // five rows and takes the spare width.
    auto* root = new QGridLayout(this);

    auto* fraContam = new QGroupBox(QStringLiteral("Contaminant"), this);
    auto* contam = new QVBoxLayout(fraContam);
    comboContamTrans = List("comboContamTrans", fraContam);
    comboContamTrans->setMinimumContentsLength(24);
    contam->addWidget(comboContamTrans);
    root->addWidget(fraContam, 0, 0);

    auto* inputs = new QGridLayout;
    // Adds one labelled line: caption, number box and unit list in columns 0 to 2. The text and
    // list parameters are references, so each call stores the new widgets in the members passed.
    const auto row = [&](int r, const char* caption, QLineEdit*& text, const char* textName, ComboList*& list,
                         const char* listName, QGridLayout* grid, QWidget* parent) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), parent), r, 0);
        text = NumberBox(textName, parent);
        list = List(listName, parent);
        grid->addWidget(text, r, 1);
        grid->addWidget(list, r, 2);
    };
    row(0, "Initial Indoor Concentration", txtInitConcTrans, "txtInitConcTrans", comboInitConcTrans,
        "comboInitConcTrans", inputs, this);
    row(1, "Generation Rate", txtGenRateTrans, "txtGenRateTrans", comboGenRateTrans, "comboGenRateTrans", inputs,
        this);
    inputs->setColumnStretch(2, 1);
    root->addLayout(inputs, 1, 0);

    auto* fraVent = new QGroupBox(QStringLiteral("Ventilation"), this);
    auto* vent = new QGridLayout(fraVent);
    row(0, "Rate", txtVentFlowTrans, "txtVentFlowTrans", comboVentFlowTrans, "comboVentFlowTrans", vent, fraVent);
    row(1, "Outdoor Concentration", txtOutConcTrans, "txtOutConcTrans", comboVentOutTrans, "comboVentOutTrans",
        vent, fraVent);
    vent->setColumnStretch(2, 1);
    root->addWidget(fraVent, 2, 0);

    auto* lower = new QHBoxLayout;
    auto* fraDur = new QGroupBox(QStringLiteral("Duration"), this);
    auto* dur = new QHBoxLayout(fraDur);
    txtDurTrans = NumberBox("txtDurTrans", fraDur);
    comboDurTrans = List("comboDurTrans", fraDur);
    dur->addWidget(txtDurTrans);
    dur->addWidget(comboDurTrans, 1);
    auto* fraVol = new QGroupBox(QStringLiteral("Space Volume"), this);
    auto* vol = new QHBoxLayout(fraVol);
    txtVolTrans = NumberBox("txtVolTrans", fraVol);
    comboVolTrans = List("comboVolTrans", fraVol);
    vol->addWidget(txtVolTrans);
    vol->addWidget(comboVolTrans, 1);
    lower->addWidget(fraDur);
    lower->addWidget(fraVol);
    root->addLayout(lower, 3, 0);

    auto* boxes = new QHBoxLayout;
    chkGraphTrans = new QCheckBox(QStringLiteral("Graph"), this);
    chkGraphTrans->setObjectName(QStringLiteral("chkGraphTrans"));
    chkReportTrans = new QCheckBox(QStringLiteral("Save to Report"), this);
    chkReportTrans->setObjectName(QStringLiteral("chkReportTrans"));
    btnPoints = new QPushButton(QStringLiteral("&Set Data Points"), this);
    btnPoints->setObjectName(QStringLiteral("btnPoints"));
    btnCalcTrans = new QPushButton(QStringLiteral("&Calculate"), this);
    btnCalcTrans->setObjectName(QStringLiteral("btnCalcTrans"));
    btnCalcTrans->setDefault(true);
    boxes->addWidget(chkGraphTrans);
    boxes->addWidget(chkReportTrans);
    boxes->addStretch();
    boxes->addWidget(btnPoints);
    boxes->addWidget(btnCalcTrans);
    root->addLayout(boxes, 4, 0);

    const QFont fixed = FixedFont(9.75);
    lblOutTrans = new QLabel(this);
    lblOutTrans->setObjectName(QStringLiteral("lblOutTrans"));
    lblOutTrans->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblOutTrans->setFont(fixed);
    // Keeps room for one line of the fixed font plus 6 pixels for the frame, even while the
    // heading is empty.
    lblOutTrans->setMinimumHeight(QFontMetrics(fixed).lineSpacing() + 6);
    txtListTrans = new QPlainTextEdit(this);
    txtListTrans->setObjectName(QStringLiteral("txtListTrans"));
    txtListTrans->setFont(fixed);
    // The table is the calculation's: read and copied, not typed into; Tab
    // moves on to the next control.
    txtListTrans->setReadOnly(true);
    txtListTrans->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtListTrans->setTabChangesFocus(true);
    txtListTrans->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtListTrans->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QFontMetrics fm(fixed);
    // Tab stops fall every eight space widths, so tabs in the table text line up as in a
    // fixed-width listing.
    txtListTrans->setTabStopDistance(8 * fm.horizontalAdvance(QLatin1Char(' ')));
    QPalette grey = txtListTrans->palette();
    grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    grey.setColor(QPalette::Text, Qt::black);
    txtListTrans->setPalette(grey);
    // At least 34 digit widths wide, so the input column cannot squeeze the table.
    txtListTrans->setMinimumWidth(34 * fm.horizontalAdvance(QLatin1Char('0')));
    auto* table = new QVBoxLayout;
    table->addWidget(lblOutTrans);
    table->addWidget(txtListTrans, 1);
    root->addLayout(table, 0, 1, 5, 1);
    root->setColumnStretch(1, 1);
    resize(sizeHint().width(), sizeHint().height() + 60);
}

void FrmTrans::connectEvents()
{
    connect(comboContamTrans, &ComboList::chosen, this, &FrmTrans::contaminantChosen);
    // A unit list with no selection means no contaminant has set its units yet; opening it then
    // brings up a reminder.
    for (ComboList* c : {comboInitConcTrans, comboVentOutTrans, comboGenRateTrans})
        connect(c, &ComboList::aboutToOpen, this, [this, c] {
            if (c->selection() < 0)
                app_.ui().messageBox("Please Set Contaminant First", kAppTitle, Icon::Question, Buttons::Ok);
        });
    // Any edit of a number or choice of a unit leaves the shown table stale, so both the table and
    // the heading are cleared.
    for (QLineEdit* t : {txtInitConcTrans, txtGenRateTrans, txtVentFlowTrans, txtOutConcTrans, txtDurTrans,
                         txtVolTrans})
        connect(t, &QLineEdit::textChanged, this, &FrmTrans::clearTable);
    for (ComboList* c : {comboInitConcTrans, comboGenRateTrans, comboVentFlowTrans, comboVentOutTrans, comboDurTrans,
                         comboVolTrans})
        connect(c, &ComboList::chosen, this, &FrmTrans::clearTable);
    // The flag is kept as 1 or 0 in the shared state; onActivate reads it back into the box.
    connect(chkReportTrans, &QCheckBox::clicked, this,
            [this](bool on) { app_.state().SaveToReport = on ? 1 : 0; });
    connect(btnPoints, &QPushButton::clicked, this, &FrmTrans::setDataPoints);
    connect(btnCalcTrans, &QPushButton::clicked, this, &FrmTrans::calculate);
}

void FrmTrans::clearTable()
{
    txtListTrans->clear();
    lblOutTrans->clear();
}

void FrmTrans::onActivate()
{
    ProgramState& s = app_.state();
    if (comboContamTrans->count() == 0) {
        // Copying the master list copies its selection too, which counts as
        // a choice here; the shown choice is then removed.
        CopyList(*app_.steady().comboContamStdy, *comboContamTrans);
        comboContamTrans->setSelection(-1);
    }
    // Only a contaminant chosen elsewhere or new saved defaults refill the
    // lists; focus coming back alone keeps what the user typed.
    if (refreshed_.changed(s)) {
        RefreshTransientUnits();
        refreshed_.mark(s);
    }
    // The box follows the shared flag, which may have changed while this window was inactive.
    chkReportTrans->setChecked(s.SaveToReport != 0);
}

void FrmTrans::contaminantChosen()
{
    ProgramState& s = app_.state();
    // A choice made while Busy is -1 is dropped. An empty selection is dropped too, since it would
    // otherwise store -1 as the current contaminant.
    if (s.Busy == -1 || comboContamTrans->selection() < 0)
        return;
    const BusyScope busy(s, app_.ui());
    // The list index doubles as the contaminant index because this list is a copy of the steady
    // window's master list.
    s.CurrentContaminant = static_cast<std::int16_t>(comboContamTrans->selection());
    RefreshTransientUnits();
}

void FrmTrans::RefreshTransientUnits()
{
    ProgramState& s = app_.state();
    const ContaminantRecord* c = s.currentContaminant();
    // Without a current contaminant, the lists and boxes are left as they are.
    if (!c)
        return;
    BuildConversionMatrix(s);
    // Each value box is emptied along with its unit list refill, because a number typed under the
    // old contaminant's units no longer fits. Emptying a box can also clear the table through
    // textChanged.
    txtInitConcTrans->clear();
    FillUnitList(s, app_.ui(), "CONC", *comboInitConcTrans);
    SelectListItem(*comboInitConcTrans, c->DefaultConcUnit);
    txtGenRateTrans->clear();
    FillUnitList(s, app_.ui(), "GEN", *comboGenRateTrans);
    SelectListItem(*comboGenRateTrans, c->DefaultGenUnit);
    txtOutConcTrans->clear();
    FillUnitList(s, app_.ui(), "CONC", *comboVentOutTrans);
    SelectListItem(*comboVentOutTrans, c->DefaultConcUnit);
    // Marking the stamp here stops the next onActivate from refilling the lists again and wiping
    // whatever is typed after this choice.
    refreshed_.mark(s);
}

void FrmTrans::setDataPoints() { SetDataPoints(app_.state(), app_.ui()); }

void FrmTrans::setTableText(const std::string& text)
{
    QString t = Qs(text);
    // Lines ending in \r\n are stored with \n alone.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtListTrans->setPlainText(t);
}

void FrmTrans::setHeadingText(const std::string& text) { lblOutTrans->setText(Qs(text)); }

void FrmTrans::calculate()
{
    ProgramState& s = app_.state();
    CalcInputs& in = s.Inputs;
    // InputNumbers reads each box under its caption and keeps the results, so inRange can judge
    // them all at once against the context.
    InputNumbers numbers;
    const auto number = [&](QLineEdit* t, const char* field) { return numbers.read(field, Ss(t->text())); };
    // Units and values go into the shared inputs before any check, so a refused run still leaves
    // them there.
    in.GenUnit = comboGenRateTrans->selectedText();
    in.GenRate = number(txtGenRateTrans, "Generation Rate");
    in.VentUnit = comboVentFlowTrans->selectedText();
    in.VentRate = number(txtVentFlowTrans, "Ventilation Rate");
    in.InitialUnit = comboInitConcTrans->selectedText();
    in.InitialConc = number(txtInitConcTrans, "Initial Indoor Concentration");
    in.OutdoorUnit = comboVentOutTrans->selectedText();
    in.OutdoorConc = number(txtOutConcTrans, "Outdoor Concentration");
    in.VolumeUnit = comboVolTrans->selectedText();
    in.Volume = number(txtVolTrans, "Volume");
    in.DurationUnit = comboDurTrans->selectedText();
    in.Duration = number(txtDurTrans, "Duration");
    in.ReportFlag = chkReportTrans->isChecked() ? 1 : 0;
    in.GraphFlag = chkGraphTrans->isChecked() ? 1 : 0;

    // Clearing first makes a non-empty table afterwards the sign that this run wrote one.
    txtListTrans->clear();
    // Addressing the graph loads its window, hidden, when it is not loaded.
    FrmGraph& graph = app_.graph();
    CalcContext ctx = app_.context();
    // Out-of-range numbers end the run here, with the table empty and the graph not shown.
    if (!numbers.inRange(ctx))
        return;
    CalcTransient(ctx, *this, graph.feed());
    // The graph is raised only when Graph is ticked and the run wrote a table, so a run with no
    // output leaves it hidden.
    if (!txtListTrans->toPlainText().isEmpty() && in.GraphFlag == 1) {
        graph.show();
        graph.raise();
    }
}

}  // namespace omvik::gui
