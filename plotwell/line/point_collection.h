// lngrfPointCol: the ordered points of one series (no keys). Changes are reported to
// the owning series, which passes them up to the series collection.
#pragma once

#include "frame/stored_collection.h"
#include "point_element.h"

namespace plotwell {

class lngrfSeriesEl;

class PLOTWELL_EXPORT lngrfPointCol final : public StoredCollection<lngrfPointEl> {
public:
    Ref<lngrfPointEl> Add(double x, double y);
    void Clear();
    void Remove(int16_t index);

    lngrfSeriesEl* Parent() const { return parent_; }
    void setParent(lngrfSeriesEl* parent) { parent_ = parent; }
    // Called by a series that lets go of this collection: the collection keeps the
    // series alive from then on, so its (non-owning) Parent never dangles.
    void keepParentAlive();

    const OrderedCollection<lngrfPointEl>& points() const { return items(); }

    const DispatchTable& dispatchTable() const override;

private:
    lngrfSeriesEl* parent_ = nullptr;
    Ref<lngrfSeriesEl> releasedBy_;
    bool clearing_ = false;
};

} // namespace plotwell
