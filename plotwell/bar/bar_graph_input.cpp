// BarGraph: mouse, keys and value tooltips. The control edits nothing itself: it
// turns what happens on its surface into events for the host, with the arguments
// by reference, judged against the bar rectangles of the last drawing pass.
#include "bar_graph.h"
#include "bar_graph_p.h"
#include "frame/input_codes.h"
#include "frame/tooltip.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace plotwell {

namespace {

const QString kModule = QStringLiteral("BarGraph");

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

int32_t BarGraph::OverLegend(int32_t x, int32_t y)
{
    return guard(kModule, QStringLiteral("OverLegend"), [&]() -> int32_t {
        // The colour squares only (not the names), whether the legend shows or not.
        const BarGraphLayout& l = d->layout;
        const int e = l.GL + l.GW + 7;
        const int w = l.legendBoxSize;
        if (x < e || x >= e + w || !d->series)
            return 0;
        int top = l.GT + 4;
        for (int32_t k = 1; k <= d->series->Count(); ++k) {
            if (top <= y && y <= top + w)
                return k;
            top += w + 4;
        }
        return 0;
    });
}

void BarGraph::mousePressEvent(QMouseEvent* event)
{
    guard(kModule, QStringLiteral("picScreen_MouseDown"), [&] {
        MouseArgs args(mouseButtonCode(event->button()), event);
        d->downX = wholePixel(args.x());
        d->downY = wholePixel(args.y());
        flags().InMouseDown = true;
        raiseEvent(evMouseDown, args.values);
        flags().InMouseDown = false;
    });
}

void BarGraph::mouseMoveEvent(QMouseEvent* event)
{
    guard(kModule, QStringLiteral("picScreen_MouseMove"), [&] {
        MouseArgs args(mouseButtonCode(event->buttons()), event);
        d->hoverX = wholePixel(args.x());
        d->hoverY = wholePixel(args.y());
        raiseEvent(evMouseMove, args.values);
    });
}

void BarGraph::mouseReleaseEvent(QMouseEvent* event)
{
    guard(kModule, QStringLiteral("picScreen_MouseUp"), [&] {
        MouseArgs args(mouseButtonCode(event->button()), event);
        // A release while the host still handles the press raises only MouseUp.
        if (!flags().InMouseDown) {
            const int32_t upX = wholePixel(args.x());
            const int32_t upY = wholePixel(args.y());
            const int32_t legend = OverLegend(d->downX, d->downY);
            const bool legendClick = legend > 0 && OverLegend(upX, upY) == legend;
            const int32_t bar = legendClick ? 0 : OverBar(d->downX, d->downY);
            if (legendClick) {
                Variant index[] = {Variant(int16_t(legend))};
                raiseEvent(evLegendClick, index);
            } else if (bar > 0 && OverBar(upX, upY) == bar) {
                Variant index[] = {Variant(toInt16(Variant(d->tipSeries))), Variant(toInt16(Variant(d->tipPoint)))};
                raiseEvent(evBarClick, index);
            } else {
                const BarGraphLayout& l = d->layout;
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

// The second press of a double click is no mouse-down of its own: the bar is the
// one under the first press.
void BarGraph::mouseDoubleClickEvent(QMouseEvent*)
{
    guard(kModule, QStringLiteral("picScreen_DblClickY"), [&] {
        if (OverBar(d->downX, d->downY) > 0) {
            Variant index[] = {Variant(toInt16(Variant(d->tipSeries))), Variant(toInt16(Variant(d->tipPoint)))};
            raiseEvent(evBarDblClick, index);
        }
    });
}

void BarGraph::tipTick()
{
    guard(kModule, QStringLiteral("Timer1_Timer"), [&] {
        if (!d->series)
            return;
        if (d->tipSeries > 0) {
            const bool exists = d->tipSeries <= d->series->Count()
                && d->tipPoint <= d->series->Item(Variant(d->tipSeries))->Points()->Count();
            if (!exists) {
                // The remembered bar was removed: forget it, so that the search below
                // can find the bar under the mouse now.
                SetToolTip(QString(), 0, 0, 0, 0, this, true);
                d->tipSeries = d->tipPoint = 0;
            } else {
                const auto point = d->series->Item(Variant(d->tipSeries))->Points()->points().at(d->tipPoint);
                if (point->Bar().contains(d->hoverX, d->hoverY))
                    return;
            }
        }
        if (guard(kModule, QStringLiteral("FindPointByCor"), [&] {
                const int32_t found = OverBar(d->hoverX, d->hoverY);
                if (found == 0)
                    return false;
                const auto point = d->series->Item(Variant(d->tipSeries))->Points()->points().at(d->tipPoint);
                const BarRect& r = point->Bar();
                SetToolTip(toText(Variant(point->Value())), r.left, r.top, r.right - r.left, r.bottom - r.top,
                           this, true);
                if (TipWindow* tip = currentTipWindow())
                    tip->showAt({d->hoverX, d->hoverY});
                return true;
            }))
            return;
        setToolTip(QString());
        SetToolTip(QString(), 0, 0, 0, 0, this, true);
        d->tipSeries = d->tipPoint = 0;
    });
}

void BarGraph::keyPressEvent(QKeyEvent* event)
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

void BarGraph::keyReleaseEvent(QKeyEvent* event)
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
