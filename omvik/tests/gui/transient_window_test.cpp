// Transient-Calc through its widgets, and the way it feeds the line graph
// by DISPID.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calc/graph_scale.h"
#include "combo_list.h"
#include "frm_graph.h"
#include "frm_steady.h"
#include "frm_trans.h"
#include "gui_fixture.h"
#include "line_graph_dispids.h"
#include "transient_graph_feed.h"

namespace omvik::gui::test {
namespace {

// Drives the Transient-Calc window through its widgets. The fixture's ui member records prompts
// and messages and queues answers, state holds the program state, and graphs records every call
// made on the line graph.
class TransientWindowTest : public GuiTest {
protected:
    // Starts the application once per test and reuses it on later calls, then activates the
    // transient window so keyboard and focus checks act on it.
    FrmTrans& open()
    {
        // A test that calls start() itself sets app_ first, so this does not start a second
        // application.
        if (!app_)
            app_ = &start();
        FrmTrans& t = app_->transient();
        activate(t);
        return t;
    }
    // A complete set of inputs for carbon monoxide over 8 hours.
    FrmTrans& openFilled()
    {
        FrmTrans& t = open();
        t.comboContamTrans->setFocus();
        choose(t.comboContamTrans, QStringLiteral("CARBON MONOXIDE"));
        type(t.txtInitConcTrans, QStringLiteral("2"));
        type(t.txtGenRateTrans, QStringLiteral("10"));
        type(t.txtVentFlowTrans, QStringLiteral("100"));
        type(t.txtDurTrans, QStringLiteral("8"));
        type(t.txtVolTrans, QStringLiteral("10000"));
        return t;
    }
    // Null until the first open() or until a test sets it.
    OmvikApp* app_ = nullptr;
};

// Each answer is queued for the input box before the Points button is clicked. The result is
// clamped to 20..100 and rounded, with halves going to the even neighbour: 150 gives 100, 5 gives
// 20, 50.5 gives 50 and 51.5 gives 52. An empty answer or a cancel keeps the previous value.
TEST_F(TransientWindowTest, SetDataPointsAnswers)
{
    struct Case {
        std::optional<std::string> answer;
        int points;
    };
    // The cases share one window and run in order, so each default offered is the previous result.
    // After "150" the next prompt offers " 100", and the last two cases can only show that 52 was
    // kept.
    const Case cases[] = {{"150", 100}, {"5", 20}, {"50.5", 50}, {"51.5", 52}, {"", 52}, {std::nullopt, 52}};
    FrmTrans& t = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("(cancel)"));
        // Read before the click: the prompt must offer the current count with one leading space.
        const std::string offered = " " + std::to_string(state.TransientPoints);
        // std::nullopt is the cancelled input box, which the trace shows as "(cancel)".
        ui.inputs = {c.answer};
        click(t.btnPoints);
        ASSERT_FALSE(ui.prompts.empty());
        EXPECT_EQ(ui.prompts.back().title, "SET DATA POINTS");
        EXPECT_EQ(ui.prompts.back().prompt,
                  "Please Enter Number of Data Points for the Transient Calculation\r\nRange is 20 to 100");
        EXPECT_EQ(ui.prompts.back().defaultText, offered);
        EXPECT_EQ(state.TransientPoints, c.points);
    }
}

// With no steady window shown yet, the contaminant list is copied with all 17 entries and no
// selection. The unit lists stay empty until a contaminant is set.
TEST_F(TransientWindowTest, OpenedBeforeSteadyCopiesTheListWithNoChoice)
{
    FrmTrans& t = open();
    EXPECT_EQ(t.comboContamTrans->count(), 17);
    EXPECT_EQ(t.comboContamTrans->selection(), -1);
    EXPECT_EQ(t.comboInitConcTrans->count(), 0);
    EXPECT_EQ(t.comboGenRateTrans->count(), 0);
    EXPECT_FALSE(app_->steadyIfLoaded()->isVisible());

    // Cleared so that only the message raised by opening the list is counted.
    ui.messages.clear();
    // ComboList::showPopup raises aboutToOpen before opening, and that is where the window asks
    // its question.
    t.comboInitConcTrans->showPopup();
    t.comboInitConcTrans->hidePopup();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Please Set Contaminant First");
    EXPECT_EQ(ui.messages[0].icon, Icon::Question);
}

