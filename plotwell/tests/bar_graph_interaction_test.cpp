// Mouse, keys and value tooltips on the real widget, headless: the events the host
// receives (by DISPID) judged against the bars and legend squares of the last pass.
#include "bar_graph_fixture.h"
#include "frame/tooltip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace plotwell::test {
namespace {

// Series "first" with three points and "second" with one, drawn in a single pass; the events are
// then cleared so each test sees only its own.
class BarInteraction : public BarGraphTest {
protected:
    void SetUp() override
    {
        BarGraphTest::SetUp();
        graph->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        graph->setDoUpdate(false);
        addSeries(QStringLiteral("first"), {12.5, 60, 30}, Colour{0x0000FF});
        addSeries(QStringLiteral("second"), {80}, Colour{0x00FF00});
        graph->setDoUpdate(true);
        events.clear();
    }

    // Builds left-button events as a real mouse reports them: a press or double click names the
    // button and holds it, a release names it but holds none, a move names and holds none.
    void mouse(QEvent::Type type, QPoint at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), graph->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseMove ? Qt::NoButton : held, Qt::NoModifier);
        QApplication::sendEvent(graph.get(), &event);
    }
    void click(QPoint down, QPoint up)
    {
        mouse(QEvent::MouseButtonPress, down);
        mouse(QEvent::MouseButtonRelease, up);
    }
    // Firing the hand timer after the move is what lets the tooltip code look at the new position;
    // without it no tip changes.
    void hover(QPoint at)
    {
        mouse(QEvent::MouseMove, at);
        tip->fire();
    }

    // The middle of a bar as the last pass stored it.
    QPoint onBar(int s, int p) const
    {
        // Reads the rectangle the last paint pass recorded, so the point follows the layout only
        // after the graph has redrawn.
        const DrawnRect r = graph->Series()->Item(Variant(int32_t(s)))->Points()->Item(Variant(int32_t(p)))->Bar();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // A point of the k-th legend square's hit zone, `dx` right of its left edge.
    QPoint onLegendSquare(int k, int dx = 1) const
    {
        const BarGraphLayout& l = graph->lastLayout();
        // Squares stand 7 right of the plot and one text height (TH) apart from GT + 4 downward;
        // the extra 2 keeps the point inside the square's top edge.
        return {l.GL + l.GW + 7 + dx, l.GT + 4 + (k - 1) * l.TH + 2};
    }

    QString shownTip() const
    {
        const TipWindow* w = currentTipWindow();
        // Empty when there is no tip window or it is hidden, so "no tooltip" compares equal to
        // QString().
        return w && w->isShowing() ? w->label()->text() : QString();
    }
};

