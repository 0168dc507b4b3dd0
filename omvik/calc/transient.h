// The indoor concentration over time from an initial value:
//   C(t) = Css + (C0 - Css) e^(-k t),  k = Qm / M,  Css = (Qm Co + G) / Qm,
// tabulated at N + 1 equal steps over the duration.
#pragma once

#include <string>

#include "calc/graph_scale.h"

namespace omvik {

struct CalcContext;

// The transient window as the calculation fills it.
class TransientView {
public:
    virtual ~TransientView() = default;
    virtual void setTableText(const std::string& text) = 0;
    virtual void setHeadingText(const std::string& text) = 0;
};

// The line graph as the calculation feeds it: prepared for one new curve,
// then one point per table row, then scaled and drawn once.
class TransientGraph {
public:
    virtual ~TransientGraph() = default;
    virtual void prepare(const std::string& xAxisName, const std::string& yAxisCaption) = 0;
    virtual void addPoint(double x, double y) = 0;
    virtual void scaleAndRedraw(const GraphScale& scale) = 0;
};

// Seconds per unit of the three duration units; 0 for anything else.
double SecondsPerDurationUnit(const std::string& unit);

// Returns true when the table was produced. graph may be null when the
// graph is not wanted or not available.
bool CalcTransient(CalcContext& ctx, TransientView& view, TransientGraph* graph);

}  // namespace omvik
