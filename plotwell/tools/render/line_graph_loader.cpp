/*
 * Fills a LineGraph from a parsed RenderDocument: stored properties, then each series with its
 * draw style and points, then base lines, then defined captions, and last the update switch so the
 * graph draws once everything is in. A refused series or base line throws DocumentError.
 */
#include "line_graph_loader.h"

#include "line/line_graph.h"
#include "stored_properties.h"

#include <vector>

namespace plotwell::render {

void loadLineGraph(LineGraph& graph, const RenderDocument& doc, const QDir& fileDir)
{
    loadStoredProperties(graph, lineGraphPersistedProperties(), doc, fileDir);
    for (const SeriesEntry& s : doc.series) {
        const Ref<lngrfSeriesEl> series = graph.Series()->Add(s.name, s.color);
        if (!series)
            throw DocumentError(QStringLiteral("series \"%1\": two series cannot have the same name").arg(s.name));
        // Draw style is set before the points are added.
        series->setDrawStyle(s.style);
        // AddPoints takes the x and y values as two parallel arrays, so the [x, y] pairs are split
        // here.
        std::vector<double> xs, ys;
        xs.reserve(s.points.size());
        ys.reserve(s.points.size());
        for (const auto& [x, y] : s.points) {
            xs.push_back(x);
            ys.push_back(y);
        }
        series->Points()->AddPoints(xs, ys);
    }
    for (const BaseLineEntry& b : doc.baseLines) {
        // Each base line is added with the name "0"; its value and tool tip are set on the
        // returned element afterwards.
        const Ref<lngrfBaseLineEl> line = graph.BaseLines()->Add(QStringLiteral("0"), b.direction, b.thickness, b.color);
        if (!line)
            throw DocumentError(QStringLiteral("a base line could not be added"));
        line->setXYValue(b.value);
        line->setToolTipText(b.toolTip);
    }
    // The result of Add is not checked for captions.
    for (const QString& caption : doc.definedCaptions)
        graph.DefinedIncs()->Add(caption);
    // Switched on only after everything is loaded.
    graph.setDoUpdate(true);
}

} // namespace plotwell::render
