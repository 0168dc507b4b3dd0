// Mouse and keys on the real widget, headless: the events the host receives
// (by DISPID, arguments by reference) and their order.
#include "frame/tooltip.h"
#include "line_graph_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace plotwell::test {
namespace {

// A 420x300 widget with a fixed font, so the layout measured in SetUp does not depend on the
// default font. It holds three series for the legend tests.
class Interaction : public LineGraphTest {
protected:
    void SetUp() override
    {
        LineGraphTest::SetUp();
        graph->resize(420, 300);
        graph->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        for (const char* name : {"first", "second", "third"})
            graph->Series()->Add(QString::fromLatin1(name), Colour{0x00FF0000});
        // A snapshot of the layout after the draws caused by the three Adds. Tests that change the
        // legend or DoUpdate take a new one.
        layout = graph->currentLayout();
        events.clear();
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A release reports no buttons still held; every other mouse event reports `button` as
        // held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, graph->mapToGlobal(at), button, held, modifiers);
        // sendEvent delivers the event synchronously, so its events are already recorded when
        // mouse returns.
        QApplication::sendEvent(graph.get(), &event);
    }
    void press(QPointF at, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, at, b); }
    void release(QPointF at, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, at, b); }
    void click(QPointF down, QPointF up)
    {
        press(down);
        release(up);
    }

    void key(QEvent::Type type, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false)
    {
        QKeyEvent event(type, qtKey, modifiers, text, autoRepeat);
        QApplication::sendEvent(graph.get(), &event);
    }

    // The interaction events as "Name(args)", draws and other events left out.
    QStringList inputTrace() const
    {
        QStringList out;
        auto num = [](const Variant& v) { return QString::number(toDouble(v)); };
        for (const auto& e : events) {
            QStringList args;
            for (const auto& a : e.args)
                args << num(a);
            QString name;
            switch (e.dispid) {
            case LineGraph::evMouseDown: name = QStringLiteral("MouseDown"); break;
            case LineGraph::evMouseUp: name = QStringLiteral("MouseUp"); break;
            case LineGraph::evMouseMove: name = QStringLiteral("MouseMove"); break;
            case LineGraph::evClick: name = QStringLiteral("Click"); break;
            case LineGraph::evMarginClick: name = QStringLiteral("MarginClick"); break;
            case LineGraph::evLegendClick: name = QStringLiteral("LegendClick"); break;
            case LineGraph::evKeyDown: name = QStringLiteral("KeyDown"); break;
            case LineGraph::evKeyPress: name = QStringLiteral("KeyPress"); break;
            case LineGraph::evKeyUp: name = QStringLiteral("KeyUp"); break;
            // DrawStart, series and point events are skipped.
            default: continue;
            }
            out << name + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        return out;
    }

    // Names only.
    QStringList names() const
    {
        QStringList out;
        for (const QString& s : inputTrace())
            out << s.section(QLatin1Char('('), 0, 0);
        return out;
    }

public:
    // inside is 10 pixels into the graph area from its top-left corner. margin is halfway across
    // the left margin, at the same height.
    QPointF inside() const { return {layout.GL + 10.0, layout.GT + 10.0}; }
    QPointF margin() const { return {layout.GL / 2.0, layout.GT + 10.0}; }
    // The middle of series n's legend colour box.
    QPointF legendBox(int n) const
    {
        // x is the graph area's right edge + 7 + half the box size. y is GT + 4 + (n - 1) * (box +
        // 4) + half the box; with a 10-pixel box, series 2 lies at GT + 4 + 14 + 5 = GT + 23. b /
        // 2 is integer division.
        const int a = layout.GL + layout.GW;
        const int b = layout.legendBoxSize;
        return {a + 7.0 + b / 2, layout.GT + 4.0 + (n - 1) * (b + 4) + b / 2};
    }

    LineGraphLayout layout;
};

