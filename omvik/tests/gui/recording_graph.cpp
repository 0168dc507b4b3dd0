/*
 * Implements the recording graph. Every call on the graph or on any object it hands out is
 * appended to one shared log. A Let with arguments stores its last argument as the property's
 * value. A Get returns a child object if one is registered, otherwise the stored value. Add on the
 * series collection returns a new series that holds an empty point collection. With missing set,
 * the factory returns null and a reason; otherwise it keeps a raw pointer to the graph it built in
 * last.
 */
#include "recording_graph.h"

#include <QWidget>

#include "line_graph_dispids.h"

namespace omvik::gui::test {

GraphValue RecordingObject::invoke(std::int32_t dispid, CallKind kind, std::vector<GraphValue>& args)
{
    log_.push_back({name_, dispid, kind, args});
    if (kind == CallKind::Let && !args.empty()) {
        properties[dispid] = args.back();
        return {};
    }
    if (kind == CallKind::Get) {
        if (auto c = children.find(dispid); c != children.end())
            return c->second;
        // operator[] inserts a default value, so reading a property that was never assigned gives
        // an empty GraphValue and leaves an entry behind.
        return properties[dispid];
    }
    // Methods: Series.Add makes a series with its points; the rest return nothing.
    if (name_ == "series" && dispid == dispid::SeriesAdd) {
        auto el = std::make_shared<RecordingObject>("seriesEl", log_);
        el->children[dispid::SeriesPoints] = std::make_shared<RecordingObject>("points", log_);
        return GraphObjectRef(el);
    }
    return {};
}

// face_ and the series child both write into this object's log, so a test sees one ordered record
// of the whole call sequence.
RecordingGraph::RecordingGraph(QWidget* parent) : widget_(new QWidget(parent)), face_("graph", log)
{
    face_.children[dispid::Series] = std::make_shared<RecordingObject>("series", log);
}

RecordingGraph::~RecordingGraph() { delete widget_; }

GraphValue RecordingGraph::invoke(std::int32_t dispid, CallKind kind, std::vector<GraphValue>& args)
{
    return face_.invoke(dispid, kind, args);
}

std::unique_ptr<GraphControl> RecordingGraphFactory::createLineGraph(QWidget* parent, QString* whyNot)
{
    if (missing) {
        if (whyNot)
            *whyNot = QStringLiteral("libplotwell could not be loaded: test");
        last = nullptr;
        return nullptr;
    }
    auto g = std::make_unique<RecordingGraph>(parent);
    last = g.get();
    return g;
}

}  // namespace omvik::gui::test
