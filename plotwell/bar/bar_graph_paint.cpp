// BarGraph: the redraw's painting step. The layout it drew with is kept for the
// mouse handlers, beside the bar rectangles stored in the points.
#include "bar_graph.h"
#include "bar_graph_p.h"
#include "bar_graph_renderer.h"
#include "frame/canvas_image.h"

#include <QLocale>

namespace plotwell {

void BarGraph::paintGraph(Canvas& canvas, PaintTarget target)
{
    // A page-size or picture-file pass leaves the screen's hit areas and layout alone.
    const bool surface = target == PaintTarget::Surface;
    const QString point = QLocale().decimalPoint();
    const BarGraphScene scene{props_, d->series.get(), point.isEmpty() ? QLatin1Char('.') : point.front(),
                              surface ? &drawnAreas() : nullptr};
    const BarGraphLayout layout = paintBarGraph(canvas, scene);
    if (surface)
        d->layout = layout;
}

} // namespace plotwell