// A default file is written before start-up. The unit lists are then filled as soon as the window
// opens, while the contaminant list still has no selection.
TEST_F(TransientWindowTest, DefaultContaminantFillsTheListsAtOnce)
{
    write("DEFAULT.TXT", "\"RADON\",\"CFM\",\"CFM\",\"DAY\",\"CU FT\",40,\"\",1\r\n");
    start();
    // Kept so that open() reuses this application rather than starting another.
    app_ = &app();
    // Loads the steady window before the transient one, which is the opposite order to the
    // previous test.
    app_->steady();
    FrmTrans& t = open();
    EXPECT_EQ(t.comboContamTrans->selection(), -1);
    EXPECT_EQ(t.comboInitConcTrans->currentText(), "PCI/L");
    EXPECT_EQ(t.comboGenRateTrans->currentText(), "BQ/HR");
    EXPECT_EQ(t.comboVentOutTrans->currentText(), "PCI/L");
    EXPECT_EQ(t.comboDurTrans->currentText(), "DAY");
}

// Any change to an input empties both the result table and its heading. A keystroke in the volume
// box does it, and so does a keyboard change of selection in the duration list.
TEST_F(TransientWindowTest, InputChangesEmptyTheTable)
{
    FrmTrans& t = openFilled();
    click(t.btnCalcTrans);
    ASSERT_FALSE(t.txtListTrans->toPlainText().isEmpty());
    // The heading spaces the time unit and the concentration unit apart.
    EXPECT_EQ(t.lblOutTrans->text(), "HOUR           PPM");
    QTest::keyClick(t.txtVolTrans, Qt::Key_0);
    EXPECT_TRUE(t.txtListTrans->toPlainText().isEmpty());
    EXPECT_TRUE(t.lblOutTrans->text().isEmpty());

    click(t.btnCalcTrans);
    ASSERT_FALSE(t.txtListTrans->toPlainText().isEmpty());
    t.comboDurTrans->setFocus();
    // Up on a focused list changes its selection from the keyboard, and that raises chosen.
    QTest::keyClick(t.comboDurTrans, Qt::Key_Up);
    EXPECT_TRUE(t.txtListTrans->toPlainText().isEmpty());
}

// The table is the calculation's: it can be selected and copied, typing
// changes nothing, and Tab moves on instead of inserting a tab.
TEST_F(TransientWindowTest, TableIsReadOnlyCopyableAndTabLeavesIt)
{
    FrmTrans& t = openFilled();
    click(t.btnCalcTrans);
    const QString table = t.txtListTrans->toPlainText();
    ASSERT_FALSE(table.isEmpty());
    t.txtListTrans->setFocus();
    // The digits and the Delete below must leave the text as it was, which the last check
    // confirms.
    QTest::keyClicks(t.txtListTrans, QStringLiteral("12"));
    QTest::keyClick(t.txtListTrans, Qt::Key_Delete);
    QTest::keyClick(t.txtListTrans, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(t.txtListTrans, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+A then Ctrl+C must put the whole table, unchanged, on the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), table);
    QTest::keyClick(t.txtListTrans, Qt::Key_Tab);
    EXPECT_FALSE(t.txtListTrans->hasFocus());
    EXPECT_EQ(t.txtListTrans->toPlainText(), table);
}

