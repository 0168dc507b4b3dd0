// The report window: its text, its close questions, and printing.
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "frm_report.h"
#include "gui_fixture.h"
#include "print_report.h"
#include "report/report_text.h"

namespace omvik::gui::test {
namespace {

using ReportWindowTest = GuiTest;

TEST_F(ReportWindowTest, TextKeepsItsLineBreaksAndTabs)
{
    OmvikApp& a = start();
    FrmReport& r = a.report();
    const std::string text = "line one\r\n0\t  1.0000E+000\r\n\r\nlast";
    r.setText(text);
    EXPECT_EQ(r.text(), text);
    EXPECT_EQ(r.windowTitle(), " Omvik Tools Report");
}

TEST_F(ReportWindowTest, UserNameFromDefaultsGoesIntoTheHeader)
{
    write("DEFAULT.TXT", "\"\",\"CFM\",\"CFM\",\"HOUR\",\"CU FT\",40,\"Kim Lee\",1\r\n");
    OmvikApp& a = start();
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
    ui.clock = {2027, 1, 2, 8, 0, 0};
    AppendReport(state, ui, a.reportView(), "BLOCK\r\n");
    AppendReport(state, ui, a.reportView(), "#");
    EXPECT_EQ(r.text(), "\r\n\r\n\r\n               OMVIK-TOOLS REPORT\r\n\r\nDate:  January 2, 2027\r\n\r\n\r\nBLOCK\r\n");
    EXPECT_EQ(r.txtReport->textCursor().position(), r.txtReport->toPlainText().size());
}

TEST_F(ReportWindowTest, CloseBoxCancelKeepsTheWindow)
{
    OmvikApp& a = start();
    a.showReport();
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(a.reportIfLoaded()->close());
    EXPECT_NE(a.reportIfLoaded(), nullptr);
}

TEST_F(ReportWindowTest, SaveAnsweredYesButDialogCancelledStillClosesAndLosesTheText)
{
    OmvikApp& a = start();
    a.showReport();
    AppendReport(state, ui, a.reportView(), "BLOCK\r\n");
    AppendReport(state, ui, a.reportView(), "#");
    ui.answers = {Answer::Ok, Answer::Yes};
    EXPECT_TRUE(a.reportIfLoaded()->close());
    EXPECT_EQ(saveDialog.asked.size(), 1u);
    EXPECT_EQ(a.reportIfLoaded(), nullptr);
    EXPECT_TRUE(state.ReportDirty);
    EXPECT_EQ(state.LastSavedReportName, "");
    // The next report starts afresh.
    EXPECT_EQ(a.report().text().find("BLOCK"), std::string::npos);
}

TEST(PrintReportTest, LinesExpandTabsAndKeepEmptyLines)
{
    EXPECT_EQ(PrintLines("a\tb\r\n\r\n1234567\tx\r\nend"),
              (std::vector<std::string>{"a       b", "", "1234567 x", "end"}));
}

TEST(PrintReportTest, NoPrinterSaysCouldNotPrintForEachFailingStep)
{
    ScriptedUi ui;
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
