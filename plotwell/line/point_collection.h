// lngrfPointCol: the ordered points of one series (no keys). Changes are reported to
// the owning series, which passes them up to the series collection.
#pragma once

#include "frame/collection.h"
#include "frame/dispatchable.h"
#include "frame/enumerator.h"
#include "point_element.h"

namespace plotwell {

class lngrfSeriesEl;

class PLOTWELL_EXPORT lngrfPointCol final : public Dispatchable {
public:
    lngrfPointCol() = default;
    ~lngrfPointCol() override;

    Ref<lngrfPointEl> Add(double x, double y);
    void Clear();
    int32_t Count() const;
    void Remove(int16_t index);
    Ref<lngrfPointEl> Item(int16_t index) const;
    Ref<Enumerator> NewEnum() const;
    bool Dirty() const;
    void setDirty(bool dirty);

    lngrfSeriesEl* Parent() const { return parent_; }
    void setParent(lngrfSeriesEl* parent) { parent_ = parent; }
    // Called by a series that lets go of this collection: the collection keeps the
    // series alive from then on, so its (non-owning) Parent never dangles.
    void keepParentAlive();

    int32_t indexOf(const lngrfPointEl* point) const { return points_.indexOf(point); }
    const OrderedCollection<lngrfPointEl>& points() const { return points_; }

    const DispatchTable& dispatchTable() const override;

private:
    OrderedCollection<lngrfPointEl> points_;
    lngrfSeriesEl* parent_ = nullptr;
    Ref<lngrfSeriesEl> releasedBy_;
    bool clearing_ = false;
};

} // namespace plotwell