// With the graph box ticked, a calculation feeds the graph window through a fixed order of calls
// and then shows it.
TEST_F(TransientWindowTest, GraphIsFedByDispidInOrderAndShown)
{
    FrmTrans& t = openFilled();
    click(t.chkGraphTrans);
    ui.clock = {2026, 12, 13, 9, 5, 7};
    click(t.btnCalcTrans);
    // An empty message list means the calculation was accepted; lastText() shows any message that
    // did appear.
    ASSERT_TRUE(ui.messages.empty()) << ui.lastText();

    FrmGraph* g = app_->graphIfLoaded();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->lblGraphYAxis->text(), "PPM");
    ASSERT_NE(graphs.last, nullptr);
    const GraphDesign& d = graphs.last->design_;
    EXPECT_EQ(d.graphTitle, "Transient Calculation Graph");
    EXPECT_FALSE(d.showLegend);
    EXPECT_TRUE(d.yAxisName.isEmpty());
    EXPECT_FALSE(d.fillGraph);
    EXPECT_EQ(d.incrementHorz, 1);
    EXPECT_EQ(d.incrementVert, 1);
    EXPECT_TRUE(d.font.bold());
    EXPECT_DOUBLE_EQ(d.font.pointSizeF(), 8.25);

    // Each entry names the object called ("graph", "series" or "points"), the DISPID and the
    // arguments.
    const std::vector<GraphCall>& log = graphs.last->log;
    // The order up to the first point.
    const std::vector<std::pair<std::string, std::int32_t>> head = {
        {"graph", dispid::FillGraph}, {"graph", dispid::GridMode},   {"graph", dispid::DoUpdate},
        {"graph", dispid::Series},    {"series", dispid::SeriesClear}, {"graph", dispid::XAxisName},
        {"graph", dispid::Series},    {"series", dispid::SeriesAdd},
    };
    ASSERT_GT(log.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(log[i].object, head[i].first) << i;
        EXPECT_EQ(log[i].dispid, head[i].second) << i;
    }
    // The last argument of a property call is the value being set. FillGraph is set false,
    // GridMode 1 and DoUpdate false, and DoUpdate only becomes true in the final call.
    EXPECT_EQ(log[0].args.back(), GraphValue(false));
    EXPECT_EQ(log[1].args.back(), GraphValue(std::int32_t{1}));
    EXPECT_EQ(log[2].args.back(), GraphValue(false));
    EXPECT_EQ(log[5].args.back(), GraphValue(QStringLiteral("HOUR")));
    // The series is added with the "Square" marker and colour 0.
    EXPECT_EQ(log[7].args[0], GraphValue(QStringLiteral("Square")));
    EXPECT_EQ(log[7].args[1], GraphValue(GraphColour{0}));

    // One point per table row, then nothing but scaling, ending with one redraw.
    std::vector<std::pair<double, double>> points;
    // Scans from the end of the head up to the next "graph" call, keeping only PointsAdd arguments
    // as (hour, value) pairs.
    size_t i = head.size();
    for (; i < log.size() && log[i].object != "graph"; ++i)
        if (log[i].object == "points" && log[i].dispid == dispid::PointsAdd)
            points.emplace_back(GraphNumber(log[i].args[0]), GraphNumber(log[i].args[1]));
    // 41 points run from hour 0 to hour 8, and the first point is the initial concentration of 2.
    EXPECT_EQ(points.size(), 41u);
    EXPECT_EQ(points.front().first, 0);
    EXPECT_NEAR(points.front().second, 2, 1e-9);
    EXPECT_EQ(points.back().first, 8);
    // The tail is exact: decimals for X and then Y, then the increments in the order vertical,
    // horizontal, horizontal, vertical.
    const std::vector<std::int32_t> tail = {dispid::DecimalPlacesX, dispid::DecimalPlacesY, dispid::IncrementVert,
                                            dispid::IncrementHorz,  dispid::IncrementHorz,  dispid::IncrementVert};
    for (size_t k = 0; k < tail.size(); ++k, ++i) {
        ASSERT_LT(i, log.size());
        EXPECT_EQ(log[i].dispid, tail[k]) << k;
    }
    // Any step changes before the ranges; the redraw is the last call.
    while (i < log.size() && log[i].dispid != dispid::SetMinMaxY)
        ++i;
    // Makes room for SetMinMaxY, SetMinMaxX and at least one later call, the final DoUpdate.
    ASSERT_LE(i + 3, log.size());
    EXPECT_EQ(log[i + 1].dispid, dispid::SetMinMaxX);
    EXPECT_EQ(log[i + 1].args[1], GraphValue(9.0));
    EXPECT_EQ(log.back().dispid, dispid::DoUpdate);
    EXPECT_EQ(log.back().args.back(), GraphValue(true));
}

// A zero ventilation flow makes the calculation refuse with a message. The graph window is still
// loaded, but it stays hidden and receives no calls at all.
TEST_F(TransientWindowTest, RefusedWithGraphTickedLoadsTheGraphHiddenAndUntouched)
{
    FrmTrans& t = openFilled();
    click(t.chkGraphTrans);
    type(t.txtVentFlowTrans, QStringLiteral("0"));
    click(t.btnCalcTrans);
    EXPECT_FALSE(ui.messages.empty());
    FrmGraph* g = app_->graphIfLoaded();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    ASSERT_NE(graphs.last, nullptr);
    EXPECT_TRUE(graphs.last->log.empty());
}

