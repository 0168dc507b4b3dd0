// SetToolTip: one tooltip window for the library, re-created for another owner or
// when forced, removed by an empty forced call.
#include "frame/tooltip.h"
#include "message_capture_fixture.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

TEST(ToolTip, OneWindowWithItsOwnerAndTools)
{
    MessageCapture boxes;
    QWidget a, b;
    a.resize(200, 100);
    SetToolTip(QStringLiteral("first"), 10, 10, 20, 5, &a, false);
    TipWindow* w = currentTipWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->owner(), &a);
    SetToolTip(QStringLiteral("second"), 50, 10, 20, 5, &a, false);
    EXPECT_EQ(currentTipWindow(), w);
    ASSERT_EQ(w->tools().size(), 2u);
    EXPECT_EQ(w->toolAt(QPoint(55, 12))->text, "second");
    EXPECT_EQ(w->toolAt(QPoint(0, 0)), nullptr);

    // Empty text without force for the same owner registers an empty tool.
    SetToolTip(QString(), 0, 0, 1, 1, &a, false);
    EXPECT_EQ(currentTipWindow(), w);
    EXPECT_EQ(w->tools().size(), 3u);

    // Another owner re-creates the window.
    SetToolTip(QStringLiteral("b"), 0, 0, 5, 5, &b, false);
    ASSERT_NE(currentTipWindow(), nullptr);
    EXPECT_EQ(currentTipWindow()->owner(), &b);
    EXPECT_EQ(currentTipWindow()->tools().size(), 1u);

    // Empty and forced: removed.
    SetToolTip(QString(), 0, 0, 0, 0, &b, true);
    EXPECT_EQ(currentTipWindow(), nullptr);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(ToolTip, LongTextsWrapAtEightyPixels)
{
    QWidget owner;
    owner.resize(300, 100);
    SetToolTip(QStringLiteral("a rather long tooltip text that needs several lines"), 0, 0, 300, 100, &owner, true);
    TipWindow* w = currentTipWindow();
    ASSERT_NE(w, nullptr);
    w->showAt(QPoint(10, 10));
    EXPECT_TRUE(w->isShowing());
    EXPECT_LE(w->label()->width(), 80);
    EXPECT_GT(w->label()->height(), 2 * w->label()->fontMetrics().height());
    EXPECT_EQ(w->label()->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(ToolTip, GoesWithItsOwner)
{
    auto owner = std::make_unique<QWidget>();
    SetToolTip(QStringLiteral("x"), 0, 0, 5, 5, owner.get(), true);
    ASSERT_NE(currentTipWindow(), nullptr);
    owner.reset();
    EXPECT_EQ(currentTipWindow(), nullptr);
}

} // namespace
} // namespace plotwell::test
