// Convert-Calc through its widgets.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "combo_list.h"
#include "data/number_text.h"
#include "frm_conv.h"
#include "gui_fixture.h"
#include "result_label.h"

namespace omvik::gui::test {
namespace {

class ConvertWindowTest : public GuiTest {
protected:
    // The application is started once per test and reused, so a second open() finds the same
    // window and state.
    FrmConv& open()
    {
        if (!app_)
            app_ = &start();
        FrmConv& c = app_->convert();
        activate(c);
        return c;
    }
    OmvikApp* app_ = nullptr;
};

// Choosing a unit type before a contaminant asks with the Question icon, unlike the Exclamation in
// the core list test. It then undoes the choice: no class code and an empty from-unit list.
TEST_F(ConvertWindowTest, UnitTypeBeforeContaminantAsksAndIsUndone)
{
    FrmConv& c = open();
    EXPECT_EQ(c.comboCont->selection(), -1);
    c.comboClass->setFocus();
    choose(c.comboClass, QStringLiteral("Concentration"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Please Select Contaminant First");
    EXPECT_EQ(ui.messages[0].icon, Icon::Question);
    EXPECT_EQ(ui.messages[0].title, "Omvik Tools");
    EXPECT_EQ(c.comboClass->selection(), -1);
    EXPECT_EQ(c.convClassCode(), "");
    EXPECT_EQ(c.comboFromUnit->count(), 0);
}

// Both lists start at PA and hold 11 pressure units. Converting PA to PA gives back the typed
// value in FormatSci form. The report is switched off first, and a click on the result label beeps
// once.
TEST_F(ConvertWindowTest, PressureListsItsUnitsAndConvertsToItself)
{
    FrmConv& c = open();
    c.comboCont->setFocus();
    choose(c.comboCont, QStringLiteral("OZONE"));
    c.comboClass->setFocus();
    choose(c.comboClass, QStringLiteral("Pressure"));
    EXPECT_EQ(c.convClassCode(), "PRES");
    EXPECT_EQ(c.comboFromUnit->currentText(), "PA");
    EXPECT_EQ(c.comboToUnit->currentText(), "PA");
    EXPECT_EQ(c.comboToUnit->count(), 11);
    type(c.txtFromVal, QStringLiteral("123.5"));
    c.checkReport->setChecked(false);
    click(c.btnConvCalc);
    EXPECT_EQ(c.labToVal->text().toStdString(), FormatSci(123.5));
    click(c.labToVal);
    EXPECT_EQ(ui.beeps, 1);
}

// A new contaminant refills both unit lists with its default concentration unit. It also empties
// the typed value and the result, so no old result stays beside the new units.
TEST_F(ConvertWindowTest, AnotherContaminantRefillsBothListsAndEmptiesValueAndResult)
{
    FrmConv& c = open();
    c.comboCont->setFocus();
    choose(c.comboCont, QStringLiteral("OZONE"));
    c.comboClass->setFocus();
    choose(c.comboClass, QStringLiteral("Concentration"));
    EXPECT_EQ(c.comboFromUnit->currentText(), "PPB");
    type(c.txtFromVal, QStringLiteral("100"));
    click(c.btnConvCalc);
    ASSERT_FALSE(c.labToVal->text().isEmpty());

    c.comboCont->setFocus();
    choose(c.comboCont, QStringLiteral("PARTICULATES"));
    EXPECT_EQ(c.comboFromUnit->currentText(), "UG/CU METER");
    EXPECT_EQ(c.comboToUnit->currentText(), "UG/CU METER");
    EXPECT_TRUE(c.txtFromVal->text().isEmpty());
    EXPECT_TRUE(c.labToVal->text().isEmpty());
}

TEST_F(ConvertWindowTest, OpenedFirstWithDefaultContaminantAllowsAUnitTypeAtOnce)
{
    // The file's first field names OZONE as the default contaminant.
    write("DEFAULT.TXT", "\"OZONE\",\"CFM\",\"CFM\",\"HOUR\",\"CU FT\",40,\"\",1\r\n");
    FrmConv& c = open();
    // The contaminant combo shows no selection, yet the default contaminant is enough for a unit
    // type to fill without a question. The list then starts at OZONE's generation unit, MG/HR.
    EXPECT_EQ(c.comboCont->selection(), -1);
    c.comboClass->setFocus();
    choose(c.comboClass, QStringLiteral("Generation Rate"));
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
    EXPECT_EQ(c.comboFromUnit->currentText(), "MG/HR");
}

// Captions must match exactly, including case; any other text gives an empty code.
TEST(UnitTypeCodeTest, CaptionsAreComparedExactly)
{
    EXPECT_EQ(UnitTypeCode("Concentration"), "CONC");
    EXPECT_EQ(UnitTypeCode("Ventilation Rate"), "VENT");
    EXPECT_EQ(UnitTypeCode("Generation Rate"), "GEN");
    EXPECT_EQ(UnitTypeCode("Pressure"), "PRES");
    EXPECT_EQ(UnitTypeCode("pressure"), "");
}

}  // namespace
}  // namespace omvik::gui::test
