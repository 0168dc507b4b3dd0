// The defaults window through its widgets.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "combo_list.h"
#include "frm_default.h"
#include "gui_fixture.h"

namespace omvik::gui::test {
namespace {

using DefaultsWindowTest = GuiTest;

// Each case opens a new window, saves, and checks both the state and DEFAULT.TXT, where the value
// sits between commas. 7 and text that is not a number give 20, and anything over 100 gives 100.
// 40.5 rounds to 40 but 41.5 to 42, so halves go to the even number. The window hides after
// saving.
TEST_F(DefaultsWindowTest, TransientPointsAreRoundedAndHeldToTheRange)
{
    const std::pair<const char*, int> cases[] = {
        {"7", 20}, {"250", 100}, {"99999", 100}, {"40.5", 40}, {"41.5", 42}, {"no number", 20}};
    start();
    for (const auto& [typed, saved] : cases) {
        SCOPED_TRACE(typed);
        FrmDefault w(app(), nullptr);
        w.show();
        type(w.txtPtsDef, QString::fromUtf8(typed));
        click(w.btnDefSave);
        EXPECT_EQ(state.Defaults.TransientPoints, saved);
        EXPECT_NE(read("DEFAULT.TXT").find("," + std::to_string(saved) + ","), std::string::npos);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(DefaultsWindowTest, ListWithoutSelectionSavesAnEmptyUnitName)
{
    // The ventilation unit in the file is not in the unit table, and the file's last field turns
    // report saving off.
    write("DEFAULT.TXT", "\"\",\"NO SUCH UNIT\",\"CFM\",\"HOUR\",\"CU FT\",40,\"Kim\",0\r\n");
    start();
    FrmDefault w(app(), nullptr);
    // An unknown unit leaves the list with no selection. Saving then writes an empty name into the
    // file's second field and into the state.
    EXPECT_EQ(w.comboVentFlowDef->selection(), -1);
    EXPECT_EQ(w.txtUserDef->text(), "Kim");
    EXPECT_FALSE(w.chkDefRepSave->isChecked());
    click(w.btnDefSave);
    EXPECT_EQ(state.Defaults.VentUnit, "");
    EXPECT_EQ(read("DEFAULT.TXT").substr(0, 9), "\"\",\"\",\"CF");
}

// CurrentContaminant is set by hand, so the window opens on CARBON MONOXIDE with PPM.
TEST_F(DefaultsWindowTest, SetWithoutConcentrationUnitChangesOnlyTheGenerationUnit)
{
    start();
    state.CurrentContaminant = 0;  // chosen in a calculation window: CARBON MONOXIDE
    FrmDefault w(app(), nullptr);
    w.show();
    EXPECT_EQ(w.comboContamUnit->currentText(), "CARBON MONOXIDE");
    EXPECT_EQ(w.comboContamConc->currentText(), "PPM");
    // The concentration choice is cleared before Set. Set then changes only the generation
    // default; the concentration default stays PPM and the current contaminant is unchanged.
    w.comboContamConc->setSelection(-1);
    w.comboContamGen->setFocus();
    choose(w.comboContamGen, QStringLiteral("MG/HR"));
    click(w.btnDefSet);
    EXPECT_EQ(state.Contaminants[0].DefaultConcUnit, "PPM");
    EXPECT_EQ(state.Contaminants[0].DefaultGenUnit, "MG/HR");
    EXPECT_EQ(state.CurrentContaminant, 0);
}

// With no contaminant chosen, neither combo is selected and both unit lists are empty, with no
// message shown.
TEST_F(DefaultsWindowTest, NothingChosenShowsNoChoiceAndEmptyUnitLists)
{
    start();
    FrmDefault w(app(), nullptr);
    EXPECT_EQ(w.comboContamDef->selection(), -1);
    EXPECT_EQ(w.comboContamUnit->selection(), -1);
    EXPECT_EQ(w.comboContamConc->count(), 0);
    EXPECT_EQ(w.comboContamGen->count(), 0);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
}

// Choosing the default contaminant moves the edited-contaminant combo to it and fills its
// concentration unit, PCI/L. The program-wide current contaminant stays -1.
TEST_F(DefaultsWindowTest, ChoosingTheDefaultContaminantMovesTheEditedOneButNotTheCurrent)
{
    start();
    FrmDefault w(app(), nullptr);
    w.show();
    w.comboContamDef->setFocus();
    choose(w.comboContamDef, QStringLiteral("RADON"));
    EXPECT_EQ(w.comboContamUnit->currentText(), "RADON");
    EXPECT_EQ(w.comboContamConc->currentText(), "PCI/L");
    EXPECT_EQ(state.CurrentContaminant, -1);
}

TEST_F(DefaultsWindowTest, CancelLeavesTheDefaultFileAlone)
{
    start();
    const std::string before = read("DEFAULT.TXT");
    FrmDefault w(app(), nullptr);
    w.show();
    type(w.txtUserDef, QStringLiteral("Someone"));
    // Escape acts as cancel: the window hides, DEFAULT.TXT keeps its bytes, and the typed user
    // name never reaches the state.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(read("DEFAULT.TXT"), before);
    EXPECT_EQ(state.Defaults.UserName, "");
    EXPECT_EQ(w.btnDefCancel->text(), "&Cancel and Exit");
}

}  // namespace
}  // namespace omvik::gui::test
