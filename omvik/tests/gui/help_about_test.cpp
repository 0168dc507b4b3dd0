// The help viewer and the about window.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "frm_about.h"
#include "frm_help.h"
#include "frm_main.h"
#include "frm_report.h"
#include "gui_fixture.h"

namespace omvik::gui::test {
namespace {

using HelpAboutTest = GuiTest;

// Copies each item's text in list order, so a test can compare everything the viewer shows in one
// assertion; an empty list gives an empty vector.
std::vector<std::string> Lines(const QListWidget* l)
{
    std::vector<std::string> v;
    for (int i = 0; i < l->count(); ++i)
        v.push_back(l->item(i)->text().toStdString());
    return v;
}

TEST_F(HelpAboutTest, HelpShowsEveryLineAndASecondTopicReplacesTheFirst)
{
    // The expected lines below show that "\r\n" and "\n" both end a line, a blank line stays as an
    // empty item, leading spaces are kept and a last line without a break still appears.
    write("intro.txt", "  Omvik Tools, first line\r\n\r\nlast line without a break");
    write("calc.txt", "C = G / Q\n");
    OmvikApp& a = start();
    FrmMain& main = a.mainWindow();
    main.mnuIntro->trigger();
    FrmHelp* h = a.helpIfLoaded();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->windowTitle(), "Users  Manual");
    EXPECT_EQ(Lines(h->lstHelp),
              (std::vector<std::string>{"  Omvik Tools, first line", "", "last line without a break"}));

    // A second topic reuses the same viewer window, checked by pointer, and replaces its lines.
    main.mnuCalc->trigger();
    EXPECT_EQ(a.helpIfLoaded(), h);
    EXPECT_EQ(Lines(h->lstHelp), std::vector<std::string>{"C = G / Q"});

    // Clicking Command1 unloads the viewer, so helpIfLoaded returns null afterwards.
    click(h->Command1);
    EXPECT_EQ(a.helpIfLoaded(), nullptr);
}

TEST_F(HelpAboutTest, EscClosesTheHelpViewerAndAsksTheReportsCloseQuestion)
{
    write("intro.txt", "one line\n");
    OmvikApp& a = start();
    a.showHelpFile("intro.txt");
    ASSERT_NE(a.helpIfLoaded(), nullptr);
    QTest::keyClick(a.helpIfLoaded()->lstHelp, Qt::Key_Escape);
    EXPECT_EQ(a.helpIfLoaded(), nullptr);

    a.showReport();
    // The scripted Cancel answers the report's close question, which is why the report stays
    // loaded.
    ui.answers = {Answer::Cancel};
    QTest::keyClick(a.reportIfLoaded()->txtReport, Qt::Key_Escape);
    ASSERT_EQ(ui.messages.size(), 1u);
    // An rfind at position 0 that returns 0 checks that the message starts with this text.
    EXPECT_EQ(ui.messages[0].text.rfind("Once this report is closed", 0), 0u);
    EXPECT_NE(a.reportIfLoaded(), nullptr);
}

TEST_F(HelpAboutTest, MissingHelpFileSaysSo)
{
    OmvikApp& a = start();
    a.showHelpFile("notes.txt");
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message names the full path, built from the program folder.
    EXPECT_EQ(ui.messages[0].text, "The help file " + folder() + "notes.txt cannot be read.");
    EXPECT_EQ(a.helpIfLoaded(), nullptr);
}

TEST_F(HelpAboutTest, AboutShowsNameAndVersionAndOkCloses)
{
    FrmAbout about(nullptr);
    about.show();
    EXPECT_EQ(about.windowTitle(), "About Omvik Tools");
    EXPECT_EQ(about.lblTitle->text(), "Omvik Tools");
    EXPECT_EQ(about.lblVersion->text(), "Version 2.0");
    // The two labels do not touch.
    EXPECT_GE(about.lblVersion->geometry().top() - about.lblTitle->geometry().bottom(), 6);
    EXPECT_TRUE(about.cmdOK->isDefault());
    click(about.cmdOK);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);

    // The dialog is shown again to check that Escape closes it as well.
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace omvik::gui::test
