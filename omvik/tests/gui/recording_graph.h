// A stand-in line graph that records every call made on it by DISPID and
// answers as the real control's model would: a series collection whose
// Add returns a series with a point collection, and properties that read
// back what was assigned.
#pragma once

#include <map>
#include <string>

#include "graph_control.h"

namespace omvik::gui::test {

struct GraphCall {
    std::string object;  // "graph", "series", "seriesEl", "points"
    std::int32_t dispid;
    CallKind kind;
    std::vector<GraphValue> args;
};

class RecordingObject : public GraphObject {
public:
    RecordingObject(std::string name, std::vector<GraphCall>& log) : name_(std::move(name)), log_(log) {}
    GraphValue invoke(std::int32_t dispid, CallKind kind, std::vector<GraphValue>& args) override;

    std::map<std::int32_t, GraphValue> properties;
    std::map<std::int32_t, GraphObjectRef> children;

private:
    std::string name_;
    std::vector<GraphCall>& log_;
};

class RecordingGraph : public GraphControl {
public:
    explicit RecordingGraph(QWidget* parent);
    ~RecordingGraph() override;
    QWidget* widget() override { return widget_; }
    GraphValue invoke(std::int32_t dispid, CallKind kind, std::vector<GraphValue>& args) override;
    void readDesign(const GraphDesign& design) override { design_ = design; }

    std::vector<GraphCall> log;
    GraphDesign design_;

private:
    QWidget* widget_;
    RecordingObject face_;
};

// Creates recording graphs, or none ("library missing") when missing is set.
class RecordingGraphFactory : public GraphFactory {
public:
    std::unique_ptr<GraphControl> createLineGraph(QWidget* parent, QString* whyNot) override;

    bool missing = false;
    RecordingGraph* last = nullptr;
};

}  // namespace omvik::gui::test
