// Builds a LineGraph from a graph file and draws it once.
#pragma once

#include "render_document.h"

#include <QDir>

namespace plotwell {
class LineGraph;
}

namespace plotwell::render {

// Sets the size, the properties (by their persisted keys, as a stored control
// reads them), the series, base lines and defined captions, and redraws once.
// A picture named by "Picture" is found relative to `fileDir`. Throws
// DocumentError for a property the line graph does not have or a bad value.
void loadLineGraph(LineGraph& graph, const RenderDocument& doc, const QDir& fileDir);

} // namespace plotwell::render
