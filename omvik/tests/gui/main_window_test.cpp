// Start-up order of the data files, the main window's commands, and the
// exit sequence with the report's close questions.
#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>

#include "combo_list.h"
#include "frm_main.h"
#include "frm_report.h"
#include "frm_steady.h"
#include "frm_trans.h"
#include "frm_conv.h"
#include "gui_fixture.h"
#include "modal_answers.h"

namespace omvik::gui::test {
namespace {

// A DEFAULT.TXT record whose units and point count differ from the built-in ones, so a test can
// tell which set filled a window: from the file it expects L/SEC, MINUTE, CU METER and 60 points;
// without it, CFM, HOUR, CU FT and 40.
const char* kOtherDefaults = "\"\",\"L/SEC\",\"L/SEC\",\"MINUTE\",\"CU METER\",60,\"\",1\r\n";

// Starts a steady calculation that the report keeps.
void CalculateSteadyToReport(GuiTest& t, OmvikApp& app)
{
    FrmSteady& s = app.steady();
    GuiTest::activate(s);
    // Focus goes to the contaminant list before choose(), as in the other window tests, so the
    // choice is made the way a user makes it.
    s.comboContamStdy->setFocus();
    t.choose(s.comboContamStdy, QStringLiteral("CARBON MONOXIDE"));
    t.type(s.txtGenRateStdy, QStringLiteral("10"));
    t.type(s.txtVentFlowStdy, QStringLiteral("100"));
    // setChecked(true) rather than a click, because a click toggles and would turn reporting off
    // if the box already starts checked.
    s.chkReportStdy->setChecked(true);
    t.click(s.btnCalcStdy);
}

using MainWindowTest = GuiTest;

TEST_F(MainWindowTest, TransientOpenedFirstFollowsBuiltInDefaultsThenDefaultFile)
{
    write("DEFAULT.TXT", kOtherDefaults);
    OmvikApp& app = start();
    FrmMain& main = app.mainWindow();

    // Transient is opened before Steady-Calc has run, and it shows the built-in units and 40
    // points even though DEFAULT.TXT exists on disk.
    click(main.btnTransient);
    FrmTrans* t = app.transientIfLoaded();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->comboDurTrans->currentText(), "HOUR");
    EXPECT_EQ(t->comboVolTrans->currentText(), "CU FT");
    EXPECT_EQ(t->comboVentFlowTrans->currentText(), "CFM");
    EXPECT_EQ(state.TransientPoints, 40);

    // Reopened after Steady-Calc has read DEFAULT.TXT.
    t->close();
    // Opening Steady-Calc reads DEFAULT.TXT; the transient window is then loaded again and takes
    // the file's units and its 60 points.
    click(main.btnSteady);
    click(main.btnTransient);
    t = app.transientIfLoaded();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->comboDurTrans->currentText(), "MINUTE");
    EXPECT_EQ(t->comboVolTrans->currentText(), "CU METER");
    EXPECT_EQ(t->comboVentFlowTrans->currentText(), "L/SEC");
    EXPECT_EQ(state.TransientPoints, 60);
}

