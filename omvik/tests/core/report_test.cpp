/*
 * Tests the report and its file. AppendReport loads the report with a dated header on first use,
 * holds appended text until a "#" call moves it into the content, warns past a size limit and sets
 * ReportDirty. ConfirmReportClose asks before closing and offers a save when the report is dirty.
 * SaveReport writes to a chosen or remembered file, AutoReportFileName builds the proposed name
 * from the clock, and PointsFromAnswer and SetDataPoints set the transient point count. The Report
 * fixture adds a scripted save dialog to the state, ui and report of CalcFixture.
 */
#include <filesystem>

#include "calc/data_points.h"
#include "calc_fixture.h"
#include "report/report_file.h"
#include "report/report_text.h"

using namespace omvik;

namespace {

// Records the initial path and folder of each save request and returns the preset answer; an empty
// optional is how these tests cancel the dialog.
struct ScriptedDialog : SaveDialog {
    std::vector<std::pair<std::string, std::string>> asked;
    std::optional<std::string> answer;
    std::string documents = "/home/user/Documents/";
    std::optional<std::string> askSaveFileName(const std::string& initialPath, const std::string& folder) override
    {
        asked.emplace_back(initialPath, folder);
        return answer;
    }
    std::string documentsFolder() override { return documents; }
};

class Report : public test::CalcFixture {
protected:
    void append(const std::string& t) { AppendReport(state, ui, report, t); }
    ScriptedDialog dialog;
};

// The date line comes from the fixture's ui.clock. A user line follows it only when
// Defaults.UserName is set.
const char* kHeader =
    "\r\n\r\n\r\n"
    "               OMVIK-TOOLS REPORT\r\n\r\n"
    "Date:  December 13, 2026\r\n";

}  // namespace

TEST_F(Report, FirstAppendLoadsTheReportWithItsHeader)
{
    state.Defaults.UserName = "A. Engineer";
    append("line 1\r\n");
    EXPECT_TRUE(report.loaded);
    // The first append loads the report and writes only the header; the appended text is held, so
    // the report is not yet dirty.
    EXPECT_EQ(report.content, std::string(kHeader) + "User:  A. Engineer\r\n\r\n\r\n");
    EXPECT_FALSE(state.ReportDirty);
    append("#");
    EXPECT_EQ(report.content, std::string(kHeader) + "User:  A. Engineer\r\n\r\n\r\nline 1\r\n");
    EXPECT_TRUE(state.ReportDirty);
    EXPECT_EQ(report.sentToBack, 0);
}

TEST_F(Report, EmptyUserNameHasNoUserLineAndDeletedTextGetsAFreshHeader)
{
    EnsureReportLoaded(state, ui, report);
    EXPECT_EQ(report.content, std::string(kHeader) + "\r\n\r\n");
    // With the content emptied, the next append writes a fresh header, dated from the clock that
    // now says the 14th.
    report.content.clear();  // the user deleted everything
    ui.clock.day = 14;
    append("x\r\n");
    append("#");
    EXPECT_EQ(report.content, "\r\n\r\n\r\n               OMVIK-TOOLS REPORT\r\n\r\nDate:  December 14, 2026\r\n\r\n\r\nx\r\n");
    EXPECT_EQ(report.sentToBack, 1);
}

TEST_F(Report, OverTheLimitWarnsAfterEveryCallAndCutsNothing)
{
    EnsureReportLoaded(state, ui, report);
    report.content.resize(24990, 'r');
    // The limit counts held text too. The appends that reach 25095 and 25300, and the final "#",
    // each warn, three messages in all, and every character still lands in the content.
    append(std::string(5, 'a'));    // 24995: below
    append(std::string(100, 'b'));  // 25095: above
    append(std::string(205, 'c'));  // 25300
    append("#");
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text,
              "Out of memory for report.  Please delete all or part of the report before proceeding.  "
              "You may save the report first, then start a new report file with the Save As menu item.");
    EXPECT_EQ(ui.messages[0].title, "Omvik Tools Error");
    EXPECT_EQ(ui.messages[0].icon, Icon::Critical);
    EXPECT_EQ(report.content.size(), 25300u);
}

