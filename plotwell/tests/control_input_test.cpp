// The skeleton's mouse protocol with the two ways the controls differ in it: what a
// legend press released elsewhere does, and the control's own click targets. A small
// control with fixed hit areas stands in for the bar and Gantt graphs.
#include "frame/control_base.h"
#include "frame/dispatchable.h"
#include "frame/mouse_args.h"
#include "message_capture_fixture.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

// Ids run consecutively from 1, and eventName indexes its table by them. Only the first nine go to
// ControlBase; evTarget and evTargetDbl are raised by ProbeControl alone.
enum : int32_t { evDown = 1, evMove, evUp, evClick, evMargin, evLegend, evKeyDown, evKeyPress, evKeyUp, evTarget, evTargetDbl };

// Whether a press on a target released off every target ends the release (as over a
// task) or goes on to Click and MarginClick (as over a bar); None: no targets at all.
enum class TargetPressMiss { None, EndsRelease, GoesOn };

// Hit areas: a plot area from 10 to 90, two legend boxes at x 100 to 104, and one target square
// from 20 to 30 inside the plot area. legendMiss goes to the base; targetMiss steers the two
// overridden hooks.
class ProbeControl final : public ControlBase {
public:
    ProbeControl(LegendPressMiss legendMiss, TargetPressMiss targetMiss)
        : ControlBase({QStringLiteral("Probe"), 50, QStringLiteral("Timer1_Timer"), 100, 101, 102,
                       {evDown, evMove, evUp, evClick, evMargin, evLegend, evKeyDown, evKeyPress, evKeyUp},
                       legendMiss},
                      nullptr),
          targetMiss_(targetMiss)
    {
        // The drawn areas are set directly, so hit tests work without a paint pass.
        drawnAreas().plotArea = {10, 10, 90, 90};
        drawnAreas().legendBoxes = {{100, 10, 104, 14}, {100, 20, 104, 24}};
    }

    void InitProperties() override {}
    int32_t ReadProperties(const PropertyBag&) override { return 0; }
    int32_t WriteProperties(PropertyBag&) override { return 0; }
    const DispatchTable& dispatchTable() const override
    {
        static const DispatchTable table{QStringLiteral("Probe"), {}};
        return table;
    }

protected:
    CommonProperties& common() override { return props_; }
    const CommonProperties& common() const override { return props_; }

    // Returning false lets the base go on classifying the release. A press off the target, or no
    // targets at all, always goes on. A release back on the target raises TargetClick and ends the
    // release. Example: a press at (25,25) released at (50,50) returns false under GoesOn, giving
    // Click, and true under EndsRelease, giving only MouseDown and MouseUp.
    bool releaseOnElement(MouseArgs& args) override
    {
        if (targetMiss_ == TargetPressMiss::None || !target_.contains(downPosition().x(), downPosition().y()))
            return false;
        // The release point is rounded to whole pixels before the test; the press uses
        // downPosition as stored.
        if (target_.contains(wholePixel(args.x()), wholePixel(args.y()))) {
            raiseEvent(evTarget);
            return true;
        }
        return targetMiss_ == TargetPressMiss::EndsRelease;
    }
    // A double click raises TargetDblClick only when the press that began it lay on the target.
    void doubleClicked() override
    {
        if (targetMiss_ != TargetPressMiss::None && target_.contains(downPosition().x(), downPosition().y()))
            raiseEvent(evTargetDbl);
    }

private:
    CommonProperties props_;
    DrawnRect target_{20, 20, 30, 30};
    TargetPressMiss targetMiss_;
};

// Entry 0 is empty because ids start at 1; any id outside 1 to evTargetDbl is printed as its
// number.
QString eventName(int32_t id)
{
    static const char* names[] = {"", "MouseDown", "MouseMove", "MouseUp", "Click", "MarginClick", "LegendClick",
                                  "KeyDown", "KeyPress", "KeyUp", "TargetClick", "TargetDblClick"};
    return id >= 1 && id <= evTargetDbl ? QString::fromLatin1(names[id]) : QString::number(id);
}