// With no report loaded, exitProgram returns 0, ends the program exactly once, asks nothing, and
// unloads the windows that were open; steadyIfLoaded becomes null.
TEST_F(MainWindowTest, ExitWithoutReportEndsAtOnceWithoutQuestions)
{
    OmvikApp& app = start();
    app.mainWindow();
    app.steady();
    EXPECT_EQ(app.exitProgram(), 0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(app.steadyIfLoaded(), nullptr);
}

TEST_F(MainWindowTest, HiddenReportLoadedByCalculationIsAskedAtExitAndCancelKeepsRunning)
{
    OmvikApp& app = start();
    FrmMain& main = app.mainWindow();
    main.show();
    CalculateSteadyToReport(*this, app);
    ASSERT_NE(app.reportIfLoaded(), nullptr);
    EXPECT_FALSE(app.reportIfLoaded()->isVisible());
    // The calculation may have raised its own messages; clearing them makes index 0 below the exit
    // question.
    ui.messages.clear();

    // Cancel to the close question makes close() return false, leaves ended at 0, and counts one
    // refusal in ExitRefused.
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(main.close());
    EXPECT_EQ(ended, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Once this report is closed, it cannot be re-opened through Omvik-Tools.\n"
              "Saved reports can be opened, edited and printed from almost all text-reading and "
              "word-processing applications.\n\nDo you want to close this report ?");
    EXPECT_EQ(ui.messages[0].title, "Omvik Tools");
    EXPECT_EQ(ui.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(state.ExitRefused, 1);
    // Every window stays as it was.
    EXPECT_NE(app.reportIfLoaded(), nullptr);
    EXPECT_NE(app.steadyIfLoaded(), nullptr);
    EXPECT_TRUE(main.isVisible());

    // The second try: OK, then "Save report before closing?" answered No.
    ui.messages.clear();
    // Answers are used in order: Ok to the close question, then No to the save question. Nothing
    // is written, the program ends, and both the report and Steady-Calc are unloaded.
    ui.answers = {Answer::Ok, Answer::No};
    click(main.btnExit);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "Save report before closing?");
    EXPECT_EQ(ui.messages[1].icon, Icon::Exclamation);
    EXPECT_EQ(app.reportIfLoaded(), nullptr);
    EXPECT_EQ(app.steadyIfLoaded(), nullptr);
}

TEST_F(MainWindowTest, SaveBeforeAnyCalculationWritesTheHeaderAlone)
{
    OmvikApp& app = start();
    FrmMain& main = app.mainWindow();
    // One queued path; the dialog is offered an initial name from AutoReportFileName(ui.clock)
    // inside the documents folder.
    saveDialog.answers = {path("first.REP")};
    main.mnuFilSaveRep->trigger();

    ASSERT_EQ(saveDialog.asked.size(), 1u);
    EXPECT_EQ(saveDialog.asked[0].initialPath, saveDialog.documents + AutoReportFileName(ui.clock));
    EXPECT_EQ(saveDialog.asked[0].folder, saveDialog.documents);
    // Header: three CRLFs, the title, the date line from the test clock, then three CRLFs. With no
    // block yet, the saved file is this header followed by one CRLF.
    const std::string header = "\r\n\r\n\r\n               OMVIK-TOOLS REPORT\r\n\r\nDate:  December 13, 2026\r\n\r\n\r\n";
    EXPECT_EQ(read("first.REP"), header + "\r\n");
    ASSERT_NE(app.reportIfLoaded(), nullptr);
    // Saving loads the report window, but it stays hidden.
    EXPECT_FALSE(app.reportIfLoaded()->isVisible());
    EXPECT_EQ(state.LastSavedReportName, path("first.REP"));
}

TEST_F(MainWindowTest, SaveAgainAsksToReplaceAndSaveAsAlwaysAsks)
{
    OmvikApp& app = start();
    FrmMain& main = app.mainWindow();
    saveDialog.answers = {path("a.REP")};
    main.mnuFilSaveRep->trigger();
    app.report().txtReport->appendPlainText(QStringLiteral("typed by hand"));

    // Once a name is remembered, Save does not open the dialog again (asked stays at 1). Instead
    // it asks about replacement; with no answer scripted, the file ends up with the typed text.
    main.mnuFilSaveRep->trigger();
    EXPECT_EQ(saveDialog.asked.size(), 1u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Omvik Report");
    EXPECT_NE(ui.messages[0].text.find("Replace Saved Report"), std::string::npos);
    EXPECT_NE(read("a.REP").find("typed by hand"), std::string::npos);

    // A cancelled Save As leaves no remembered name: the next Save asks again.
    main.mnuFilSaveRepAs->trigger();
    EXPECT_EQ(saveDialog.asked.size(), 2u);
    EXPECT_EQ(state.LastSavedReportName, "");
    main.mnuFilSaveRep->trigger();
    EXPECT_EQ(saveDialog.asked.size(), 3u);
}

// After a Save As into a folder of the user's choice, a plain Save asks
// about that very file and replaces it; nothing lands in the program's folder.
TEST_F(MainWindowTest, PlainSaveWritesTheFileChosenInTheDialog)
{
    // The real message boxes are shown here and answered by ModalAnswers' timer; the file dialog
    // is still answered from saveDialog.
    OmvikApp& app = startWithRealDialogs();
    ModalAnswers boxes;
    FrmMain& main = app.mainWindow();
    std::filesystem::create_directory(path("site"));
    const std::string chosen = path("site/visit.REP");
    saveDialog.answers = {chosen};
    main.mnuFilSaveRepAs->trigger();
    ASSERT_EQ(saveDialog.asked.size(), 1u);
    // The dialog starts in the documents folder even though the file is placed in a subfolder.
    EXPECT_EQ(saveDialog.asked[0].folder, saveDialog.documents);

    app.report().txtReport->appendPlainText(QStringLiteral("typed by hand"));
    // The press is queued before the trigger because the box is modal and can only be answered by
    // the timer while it is up.
    boxes.press(QMessageBox::Ok);
    main.mnuFilSaveRep->trigger();
    EXPECT_EQ(saveDialog.asked.size(), 1u);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Omvik Report");
    // The question names the full chosen path, which shows that Save writes to the remembered
    // file, not to one in the program's folder.
    EXPECT_EQ(boxes.seen[0].text.toStdString(),
              "Report Saved as \n  " + chosen + "\n\nReplace Saved Report\nwith Current Text ?");
    EXPECT_NE(read("site/visit.REP").find("typed by hand"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path("visit.REP")));
    EXPECT_FALSE(state.ReportDirty);
}

// New windows step down from the main window instead of covering each
// other; a window closed and opened again comes back where the user left it.
TEST_F(MainWindowTest, WindowsOpenCascadedAndReopenWhereTheyWereClosed)
{
    OmvikApp& app = start();
    FrmMain& main = app.mainWindow();
    // A fixed geometry gives the cascaded windows a known starting point relative to the main
    // window.
    main.setGeometry(0, 0, 900, 700);
    main.show();
    std::vector<QPoint> places;
    for (QPushButton* b : {main.btnSteady, main.btnTransient, main.btnConvert, main.btnReport})
        click(b);
    for (QWidget* w : std::initializer_list<QWidget*>{app.steadyIfLoaded(), app.transientIfLoaded(),
                                                      app.convertIfLoaded(), app.reportIfLoaded()}) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // Each window is compared with every earlier one, so the 4 windows make 6 pairwise checks
        // that no two share a position.
        for (const QPoint& p : places)
            EXPECT_NE(w->pos(), p) << w->objectName().toStdString();
        places.push_back(w->pos());
    }

    // The window is moved before it is closed; after it is loaded again it must come back at
    // 310,220 and not at a cascade step.
    app.steadyIfLoaded()->move(310, 220);
    app.steadyIfLoaded()->close();
    ASSERT_EQ(app.steadyIfLoaded(), nullptr);
    click(main.btnSteady);
    ASSERT_NE(app.steadyIfLoaded(), nullptr);
    EXPECT_EQ(app.steadyIfLoaded()->pos(), QPoint(310, 220));
}

TEST_F(MainWindowTest, MenusCarryTheirCaptions)
{
    OmvikApp& app = start();
    FrmMain& main = app.mainWindow();
    const std::pair<QAction*, const char*> items[] = {
        {main.mnuFilSaveRep, "Save &Report"},     {main.mnuFilSaveRepAs, "Save Report &As"},
        {main.mnuFilPrintRep, "&Print Report"},   {main.mnuFilExit, "E&xit"},
        {main.mnuSteady, "&Steady Calculation"}, {main.mnuTransient, "&Transient Calculation"},
        {main.mnuConvert, "&Convert Calculation"}, {main.mnuReport, "&Report"},
        {main.mnuOptDefaults, "&Defaults"},       {main.mnuIntro, "&Introduction"},
        {main.mnuCalc, "&Calculation"},           {main.mnuNotes, "Notes and &Examples"},
        {main.mnuAppendix, "&Appendices"},        {main.mnuAbout, "&About"},
    };
    // Captions are compared exactly, so each & mnemonic marker must sit on the same letter.
    for (const auto& [action, caption] : items)
        EXPECT_EQ(action->text(), caption) << action->objectName().toStdString();
    EXPECT_EQ(main.windowTitle(), "Omvik Tools");
    EXPECT_EQ(main.btnExit->text(), "E&xit");
}

}  // namespace
}  // namespace omvik::gui::test
