// plotwell-render's graph-file reader on any bytes, then the graph the file
// names built from what it accepts and drawn once, as the tool does (on a small
// picture, so that each input stays cheap). A fault in the file must come
// back as a DocumentError or an error box, never as a crash.
#include "bar/bar_graph.h"
#include "bar_graph_loader.h"
#include "gantt/gantt_graph.h"
#include "gantt_graph_loader.h"
#include "line/line_graph.h"
#include "line_graph_loader.h"
#include "json_values.h"
#include "render_document.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Pictures named by the file are looked up in an empty folder.
    static const QTemporaryDir emptyDir;
    plotwell::render::RenderDocument doc;
    try {
        doc = plotwell::render::readRenderDocument(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const plotwell::render::DocumentError&) {
        return 0;
    }
    doc.size = doc.size.boundedTo(QSize(64, 48));
    const QDir dir(emptyDir.path());
    try {
        if (doc.control == QLatin1String("BarGraph")) {
            plotwell::BarGraph graph;
            plotwell::render::loadBarGraph(graph, doc, dir);
        } else if (doc.control == QLatin1String("GanttGraph")) {
            plotwell::GanttGraph graph;
            plotwell::render::loadGanttGraph(graph, doc, dir);
        } else {
            plotwell::LineGraph graph;
            plotwell::render::loadLineGraph(graph, doc, dir);
        }
    } catch (const plotwell::render::DocumentError&) {
    }
    return 0;
}
