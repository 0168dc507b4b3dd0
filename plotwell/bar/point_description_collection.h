// brgrfMPointCol: the point descriptions, one per point position. The model keeps
// exactly as many as the longest series has points; a host edits only their texts.
#pragma once

#include "frame/stored_collection.h"
#include "point_description_element.h"

namespace plotwell {

class brgrfSeriesCol;

class PLOTWELL_EXPORT brgrfMPointCol final : public StoredCollection<brgrfMPointEl> {
public:
    int32_t ItemData() const { return itemData_; }
    void setItemData(int32_t v) { itemData_ = v; }

    // Internal: the model adjusts the entries, the host cannot. Positions here are
    // 32-bit: a series may hold more points than a 16-bit position can name.
    Ref<brgrfMPointEl> Add();
    void Remove(int32_t index);
    void Clear();
    // Drops entries from the end down to the parent's MaxPointCount.
    void Refresh();

    brgrfSeriesCol* Parent() const { return parent_; }
    void setParent(brgrfSeriesCol* parent) { parent_ = parent; }
    const OrderedCollection<brgrfMPointEl>& entries() const { return items(); }

    const DispatchTable& dispatchTable() const override;

private:
    brgrfSeriesCol* parent_ = nullptr;
    int32_t itemData_ = 0;
};

} // namespace plotwell
