// The bar graph's private part: its state and its listening to the model.
#pragma once

#include "bar_graph.h"
#include "frame/series_event_relay.h"

namespace plotwell {

class BarGraphPrivate final : public SeriesEventRelay<BarGraph> {
public:
    explicit BarGraphPrivate(BarGraph* q)
        : SeriesEventRelay(q, {BarGraph::evSeriesAdded, BarGraph::evSeriesRemoved, BarGraph::evPointAdded,
                               BarGraph::evPointRemoved}),
          q(q)
    {
    }

    BarGraph* q;
    Ref<brgrfSeriesCol> series;
    BarGraphLayout layout; // of the last pass
    std::unique_ptr<RedrawTimer> tipTimer;
    bool loadingDesign = false;
    int32_t tipSeries = 0, tipPoint = 0;
    bool tipShown = false; // the tooltip stands for (tipSeries, tipPoint)
};

} // namespace plotwell
