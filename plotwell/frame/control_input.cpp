// ControlBase: the mouse and key protocol every control shares. The control edits
// nothing itself: it turns what happens on its surface into events for the host,
// arguments by reference, and asks the control only for its own click targets.
//
// A release is classified, unless it arrives while the host still handles the press
// (InMouseDown): a legend entry pressed and released on → LegendClick; then the
// control's own targets (releaseOnElement); then Click when press and release both
// lie in the plot area, MarginClick when neither does. MouseUp comes last in every case.
#include "control_base.h"
#include "mouse_args.h"

#include <QKeyEvent>

namespace plotwell {

int32_t ControlBase::OverLegend(int32_t x, int32_t y)
{
    return guard(moduleName(), QStringLiteral("OverLegend"), [&] { return drawn_.legendAt(x, y); });
}

bool ControlBase::releaseOnElement(MouseArgs&)
{
    return false;
}

void ControlBase::doubleClicked() {}

void ControlBase::mouseMoved(const MouseArgs&) {}

void ControlBase::mousePressEvent(QMouseEvent* event)
{
    guard(moduleName(), QStringLiteral("picScreen_MouseDown"), [&] {
        flags_.InMouseDown = true;
        MouseArgs args(mouseButtonCode(event->button()), event);
        downX_ = wholePixel(args.x());
        downY_ = wholePixel(args.y());
        raiseEvent(traits_.input.mouseDown, args.values);
        flags_.InMouseDown = false;
    });
}

// The second press of a double click is no mouse-down of its own: the release that
// follows is judged against the first press.
void ControlBase::mouseDoubleClickEvent(QMouseEvent*)
{
    guard(moduleName(), QStringLiteral("picScreen_DblClickY"), [&] { doubleClicked(); });
}

void ControlBase::mouseMoveEvent(QMouseEvent* event)
{
    guard(moduleName(), QStringLiteral("picScreen_MouseMove"), [&] {
        MouseArgs args(mouseButtonCode(event->buttons()), event);
        hoverX_ = wholePixel(args.x());
        hoverY_ = wholePixel(args.y());
        raiseEvent(traits_.input.mouseMove, args.values);
        mouseMoved(args);
    });
}

void ControlBase::mouseReleaseEvent(QMouseEvent* event)
{
    guard(moduleName(), QStringLiteral("picScreen_MouseUp"), [&] {
        MouseArgs args(mouseButtonCode(event->button()), event);
        if (!flags_.InMouseDown)
            classifyRelease(args);
        raiseEvent(traits_.input.mouseUp, args.values);
    });
}

void ControlBase::classifyRelease(MouseArgs& args)
{
    const int32_t legend = OverLegend(downX_, downY_);
    if (legend > 0) {
        if (OverLegend(wholePixel(args.x()), wholePixel(args.y())) == legend) {
            Variant index[] = {Variant(int16_t(legend))};
            raiseEvent(traits_.input.legendClick, index);
            return;
        }
        if (traits_.legendPressMiss == LegendPressMiss::EndsRelease)
            return;
    }
    if (releaseOnElement(args))
        return;
    // The release point unrounded, the press point in whole pixels.
    const bool upInside = drawn_.plotArea.contains(args.x(), args.y());
    const bool downInside = drawn_.plotArea.contains(downX_, downY_);
    if (upInside && downInside)
        raiseEvent(traits_.input.click, args.values);
    else if (!upInside && !downInside)
        raiseEvent(traits_.input.marginClick, args.values);
}

void ControlBase::keyPressEvent(QKeyEvent* event)
{
    guard(moduleName(), QStringLiteral("UserControl_KeyDown"), [&] {
        Variant args[] = {Variant(virtualKeyCode(event->key())), Variant(shiftStateCode(event->modifiers()))};
        raiseEvent(traits_.input.keyDown, args);
    });
    guard(moduleName(), QStringLiteral("UserControl_KeyPress"), [&] {
        const QString text = event->text();
        if (text.isEmpty())
            return;
        Variant args[] = {Variant(int16_t(text.front().unicode()))};
        raiseEvent(traits_.input.keyPress, args);
    });
}

void ControlBase::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its press, not its release.
    if (event->isAutoRepeat())
        return;
    guard(moduleName(), QStringLiteral("UserControl_KeyUp"), [&] {
        Variant args[] = {Variant(virtualKeyCode(event->key())), Variant(shiftStateCode(event->modifiers()))};
        raiseEvent(traits_.input.keyUp, args);
    });
}

} // namespace plotwell