TEST_F(TransientWindowTest, TheGraphWindowPrintsPreviewsAndSavesThroughTheGraphsMembers)
{
    FrmTrans& t = openFilled();
    click(t.chkGraphTrans);
    click(t.btnCalcTrans);
    FrmGraph* g = app_->graphIfLoaded();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(graphs.last, nullptr);
    // The graph sits below the menu bar, which takes the window's top.
    EXPECT_EQ(g->lgTransient()->widget()->y(), g->menuBar->height());
    EXPECT_EQ(g->lgTransient()->widget()->geometry().bottom(), g->height() - 1);

    // The log is cleared before each command, so each menu action must make exactly one method
    // call on "graph".
    std::vector<GraphCall>& log = graphs.last->log;
    const struct {
        QAction* action;
        std::int32_t dispid;
        std::vector<GraphValue> args;
    } commands[] = {
        {g->mnuFilPrint, dispid::GoPrint, {GraphValue(false)}},
        {g->mnuFilPreview, dispid::GoPreview, {}},
        {g->mnuFilSavePicture, dispid::SavePicture, {}},
    };
    for (const auto& c : commands) {
        log.clear();
        ASSERT_TRUE(c.action->isEnabled());
        c.action->trigger();
        ASSERT_EQ(log.size(), 1u) << c.dispid;
        EXPECT_EQ(log[0].object, "graph");
        EXPECT_EQ(log[0].dispid, c.dispid);
        EXPECT_EQ(log[0].kind, CallKind::Method);
        EXPECT_EQ(log[0].args, c.args);
    }
    // Ctrl+P is Print.
    log.clear();
    // The window is activated so that the Ctrl+P shortcut reaches its menu.
    activate(*g);
    QTest::keyClick(g, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].dispid, dispid::GoPrint);
}

// When the graph library is missing, the calculation still fills the table without any message.
// The graph window shows a label in place of the graph, and its Print and Save Picture items are
// disabled.
TEST_F(TransientWindowTest, WithoutTheGraphLibraryTheTableStillWorks)
{
    graphs.missing = true;
    FrmTrans& t = openFilled();
    click(t.chkGraphTrans);
    click(t.btnCalcTrans);
    EXPECT_TRUE(ui.messages.empty()) << ui.lastText();
    EXPECT_FALSE(t.txtListTrans->toPlainText().isEmpty());
    FrmGraph* g = app_->graphIfLoaded();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->lgTransient(), nullptr);
    ASSERT_NE(g->lblMissing, nullptr);
    EXPECT_TRUE(g->lblMissing->text().contains(QStringLiteral("graph library is missing")));
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(g->mnuFilPrint->isEnabled());
    EXPECT_FALSE(g->mnuFilSavePicture->isEnabled());
}

// The scaling calls for the examples of the transient graph.
TEST(TransientGraphFeedTest, ScalingCalls)
{
    struct Case {
        const char* name;
        double duration, largest;
        double xMax, incH;
        int decimalsX;
        double yMax, incV;
    };
    const Case cases[] = {
        {"24 hours", 24, 3.2, 30, 3, 0, 4, 1},
        {"half an hour", 0.5, 3.2, 0.6, 0.1, 1, 4, 1},
        {"8 hours", 8, 47, 9, 1, 0, 50, 6},
        {"largest 1", 8, 1, 9, 1, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel axis;
        RecordingGraph graph(nullptr);
        TransientGraphFeed feed(graph, axis);
        feed.scaleAndRedraw(ComputeGraphScale(c.duration, c.largest));
        const auto value = [&](std::int32_t id) { return GraphNumber(graph.get(id)); };
        EXPECT_DOUBLE_EQ(value(dispid::IncrementHorz), c.incH);
        EXPECT_DOUBLE_EQ(value(dispid::IncrementVert), c.incV);
        EXPECT_EQ(value(dispid::DecimalPlacesX), c.decimalsX);
        EXPECT_EQ(value(dispid::DecimalPlacesY), 0);
        std::vector<GraphValue> minMaxX, minMaxY;
        // When a call repeats, the last SetMinMax call of each kind is the one kept.
        for (const GraphCall& call : graph.log) {
            if (call.dispid == dispid::SetMinMaxX)
                minMaxX = call.args;
            if (call.dispid == dispid::SetMinMaxY)
                minMaxY = call.args;
        }
        ASSERT_EQ(minMaxX.size(), 2u);
        ASSERT_EQ(minMaxY.size(), 2u);
        EXPECT_DOUBLE_EQ(GraphNumber(minMaxX[1]), c.xMax);
        EXPECT_DOUBLE_EQ(GraphNumber(minMaxY[1]), c.yMax);
        // In every case the X range starts at 0.
        EXPECT_EQ(GraphNumber(minMaxX[0]), 0);
    }
}

}  // namespace
}  // namespace omvik::gui::test
