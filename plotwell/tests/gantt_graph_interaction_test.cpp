// Mouse, keys and tooltips of the Gantt graph on the real widget, headless: the
// events the host receives (by DISPID, arguments by reference) and their order.
#include "frame/tooltip.h"
#include "gantt_graph_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace plotwell::test {
namespace {

// A 420x300 graph with a fixed font, so positions stay the same from run to run. "first" has bars
// 10–30 ("alpha") and 50–70 (no description), "second" has 20–40 ("beta"), and "third" has none.
class GanttInteraction : public GanttGraphTest {
protected:
    void SetUp() override
    {
        GanttGraphTest::SetUp();
        graph->resize(420, 300);
        graph->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        auto first = graph->Resources()->Add(QStringLiteral("first"), Colour{0x00FF0000});
        first->Tasks()->Add(10, 30, QStringLiteral("alpha"));
        first->Tasks()->Add(50, 70);
        graph->Resources()->Add(QStringLiteral("second"))->Tasks()->Add(20, 40, QStringLiteral("beta"));
        graph->Resources()->Add(QStringLiteral("third"));
        // A snapshot used by legend() and emptyPlot(). It must be taken again after anything that
        // changes the layout.
        layout = graph->currentLayout();
        // Drop the model events from building the chart, so traces start with the test's own
        // input.
        events.clear();
    }

    // Press and double-click hold the button, while release and move hold none and a move reports
    // no button. sendEvent delivers at once, so the events are recorded when it returns.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                          ? Qt::NoButton
                                          : Qt::MouseButtons(button);
        QMouseEvent event(type, at, graph->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(graph.get(), &event);
    }
    void click(QPointF down, QPointF up)
    {
        mouse(QEvent::MouseButtonPress, down);
        mouse(QEvent::MouseButtonRelease, up);
    }
    void hover(QPointF at) { mouse(QEvent::MouseMove, at); }