// Wraps a control whose event sink appends the name of each raised event to events. The box
// capture is declared before the control.
struct Probe {
    Probe(LegendPressMiss legendMiss, TargetPressMiss targetMiss) : control(legendMiss, targetMiss)
    {
        control.resize(120, 100);
        // The sink gets the Probe back as void* and uses only the event id.
        control.setEventSink(
            [](void* self, int32_t id, Variant*, int32_t) { static_cast<Probe*>(self)->events << eventName(id); }, this);
    }
    void send(QEvent::Type type, QPointF at)
    {
        // Press and double-click events report the left button held; a release reports no button
        // held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, control.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&control, &event);
    }
    // Clears the event list first, so the returned list holds only this press and release.
    QStringList click(QPointF down, QPointF up)
    {
        events.clear();
        send(QEvent::MouseButtonPress, down);
        send(QEvent::MouseButtonRelease, up);
        return events;
    }

    MessageCapture boxes;
    ProbeControl control;
    QStringList events;
};

TEST(ControlInput, ReleaseClassificationOfEachKindOfControl)
{
    // legend1 and legend2 lie inside the first and second legend boxes, target inside the target
    // square, plot in the plot area but off the target, and margin left of the plot area (x below
    // 10).
    const QPointF legend1(102, 12), legend2(102, 22), target(25, 25), plot(50, 50), margin(5, 50);
    const QStringList legendClick{"MouseDown", "LegendClick", "MouseUp"}, onlyUp{"MouseDown", "MouseUp"},
        targetClick{"MouseDown", "TargetClick", "MouseUp"}, click{"MouseDown", "Click", "MouseUp"},
        marginClick{"MouseDown", "MarginClick", "MouseUp"};
    struct Case {
        const char* name;
        QPointF down, up;
        // Expected events for each kind: lineLike has no targets and a legend miss ends the
        // release; barLike goes on in both cases; ganttLike ends in both.
        QStringList lineLike, barLike, ganttLike;
    };
    const Case cases[] = {
        {"legend entry to the same entry", legend1, legend1, legendClick, legendClick, legendClick},
        {"legend entry to the next entry", legend1, legend2, onlyUp, marginClick, onlyUp},
        {"target to target", target, target, click, targetClick, targetClick},
        {"target to empty plot area", target, plot, click, click, onlyUp},
        {"plot area to target", plot, target, click, click, click},
        {"margin to margin", margin, margin, marginClick, marginClick, marginClick},
        {"plot area to margin", plot, margin, onlyUp, onlyUp, onlyUp},
    };
    Probe lineLike(LegendPressMiss::EndsRelease, TargetPressMiss::None);
    Probe barLike(LegendPressMiss::GoesOn, TargetPressMiss::GoesOn);
    Probe ganttLike(LegendPressMiss::EndsRelease, TargetPressMiss::EndsRelease);
    for (const Case& c : cases) {
        EXPECT_EQ(lineLike.click(c.down, c.up), c.lineLike) << c.name;
        EXPECT_EQ(barLike.click(c.down, c.up), c.barLike) << c.name;
        EXPECT_EQ(ganttLike.click(c.down, c.up), c.ganttLike) << c.name;
    }
    // Only barLike's box capture is checked; it stays empty.
    EXPECT_TRUE(barLike.boxes.boxes.empty());
}

// A full click comes first, so the double click follows a press at the same point. Over the
// target, the double click raises TargetDblClick and the release then gives TargetClick and
// MouseUp. In the plot area it gives Click and MouseUp. No MouseDown follows the double click.
TEST(ControlInput, DoubleClickAsksTheControlAboutThePress)
{
    Probe probe(LegendPressMiss::GoesOn, TargetPressMiss::GoesOn);
    for (const QPointF at : {QPointF(25, 25), QPointF(50, 50)}) {
        probe.click(at, at);
        probe.events.clear();
        probe.send(QEvent::MouseButtonDblClick, at);
        probe.send(QEvent::MouseButtonRelease, at);
        const QStringList expected = at.x() == 25 ? QStringList{"TargetDblClick", "TargetClick", "MouseUp"}
                                                  : QStringList{"Click", "MouseUp"};
        EXPECT_EQ(probe.events, expected) << at.x();
    }
    // Legend entries are numbered from 1, and a box's right and bottom edge (104, 24) still count
    // as inside; x 105 misses every box and gives 0.
    EXPECT_EQ(probe.control.OverLegend(104, 24), 2);
    EXPECT_EQ(probe.control.OverLegend(105, 24), 0);
}

} // namespace
} // namespace plotwell::test
