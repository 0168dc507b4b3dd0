// The Gantt graph's private part: its state and its listening to the model.
#pragma once

#include "gantt_graph.h"

namespace plotwell {

class GanttGraphPrivate final : public gntgrfRsrcColListener {
public:
    explicit GanttGraphPrivate(GanttGraph* q) : q(q) {}

    void GoRefresh() override;
    void ResourceAdded(int32_t resourceIndex, bool refresh) override;
    void ResourceRemoved(bool refresh) override;
    void TaskAdded(int32_t resourceIndex, int32_t taskIndex, bool refresh) override;
    void TaskRemoved(int32_t resourceIndex, bool refresh) override;

    GanttGraph* q;
    Ref<gntgrfRsrcCol> resources;
    Ref<gntgrfCategoryCol> categories;
    Ref<gntgrfTextCol> axisLabels;
    std::unique_ptr<RedrawTimer> tipTimer;
    bool inLoadDesign = false;
    bool inTipTick = false;
    // The bar found by the last successful hit test (1-based), 0 when none.
    int32_t tipResource = 0, tipTask = 0;
};

} // namespace plotwell