// Click needs both the press and the release in the graph area, whose right and bottom edges count
// as inside. MarginClick needs both outside it. LegendClick needs both on the same legend box. Any
// mixed pair raises only MouseDown and MouseUp.
TEST_F(Interaction, ClickClassification)
{
    struct Case {
        const char* name;
        std::function<QPointF(const Interaction&)> down, up;
        QStringList expected;
    };
    const Case cases[] = {
        {"inside to inside", &Interaction::inside, &Interaction::inside, {"MouseDown", "Click", "MouseUp"}},
        {"inside to margin", &Interaction::inside, &Interaction::margin, {"MouseDown", "MouseUp"}},
        {"margin to inside", &Interaction::margin, &Interaction::inside, {"MouseDown", "MouseUp"}},
        {"margin to margin", &Interaction::margin, &Interaction::margin, {"MouseDown", "MarginClick", "MouseUp"}},
        {"on the right edge of the graph area",
         [](const Interaction& t) { return QPointF(t.layout.GL + t.layout.GW, t.layout.GT + t.layout.GH); },
         &Interaction::inside, {"MouseDown", "Click", "MouseUp"}},
        {"one pixel past the right edge",
         [](const Interaction& t) { return QPointF(t.layout.GL + t.layout.GW + 1, t.layout.GT + 5); },
         &Interaction::margin, {"MouseDown", "MarginClick", "MouseUp"}},
        {"title strip", [](const Interaction& t) { return QPointF(t.layout.GL + 20, 3); },
         [](const Interaction& t) { return QPointF(t.layout.GL + 40, 3); }, {"MouseDown", "MarginClick", "MouseUp"}},
        {"second legend box", [](const Interaction& t) { return t.legendBox(2); },
         [](const Interaction& t) { return t.legendBox(2); }, {"MouseDown", "LegendClick", "MouseUp"}},
        {"second box, released on the third", [](const Interaction& t) { return t.legendBox(2); },
         [](const Interaction& t) { return t.legendBox(3); }, {"MouseDown", "MouseUp"}},
        {"second box, released on its name", [](const Interaction& t) { return t.legendBox(2); },
         [](const Interaction& t) { return t.legendBox(2) + QPointF(t.layout.legendBoxSize + 10, 0); },
         {"MouseDown", "MouseUp"}},
    };
    for (const Case& c : cases) {
        // Events are cleared for each case so the names cover only that click.
        events.clear();
        click(c.down(*this), c.up(*this));
        EXPECT_EQ(names(), c.expected) << c.name;
    }
}

