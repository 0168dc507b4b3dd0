// gntgrfTaskCol: the bars of one row, in drawing order (no keys). Adding and
// removing are reported to the owning resource, which passes them up.
#pragma once

#include "bar_placement.h"
#include "frame/stored_collection.h"
#include "task_element.h"

namespace plotwell {

class gntgrfRsrcEl;

class PLOTWELL_EXPORT gntgrfTaskCol final : public StoredCollection<gntgrfTaskEl> {
public:
    ~gntgrfTaskCol() override;

    // The task takes the owning resource's colour; without a resource it fails
    // (error box, nothing added).
    Ref<gntgrfTaskEl> Add(double xStart, double xEnd, const QString& description = QString(),
                          const QString& category = QString());
    void Clear();
    void Remove(int16_t index);
    // Position of the task added last; 0 after a removal or Clear.
    int32_t NewIndex() const { return newIndex_; }

    gntgrfRsrcEl* Parent() const { return parent_; }
    void setParent(gntgrfRsrcEl* parent) { parent_ = parent; }


    const DispatchTable& dispatchTable() const override;

    // A row drawn wholly below the window: its tasks' bars are `placement`'s from
    // the redraw of `stamp` on, each task's own again once drawn or changed.
    void placeBarsLater(const BarPlacement& placement, uint64_t stamp)
    {
        placed_ = placement;
        placedStamp_ = stamp;
    }
    bool barsPlacedAfter(uint64_t stamp) const { return placedStamp_ > stamp; }
    const BarPlacement& placedBars() const { return placed_; }
    uint64_t placedBarsStamp() const { return placedStamp_; }
    // Where the tasks' ends lie, for knowing that every bar can be placed.
    const TaskXBounds& xBounds() const { return xBounds_; }
    void widenXBounds(double xStart, double xEnd) { xBounds_.widen(xStart, xEnd); }

private:
    gntgrfRsrcEl* parent_ = nullptr;
    int32_t newIndex_ = 0;
    bool clearing_ = false;
    BarPlacement placed_;
    uint64_t placedStamp_ = 0;
    TaskXBounds xBounds_;
};

} // namespace plotwell
