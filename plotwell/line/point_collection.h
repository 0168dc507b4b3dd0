// lngrfPointCol: the ordered points of one series (no keys). Changes are reported to
// the owning series, which passes them up to the series collection.
//
// The values are kept side by side (PointStore); a point element is made when a host
// asks for one and is the same object for the same point while the host holds it.
#pragma once

#include "frame/collection_face.h"
#include "point_element.h"
#include "point_store.h"

#include <span>
#include <unordered_map>

namespace plotwell {

class lngrfSeriesEl;

class PLOTWELL_EXPORT lngrfPointCol final : public CollectionFace<lngrfPointEl> {
public:
    lngrfPointCol() = default;
    ~lngrfPointCol() override;

    Ref<lngrfPointEl> Add(double x, double y);
    // Our addition for C++ hosts: appends the points (xs[i], ys[i]) in one call, with
    // the single PointAdded (and so at most one redraw) that the last Add would end
    // with. Spans of different lengths are an invalid argument and add nothing.
    void AddPoints(std::span<const double> xs, std::span<const double> ys);
    void Clear();
    void Remove(int16_t index);

    lngrfSeriesEl* Parent() const { return parent_; }
    void setParent(lngrfSeriesEl* parent) { parent_ = parent; }
    // Called by a series that lets go of this collection: the collection keeps the
    // series alive from then on, so its (non-owning) Parent never dangles.
    void keepParentAlive();

    // The values in drawing order, for the renderer.
    std::span<const double> xs() const { return store_.xs(); }
    std::span<const double> ys() const { return store_.ys(); }

    int32_t indexOf(const lngrfPointEl* element) const override;

    const DispatchTable& dispatchTable() const override;

protected:
    int32_t elementCount() const override { return static_cast<int32_t>(store_.size()); }
    Ref<lngrfPointEl> elementAt(int32_t position) const override;
    bool childrenDirty() const override { return store_.anyDirty(); }
    void clearChildrenDirty() override { store_.clearDirty(); }

private:
    friend class lngrfPointEl;
    PointStore& store() { return store_; }
    const PointStore& store() const { return store_; }
    // An element that leaves the table of held ones (destroyed or removed).
    void forget(const lngrfPointEl* element);
    // An element the host let go of: kept as the spare for the next one handed out,
    // so that an Add whose result is dropped allocates nothing.
    void recycle(lngrfPointEl* element);
    Ref<lngrfPointEl> holdAt(size_t slot) const;
    // A new element for a slot no host holds an element of.
    Ref<lngrfPointEl> holdNew(size_t slot) const;
    lngrfPointEl* heldAt(size_t slot) const;
    void moveHeld(PointStore::Removal removal, size_t removedSlot);

    PointStore store_;
    // The elements hosts hold, by slot (non-owning: an element leaves on its own
    // destruction). The one most recently handed out sits apart, so that an Add whose
    // result is dropped costs no table update.
    mutable std::unordered_map<size_t, lngrfPointEl*> held_;
    mutable lngrfPointEl* recent_ = nullptr;
    mutable lngrfPointEl* spare_ = nullptr;
    // The points of Adds whose events are still running, innermost last: a host
    // handler may remove one, and Add then hands back the removed point.
    struct Pending {
        size_t slot;
        Ref<lngrfPointEl> removed;
    };
    std::vector<Pending> pending_;
    lngrfSeriesEl* parent_ = nullptr;
    Ref<lngrfSeriesEl> releasedBy_;
    bool clearing_ = false;
};

} // namespace plotwell
