// The bar graph's private part: its state and its listening to the model.
#pragma once

#include "bar_graph.h"

namespace plotwell {

class BarGraphPrivate final : public brgrfSeriesColListener {
public:
    explicit BarGraphPrivate(BarGraph* q) : q(q) {}

    void GoRefresh() override;
    void SeriesAdded(int32_t seriesIndex, bool refresh) override;
    void SeriesRemoved(bool refresh) override;
    void PointAdded(int32_t seriesIndex, int32_t pointIndex, bool refresh) override;
    void PointRemoved(int32_t seriesIndex, bool refresh) override;

    BarGraph* q;
    Ref<brgrfSeriesCol> series;
    BarGraphLayout layout; // of the last pass
    std::unique_ptr<RedrawTimer> tipTimer;
    bool loadingDesign = false;
    int32_t tipSeries = 0, tipPoint = 0;
    bool tipShown = false; // the tooltip stands for (tipSeries, tipPoint)
};

} // namespace plotwell
