// GanttGraph: its own click targets (the bars, as last drawn) and the bar tooltips.
// The mouse and key protocol itself is the skeleton's.
#include "frame/mouse_args.h"
#include "frame/scope_exit.h"
#include "frame/tooltip.h"
#include "gantt_graph.h"
#include "gantt_graph_p.h"

namespace plotwell {

namespace {

const QString kModule = QString::fromLatin1(kGanttGraphModule);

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

bool GanttGraph::releaseOnElement(MouseArgs& args)
{
    const QPoint down = downPosition();
    if (!FindPointByCor(down.x(), down.y(), d->tipResource, d->tipTask))
        return false;
    // BarClick names the bar under the release, which need not be the one pressed;
    // a release off the bars raises nothing of its own.
    if (FindPointByCor(wholePixel(args.x()), wholePixel(args.y()), d->tipResource, d->tipTask)) {
        Variant bar[] = {Variant(int16_t(d->tipResource)), Variant(int16_t(d->tipTask))};
        raiseEvent(evBarClick, bar);
    }
    return true;
}

void GanttGraph::doubleClicked()
{
    const QPoint down = downPosition();
    if (FindPointByCor(down.x(), down.y(), d->tipResource, d->tipTask)) {
        Variant bar[] = {Variant(int16_t(d->tipResource)), Variant(int16_t(d->tipTask))};
        raiseEvent(evBarDblClick, bar);
    }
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
        const QPoint hover = hoverPosition();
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
            if (d->tipTask > 0 && tasks->items().at(d->tipTask)->Bar().contains(hover.x(), hover.y()))
                return; // the tooltip stays as it is
        }
        if (!FindPointByCor(hover.x(), hover.y(), d->tipResource, d->tipTask)) {
            forget();
            return;
        }
        const auto& resource = resources.items().at(d->tipResource);
        const auto& task = resource->tasks()->items().at(d->tipTask);
        const QString text = task->Description().isEmpty() ? resource->Name() : task->Description();
        const DrawnRect& r = task->Bar();
        SetToolTip(text, r.left, r.top, r.right - r.left, r.bottom - r.top, this, false);
    } catch (...) {
        reportCurrentException(kModule, QStringLiteral("Timer1_Timer"));
        hideTip();
    }
}

} // namespace plotwell
