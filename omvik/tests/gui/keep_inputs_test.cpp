// What the user typed and chose survives everything that takes the focus
// away and gives it back: the program's own message boxes and prompts, the
// graph window, another application's window. The activation refresh runs
// only for what it exists for: a contaminant chosen elsewhere, or new saved
// defaults. Real boxes, real activations.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWheelEvent>

#include "combo_list.h"
#include "frm_default.h"
#include "frm_graph.h"
#include "frm_main.h"
#include "frm_steady.h"
#include "frm_trans.h"
#include "gui_fixture.h"
#include "modal_answers.h"
#include "result_label.h"

namespace omvik::gui::test {
namespace {

// The current contaminant comes from the saved defaults, so the windows'
// own contaminant lists show no choice: the case the refresh kept firing in.
const char* kCarbonMonoxideDefaults = "\"CARBON MONOXIDE\",\"CFM\",\"CFM\",\"HOUR\",\"CU FT\",40,\"\",1\r\n";

class KeepInputsTest : public GuiTest {
protected:
    void SetUp() override
    {
        write("DEFAULT.TXT", kCarbonMonoxideDefaults);
        app_ = &startWithRealDialogs();
        app_->steady();  // reads the defaults
    }
    // A unit the user picked over the contaminant's default, by keyboard.
    static void pickSecondUnit(ComboList* list)
    {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
    }

    OmvikApp* app_ = nullptr;
    ModalAnswers boxes;
};

TEST_F(KeepInputsTest, TransientKeepsInputsThroughPromptRefusalGraphAndOtherWindows)
{
    app_->showTransient();
    FrmTrans& t = *app_->transientIfLoaded();
    ASSERT_TRUE(returnTo(t));
    ASSERT_EQ(t.comboContamTrans->selection(), -1);
    ASSERT_EQ(t.comboInitConcTrans->currentText(), "PPM");

    type(t.txtInitConcTrans, QStringLiteral("2"));
    type(t.txtGenRateTrans, QStringLiteral("10"));
    type(t.txtOutConcTrans, QStringLiteral("1"));
    type(t.txtVentFlowTrans, QStringLiteral("100"));
    type(t.txtDurTrans, QStringLiteral("8"));
    pickSecondUnit(t.comboInitConcTrans);
    pickSecondUnit(t.comboGenRateTrans);
    const QString initUnit = t.comboInitConcTrans->currentText();
    const QString genUnit = t.comboGenRateTrans->currentText();
    ASSERT_NE(initUnit, "PPM");

    const auto expectKept = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(t.txtInitConcTrans->text(), "2");
        EXPECT_EQ(t.txtGenRateTrans->text(), "10");
        EXPECT_EQ(t.txtOutConcTrans->text(), "1");
        EXPECT_EQ(t.comboInitConcTrans->currentText(), initUnit);
        EXPECT_EQ(t.comboGenRateTrans->currentText(), genUnit);
    };

    boxes.type(std::nullopt);
    click(t.btnPoints);
    ASSERT_TRUE(returnTo(t));
    expectKept("the data points prompt cancelled");

    boxes.press(QMessageBox::Ok);
    click(t.btnCalcTrans);
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[1].text, "ENTER NON-ZERO VALUES FOR SPACE VOLUME.");
    ASSERT_TRUE(returnTo(t));
    expectKept("the volume refusal");

    type(t.txtVolTrans, QStringLiteral("10000"));
    click(t.chkGraphTrans);
    click(t.btnCalcTrans);
    const QString table = t.txtListTrans->toPlainText();
    ASSERT_FALSE(table.isEmpty());
    FrmGraph* graph = app_->graphIfLoaded();
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(returnTo(*graph));
    ASSERT_TRUE(returnTo(t));
    expectKept("the graph window");
    EXPECT_EQ(t.txtListTrans->toPlainText(), table);

    QWidget otherApplication;
    otherApplication.resize(200, 100);
    ASSERT_TRUE(returnTo(otherApplication));
    ASSERT_TRUE(returnTo(t));
    expectKept("another application");
    EXPECT_EQ(t.txtListTrans->toPlainText(), table);
    EXPECT_EQ(boxes.unexpected, 0);
}

