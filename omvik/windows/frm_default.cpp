/*
 * Runs the modal defaults dialog. The left group edits the start-up defaults record in the program
 * state. The right group edits the default concentration and generation units of one contaminant
 * at a time. The constructor builds the widgets, fills them from the state, and only then connects
 * the handlers. "Set" writes the right group's choices straight into the contaminant record in
 * memory, so Cancel does not undo an earlier Set. "Save and Exit" copies the left group into the
 * defaults record, saves the defaults and the contaminants, and accepts the dialog.
 */
#include "frm_default.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "combo_list.h"
#include "data/defaults_file.h"
#include "data/number_text.h"
#include "data/program_state.h"
#include "data/unit_lists.h"
#include "frm_steady.h"
#include "loaded_window.h"
#include "omvik_app.h"
#include "qt_text.h"

namespace omvik::gui {

namespace {

// A contaminant or unit list with room for at least 18 characters of content.
ComboList* WideList(const char* name, QWidget* parent)
{
    ComboList* c = List(name, parent);
    c->setMinimumContentsLength(18);
    return c;
}

// autoDefault is off, so focusing one of these buttons does not make it the dialog's default, and
// Enter in a line edit does not press it.
QPushButton* Button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The value is rounded before it is held to 20..100. For example "5" gives 20, "250" gives 100,
// and "99.5" rounds to 100 and stays there.
std::int16_t DefaultPointsFromText(const std::string& text)
{
    // nearbyint follows the current rounding mode, which is to nearest with ties to even unless
    // changed. So "20.5" gives 20 and "21.5" gives 22.
    const double v = std::nearbyint(ReadNumber(text));  // halves to even
    // The test is written as a negated comparison so that a NaN also fails it and gives 20.
    if (!(v >= 20))
        return 20;
    if (v > 100)
        return 100;
    return static_cast<std::int16_t>(v);
}

FrmDefault::FrmDefault(OmvikApp& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app)
{
    setObjectName(QStringLiteral("frmDefault"));
    setWindowTitle(QStringLiteral("Omvik Tools Defaults"));
    setModal(true);
    // load() runs before any connect below, so filling and selecting the lists at start-up
    // triggers none of these handlers.
    buildControls();
    load();

    // Choosing a start-up contaminant also moves the unit editor to the same entry. The count
    // check skips this while the editor's list is empty.
    connect(comboContamDef, &ComboList::chosen, this, [this] {
        if (comboContamUnit->count() > 0)
            comboContamUnit->setSelection(comboContamDef->selection());
    });
    // Choosing a contaminant in the unit editor refills its concentration and generation lists and
    // selects that contaminant's saved units.
    connect(comboContamUnit, &ComboList::chosen, this, [this] {
        if (comboContamUnit->count() > 0)
            fillContaminantUnits(comboContamUnit->selection());
    });
    connect(btnDefSet, &QPushButton::clicked, this, &FrmDefault::set);
    connect(btnDefSave, &QPushButton::clicked, this, &FrmDefault::saveAndExit);
    connect(btnDefCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnDefDel, &QPushButton::clicked, this, &FrmDefault::deleteDefaultFile);
}

void FrmDefault::buildControls()
{
    auto* root = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout;

    auto* fraStart = new QGroupBox(QStringLiteral("StartUp Defaults"), this);
    auto* start = new QFormLayout(fraStart);
    comboContamDef = WideList("comboContamDef", fraStart);
    comboVentFlowDef = WideList("comboVentFlowDef", fraStart);
    comboFiltFlowDef = WideList("comboFiltFlowDef", fraStart);
    comboVolDef = WideList("comboVolDef", fraStart);
    comboDurDef = WideList("comboDurDef", fraStart);
    txtPtsDef = new QLineEdit(fraStart);
    txtPtsDef->setObjectName(QStringLiteral("txtPtsDef"));
    txtPtsDef->setAlignment(Qt::AlignRight);
    txtUserDef = new QLineEdit(fraStart);
    txtUserDef->setObjectName(QStringLiteral("txtUserDef"));
    chkDefRepSave = new QCheckBox(QStringLiteral("Save to Report"), fraStart);
    chkDefRepSave->setObjectName(QStringLiteral("chkDefRepSave"));
    start->addRow(QStringLiteral("Contaminant"), comboContamDef);
    start->addRow(QStringLiteral("Ventilation Flow Unit"), comboVentFlowDef);
    start->addRow(QStringLiteral("Filtration Flow Unit"), comboFiltFlowDef);
    start->addRow(QStringLiteral("Transient Volume Unit"), comboVolDef);
    start->addRow(QStringLiteral("Transient Time Unit"), comboDurDef);
    start->addRow(QStringLiteral("Transient Points (20-100)"), txtPtsDef);
    start->addRow(QStringLiteral("User"), txtUserDef);
    start->addRow(chkDefRepSave);
    frames->addWidget(fraStart);

    auto* fraUnits = new QGroupBox(QStringLiteral("Units for Specific Contaminants"), this);
    auto* units = new QFormLayout(fraUnits);
    comboContamUnit = WideList("comboContamUnit", fraUnits);
    comboContamConc = WideList("comboContamConc", fraUnits);
    comboContamGen = WideList("comboContamGen", fraUnits);
    btnDefSet = Button("btnDefSet", "&Set", fraUnits);
    units->addRow(QStringLiteral("Contaminant"), comboContamUnit);
    units->addRow(QStringLiteral("Concentration Unit"), comboContamConc);
    units->addRow(QStringLiteral("Generation Unit"), comboContamGen);
    units->addRow(QString(), btnDefSet);
    frames->addWidget(fraUnits, 0, Qt::AlignTop);
    root->addLayout(frames);

    auto* buttons = new QHBoxLayout;
    btnDefSave = Button("btnDefSave", "S&ave and Exit", this);
    btnDefCancel = Button("btnDefCancel", "&Cancel and Exit", this);
    BtnDefDel = Button("BtnDefDel", "&Delete Default File", this);
    // Only the button's text colour changes; the rest of its palette is kept.
    QPalette blue = BtnDefDel->palette();
    blue.setColor(QPalette::ButtonText, QColor(0, 0, 0xC0));
    BtnDefDel->setPalette(blue);
    buttons->addWidget(btnDefSave);
    buttons->addWidget(btnDefCancel);
    buttons->addStretch();
    buttons->addWidget(BtnDefDel);
    root->addLayout(buttons);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmDefault::load()
{
    ProgramState& s = app_.state();
    Ui& ui = app_.ui();
    // The contaminant list is copied from the steady window's list. Its positions are then used as
    // indices into s.Contaminants, here as there.
    CopyList(*app_.steady().comboContamStdy, *comboContamDef);
    SelectListItem(*comboContamDef, s.Defaults.Contaminant);
    FillUnitList(s, ui, "VENT", *comboVentFlowDef);
    SelectListItem(*comboVentFlowDef, s.Defaults.VentUnit);
    FillUnitList(s, ui, "FILT", *comboFiltFlowDef);
    SelectListItem(*comboFiltFlowDef, s.Defaults.FiltUnit);
    // The time units are a fixed list of three, not read through FillUnitList like the others.
    for (const char* unit : {"MINUTE", "HOUR", "DAY"})
        comboDurDef->add(unit);
    SelectListItem(*comboDurDef, s.Defaults.DurationUnit);
    FillUnitList(s, ui, "VOL", *comboVolDef);
    SelectListItem(*comboVolDef, s.Defaults.VolumeUnit);
    txtUserDef->setText(Qs(s.Defaults.UserName));
    // The points box shows the stored count. Any text typed into it is clamped only on Save and
    // Exit.
    txtPtsDef->setText(QString::number(s.Defaults.TransientPoints));
    chkDefRepSave->setChecked(s.Defaults.SaveToReport != 0);
    // The contaminant being edited starts as the one chosen in the
    // calculation windows, not the default one.
    CopyList(*comboContamDef, *comboContamUnit);
    // CurrentContaminant is -1 when none has been chosen. Then no unit lists are filled, and Set
    // returns early until a contaminant is picked in the editor.
    comboContamUnit->setSelection(s.CurrentContaminant);
    if (s.CurrentContaminant != -1)
        fillContaminantUnits(s.CurrentContaminant);
}

// Fills the concentration and generation lists for the contaminant at this index and selects its
// saved units. An index outside the contaminant table leaves the lists as they are.
void FrmDefault::fillContaminantUnits(int contaminant)
{
    ProgramState& s = app_.state();
    if (contaminant < 0 || contaminant >= s.ContaminantCount())
        return;
    // FillUnitList works on the current contaminant; borrow it for the fills.
    const std::int16_t saved = s.CurrentContaminant;
    // Example: with contaminant 2 current in the calculation windows and 5 being edited, the fills
    // run with 5, and 2 is put back at the end. The calculation windows therefore see no change.
    s.CurrentContaminant = static_cast<std::int16_t>(contaminant);
    const ContaminantRecord& c = s.Contaminants[static_cast<size_t>(contaminant)];
    FillUnitList(s, app_.ui(), "CONC", *comboContamConc);
    SelectListItem(*comboContamConc, c.DefaultConcUnit);
    FillUnitList(s, app_.ui(), "GEN", *comboContamGen);
    SelectListItem(*comboContamGen, c.DefaultGenUnit);
    s.CurrentContaminant = saved;
}

// Stores in memory only; the file is written by Save and Exit. A unit list with no selection keeps
// the record's old unit.
void FrmDefault::set()
{
    ProgramState& s = app_.state();
    const int at = comboContamUnit->selection();
    if (at < 0 || at >= s.ContaminantCount())
        return;
    ContaminantRecord& c = s.Contaminants[static_cast<size_t>(at)];
    if (comboContamConc->selection() >= 0)
        c.DefaultConcUnit = comboContamConc->selectedText();
    if (comboContamGen->selection() >= 0)
        c.DefaultGenUnit = comboContamGen->selectedText();
}

void FrmDefault::saveAndExit()
{
    DefaultsRecord& d = app_.state().Defaults;
    // Every start-up field is taken from the widgets, whether or not it was changed.
    d.Contaminant = comboContamDef->selectedText();
    d.VentUnit = comboVentFlowDef->selectedText();
    d.FiltUnit = comboFiltFlowDef->selectedText();
    d.DurationUnit = comboDurDef->selectedText();
    d.VolumeUnit = comboVolDef->selectedText();
    d.TransientPoints = DefaultPointsFromText(Ss(txtPtsDef->text()));
    d.UserName = Ss(txtUserDef->text());
    d.SaveToReport = chkDefRepSave->isChecked() ? 1 : 0;
    // Writes the defaults record and the contaminant records. The latter include any units changed
    // with Set in this or an earlier session of the dialog.
    SaveDefaultsAndContaminants(app_.state(), app_.ui());
    accept();
}

void FrmDefault::deleteDefaultFile() { DeleteDefaultFile(app_.state(), app_.ui()); }

}  // namespace omvik::gui