TEST_F(BarInteraction, ReleasesAreClassified)
{
    const BarGraphLayout& l = graph->lastLayout();
    // Three points that are on no bar: the plot's top right corner, the left margin and the band
    // below the plot.
    const QPoint inPlotAwayFromBars(l.GL + l.GW - 3, l.GT + 3);
    const QPoint leftMargin(3, l.GT + l.GH / 2);
    const QPoint belowPlot(l.GL + 10, l.Yb() + 12);
    struct Case {
        const char* what;
        QPoint down, up;
        QStringList expected;
    };
    // Press and release on one bar, even a few pixels apart, or on one legend square give that
    // item's click; two different bars give Click; two margin points give MarginClick; crossing
    // between plot and margin gives only MouseUp, which ends every case.
    const std::vector<Case> cases = {
        {"same bar", onBar(1, 2), onBar(1, 2) + QPoint(1, 3), {"BarClick(1,2)", "MouseUp"}},
        {"bar of the second series", onBar(2, 1), onBar(2, 1), {"BarClick(2,1)", "MouseUp"}},
        {"one bar to another", onBar(1, 1), onBar(1, 3), {"Click", "MouseUp"}},
        {"plot to margin", inPlotAwayFromBars, leftMargin, {"MouseUp"}},
        {"margin to plot", belowPlot, inPlotAwayFromBars, {"MouseUp"}},
        {"margin to margin", leftMargin, belowPlot, {"MarginClick", "MouseUp"}},
        {"legend square", onLegendSquare(2), onLegendSquare(2, 3), {"LegendClick(2)", "MouseUp"}},
        {"square to its name", onLegendSquare(1), onLegendSquare(1, l.legendBoxSize + 10), {"MarginClick", "MouseUp"}},
    };
    for (const Case& c : cases) {
        events.clear();
        click(c.down, c.up);
        EXPECT_EQ(trace(), c.expected) << c.what;
    }
    // None of these clicks may raise an error box.
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(BarInteraction, HiddenLegendKeepsItsSquaresAsHitZones)
{
    // Hiding the legend narrows the right margin to 13 pixels, yet a click where a square would be
    // still reports LegendClick.
    graph->setShowLegend(false);
    const BarGraphLayout& l = graph->lastLayout();
    EXPECT_EQ(l.W - (l.GL + l.GW), 13);
    events.clear();
    click(onLegendSquare(2), onLegendSquare(2));
    EXPECT_EQ(trace(), (QStringList{"LegendClick(2)", "MouseUp"}));
}

TEST_F(BarInteraction, DoubleClickOnABar)
{
    const QPoint at = onBar(1, 3);
    mouse(QEvent::MouseButtonPress, at);
    mouse(QEvent::MouseButtonRelease, at);
    // Qt delivers a double click as press, release, double click, release; the second pair reports
    // BarDblClick and then BarClick with its MouseUp.
    mouse(QEvent::MouseButtonDblClick, at);
    mouse(QEvent::MouseButtonRelease, at);
    EXPECT_EQ(trace(), (QStringList{"BarClick(1,3)", "MouseUp", "BarDblClick(1,3)", "BarClick(1,3)", "MouseUp"}));
}

TEST_F(BarInteraction, BarsHiddenByTheNoticeKeepTheirLastRectangles)
{
    const QPoint at = onBar(2, 1);
    const Ref<brgrfPointCol> crowd = graph->Series()->Item(Variant(int32_t{1}))->Points();
    graph->setDoUpdate(false);
    // Two hundred more points in the first series leave too little room, so the pass shows the
    // notice instead of bars, while series 2's old rectangle still answers clicks and hovering.
    for (int i = 0; i < 200; ++i)
        crowd->Add(1);
    graph->setDoUpdate(true);
    ASSERT_TRUE(graph->lastLayout().tooSmall());
    events.clear();
    click(at, at);
    EXPECT_EQ(trace(), (QStringList{"BarClick(2,1)", "MouseUp"}));
    hover(at);
    EXPECT_EQ(shownTip(), QStringLiteral("80"));
}

TEST_F(BarInteraction, TooltipShowsTheValueAndFollowsTheMouse)
{
    EXPECT_EQ(graph->tipTimer().isActive(), false); // not loaded in run mode
    hover(onBar(1, 1));
    EXPECT_EQ(shownTip(), QStringLiteral("12.5"));
    EXPECT_EQ(graph->tipBar(), QPoint(1, 1));
    const TipWindow* first = currentTipWindow();

    hover(onBar(1, 1) + QPoint(1, 2)); // the same bar: left as it is
    EXPECT_EQ(currentTipWindow(), first);
    EXPECT_EQ(shownTip(), QStringLiteral("12.5"));

    // Moving onto another bar replaces the text with that bar's value.
    hover(onBar(1, 2));
    EXPECT_EQ(shownTip(), QStringLiteral("60"));

    const BarGraphLayout& l = graph->lastLayout();
    hover({l.GL + l.GW - 2, l.GT + 2}); // off every bar
    EXPECT_EQ(shownTip(), QString());
    // A tipBar of (0, 0) means no bar is remembered.
    EXPECT_EQ(graph->tipBar(), QPoint(0, 0));
}

// A removed bar is forgotten by the next tick, so the bar under the mouse gets its
// tooltip without waiting for a click.
TEST_F(BarInteraction, TooltipAfterTheRememberedBarWasRemoved)
{
    const QPoint onSecond = onBar(2, 1);
    hover(onSecond);
    EXPECT_EQ(shownTip(), QStringLiteral("80"));
    graph->Series()->Remove(Variant(int32_t{2}));
    const QPoint onFirst = onBar(1, 3);
    // Point 3 of series 1 holds 30, the value expected in the tip.
    hover(onFirst);
    EXPECT_EQ(shownTip(), QStringLiteral("30"));
    EXPECT_EQ(graph->tipBar(), QPoint(1, 3));
}

TEST_F(BarInteraction, KeysAreForwarded)
{
    // Shift+A pressed then released: the press yields KeyDown and KeyPress, the release KeyUp.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QApplication::sendEvent(graph.get(), &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QApplication::sendEvent(graph.get(), &up);
    std::vector<std::pair<int32_t, std::vector<Variant>>> keys;
    for (const auto& e : events)
        if (e.dispid == BarGraph::evKeyDown || e.dispid == BarGraph::evKeyPress || e.dispid == BarGraph::evKeyUp)
            keys.push_back({e.dispid, e.args});
    ASSERT_EQ(keys.size(), 3u);
    // KeyDown carries key code 65 with shift state 1; KeyPress only the character code 65.
    EXPECT_EQ(keys[0].second, (std::vector<Variant>{int16_t{65}, int16_t{1}}));
    EXPECT_EQ(keys[1].second, (std::vector<Variant>{int16_t{65}}));
    EXPECT_EQ(keys[2].first, BarGraph::evKeyUp);
}

} // namespace
} // namespace plotwell::test
