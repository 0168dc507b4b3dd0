// The about window's contents and its "System Info" button.
#include "frame/about_box.h"
#include "message_capture_fixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

TEST(AboutBox, ShowsNameVersionAndNotices)
{
    // Only the start of the text is checked, so notices after the version may change freely.
    AboutDialog dialog;
    EXPECT_TRUE(dialog.shownText().startsWith(QLatin1String("Plotwell\nVersion 1.0.0")));
    EXPECT_TRUE(dialog.shownText().contains(QLatin1String("Copyright")));
    EXPECT_EQ(dialog.okButton()->text(), "OK");
    EXPECT_EQ(dialog.systemInfoButton()->text(), "&System Info...");
}

TEST(AboutBox, SystemInfoStartsTheProgramOrSaysItIsUnavailable)
{
    MessageCapture boxes;
    AboutDialog dialog;
    QStringList started;
    // The starter records each path and reports success, so no program really runs.
    dialog.setProgramStarter([&](const QString& p) {
        started << p;
        return true;
    });
    dialog.setProgramFinder([] { return QStringLiteral("/usr/bin/sysinfo"); });
    dialog.systemInfoButton()->click();
    EXPECT_EQ(started, QStringList{"/usr/bin/sysinfo"});
    EXPECT_TRUE(boxes.boxes.empty());

    // An empty path stands for no program found; the click then raises one error box, captured by
    // boxes rather than shown.
    dialog.setProgramFinder([] { return QString(); });
    dialog.systemInfoButton()->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(boxes.boxes[0].title, "Error!");
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Exclamation);
}

} // namespace
} // namespace plotwell::test
