// Steady-Calc through its widgets: modes, the shared contaminant, the
// result field after refusals and input changes, and the report.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "combo_list.h"
#include "frm_report.h"
#include "frm_steady.h"
#include "frm_trans.h"
#include "gui_fixture.h"
#include "result_label.h"

namespace omvik::gui::test {
namespace {

// Copies a list's entries so that whole lists can be compared with EXPECT_EQ.
std::vector<std::string> Items(const ComboList* l)
{
    std::vector<std::string> v;
    for (int i = 0; i < l->count(); ++i)
        v.push_back(l->item(i));
    return v;
}

class SteadyWindowTest : public GuiTest {
protected:
    FrmSteady& open()
    {
        // The app is started once per test; later open() calls reuse it and only activate
        // Steady-Calc again.
        if (!app_)
            app_ = &start();
        FrmSteady& s = app_->steady();
        activate(s);
        return s;
    }
    FrmSteady& openWith(const char* contaminant)
    {
        FrmSteady& s = open();
        s.comboContamStdy->setFocus();
        choose(s.comboContamStdy, QString::fromUtf8(contaminant));
        return s;
    }
    OmvikApp* app_ = nullptr;
};

TEST_F(SteadyWindowTest, EachModeDisablesItsPairAndCopiesItsListToTheOutput)
{
    // Member pointers let one loop apply the same checks to each of the three modes.
    struct Case {
        QRadioButton* FrmSteady::*button;
        const char* mode;
        const char* caption;
        QLineEdit* FrmSteady::*text;
        ComboList* FrmSteady::*list;
    };
    const Case cases[] = {
        {&FrmSteady::oBtnGen, "GEN", "Generation rate", &FrmSteady::txtGenRateStdy, &FrmSteady::comboGenRateStdy},
        {&FrmSteady::oBtnVent, "VENT", "Ventilation rate", &FrmSteady::txtVentFlowStdy,
         &FrmSteady::comboVentFlowStdy},
        {&FrmSteady::oBtnConc, "CONC", "Indoor concentration", &FrmSteady::txtConcStdy, &FrmSteady::comboConcStdy},
    };
    FrmSteady& s = openWith("OZONE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        (s.*c.list)->setSelection(1);
        click(s.*c.button);
        EXPECT_EQ(state.SteadyMode, c.mode);
        EXPECT_EQ(s.lblCalc->text(), c.caption);
        // The computed quantity's input is forced to "0" and disabled, together with its unit
        // list.
        EXPECT_EQ((s.*c.text)->text(), "0");
        EXPECT_FALSE((s.*c.text)->isEnabled());
        EXPECT_FALSE((s.*c.list)->isEnabled());
        EXPECT_EQ(Items(s.comboCalcStdy), Items(s.*c.list));
        EXPECT_EQ(s.comboCalcStdy->selection(), 1);
        // The other two pairs and the always-open inputs stay enabled.
        for (const Case& other : cases) {
            // Only the text boxes of the other two modes are checked to stay enabled.
            if (&other != &c) {
                EXPECT_TRUE((s.*other.text)->isEnabled());
            }
        }
        EXPECT_TRUE(s.txtVentOutStdy->isEnabled());
        EXPECT_TRUE(s.txtFiltFlowStdy->isEnabled());
    }
}

TEST_F(SteadyWindowTest, DefaultContaminantFillsUnitListsWhileTheListShowsNoChoice)
{
    // The first field names the contaminant. It fills the unit lists (PPB, MG/HR) while the
    // contaminant list itself shows no selection (-1).
    write("DEFAULT.TXT", "\"OZONE\",\"CFM\",\"CFM\",\"HOUR\",\"CU FT\",40,\"\",1\r\n");
    FrmSteady& s = open();
    EXPECT_EQ(s.comboContamStdy->selection(), -1);
    EXPECT_EQ(s.comboConcStdy->currentText(), "PPB");
    EXPECT_EQ(s.comboGenRateStdy->currentText(), "MG/HR");
    EXPECT_GT(s.comboVentOutStdy->count(), 0);
    EXPECT_EQ(s.comboCalcStdy->currentText(), "PPB");
    EXPECT_EQ(s.comboVentFlowStdy->currentText(), "CFM");
}

TEST_F(SteadyWindowTest, ContaminantChosenInTransientRefillsSteadyOnActivation)
{
    FrmSteady& s = openWith("OZONE");
    type(s.txtGenRateStdy, QStringLiteral("3"));
    type(s.txtFiltEffStdy, QStringLiteral("50"));
    type(s.txtVentOutStdy, QStringLiteral("7"));

    FrmTrans& t = app_->transient();
    activate(t);
    t.comboContamTrans->setFocus();
    // RADON is chosen in Transient. When Steady-Calc is activated again, its list text still reads
    // OZONE, but its unit lists switch to PCI/L and BQ/HR and the typed inputs are emptied.
    choose(t.comboContamTrans, QStringLiteral("RADON"));
    activate(s);

    EXPECT_EQ(s.comboContamStdy->currentText(), "OZONE");
    EXPECT_EQ(s.comboConcStdy->currentText(), "PCI/L");
    EXPECT_EQ(s.comboGenRateStdy->currentText(), "BQ/HR");
    for (QLineEdit* box : {s.txtGenRateStdy, s.txtFiltEffStdy, s.txtVentOutStdy})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
}

TEST_F(SteadyWindowTest, EmptyOutputListRefusesAndLeavesTheResult)
{
    FrmSteady& s = open();
    // No contaminant is chosen, so the output list is empty. The marker text shows that the
    // refusal leaves the result label untouched.
    s.lblCalcStdy->setText(QStringLiteral("kept"));
    click(s.btnCalcStdy);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Please Select Output Units");
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(ui.messages[0].title, "Omvik Tools");
    EXPECT_EQ(s.lblCalcStdy->text(), "kept");
}

TEST_F(SteadyWindowTest, RefusedCalculationShowsZero)
{
    FrmSteady& s = openWith("CARBON MONOXIDE");
    // A negative generation rate is refused with one exclamation box. The result reads 0.0000E+000
    // and no report is loaded.
    type(s.txtGenRateStdy, QStringLiteral("-5"));
    type(s.txtVentFlowStdy, QStringLiteral("100"));
    click(s.btnCalcStdy);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(s.lblCalcStdy->text(), "0.0000E+000");
    EXPECT_EQ(app_->reportIfLoaded(), nullptr);
}

TEST_F(SteadyWindowTest, ResultStaysForAnOutputUnitChangeAndGoesForAnInputChange)
{
    FrmSteady& s = openWith("CARBON MONOXIDE");
    type(s.txtGenRateStdy, QStringLiteral("10"));
    type(s.txtVentFlowStdy, QStringLiteral("100"));
    ASSERT_TRUE(s.chkReportStdy->isChecked());
    // The checkbox starts checked, so this click turns reporting off and SaveToReport becomes 0.
    click(s.chkReportStdy);  // off: nothing goes to the report
    EXPECT_EQ(state.SaveToReport, 0);
    click(s.btnCalcStdy);
    const QString result = s.lblCalcStdy->text();
    ASSERT_FALSE(result.isEmpty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(app_->reportIfLoaded(), nullptr);

    s.comboCalcStdy->setFocus();
    // Stepping the output unit keeps the shown result.
    QTest::keyClick(s.comboCalcStdy, Qt::Key_Down);
    EXPECT_EQ(s.lblCalcStdy->text(), result);

    s.comboVentFlowStdy->setFocus();
    // Stepping an input unit clears the result, and so does typing into an input (937).
    QTest::keyClick(s.comboVentFlowStdy, Qt::Key_Down);
    EXPECT_TRUE(s.lblCalcStdy->text().isEmpty());

    click(s.btnCalcStdy);
    QTest::keyClick(s.txtFiltEffStdy, Qt::Key_5);
    EXPECT_TRUE(s.lblCalcStdy->text().isEmpty());

    // Clicking the result label beeps once.
    click(s.lblCalcStdy);
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(SteadyWindowTest, OpeningAnEmptyUnitListAsksForTheContaminantFirst)
{
    FrmSteady& s = open();
    // With no contaminant set, opening any of these four lists asks with a Question icon. Once
    // OZONE is chosen, opening a list raises no box.
    for (ComboList* l : {s.comboConcStdy, s.comboVentOutStdy, s.comboGenRateStdy, s.comboCalcStdy}) {
        ui.messages.clear();
        l->showPopup();
        l->hidePopup();
        ASSERT_EQ(ui.messages.size(), 1u) << l->objectName().toStdString();
        EXPECT_EQ(ui.messages[0].text, "Please Set Contaminant First");
        EXPECT_EQ(ui.messages[0].icon, Icon::Question);
    }
    s.comboContamStdy->setFocus();
    choose(s.comboContamStdy, QStringLiteral("OZONE"));
    ui.messages.clear();
    s.comboConcStdy->showPopup();
    s.comboConcStdy->hidePopup();
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SteadyWindowTest, FirstReportedCalculationLoadsTheReportHiddenWithHeaderThenBlock)
{
    FrmSteady& s = openWith("CARBON MONOXIDE");
    type(s.txtGenRateStdy, QStringLiteral("10"));
    type(s.txtVentFlowStdy, QStringLiteral("100"));
    ASSERT_TRUE(s.chkReportStdy->isChecked());
    click(s.btnCalcStdy);

    FrmReport* r = app_->reportIfLoaded();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->isVisible());
    const std::string text = r->text();
    // The header built for the report: three CRLFs, the title, the date line from the test clock,
    // then three CRLFs; the block must come after it.
    const std::string header = "\r\n\r\n\r\n               OMVIK-TOOLS REPORT\r\n\r\nDate:  December 13, 2026\r\n\r\n\r\n";
    ASSERT_EQ(text.substr(0, header.size()), header);
    EXPECT_NE(text.find("CARBON MONOXIDE"), std::string::npos);
    EXPECT_NE(text.find(s.lblCalcStdy->text().toStdString()), std::string::npos);
    EXPECT_TRUE(state.ReportDirty);
    // The header frame inside the report stays hidden.
    EXPECT_FALSE(r->fraHeader->isVisibleTo(r));
}

}  // namespace
}  // namespace omvik::gui::test
