// The line graph's private part: its state and its listening to the model.
#pragma once

#include "frame/series_event_relay.h"
#include "line_graph.h"
#include "print/print_options.h"

namespace plotwell {

class LineGraphPrivate final : public SeriesEventRelay<LineGraph>, public lngrfBaseLineColListener {
public:
    explicit LineGraphPrivate(LineGraph* q)
        : SeriesEventRelay(q, {LineGraph::evSeriesAdded, LineGraph::evSeriesRemoved, LineGraph::evPointAdded,
                               LineGraph::evPointRemoved}),
          q(q)
    {
    }

    void BaseLinesRefresh() override;

    LineGraph* q;
    Ref<lngrfSeriesCol> series;
    Ref<lngrfBaseLineCol> baseLines;
    Ref<lngfIncCol> definedIncs;
};

} // namespace plotwell