TEST_F(KeepInputsTest, SteadyRefusalShowsZeroAndKeepsTheInputs)
{
    app_->showSteady();
    FrmSteady& s = *app_->steadyIfLoaded();
    ASSERT_TRUE(returnTo(s));
    ASSERT_EQ(s.comboConcStdy->currentText(), "PPM");
    type(s.txtGenRateStdy, QStringLiteral("-5"));
    type(s.txtVentFlowStdy, QStringLiteral("100"));
    type(s.txtVentOutStdy, QStringLiteral("1"));
    pickSecondUnit(s.comboVentOutStdy);
    const QString outdoorUnit = s.comboVentOutStdy->currentText();

    boxes.press(QMessageBox::Ok);
    click(s.btnCalcStdy);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Negative Generation Rate Not Possible");
    ASSERT_TRUE(returnTo(s));
    EXPECT_EQ(s.lblCalcStdy->text(), "0.0000E+000");
    EXPECT_EQ(s.txtGenRateStdy->text(), "-5");
    EXPECT_EQ(s.txtVentFlowStdy->text(), "100");
    EXPECT_EQ(s.txtVentOutStdy->text(), "1");
    EXPECT_EQ(s.comboVentOutStdy->currentText(), outdoorUnit);
    EXPECT_EQ(boxes.unexpected, 0);
}

TEST_F(KeepInputsTest, AContaminantChosenElsewhereOrNewSavedDefaultsStillRefresh)
{
    app_->showTransient();
    FrmTrans& t = *app_->transientIfLoaded();
    ASSERT_TRUE(returnTo(t));
    type(t.txtInitConcTrans, QStringLiteral("2"));

    // Another contaminant chosen in Steady-Calc.
    app_->showSteady();
    FrmSteady& s = *app_->steadyIfLoaded();
    ASSERT_TRUE(returnTo(s));
    s.comboContamStdy->setFocus();
    choose(s.comboContamStdy, QStringLiteral("RADON"));
    ASSERT_TRUE(returnTo(t));
    EXPECT_EQ(t.comboInitConcTrans->currentText(), "PCI/L");
    EXPECT_TRUE(t.txtInitConcTrans->text().isEmpty());

    // Radon's concentration unit changed and saved in the defaults window.
    type(t.txtInitConcTrans, QStringLiteral("4"));
    {
        FrmDefault defaults(*app_, &app_->mainWindow());
        ASSERT_TRUE(returnTo(defaults));
        ASSERT_EQ(defaults.comboContamUnit->currentText(), "RADON");
        defaults.comboContamConc->setSelection(defaults.comboContamConc->findText(QStringLiteral("BQ/CU METER")));
        click(defaults.btnDefSet);
        click(defaults.btnDefSave);
    }

    ASSERT_TRUE(returnTo(t));
    EXPECT_EQ(t.comboInitConcTrans->currentText(), "BQ/CU METER");
    EXPECT_TRUE(t.txtInitConcTrans->text().isEmpty());

    // Nothing changed since: coming back again keeps what is typed.
    type(t.txtInitConcTrans, QStringLiteral("5"));
    ASSERT_TRUE(returnTo(s));
    ASSERT_TRUE(returnTo(t));
    EXPECT_EQ(t.txtInitConcTrans->text(), "5");
    EXPECT_EQ(boxes.unexpected, 0);
}

// A wheel turned over a list the user has not opened, with or without
// the focus, changes neither the list nor anything that hangs on it.
TEST_F(KeepInputsTest, TheWheelOverAClosedListChangesNothing)
{
    app_->showSteady();
    FrmSteady& s = *app_->steadyIfLoaded();
    ASSERT_TRUE(returnTo(s));
    app_->showTransient();
    FrmTrans& t = *app_->transientIfLoaded();
    ASSERT_TRUE(returnTo(t));
    type(t.txtInitConcTrans, QStringLiteral("2"));
    type(t.txtDurTrans, QStringLiteral("8"));
    const std::int16_t contaminant = state.CurrentContaminant;

    for (ComboList* list : {s.comboContamStdy, s.comboGenRateStdy, s.comboCalcStdy, t.comboContamTrans,
                            t.comboInitConcTrans, t.comboDurTrans}) {
        for (const bool focused : {false, true}) {
            SCOPED_TRACE(list->objectName().toStdString() + (focused ? " with focus" : ""));
            if (focused)
                list->setFocus();
            const int before = list->currentIndex();
            for (const int delta : {-120, 120, 120}) {
                const QPoint at = list->rect().center();
                QWheelEvent turn(QPointF(at), QPointF(list->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(list, &turn);
            }
            EXPECT_EQ(list->currentIndex(), before);
            EXPECT_EQ(state.CurrentContaminant, contaminant);
            EXPECT_EQ(t.txtInitConcTrans->text(), "2");
            EXPECT_EQ(t.txtDurTrans->text(), "8");
        }
    }
}

}  // namespace
}  // namespace omvik::gui::test
