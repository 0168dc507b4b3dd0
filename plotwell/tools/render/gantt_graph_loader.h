// Builds a GanttGraph from a graph file and draws it once.
#pragma once

#include "render_document.h"

#include <QDir>

namespace plotwell {
class GanttGraph;
}

namespace plotwell::render {

// Sets the size, the properties (by their persisted keys, as a stored control reads
// them), the categories, the resources with their tasks and the axis texts, and
// redraws once. Throws DocumentError for a property the Gantt graph does not have,
// a bad value, or two resources or categories of the same name.
void loadGanttGraph(GanttGraph& graph, const RenderDocument& doc, const QDir& fileDir);

} // namespace plotwell::render
