// gntgrfTaskCol: the bars of one row, in drawing order (no keys). Adding and
// removing are reported to the owning resource, which passes them up.
#pragma once

#include "frame/stored_collection.h"
#include "task_element.h"

namespace plotwell {

class gntgrfRsrcEl;

class PLOTWELL_EXPORT gntgrfTaskCol final : public StoredCollection<gntgrfTaskEl> {
public:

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

private:
    gntgrfRsrcEl* parent_ = nullptr;
    int32_t newIndex_ = 0;
    bool clearing_ = false;
};

} // namespace plotwell
