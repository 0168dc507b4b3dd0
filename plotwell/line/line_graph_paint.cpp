// LineGraph: the redraw's painting step and the layout the mouse handlers use.
#include "frame/canvas_image.h"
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
    const LineGraphScene scene{d->props, d->series.get(), d->baseLines.get(), d->definedIncs.get(),
                               localeDecimalPoint(), target == PaintTarget::Surface ? this : nullptr};
    paintLineGraph(canvas, scene);
}

LineGraphLayout LineGraph::currentLayout() const
{
    // Text is measured as the image's canvas measures it.
    QImage scratch(1, 1, QImage::Format_RGB32);
    CanvasImage canvas(scratch, palette());
    canvas.setFont(d->props.Font);
    QStringList names;
    if (d->series)
        for (const auto& s : d->series->series())
            names << s->Name();
    return computeLineGraphLayout(d->props, {size(), names, localeDecimalPoint()}, measureOn(canvas));
}

} // namespace plotwell
