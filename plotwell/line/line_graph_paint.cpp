// LineGraph: the redraw's painting step and the base lines' tooltips.
#include "frame/canvas_image.h"
#include "frame/mouse_args.h"
#include "frame/tooltip.h"
#include "line_graph.h"
#include "line_graph_p.h"
#include "line_graph_renderer.h"

#include <QLocale>

namespace plotwell {

namespace {

QChar localeDecimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

} // namespace

void LineGraph::paintGraph(Canvas& canvas, PaintTarget target)
{
    // A picture file leaves the screen's hit areas and tooltips alone.
    LineGraphScene s = scene(target == PaintTarget::Surface ? &drawnAreas() : nullptr);
    if (target == PaintTarget::File)
        s.tipOwner = nullptr;
    paintLineGraph(canvas, s);
}

LineGraphScene LineGraph::scene(DrawnAreas* drawn) const
{
    return {props_, d->series.get(), d->baseLines.get(), d->definedIncs.get(), localeDecimalPoint(),
            const_cast<LineGraph*>(this), drawn};
}

LineGraphLayout LineGraph::currentLayout() const
{
    // The renderer's own entry point, on an image of the control's size: text is
    // measured as the drawing pass measures it.
    QImage surface(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    CanvasImage canvas(surface, palette());
    return lineGraphLayout(canvas, scene(nullptr));
}

void LineGraph::mouseMoved(const MouseArgs& args)
{
    if (!d->baseLines)
        return;
    for (const auto& b : d->baseLines->lines()) {
        const DrawnRect r = b->Drawn();
        if (r.contains(args.x(), args.y()))
            SetToolTip(b->ToolTipText(), r.left, r.top, r.right - r.left, r.bottom - r.top, this, false);
    }
}

} // namespace plotwell
