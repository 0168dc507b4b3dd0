// The error box text, the guard that every procedure runs in, and the sink.
#include "frame/guard.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace plotwell::test {
namespace {

// The box text joins number, module and procedure with CRLF, puts a blank line before the
// description and ends with CRLF.
TEST(ErrorBox, TextAndTitle)
{
    MessageCapture boxes;
    ReportError(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("lngrfSeriesCol"),
                QStringLiteral("Item"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Error!");
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Exclamation);
    EXPECT_EQ(boxes.boxes[0].text, "Error Number: 5\r\nModule: lngrfSeriesCol\r\nProcedure: Item\r\n\r\n"
                                   "Invalid procedure call or argument\r\n");
}

// An Error keeps its own number and text. bad_alloc maps to 7, any other std::exception to 51 with
// its what() appended, and anything else to a bare 51. After reporting under "M/P", guard returns
// 0. A body that succeeds returns its value and shows no box.
TEST(ErrorBox, GuardReportsEveryKindOfFailureAndReturnsTheNeutralResult)
{
    struct Row {
        std::function<int()> body;
        int number;
        QString description;
    };
    const Row rows[] = {
        {[]() -> int { throw Error::invalidValue(QStringLiteral("bad")); }, 380, "bad"},
        {[]() -> int { throw std::bad_alloc(); }, 7, "Out of memory"},
        {[]() -> int { throw std::runtime_error("boom"); }, 51, "Internal error: boom"},
        {[]() -> int { throw 42; }, 51, "Internal error"},
    };
    for (const auto& r : rows) {
        // A fresh capture per row, so each row counts only its own report.
        MessageCapture boxes;
        EXPECT_EQ(guard(QStringLiteral("M"), QStringLiteral("P"), r.body), 0);
        ASSERT_EQ(boxes.errors().size(), 1u);
        EXPECT_EQ(boxes.errors()[0].number, r.number);
        EXPECT_EQ(boxes.errors()[0].description, r.description);
        EXPECT_EQ(boxes.errorLabels(), QStringList{"M/P"});
    }
    MessageCapture boxes;
    EXPECT_EQ(guard(QStringLiteral("M"), QStringLiteral("P"), [] { return 7; }), 7);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(ErrorBox, AFailingSinkIsIgnored)
{
    // The sink throws, and ReportError must swallow that. The previous sink is restored so later
    // tests still capture boxes.
    const MessageSink previous = setMessageSink([](const MessageBoxRequest&) { throw std::runtime_error("x"); });
    EXPECT_NO_THROW(ReportError(1, QStringLiteral("d"), QStringLiteral("m"), QStringLiteral("p")));
    setMessageSink(previous);
}

} // namespace
} // namespace plotwell::test
