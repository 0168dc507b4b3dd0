// GanttGraph: the redraw's painting step and the layout the mouse handlers use.
#include "frame/canvas_image.h"
#include "gantt_graph.h"
#include "gantt_graph_p.h"
#include "gantt_graph_renderer.h"

#include <QLocale>

namespace plotwell {

namespace {

QChar localeDecimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

} // namespace

void GanttGraph::paintGraph(Canvas& canvas, PaintTarget target)
{
    // A page-size or picture-file pass leaves the screen's hit areas and tooltips alone.
    const bool surface = target == PaintTarget::Surface;
    const GanttGraphScene scene{props_,
                                d->resources.get(),
                                d->categories.get(),
                                d->axisLabels.get(),
                                localeDecimalPoint(),
                                surface ? this : nullptr,
                                surface ? &drawnAreas() : nullptr};
    paintGanttGraph(canvas, scene);
}

GanttLayout GanttGraph::currentLayout() const
{
    // Text is measured as the image's canvas measures it.
    QImage scratch(1, 1, QImage::Format_RGB32);
    CanvasImage canvas(scratch, palette());
    QStringList names;
    if (d->resources)
        for (const auto& r : d->resources->items())
            names << r->Name();
    canvas.setFont(props_.Font);
    return computeGanttLayout(props_, {size(), names}, [&canvas](const QString& t) { return canvas.textSize(t); });
}

} // namespace plotwell
