// GanttGraph: mouse, keys and the bar tooltips. The control edits nothing itself:
// it turns what happens on its surface into events for the host (arguments by
// reference), judging presses and releases against the bars and legend names
// as they were drawn last.
#include "frame/input_codes.h"
#include "frame/scope_exit.h"
#include "frame/tooltip.h"
#include "frame/variant_convert.h"
#include "gantt_graph.h"
#include "gantt_graph_p.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace plotwell {

namespace {

const QString kModule = QStringLiteral("GanttGraph");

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

void hideTip()
{
    SetToolTip(QString(), 0, 0, 0, 0, nullptr, true);
}

} // namespace

QPoint GanttGraph::tipBar() const
{
    return {d->tipResource, d->tipTask};
}

bool GanttGraph::FindPointByCor(int32_t x, int32_t y, int32_t& resourceIndex, int32_t& taskIndex)
{
    return guard(kModule, QStringLiteral("FindPointByCor"), [&] {
        if (!d->resources)
            return false;
        int32_t r = 1;
        for (const auto& resource : d->resources->items()) {
            if (const gntgrfTaskCol* tasks = resource->tasks()) {
                int32_t t = 1;
                for (const auto& task : tasks->items()) {
                    if (task->Bar().contains(x, y)) {
                        resourceIndex = r;
                        taskIndex = t;
                        return true;
                    }
                    ++t;
                }
            }
            ++r;
        }
        return false;
    });
}

int32_t GanttGraph::OverLegend(int32_t x, int32_t y)
{
    return guard(kModule, QStringLiteral("OverLegend"), [&]() -> int32_t {
        const GanttLayout l = currentLayout();
        // The names' column, whether the legend shows or not.
        if (x < 2 || x > 2 + l.legendWidth || !d->resources)
            return 0;
        for (int32_t i = 1; i <= d->resources->Count(); ++i) {
            const int top = l.legendTop(i);
            if (top <= y && y <= top + l.TH)
                return i;
        }
        return 0;
    });
}

void GanttGraph::mousePressEvent(QMouseEvent* event)
{
    guard(kModule, QStringLiteral("picScreen_MouseDown"), [&] {
        MouseArgs args(mouseButtonCode(event->button()), event);
        d->downX = wholePixel(args.x());
        d->downY = wholePixel(args.y());
        flags().InMouseDown = true;
        ScopeExit done([&] { flags().InMouseDown = false; });
        raiseEvent(evMouseDown, args.values);
    });
}

void GanttGraph::mouseMoveEvent(QMouseEvent* event)
{
    guard(kModule, QStringLiteral("picScreen_MouseMove"), [&] {
        MouseArgs args(mouseButtonCode(event->buttons()), event);
        d->hoverX = wholePixel(args.x());
        d->hoverY = wholePixel(args.y());
        raiseEvent(evMouseMove, args.values);
    });
}

void GanttGraph::mouseReleaseEvent(QMouseEvent* event)
{
    guard(kModule, QStringLiteral("picScreen_MouseUp"), [&] {
        MouseArgs args(mouseButtonCode(event->button()), event);
        // A release while the host still handles the press raises only MouseUp.
        if (!flags().InMouseDown) {
            const int32_t upX = wholePixel(args.x());
            const int32_t upY = wholePixel(args.y());
            if (const int32_t legend = OverLegend(d->downX, d->downY); legend > 0) {
                if (OverLegend(upX, upY) == legend) {
                    Variant index[] = {Variant(int16_t(legend))};
                    raiseEvent(evLegendClick, index);
                }
            } else if (FindPointByCor(d->downX, d->downY, d->tipResource, d->tipTask)) {
                // BarClick names the bar under the release, which need not be the one pressed.
                if (FindPointByCor(upX, upY, d->tipResource, d->tipTask)) {
                    Variant bar[] = {Variant(int16_t(d->tipResource)), Variant(int16_t(d->tipTask))};
                    raiseEvent(evBarClick, bar);
                }
            } else {
                const GanttLayout l = currentLayout();
                const bool upInside = l.insidePlot(args.x(), args.y());
                const bool downInside = l.insidePlot(d->downX, d->downY);
                if (upInside && downInside)
                    raiseEvent(evClick, args.values);
                else if (!upInside && !downInside)
                    raiseEvent(evMarginClick, args.values);
            }
        }
        raiseEvent(evMouseUp, args.values);
    });
}

void GanttGraph::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press of a double click is no press of its own: only the bar
    // under the first press answers.
    guard(kModule, QStringLiteral("picScreen_DblClickY"), [&] {
        if (FindPointByCor(d->downX, d->downY, d->tipResource, d->tipTask)) {
            Variant bar[] = {Variant(int16_t(d->tipResource)), Variant(int16_t(d->tipTask))};
            raiseEvent(evBarDblClick, bar);
        }
    });
}

void GanttGraph::keyPressEvent(QKeyEvent* event)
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

void GanttGraph::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its press, not its release.
    if (event->isAutoRepeat())
        return;
    guard(kModule, QStringLiteral("UserControl_KeyUp"), [&] {
        Variant args[] = {Variant(virtualKeyCode(event->key())), Variant(shiftStateCode(event->modifiers()))};
        raiseEvent(evKeyUp, args);
    });
}

// Timer1: the tooltip of the bar under the resting mouse.
void GanttGraph::tipTick()
{
    if (d->inTipTick)
        return;
    d->inTipTick = true;
    ScopeExit release([&] { d->inTipTick = false; });
    try {
        if (!d->resources)
            return;
        const gntgrfRsrcCol& resources = *d->resources;
        // A bar that is gone hides its tooltip; the bar found last is forgotten, so
        // that the next tick looks for the bar under the mouse again.
        auto forget = [&] {
            hideTip();
            d->tipResource = 0;
            d->tipTask = 0;
        };
        if (d->tipResource > 0) {
            if (d->tipResource > resources.Count()) {
                forget();
                return;
            }
            const gntgrfTaskCol* tasks = resources.items().at(d->tipResource)->tasks();
            if (!tasks || d->tipTask > tasks->Count()) {
                forget();
                return;
            }
            if (d->tipTask > 0 && tasks->items().at(d->tipTask)->Bar().contains(d->hoverX, d->hoverY))
                return; // the tooltip stays as it is
        }
        if (!FindPointByCor(d->hoverX, d->hoverY, d->tipResource, d->tipTask)) {
            forget();
            return;
        }
        const auto& resource = resources.items().at(d->tipResource);
        const auto& task = resource->tasks()->items().at(d->tipTask);
        const QString text = task->Description().isEmpty() ? resource->Name() : task->Description();
        const BarRect& r = task->Bar();
        SetToolTip(text, r.left, r.top, r.right - r.left, r.bottom - r.top, this, false);
    } catch (...) {
        reportCurrentException(kModule, QStringLiteral("Timer1_Timer"));
        hideTip();
    }
}

} // namespace plotwell
