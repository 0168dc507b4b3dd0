// LineGraph: mouse and keys. The control edits nothing itself: it turns what
// happens on its surface into events for the host, with the arguments by
// reference, and registers the base lines' tooltips.
#include "frame/input_codes.h"
#include "frame/tooltip.h"
#include "line_graph.h"
#include "line_graph_p.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace plotwell {

namespace {

const QString kModule = QStringLiteral("LineGraph");

// Button, Shift, X, Y: raised one after another to the host by reference, so a
// change the host makes in one event reaches the next.
struct MouseArgs {
    Variant values[4];
    MouseArgs(int16_t button, QMouseEvent* event)
        : values{Variant(button), Variant(shiftStateCode(event->modifiers())),
                 Variant(double(float(event->position().x()))), Variant(double(float(event->position().y())))}
    {
    }
    double x() const { return toDouble(values[2]); }
    double y() const { return toDouble(values[3]); }
};

int32_t wholePixel(double v)
{
    return toInt32(Variant(v));
}

} // namespace

QPoint LineGraph::downPosition() const
{
    return {d->downX, d->downY};
}

int32_t LineGraph::OverLegend(int32_t x, int32_t y)
{
    return guard(kModule, QStringLiteral("OverLegend"), [&]() -> int32_t {
        const LineGraphLayout l = currentLayout();
        const int a = l.GL + l.GW;
        const int b = l.legendBoxSize;
        // The colour boxes only (not the names), whether the legend shows or not.
        if (x < a + 7 || x >= a + 7 + b || !d->series)
            return 0;
        int top = l.GT + 4;
        int32_t position = 1;
        for (auto it = d->series->series().begin(); it != d->series->series().end(); ++it, ++position) {
            if (top <= y && y <= top + b)
                return position;
            top += b + 4;
        }
        return 0;
    });
}

void LineGraph::mousePressEvent(QMouseEvent* event)
{
    guard(kModule, QStringLiteral("picScreen_MouseDown"), [&] {
        flags().InMouseDown = true;
        MouseArgs args(mouseButtonCode(event->button()), event);
        d->downX = wholePixel(args.x());
        d->downY = wholePixel(args.y());
        raiseEvent(evMouseDown, args.values);
        flags().InMouseDown = false;
    });
}

// The second press of a double click is no mouse-down of its own: the release
// that follows is judged against the first press, as on the platform's picture
// surface.
void LineGraph::mouseDoubleClickEvent(QMouseEvent*) {}

void LineGraph::mouseMoveEvent(QMouseEvent* event)
{
    guard(kModule, QStringLiteral("picScreen_MouseMove"), [&] {
        MouseArgs args(mouseButtonCode(event->buttons()), event);
        raiseEvent(evMouseMove, args.values);
        if (!d->baseLines)
            return;
        const double x = args.x();
        const double y = args.y();
        for (const auto& b : d->baseLines->lines()) {
            const DrawnRect r = b->Drawn();
            if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom)
                SetToolTip(b->ToolTipText(), r.left, r.top, r.right - r.left, r.bottom - r.top, this, false);
        }
    });
}

void LineGraph::mouseReleaseEvent(QMouseEvent* event)
{
    guard(kModule, QStringLiteral("picScreen_MouseUp"), [&] {
        MouseArgs args(mouseButtonCode(event->button()), event);
        // A release while the host still handles the press raises only MouseUp.
        if (!flags().InMouseDown) {
            const int32_t s = OverLegend(d->downX, d->downY);
            if (s <= 0) {
                const LineGraphLayout l = currentLayout();
                const bool upInside = l.insideGraphArea(args.x(), args.y());
                const bool downInside = l.insideGraphArea(d->downX, d->downY);
                if (upInside && downInside)
                    raiseEvent(evClick, args.values);
                else if (!upInside && !downInside)
                    raiseEvent(evMarginClick, args.values);
            } else if (OverLegend(wholePixel(args.x()), wholePixel(args.y())) == s) {
                Variant index[] = {Variant(int16_t(s))};
                raiseEvent(evLegendClick, index);
            }
        }
        raiseEvent(evMouseUp, args.values);
    });
}

void LineGraph::keyPressEvent(QKeyEvent* event)
{
    guard(kModule, QStringLiteral("UserControl_KeyDown"), [&] {
        Variant args[] = {Variant(virtualKeyCode(event->key())), Variant(shiftStateCode(event->modifiers()))};
        raiseEvent(evKeyDown, args);
    });
    guard(kModule, QStringLiteral("UserControl_KeyPress"), [&] {
        const QString text = event->text();
        if (text.isEmpty())
            return;
        Variant args[] = {Variant(int16_t(text.front().unicode()))};
        raiseEvent(evKeyPress, args);
    });
}

void LineGraph::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its press, not its release.
    if (event->isAutoRepeat())
        return;
    guard(kModule, QStringLiteral("UserControl_KeyUp"), [&] {
        Variant args[] = {Variant(virtualKeyCode(event->key())), Variant(shiftStateCode(event->modifiers()))};
        raiseEvent(evKeyUp, args);
    });
}

} // namespace plotwell
