/*
 * Fills a GanttGraph from a parsed RenderDocument: stored properties, then categories, then
 * resources with their tasks, then axis texts, and last the update switch. Categories go in before
 * the resources whose tasks name them. A refused category or resource throws DocumentError and
 * stops loading.
 */
#include "gantt_graph_loader.h"

#include "gantt/gantt_graph.h"
#include "json_values.h"
#include "stored_properties.h"

namespace plotwell::render {

void loadGanttGraph(GanttGraph& graph, const RenderDocument& doc, const QDir& fileDir)
{
    loadStoredProperties(graph, ganttGraphPersistedProperties(), doc, fileDir);
    for (const CategoryEntry& c : doc.categories)
        if (!graph.Categories()->Add(c.name, c.color))
            throw DocumentError(QStringLiteral("category \"%1\": two categories cannot have the same name").arg(c.name));
    for (const ResourceEntry& r : doc.resources) {
        // A null Ref means the resource was refused; its tasks are then never read.
        const Ref<gntgrfRsrcEl> resource = graph.Resources()->Add(r.name, r.color);
        if (!resource)
            throw DocumentError(
                QStringLiteral("resource \"%1\": two resources cannot have the same name (nor a name of digits that is "
                               "the position of another)")
                    .arg(r.name));
        const Ref<gntgrfTaskCol> tasks = resource->Tasks();
        for (const TaskEntry& t : r.tasks)
            tasks->Add(t.start, t.end, t.description, t.category);
    }
    const Ref<gntgrfTextCol> labels = graph.AxisLabels();
    // Texts beyond labels->Count() are dropped without an error, and items() is read at i + 1, so
    // the first text goes to the element after the first.
    for (qsizetype i = 0; i < doc.axisLabels.size() && i < labels->Count(); ++i)
        labels->items().at(i + 1)->setText(doc.axisLabels.at(i));
    // Switched on only after everything is loaded.
    graph.setDoUpdate(true);
}

} // namespace plotwell::render