    // Indices are 1-based, and the centre is the midpoint of the drawn bar's edges.
    QPointF barCentre(int r, int t) const
    {
        const DrawnRect b = graph->Resources()->Item(Variant(int32_t(r)))->Tasks()->Item(Variant(int32_t(t)))->Bar();
        return QPointF((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    // x 14, two pixels below the top of legend entry i.
    QPointF legend(int i) const { return QPointF(14, layout.legendTop(i) + 2); }
    // In the plot area, in the third row, which has no bars.
    QPointF emptyPlot() const { return QPointF(layout.GL + layout.GW - 5, layout.rowTop(3) + 5); }
    // Three pixels in from the widget's bottom-right corner.
    QPointF margin() const { return QPointF(graph->width() - 3, graph->height() - 3); }

    // The input events as "Name(args)"; moves, draws and model events left out.
    QStringList inputTrace() const
    {
        QStringList out;
        for (const auto& e : events) {
            QString name;
            switch (e.dispid) {
            case GanttGraph::evMouseDown: name = QStringLiteral("MouseDown"); break;
            case GanttGraph::evMouseUp: name = QStringLiteral("MouseUp"); break;
            case GanttGraph::evClick: name = QStringLiteral("Click"); break;
            case GanttGraph::evMarginClick: name = QStringLiteral("MarginClick"); break;
            case GanttGraph::evLegendClick: name = QStringLiteral("LegendClick"); break;
            case GanttGraph::evBarClick: name = QStringLiteral("BarClick"); break;
            case GanttGraph::evBarDblClick: name = QStringLiteral("BarDblClick"); break;
            case GanttGraph::evKeyDown: name = QStringLiteral("KeyDown"); break;
            case GanttGraph::evKeyPress: name = QStringLiteral("KeyPress"); break;
            case GanttGraph::evKeyUp: name = QStringLiteral("KeyUp"); break;
            default: continue;
            }
            // Positions and buttons are the frame's; the control's own arguments are shown.
            if (e.dispid == GanttGraph::evLegendClick || e.dispid == GanttGraph::evBarClick
                || e.dispid == GanttGraph::evBarDblClick || e.dispid == GanttGraph::evKeyDown
                || e.dispid == GanttGraph::evKeyPress) {
                QStringList args;
                for (const auto& a : e.args)
                    args << QString::number(toDouble(a));
                name += QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
            }
            out << name;
        }
        return out;
    }

    GanttLayout layout;
};

// The classifying event comes between MouseDown and MouseUp. A bar release names the bar under the
// release, a plain Click needs both ends in the plot off the bars, MarginClick needs both in the
// margin, and LegendClick needs both on the same name. Mixed places give nothing.
TEST_F(GanttInteraction, ReleasesAreClassifiedByWhereThePressAndReleaseFell)
{
    struct Case {
        const char* name;
        std::function<QPointF()> down, up;
        QStringList expected;
    };
    // Positions are lambdas, so they are computed when each case runs, from the current layout.
    const Case cases[] = {
        {"bar to another bar: names the second", [&] { return barCentre(1, 1); }, [&] { return barCentre(2, 1); },
         {QStringLiteral("MouseDown"), QStringLiteral("BarClick(2,1)"), QStringLiteral("MouseUp")}},
        {"bar to empty plot", [&] { return barCentre(1, 2); }, [&] { return emptyPlot(); },
         {QStringLiteral("MouseDown"), QStringLiteral("MouseUp")}},
        {"within the plot, off the bars", [&] { return emptyPlot(); }, [&] { return emptyPlot() - QPointF(3, 0); },
         {QStringLiteral("MouseDown"), QStringLiteral("Click"), QStringLiteral("MouseUp")}},
        {"plot to margin", [&] { return emptyPlot(); }, [&] { return margin(); },
         {QStringLiteral("MouseDown"), QStringLiteral("MouseUp")}},
        {"margin to margin", [&] { return margin(); }, [&] { return margin() - QPointF(1, 1); },
         {QStringLiteral("MouseDown"), QStringLiteral("MarginClick"), QStringLiteral("MouseUp")}},
        {"legend name to the same name", [&] { return legend(2); }, [&] { return legend(2) + QPointF(5, 1); },
         {QStringLiteral("MouseDown"), QStringLiteral("LegendClick(2)"), QStringLiteral("MouseUp")}},
        {"legend name to another name", [&] { return legend(1); }, [&] { return legend(3); },
         {QStringLiteral("MouseDown"), QStringLiteral("MouseUp")}},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's name.
        SCOPED_TRACE(c.name);
        events.clear();
        click(c.down(), c.up());
        EXPECT_EQ(inputTrace(), c.expected);
    }
}

// With the legend hidden, a click left of the plot (x 5, below the asserted 10) still reports
// LegendClick for the row it falls in.
TEST_F(GanttInteraction, TheHiddenLegendsColumnStillAnswers)
{
    graph->setShowLegend(false);
    layout = graph->currentLayout();
    ASSERT_EQ(layout.GL, 10);
    events.clear();
    const QPointF second(5, layout.rowTop(2) + layout.b / 2);
    click(second, second);
    EXPECT_EQ(inputTrace(), (QStringList{QStringLiteral("MouseDown"), QStringLiteral("LegendClick(2)"),
                                         QStringLiteral("MouseUp")}));
}

// Bars are hit on all four edges, and one pixel past the right edge misses. A miss leaves r and t
// unchanged. A task added while DoUpdate is false is not hit until the redraw puts its bar on
// screen, and then it is found as (3,1).
TEST_F(GanttInteraction, BarsAreHitOnTheirEdgesAndOnlyAsLastDrawn)
{
    const DrawnRect b = graph->Resources()->Item(Variant(int32_t{1}))->Tasks()->Item(Variant(int32_t{1}))->Bar();
    int32_t r = 0, t = 0;
    EXPECT_TRUE(graph->FindPointByCor(b.right, b.bottom, r, t));
    EXPECT_EQ(QPoint(r, t), QPoint(1, 1));
    EXPECT_TRUE(graph->FindPointByCor(b.left, b.top, r, t));
    // Sentinels that show a miss writes nothing.
    r = t = -1;
    EXPECT_FALSE(graph->FindPointByCor(b.right + 1, b.bottom, r, t));
    EXPECT_EQ(QPoint(r, t), QPoint(-1, -1)); // left alone when nothing is found

    graph->setDoUpdate(false);
    auto late = graph->Resources()->Item(Variant(int32_t{3}))->Tasks()->Add(80, 90);
    // A point near the right edge in the third row, where the new 80–90 bar lands once drawn.
    EXPECT_FALSE(graph->FindPointByCor(graph->width() - 30, layout.rowTop(3) + 2, r, t));
    graph->setDoUpdate(true);
    EXPECT_TRUE(graph->FindPointByCor(late->Bar().left + 1, late->Bar().top + 1, r, t));
    EXPECT_EQ(QPoint(r, t), QPoint(3, 1));
}

// On a bar, the double-click press sends BarDblClick without a MouseDown, and its release sends
// BarClick and MouseUp again. On a legend the double-click press sends nothing.
TEST_F(GanttInteraction, DoubleClickAnswersOnBarsOnly)
{
    mouse(QEvent::MouseButtonPress, barCentre(1, 2));
    mouse(QEvent::MouseButtonRelease, barCentre(1, 2));
    mouse(QEvent::MouseButtonDblClick, barCentre(1, 2));
    mouse(QEvent::MouseButtonRelease, barCentre(1, 2));
    EXPECT_EQ(inputTrace(), (QStringList{QStringLiteral("MouseDown"), QStringLiteral("BarClick(1,2)"),
                                         QStringLiteral("MouseUp"), QStringLiteral("BarDblClick(1,2)"),
                                         QStringLiteral("BarClick(1,2)"), QStringLiteral("MouseUp")}));
    events.clear();
    mouse(QEvent::MouseButtonPress, legend(1));
    mouse(QEvent::MouseButtonRelease, legend(1));
    mouse(QEvent::MouseButtonDblClick, legend(1));
    EXPECT_EQ(inputTrace(), (QStringList{QStringLiteral("MouseDown"), QStringLiteral("LegendClick(1)"),
                                         QStringLiteral("MouseUp")}));
}

// Shift+A sends KeyDown with key code 65 and shift state 1, then KeyPress with character 65, then
// a KeyUp whose arguments are left out.
TEST_F(GanttInteraction, KeysReachTheHost)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QApplication::sendEvent(graph.get(), &down);
    QApplication::sendEvent(graph.get(), &up);
    EXPECT_EQ(inputTrace(), (QStringList{QStringLiteral("KeyDown(65,1)"), QStringLiteral("KeyPress(65)"),
                                         QStringLiteral("KeyUp")}));
}

TEST_F(GanttInteraction, TheRestingMouseShowsTheBarsDescriptionOrItsResourcesName)
{
    // The text of the tip window's last tool, or empty when there is no window or it has no tools.
    auto tipText = []() -> QString {
        const TipWindow* w = currentTipWindow();
        return w && !w->tools().empty() ? w->tools().back().text : QString();
    };
    // ManualTimer::fire ticks only an active timer, so the test starts it. Each tick looks at the
    // bar under the last mouse position.
    tipTimer->start();
    hover(barCentre(1, 1));
    tipTimer->fire();
    EXPECT_EQ(tipText(), QStringLiteral("alpha"));
    // tipBar holds the shown bar as (resource, task), and (0,0) once no bar is under the mouse.
    EXPECT_EQ(graph->tipBar(), QPoint(1, 1));
    const DrawnRect b = graph->Resources()->Item(Variant(int32_t{1}))->Tasks()->Item(Variant(int32_t{1}))->Bar();
    // The tool's rect is the bar's edges turned into position and size.
    EXPECT_EQ(currentTipWindow()->tools().back().rect, QRect(b.left, b.top, b.right - b.left, b.bottom - b.top));

    hover(barCentre(1, 2)); // no description: the resource's name
    tipTimer->fire();
    EXPECT_EQ(tipText(), QStringLiteral("first"));

    hover(emptyPlot());
    tipTimer->fire();
    EXPECT_EQ(currentTipWindow(), nullptr);
    EXPECT_EQ(graph->tipBar(), QPoint(0, 0));

    // The resource of the bar under the tooltip goes: hidden at the next tick.
    hover(barCentre(2, 1));
    tipTimer->fire();
    EXPECT_EQ(tipText(), QStringLiteral("beta"));
    // Removing 3 first keeps index 2 on "second", the resource of the bar under the tooltip.
    graph->Resources()->Remove(Variant(int32_t{3}));
    graph->Resources()->Remove(Variant(int32_t{2}));
    // The tick after its resource is gone hides the tip.
    tipTimer->fire();
    EXPECT_EQ(currentTipWindow(), nullptr);
    // ... and a bar under the mouse later shows its tooltip again.
    hover(barCentre(1, 1));
    tipTimer->fire();
    EXPECT_EQ(tipText(), QStringLiteral("alpha"));
}

} // namespace
} // namespace plotwell::test
