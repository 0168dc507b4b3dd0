/*
 * Fills a BarGraph from a parsed RenderDocument in a fixed order: the stored properties, then each
 * series with its values in document order, then the texts for the point positions, and last the
 * update switch that lets the graph draw. The point-description collection is filled only after
 * all series are in, since its entry count follows the series. The first refused series or surplus
 * text throws DocumentError and stops loading.
 */
#include "bar_graph_loader.h"

#include "bar/bar_graph.h"
#include "stored_properties.h"

namespace plotwell::render {

void loadBarGraph(BarGraph& graph, const RenderDocument& doc, const QDir& fileDir)
{
    loadStoredProperties(graph, barGraphPersistedProperties(), doc, fileDir);
    for (const SeriesEntry& s : doc.series) {
        // A null Ref means the collection refused the series; loading stops at the first refusal.
        const Ref<brgrfSeriesEl> series = graph.Series()->Add(s.name, s.color, s.description);
        if (!series)
            throw DocumentError(QStringLiteral("series \"%1\": two series cannot have the same name, and a "
                                               "name that is a number must be above the number of series")
                                    .arg(s.name));
        const Ref<brgrfPointCol> points = series->Points();
        for (double v : s.values)
            points->Add(v);
    }
    const Ref<brgrfMPointCol> descriptions = graph.Series()->PointDescriptions();
    // More texts than point positions is an error, while fewer texts leave the later entries
    // unchanged.
    if (doc.pointDescriptions.size() > descriptions->Count())
        throw DocumentError(QStringLiteral("pointDescriptions: %1 texts for %2 point positions (the longest series)")
                                .arg(doc.pointDescriptions.size())
                                .arg(descriptions->Count()));
    // k walks the texts in step with the entries; with 3 positions and 2 texts, entries one and
    // two get texts and the loop breaks before the third.
    int32_t k = 0;
    for (const auto& entry : descriptions->entries()) {
        if (k >= doc.pointDescriptions.size())
            break;
        entry->setDescription(doc.pointDescriptions[k++]);
    }
    // Switched on only after everything is loaded.
    graph.setDoUpdate(true);
}

} // namespace plotwell::render
