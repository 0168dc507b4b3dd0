// brgrfMPointCol: the point descriptions, one per point position. The model keeps
// exactly as many as the longest series has points; a host edits only their texts.
#pragma once

#include "frame/collection.h"
#include "frame/enumerator.h"
#include "point_description_element.h"

namespace plotwell {

class brgrfSeriesCol;

class PLOTWELL_EXPORT brgrfMPointCol final : public Dispatchable {
public:
    brgrfMPointCol() = default;
    ~brgrfMPointCol() override;

    int32_t Count() const;
    Ref<brgrfMPointEl> Item(int16_t index) const;
    Ref<Enumerator> NewEnum() const;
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
    int32_t indexOf(const brgrfMPointEl* e) const { return entries_.indexOf(e); }
    const OrderedCollection<brgrfMPointEl>& entries() const { return entries_; }

    const DispatchTable& dispatchTable() const override;

private:
    OrderedCollection<brgrfMPointEl> entries_;
    brgrfSeriesCol* parent_ = nullptr;
    int32_t itemData_ = 0;
};

} // namespace plotwell
