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
    GanttGraphProperties props;
    Ref<gntgrfRsrcCol> resources;
    Ref<gntgrfCategoryCol> categories;
    Ref<gntgrfTextCol> axisLabels;
    std::unique_ptr<RedrawTimer> tipTimer;
    bool inLoadDesign = false;
    bool inTipTick = false;
    // Mouse state, whole pixels of the surface.
    int32_t hoverX = 0, hoverY = 0;
    int32_t downX = 0, downY = 0;
    int32_t tipResource = 0, tipTask = 0;
};

} // namespace plotwell
