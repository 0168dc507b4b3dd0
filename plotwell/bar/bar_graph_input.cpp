// BarGraph: its own click targets (the bars, as the last drawing pass stored them)
// and the value tooltips. The mouse and key protocol itself is the skeleton's.
#include "bar_graph.h"
#include "bar_graph_p.h"
#include "frame/mouse_args.h"
#include "frame/tooltip.h"

namespace plotwell {

namespace {

const QString kModule = QString::fromLatin1(kBarGraphModule);

// Series and point positions as the events' 16-bit arguments.
void raiseBarEvent(BarGraph& g, int32_t dispid, int32_t series, int32_t point)
{
    Variant index[] = {Variant(toInt16(Variant(series))), Variant(toInt16(Variant(point)))};
    g.raiseEvent(dispid, index);
}

} // namespace

const BarGraphLayout& BarGraph::lastLayout() const
{
    return d->layout;
}

QPoint BarGraph::tipBar() const
{
    return {d->tipSeries, d->tipPoint};
}

int32_t BarGraph::OverBar(int32_t x, int32_t y)
{
    return guard(kModule, QStringLiteral("OverBar"), [&]() -> int32_t {
        if (!d->series)
            return 0;
        int32_t s = 0;
        for (const auto& series : d->series->series()) {
            ++s;
            const brgrfPointCol* points = series->pointsIfAny();
            if (!points)
                continue;
            int32_t p = 0;
            for (const auto& point : points->points()) {
                ++p;
                // The bar itself, not its 3D shadow.
                if (point->Bar().contains(x, y)) {
                    d->tipSeries = s;
                    d->tipPoint = p;
                    return 65536 * s + p;
                }
            }
        }
        return 0;
    });
}

bool BarGraph::releaseOnElement(MouseArgs& args)
{
    const QPoint down = downPosition();
    const int32_t bar = OverBar(down.x(), down.y());
    if (bar == 0 || OverBar(wholePixel(args.x()), wholePixel(args.y())) != bar)
        return false;
    raiseBarEvent(*this, evBarClick, d->tipSeries, d->tipPoint);
    return true;
}

void BarGraph::doubleClicked()
{
    const QPoint down = downPosition();
    if (OverBar(down.x(), down.y()) > 0)
        raiseBarEvent(*this, evBarDblClick, d->tipSeries, d->tipPoint);
}

void BarGraph::tipTick()
{
    guard(kModule, QStringLiteral("Timer1_Timer"), [&] {
        if (!d->series)
            return;
        const QPoint hover = hoverPosition();
        auto pointAt = [&](int32_t s, int32_t p) {
            return d->series->items().at(s)->Points()->points().at(p);
        };
        if (d->tipSeries > 0) {
            const bool exists = d->tipSeries <= d->series->Count()
                && d->tipPoint <= d->series->items().at(d->tipSeries)->Points()->Count();
            if (!exists) {
                // The remembered bar was removed: forget it, so that the search below
                // finds the bar under the mouse now rather than never again.
                SetToolTip(QString(), 0, 0, 0, 0, this, true);
                d->tipShown = false;
                d->tipSeries = d->tipPoint = 0;
            } else if (d->tipShown && pointAt(d->tipSeries, d->tipPoint)->Bar().contains(hover.x(), hover.y())) {
                return; // still on the bar whose value shows: the tooltip stays as it is
            }
            // A bar found by a click has no tooltip yet: the search below gives it one.
        }
        const bool found = guard(kModule, QStringLiteral("FindPointByCor"), [&] {
            if (OverBar(hover.x(), hover.y()) == 0)
                return false;
            const auto point = pointAt(d->tipSeries, d->tipPoint);
            const DrawnRect& r = point->Bar();
            SetToolTip(toText(Variant(point->Value())), r.left, r.top, r.right - r.left, r.bottom - r.top, this,
                       true);
            // Shown at once: the mouse already rests on the bar.
            if (TipWindow* tip = currentTipWindow())
                tip->showAt(hover);
            d->tipShown = true;
            return true;
        });
        if (found)
            return;
        setToolTip(QString());
        SetToolTip(QString(), 0, 0, 0, 0, this, true);
        d->tipShown = false;
        d->tipSeries = d->tipPoint = 0;
    });
}

} // namespace plotwell
