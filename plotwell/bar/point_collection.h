// brgrfPointCol: the ordered points of one series (no keys). Every Add and Remove
// keeps the shared point descriptions as many as the longest series has points,
// and is reported through the owning series to the series collection.
#pragma once

#include "frame/stored_collection.h"
#include "point_element.h"

namespace plotwell {

class brgrfSeriesEl;
class brgrfSeriesCol;

class PLOTWELL_EXPORT brgrfPointCol final : public StoredCollection<brgrfPointEl> {
public:
    Ref<brgrfPointEl> Add(double value);
    void Clear();
    // The sum of the values (0 when empty).
    double MaxValue() const;
    void Remove(int16_t index);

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

    const OrderedCollection<brgrfPointEl>& points() const { return items(); }

    const DispatchTable& dispatchTable() const override;

protected:
    // Index compares a text key with each value as text.
    std::optional<QString> indexName(int32_t position) const override;

private:
    void CheckPointDescriptions();

    brgrfSeriesEl* parent_ = nullptr;
    brgrfSeriesCol* mySeries_ = nullptr;
    Ref<brgrfSeriesEl> releasedBy_;
    bool clearing_ = false;
    bool terminating_ = false;
};

} // namespace plotwell
