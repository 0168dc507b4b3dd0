// brgrfPointCol: the ordered points of one series (no keys). Every Add and Remove
// keeps the shared point descriptions as many as the longest series has points,
// and is reported through the owning series to the series collection.
#pragma once

#include "frame/collection.h"
#include "frame/enumerator.h"
#include "point_element.h"

namespace plotwell {

class brgrfSeriesEl;
class brgrfSeriesCol;

class PLOTWELL_EXPORT brgrfPointCol final : public Dispatchable {
public:
    brgrfPointCol() = default;
    ~brgrfPointCol() override;

    Ref<brgrfPointEl> Add(double value);
    void Clear();
    int32_t Count() const;
    // The sum of the values (0 when empty).
    double MaxValue() const;
    void Remove(int16_t index);
    Ref<brgrfPointEl> Item(int16_t index) const;
    int32_t Index(const Variant& key) const;
    Ref<Enumerator> NewEnum() const;
    bool Dirty() const;
    void setDirty(bool dirty);

    brgrfSeriesEl* Parent() const { return parent_; }
    // Also forgets MySeries.
    void setParent(brgrfSeriesEl* parent)
    {
        parent_ = parent;
        mySeries_ = nullptr;
    }
    brgrfSeriesCol* MySeries() const { return mySeries_; }
    // Called by a series that lets go of this collection: the collection keeps the
    // series alive from then on, so its (non-owning) Parent never dangles.
    void keepParentAlive();
    // Teardown: the points go without events and without adjusting the descriptions.
    void terminate();

    int32_t indexOf(const brgrfPointEl* point) const { return points_.indexOf(point); }
    const OrderedCollection<brgrfPointEl>& points() const { return points_; }

    const DispatchTable& dispatchTable() const override;

private:
    void CheckPointDescriptions();

    OrderedCollection<brgrfPointEl> points_;
    brgrfSeriesEl* parent_ = nullptr;
    brgrfSeriesCol* mySeries_ = nullptr;
    Ref<brgrfSeriesEl> releasedBy_;
    bool clearing_ = false;
    bool terminating_ = false;
};

} // namespace plotwell
