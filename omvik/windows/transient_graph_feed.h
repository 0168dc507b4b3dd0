// Feeds the transient curve to the line graph by DISPID, in the order the
// graph relies on: prepare with drawing held back, one point per table
// row, then decimal places, increments, ranges, and one redraw.
#pragma once

#include <QLabel>

#include "calc/transient.h"
#include "graph_control.h"

namespace omvik::gui {

class TransientGraphFeed : public omvik::TransientGraph {
public:
    // yAxisLabel: the window's own y-axis caption beside the graph.
    TransientGraphFeed(GraphControl& graph, QLabel& yAxisLabel) : graph_(graph), yAxisLabel_(yAxisLabel) {}

    void prepare(const std::string& xAxisName, const std::string& yAxisCaption) override;
    void addPoint(double x, double y) override;
    void scaleAndRedraw(const GraphScale& scale) override;

private:
    GraphControl& graph_;
    QLabel& yAxisLabel_;
    GraphObjectRef series_;
};

}  // namespace omvik::gui