TEST_F(Report, CloseQuestions)
{
    EnsureReportLoaded(state, ui, report);
    // ui.answers scripts the replies to message boxes in order. Cancel to the first question
    // refuses the close and counts it in ExitRefused.
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(ConfirmReportClose(state, ui, report, dialog));
    EXPECT_EQ(state.ExitRefused, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Once this report is closed, it cannot be re-opened through Omvik-Tools.\n"
              "Saved reports can be opened, edited and printed from almost all text-reading and "
              "word-processing applications.\n\nDo you want to close this report ?");
    EXPECT_EQ(ui.messages[0].icon, Icon::None);
    EXPECT_EQ(ui.messages[0].buttons, Buttons::OkCancel);

    // Dirty: asked to save; Yes with a cancelled dialog keeps the report.
    state.ReportDirty = true;
    state.LastSavedReportName = "";
    state.ExitRefused = 0;
    // Ok to the close question, then Yes to saving. The dialog's answer is empty, so the save is
    // cancelled and the close refused.
    ui.answers = {Answer::Ok, Answer::Yes};
    EXPECT_FALSE(ConfirmReportClose(state, ui, report, dialog));
    EXPECT_EQ(ui.messages.back().text, "Save report before closing?");
    EXPECT_EQ(ui.messages.back().buttons, Buttons::YesNo);
    EXPECT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(state.ExitRefused, 1);

    // No: nothing saved, the window closes; closing does not clear the flag.
    ui.answers = {Answer::Ok, Answer::No};
    EXPECT_TRUE(ConfirmReportClose(state, ui, report, dialog));
    EXPECT_EQ(dialog.asked.size(), 1u);
    EXPECT_TRUE(state.ReportDirty);

    // Not dirty: one question only, and the remembered name is forgotten.
    state.ReportDirty = false;
    state.LastSavedReportName = folder.path("MR056041.REP");
    ui.messages.clear();
    ui.answers = {Answer::Ok};
    EXPECT_TRUE(ConfirmReportClose(state, ui, report, dialog));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(state.LastSavedReportName, "");
}

