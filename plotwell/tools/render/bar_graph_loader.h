// Builds a BarGraph from a graph file and draws it once.
#pragma once

#include "render_document.h"

#include <QDir>

namespace plotwell {
class BarGraph;
}

namespace plotwell::render {

// Sets the size, the properties (by their persisted keys), the series with their
// values and descriptions and the point descriptions, and redraws once. Throws
// DocumentError for a property the bar graph does not have or a bad value.
void loadBarGraph(BarGraph& graph, const RenderDocument& doc, const QDir& fileDir);

} // namespace plotwell::render
