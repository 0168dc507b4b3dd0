// The line graph's private part: its state and its listening to the model.
#pragma once

#include "line_graph.h"
#include "print/print_options.h"

namespace plotwell {

class LineGraphPrivate final : public lngrfSeriesColListener, public lngrfBaseLineColListener {
public:
    explicit LineGraphPrivate(LineGraph* q) : q(q) {}

    void GoRefresh() override;
    void SeriesAdded(int32_t seriesIndex, bool refresh) override;
    void SeriesRemoved(bool refresh) override;
    void PointAdded(int32_t seriesIndex, int32_t pointIndex, bool refresh) override;
    void PointRemoved(int32_t seriesIndex, bool refresh) override;
    void BaseLinesRefresh() override;

    LineGraph* q;
    Ref<lngrfSeriesCol> series;
    Ref<lngrfBaseLineCol> baseLines;
    Ref<lngfIncCol> definedIncs;
};

} // namespace plotwell