TEST(AutoReportFileName, DateAndPartOfTheDay)
{
    // The expected names are a two-letter month code, a two-digit day, then the time as
    // ten-thousandths of a day, cut down and unpadded. For example, 14:30:00 is 52200 s, and
    // 52200/86400 = 0.60417 gives 6041. 8 s gives 0.93 and so 0, 9 s gives 1.04 and so 1, and 216
    // s gives 25.
    const struct {
        DateTime when;
        const char* name;
    } cases[] = {
        {{2026, 3, 5, 14, 30, 0}, "MR056041.REP"},  {{2026, 12, 31, 23, 59, 59}, "DE319999.REP"},
        {{2026, 1, 1, 0, 0, 8}, "JA010.REP"},       {{2026, 7, 12, 9, 0, 0}, "JL123750.REP"},
        {{2026, 1, 1, 0, 0, 9}, "JA011.REP"},       {{2026, 6, 9, 0, 3, 36}, "JN0925.REP"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoReportFileName(c.when), c.name);
}

TEST_F(Report, SaveAsThenPlainSaveReplacesTheRememberedFile)
{
    // This clock makes the proposed name MR056041.REP, as in the case above.
    ui.clock = {2026, 3, 5, 14, 30, 0};
    state.ReportDirty = true;
    const std::string chosen = folder.path("site visit.rep");
    dialog.answer = chosen;
    // With no remembered name, even a plain save opens the dialog.
    ASSERT_TRUE(SaveReport(state, ui, dialog, "", "first"));
    ASSERT_EQ(dialog.asked.size(), 1u);
    // A first save is proposed in the documents folder, never the program's.
    EXPECT_EQ(dialog.asked[0].first, dialog.documents + "MR056041.REP");
    EXPECT_EQ(dialog.asked[0].second, dialog.documents);
    EXPECT_EQ(folder.read("site visit.rep"), "first\r\n");
    EXPECT_EQ(state.LastSavedReportName, chosen);
    EXPECT_FALSE(state.ReportDirty);

    state.ReportDirty = true;
    // With a remembered name, a plain save asks whether to replace that file instead of opening
    // the dialog. Cancel writes nothing and keeps the report dirty.
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(SaveReport(state, ui, dialog, "", "second"));
    EXPECT_EQ(ui.messages.back().text,
              "Report Saved as \r\n  " + chosen + "\r\n\r\nReplace Saved Report\r\nwith Current Text ?");
    EXPECT_EQ(ui.messages.back().title, "Omvik Report");
    EXPECT_EQ(folder.read("site visit.rep"), "first\r\n");
    EXPECT_TRUE(state.ReportDirty);

    ui.answers = {Answer::Ok};
    ASSERT_TRUE(SaveReport(state, ui, dialog, "", "second"));
    EXPECT_EQ(folder.read("site visit.rep"), "second\r\n");
    EXPECT_FALSE(state.ReportDirty);
    EXPECT_EQ(dialog.asked.size(), 1u);

    // Save As always asks, in the folder of the file saved last, and a
    // cancelled dialog forgets the remembered file.
    dialog.answer.reset();
    EXPECT_FALSE(SaveReport(state, ui, dialog, "saveas", "third"));
    ASSERT_EQ(dialog.asked.size(), 2u);
    EXPECT_EQ(dialog.asked[1].second, folder.folder());
    EXPECT_EQ(state.LastSavedReportName, "");
}

TEST_F(Report, FailedSavesSayAndKeepTheReportDirty)
{
    // The chosen path lies in a folder that doesn't exist, so the write fails. The message names
    // the path, no name is remembered and the report stays dirty.
    dialog.answer = folder.path("no such folder/x.REP");
    state.ReportDirty = true;
    EXPECT_FALSE(SaveReport(state, ui, dialog, "SaveAs", "text"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can't Write Report File\r\n  " + folder.path("no such folder/x.REP") +
                                       "\r\nThe report has not been saved.");
    EXPECT_EQ(state.LastSavedReportName, "");
    EXPECT_TRUE(state.ReportDirty);

    // A directory under the remembered name can't be written as a file, so replacing fails too,
    // under the error title.
    std::filesystem::create_directory(folder.path("locked.rep"));
    state.LastSavedReportName = folder.path("locked.rep");
    state.ReportDirty = true;
    ui.answers = {Answer::Ok};
    EXPECT_FALSE(SaveReport(state, ui, dialog, "", "text"));
    EXPECT_EQ(ui.messages.back().title, "Omvik Tools Error");
    EXPECT_TRUE(state.ReportDirty);
}

TEST(DataPoints, AnswersGiveACountFrom20To100)
{
    const struct {
        const char* answer;
        int points;
    } cases[] = {{"150", 100}, {"5", 20}, {"50.5", 50}, {"51.5", 52}, {"40.4", 40}, {"abc", 20}, {"100", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(PointsFromAnswer(c.answer), c.points) << c.answer;

    ScriptedUi ui;
    ProgramState state;
    state.TransientPoints = 40;
    // An empty answer and a cancelled prompt (nullopt) both leave the count at 40; only the third
    // answer, 64, is taken.
    ui.inputs = {std::string(""), std::nullopt, std::string("64")};
    SetDataPoints(state, ui);
    SetDataPoints(state, ui);
    EXPECT_EQ(state.TransientPoints, 40);
    SetDataPoints(state, ui);
    EXPECT_EQ(state.TransientPoints, 64);
    ASSERT_EQ(ui.prompts.size(), 3u);
    EXPECT_EQ(ui.prompts[0].title, "SET DATA POINTS");
    EXPECT_EQ(ui.prompts[0].prompt, "Please Enter Number of Data Points for the Transient Calculation\r\nRange is 20 to 100");
    // The prompt offers the current count as its default, with a leading space.
    EXPECT_EQ(ui.prompts[0].defaultText, " 40");
}
