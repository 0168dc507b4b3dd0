// The report window: its text, its close questions, and printing.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "frm_main.h"
#include "frm_report.h"
#include "gui_fixture.h"
#include "modal_answers.h"
#include "print_report.h"
#include "report/report_text.h"

namespace omvik::gui::test {
namespace {

using ReportWindowTest = GuiTest;

TEST_F(ReportWindowTest, TextKeepsItsLineBreaksAndTabs)
{
    OmvikApp& a = start();
    FrmReport& r = a.report();
    // CRLF pairs, a tab, spaces and an empty line; text() must return exactly the bytes that
    // setText() received.
    const std::string text = "line one\r\n0\t  1.0000E+000\r\n\r\nlast";
    r.setText(text);
    EXPECT_EQ(r.text(), text);
    // The expected title begins with a space.
    EXPECT_EQ(r.windowTitle(), " Omvik Tools Report");
}

TEST_F(ReportWindowTest, UserNameFromDefaultsGoesIntoTheHeader)
{
    write("DEFAULT.TXT", "\"\",\"CFM\",\"CFM\",\"HOUR\",\"CU FT\",40,\"Kim Lee\",1\r\n");
    OmvikApp& a = start();
    // Opening Steady-Calc reads DEFAULT.TXT; the seventh field of the record then appears as a
    // User: line right after the date in the header.
    a.steady();
    const std::string text = a.report().text();
    EXPECT_NE(text.find("Date:  December 13, 2026\r\nUser:  Kim Lee\r\n\r\n\r\n"), std::string::npos);
}

TEST_F(ReportWindowTest, DeletedTextGetsAFreshHeaderBeforeTheNextBlock)
{
    OmvikApp& a = start();
    FrmReport& r = a.report();
    r.txtReport->selectAll();
    QTest::keyClick(r.txtReport, Qt::Key_Delete);
    ASSERT_TRUE(r.text().empty());
    // The clock is changed after the text is emptied, so the fresh header must show the new date.
    ui.clock = {2027, 1, 2, 8, 0, 0};
    AppendReport(state, ui, a.reportView(), "BLOCK\r\n");
    // Each block is followed by a "#" call, and the expected text holds no "#": only the new
    // header, then BLOCK.
    AppendReport(state, ui, a.reportView(), "#");
    EXPECT_EQ(r.text(), "\r\n\r\n\r\n               OMVIK-TOOLS REPORT\r\n\r\nDate:  January 2, 2027\r\n\r\n\r\nBLOCK\r\n");
    // The cursor must end up after the last character.
    EXPECT_EQ(r.txtReport->textCursor().position(), r.txtReport->toPlainText().size());
}

// A committed block is added at the end; what the user typed there stays
// undoable, block first.
TEST_F(ReportWindowTest, BlocksAreAppendedAndTheUsersEditsStayUndoable)
{
    OmvikApp& a = start();
    a.showReport();
    FrmReport& r = *a.reportIfLoaded();
    r.txtReport->setFocus();
    QTest::keyClicks(r.txtReport, QStringLiteral("my note"));
    const std::string typed = r.text();
    ASSERT_NE(typed.find("my note"), std::string::npos);
    AppendReport(state, ui, a.reportView(), "BLOCK\r\n");
    AppendReport(state, ui, a.reportView(), "#");
    EXPECT_EQ(r.text(), typed + "BLOCK\r\n");
    // The first undo removes the whole block as one step; the second removes the typed note.
    r.txtReport->undo();
    EXPECT_EQ(r.text(), typed);
    r.txtReport->undo();
    EXPECT_EQ(r.text().find("my note"), std::string::npos);
}

TEST_F(ReportWindowTest, CloseBoxCancelKeepsTheWindow)
{
    OmvikApp& a = start();
    a.showReport();
    // Cancel to the close question makes close() return false, and the report stays loaded.
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(a.reportIfLoaded()->close());
    EXPECT_NE(a.reportIfLoaded(), nullptr);
}

// "Save report before closing?" answered Yes keeps the report until it is
// saved: a cancelled dialog, a declined replacement or a failed write stop
// the close, and with it the exit.
TEST_F(ReportWindowTest, YesToSaveKeepsTheReportUntilItIsSaved)
{
    using B = QMessageBox::StandardButton;
    OmvikApp& a = startWithRealDialogs();
    ModalAnswers boxes;
    FrmMain& main = a.mainWindow();
    main.show();
    a.showReport();
    // Blocks go through realUi because this test shows the real boxes.
    const auto addBlock = [&](const char* line) {
        AppendReport(state, realUi, a.reportView(), line);
        AppendReport(state, realUi, a.reportView(), "#");
    };
    addBlock("BLOCK\r\n");

    struct Try {
        const char* what;
        std::optional<std::string> chosen;
        std::vector<B> presses;
    };
    // Presses in order: Ok to the close question, Yes to saving, then Ok to the write error box or
    // Cancel to the replace question. For a cancelled dialog, no path is queued.
    const Try refused[] = {
        {"dialog cancelled", std::nullopt, {B::Ok, B::Yes}},
        {"write failed", path("no such folder/x.REP"), {B::Ok, B::Yes, B::Ok}},
        {"replacement declined", std::nullopt, {B::Ok, B::Yes, B::Cancel}},
    };
    for (const Try& t : refused) {
        SCOPED_TRACE(t.what);
        // This try first saves kept.REP so that a name is remembered, then adds MORE so the text
        // differs and Save asks about replacing it.
        if (std::string(t.what) == "replacement declined") {
            // A report saved earlier in this run, then grown.
            saveDialog.answers = {path("kept.REP")};
            main.mnuFilSaveRep->trigger();
            addBlock("MORE\r\n");
        } else {
            saveDialog.answers = {t.chosen};
        }
        const std::string text = a.reportIfLoaded()->text();
        for (B b : t.presses)
            boxes.press(b);
        click(main.btnExit);
        EXPECT_TRUE(boxes.allUsed());
        EXPECT_EQ(ended, 0);
        ASSERT_NE(a.reportIfLoaded(), nullptr);
        EXPECT_EQ(a.reportIfLoaded()->text(), text);
        // ExitRefused reads 1 after every refused try, not a running total.
        EXPECT_EQ(state.ExitRefused, 1);
        EXPECT_TRUE(state.ReportDirty);
    }
    // The first try shows 2 boxes (indices 0 and 1); the second shows the close question, the save
    // question and the error (2, 3 and 4), so index 4 is the write error.
    EXPECT_EQ(boxes.seen[4].text.toStdString(),
              "Can't Write Report File\n  " + path("no such folder/x.REP") + "\nThe report has not been saved.");

    // Saved at last: the report closes and the program ends.
    for (B b : {B::Ok, B::Yes, B::Ok})
        boxes.press(b);
    click(main.btnExit);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(a.reportIfLoaded(), nullptr);
    EXPECT_NE(read("kept.REP").find("MORE"), std::string::npos);
    EXPECT_EQ(boxes.unexpected, 0);
}

TEST(PrintReportTest, LinesExpandTabsAndKeepEmptyLines)
{
    // Tabs expand to the next multiple of 8: "a" is padded with 7 spaces, and "1234567" with 1.
    // Empty lines are kept and CRLFs are dropped.
    EXPECT_EQ(PrintLines("a\tb\r\n\r\n1234567\tx\r\nend"),
              (std::vector<std::string>{"a       b", "", "1234567 x", "end"}));
}

TEST(PrintReportTest, NoPrinterSaysCouldNotPrintForEachFailingStep)
{
    ScriptedUi ui;
    // With a null printer, the two steps that fail each raise the same error box.
    EXPECT_FALSE(PrintReportOn(nullptr, "text\r\n", ui));
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const auto& m : ui.messages) {
        EXPECT_EQ(m.text, "Couldn't Print Report");
        EXPECT_EQ(m.title, "Omvik Tools Error");
        EXPECT_EQ(m.icon, Icon::Exclamation);
    }
}

TEST(PrintReportTest, PrintsEveryLineOnAsManyPagesAsNeeded)
{
    QTemporaryDir dir;
    // PDF output lets the page count be read back without a printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    ScriptedUi ui;
    EXPECT_TRUE(PrintReportOn(&printer, text, ui));
    EXPECT_TRUE(ui.messages.empty());
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // 200 lines at 8.25 points do not fit one page.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}

}  // namespace
}  // namespace omvik::gui::test
