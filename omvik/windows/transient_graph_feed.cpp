#include "transient_graph_feed.h"

#include "line_graph_dispids.h"
#include "qt_text.h"

namespace omvik::gui {

namespace {

GraphObjectRef Object(const GraphValue& v)
{
    const auto* o = std::get_if<GraphObjectRef>(&v);
    return o ? *o : nullptr;
}

}  // namespace

void TransientGraphFeed::prepare(const std::string& xAxisName, const std::string& yAxisCaption)
{
    graph_.let(dispid::FillGraph, false);
    graph_.let(dispid::GridMode, dispid::grdLines);
    // Held back while the points arrive; set back to True draws once.
    graph_.let(dispid::DoUpdate, false);
    if (GraphObjectRef all = Object(graph_.get(dispid::Series)))
        all->call(dispid::SeriesClear);

    graph_.let(dispid::XAxisName, Qs(xAxisName));
    yAxisLabel_.setText(Qs(yAxisCaption));

    series_.reset();
    if (GraphObjectRef all = Object(graph_.get(dispid::Series))) {
        // The colour goes by reference: the control may change it.
        std::vector<GraphValue> args{QStringLiteral("Square"), GraphColour{0}};
        series_ = Object(all->invoke(dispid::SeriesAdd, CallKind::Method, args));
    }
}

void TransientGraphFeed::addPoint(double x, double y)
{
    if (!series_)
        return;
    if (GraphObjectRef points = Object(series_->get(dispid::SeriesPoints)))
        points->call(dispid::PointsAdd, {x, y});
}

void TransientGraphFeed::scaleAndRedraw(const GraphScale& scale)
{
    graph_.let(dispid::DecimalPlacesX, std::int32_t{0});
    graph_.let(dispid::DecimalPlacesY, std::int32_t{0});
    graph_.let(dispid::IncrementVert, 1.0);
    graph_.let(dispid::IncrementHorz, 1.0);
    // A duration below one unit: tenths on the time axis.
    if (scale.DecimalPlacesX == 1) {
        graph_.let(dispid::DecimalPlacesX, std::int32_t{1});
        graph_.let(dispid::IncrementHorz, 0.1);
    }
    // At most ten grid steps; the test is on the step the control now holds.
    const double horz = GraphNumber(graph_.get(dispid::IncrementHorz));
    if (horz > 0 && scale.xMax / horz > 10)
        graph_.let(dispid::IncrementHorz, scale.IncrementHorz);
    const double vert = GraphNumber(graph_.get(dispid::IncrementVert));
    if (vert > 0 && scale.yMax / vert > 10)
        graph_.let(dispid::IncrementVert, scale.IncrementVert);
    graph_.call(dispid::SetMinMaxY, {0.0, scale.yMax});
    graph_.call(dispid::SetMinMaxX, {0.0, scale.xMax});
    graph_.let(dispid::DoUpdate, true);
}

}  // namespace omvik::gui
