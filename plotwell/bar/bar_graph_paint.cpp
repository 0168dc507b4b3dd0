// BarGraph: the redraw's painting step. The layout it drew with is kept for the
// mouse handlers, beside the bar rectangles stored in the points.
#include "bar_graph.h"
#include "bar_graph_p.h"
#include "bar_graph_renderer.h"
#include "frame/canvas_image.h"

#include <QLocale>

namespace plotwell {

void BarGraph::paintGraph(QImage& image)
{
    CanvasImage canvas(image, palette(), &textCache());
    const QString point = QLocale().decimalPoint();
    const BarGraphScene scene{props_, d->series.get(), point.isEmpty() ? QLatin1Char('.') : point.front(),
                              &drawnAreas()};
    d->layout = paintBarGraph(canvas, scene);
}

} // namespace plotwell