TEST_F(Interaction, ArgumentsAndTheLegendIndex)
{
    // In the expected trace the right button is 2, Shift+Ctrl is 3 and Alt is 4. Click and MouseUp
    // carry the release's modifiers; MouseDown carries the press's.
    mouse(QEvent::MouseButtonPress, inside(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, inside(), Qt::RightButton, Qt::AltModifier);
    const QString at = QStringLiteral("%1,%2").arg(inside().x()).arg(inside().y());
    EXPECT_EQ(inputTrace(), (QStringList{"MouseDown(2,3," + at + ")", "Click(2,4," + at + ")", "MouseUp(2,4," + at + ")"}));
    events.clear();
    click(legendBox(2), legendBox(2));
    // LegendClick's only argument is the 1-based series index, typed Int16.
    EXPECT_EQ(inputTrace().at(1), QStringLiteral("LegendClick(2)"));
    EXPECT_EQ(events.at(1).args.at(0).type(), Variant::Type::Int16);
}

TEST_F(Interaction, HiddenLegendBoxesStillAnswer)
{
    // Even with the legend hidden, its width is 8 and the box positions still answer LegendClick
    // and OverLegend.
    graph->setShowLegend(false);
    layout = graph->currentLayout();
    EXPECT_EQ(layout.legendWidth, 8);
    events.clear();
    click(legendBox(1), legendBox(1));
    EXPECT_EQ(names(), (QStringList{"MouseDown", "LegendClick", "MouseUp"}));
    EXPECT_EQ(graph->OverLegend(int(legendBox(1).x()), int(legendBox(1).y())), 1);
}

TEST_F(Interaction, HitAreasAreThoseOfTheLastDrawingPass)
{
    // A fourth series added without a redraw has no legend box yet, and the graph
    // area of the last pass still decides Click against MarginClick: the hidden
    // legend will widen the graph area over this point only when it is drawn.
    graph->setDoUpdate(false);
    // Added while DoUpdate is False, so the series is not drawn and has no box yet.
    graph->Series()->Add(QStringLiteral("fourth"), Colour{0x000000FF});
    graph->setShowLegend(false);
    events.clear();
    click(legendBox(4), legendBox(4));
    EXPECT_EQ(names(), (QStringList{"MouseDown", "MarginClick", "MouseUp"}));
    const QPointF pastTheDrawnArea(layout.GL + layout.GW + 2, layout.GT + 10);
    // The current layout would count this point inside the graph area, but the click is still
    // judged against the area of the last drawing pass.
    ASSERT_TRUE(graph->currentLayout().insideGraphArea(pastTheDrawnArea.x(), pastTheDrawnArea.y()));
    events.clear();
    click(pastTheDrawnArea, pastTheDrawnArea);
    EXPECT_EQ(names(), (QStringList{"MouseDown", "MarginClick", "MouseUp"}));
    // Setting DoUpdate True redraws. After taking the new layout, series 4's box answers.
    graph->setDoUpdate(true);
    layout = graph->currentLayout();
    events.clear();
    click(legendBox(4), legendBox(4));
    EXPECT_EQ(names(), (QStringList{"MouseDown", "LegendClick", "MouseUp"}));
    EXPECT_EQ(graph->OverLegend(int(legendBox(4).x()), int(legendBox(4).y())), 4);
}

TEST_F(Interaction, ArgumentsTravelByReferenceFromClickToMouseUp)
{
    // The host overwrites the Click's third argument, x. MouseUp receives the same array, so it
    // records -1 too.
    onEvent = [](int32_t dispid, Variant* args, int32_t) {
        if (dispid == LineGraph::evClick)
            args[2] = Variant(-1.0);
    };
    click(inside(), inside());
    ASSERT_EQ(names(), (QStringList{"MouseDown", "Click", "MouseUp"}));
    EXPECT_EQ(toDouble(events.back().args.at(2)), -1.0);
}

TEST_F(Interaction, AReleaseDuringTheHostsMouseDownRaisesOnlyMouseUp)
{
    // The fixture's record runs this handler before storing the event. The MouseUp raised inside
    // MouseDown is therefore stored first, and no Click is raised.
    onEvent = [this](int32_t dispid, Variant*, int32_t) {
        if (dispid == LineGraph::evMouseDown) {
            EXPECT_TRUE(graph->flags().InMouseDown);
            release(inside()); // as a modal window's message loop would deliver it
        }
    };
    press(inside());
    EXPECT_EQ(names(), (QStringList{"MouseUp", "MouseDown"}));
    EXPECT_FALSE(graph->flags().InMouseDown);
}

TEST_F(Interaction, DownPositionIsRoundedHalfToEven)
{
    // 10.5 and 20.5 round down to the even 10 and 20; 11.5 and 21.5 round up to the even 12 and
    // 22.
    press(QPointF(10.5, 20.5));
    EXPECT_EQ(graph->downPosition(), QPoint(10, 20));
    press(QPointF(11.5, 21.5));
    EXPECT_EQ(graph->downPosition(), QPoint(12, 22));
}

TEST_F(Interaction, TheSecondPressOfADoubleClickIsNoMouseDown)
{
    click(inside(), inside());
    // The double-click press raises no MouseDown, but its release still raises Click and MouseUp.
    mouse(QEvent::MouseButtonDblClick, inside());
    release(inside());
    EXPECT_EQ(names(), (QStringList{"MouseDown", "Click", "MouseUp", "Click", "MouseUp"}));
}

TEST_F(Interaction, BaseLineTooltipsRegisterOnMoveAndGoWithTheNextRedraw)
{
    // Two lines at the same value, 3 and 1 pixels thick, so a point on the thicker one lies under
    // both.
    graph->BaseLines()->Add(QStringLiteral("50"), bldcHorizontal, 3)->setToolTipText(QStringLiteral("limit"));
    graph->BaseLines()->Add(QStringLiteral("50"), bldcHorizontal, 1)->setToolTipText(QStringLiteral("target"));
    const DrawnRect r = graph->BaseLines()->Item(1)->Drawn();
    ASSERT_EQ(r.bottom - r.top, 3);
    events.clear();
    // A move over the lines registers one tool per line, in collection order, with the line's
    // drawn rectangle, while raising only MouseMove.
    mouse(QEvent::MouseMove, QPointF(r.left + 5, r.top + 1), Qt::NoButton);
    EXPECT_EQ(names(), QStringList{"MouseMove"});
    TipWindow* tip = currentTipWindow();
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->tools().size(), 2u); // both lines lie under the point, in collection order
    EXPECT_EQ(tip->tools()[0].text, QStringLiteral("limit"));
    EXPECT_EQ(tip->tools()[0].rect, QRect(r.left, r.top, r.right - r.left, 3));
    EXPECT_EQ(tip->tools()[1].text, QStringLiteral("target"));
    // Outside every line: nothing more.
    mouse(QEvent::MouseMove, inside(), Qt::NoButton);
    EXPECT_EQ(tip->tools().size(), 2u);
    // Refresh redraws, and the tip window goes with it.
    graph->Refresh();
    EXPECT_EQ(currentTipWindow(), nullptr);
}

TEST_F(Interaction, KeysAreForwardedWithTheirCodes)
{
    onEvent = [](int32_t dispid, Variant* args, int32_t) {
        if (dispid == LineGraph::evKeyPress)
            args[0] = Variant(int16_t(0)); // the host swallows the key: nothing else happens
    };
    // The shifted A gives KeyDown(65,1). The auto-repeated press raises KeyDown and KeyPress
    // again, the auto-repeated release raises nothing, and only the final release gives KeyUp. F5
    // has no text, so it raises KeyDown without KeyPress. A release with no matching press still
    // raises KeyUp, with Ctrl shown as 2.
    key(QEvent::KeyPress, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
    key(QEvent::KeyPress, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier, true);
    key(QEvent::KeyRelease, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier, true);
    key(QEvent::KeyRelease, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
    key(QEvent::KeyPress, Qt::Key_F5, QString());
    key(QEvent::KeyRelease, Qt::Key_Left, QString(), Qt::ControlModifier);
    EXPECT_EQ(inputTrace(), (QStringList{"KeyDown(65,1)", "KeyPress(0)", "KeyDown(65,1)", "KeyPress(0)", "KeyUp(65,1)",
                                         "KeyDown(116,0)", "KeyUp(37,2)"}));
}

} // namespace
} // namespace plotwell::test
