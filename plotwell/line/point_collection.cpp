/*
 * Keeps a series' point values in its PointStore and makes point elements only when a host asks
 * for one, one element per slot while it is held. The element handed out last sits in recent_ and
 * earlier ones in held_, keyed by slot; each removal must move those slots in step with the store.
 * One released element is kept in spare_ for reuse. Add and Remove report to the parent series,
 * and while Add's event runs a Pending entry tracks its point, so that a handler's Remove of that
 * point is seen and the removed element is handed back.
 */
#include "point_collection.h"

#include "frame/scope_exit.h"
#include "series_collection.h"

#include <utility>

namespace plotwell {

lngrfPointCol::~lngrfPointCol()
{
    // A host may still hold points: they keep their values.
    auto detach = [&](lngrfPointEl* e) {
        // The element gets its slot's current X, Y, ItemData and Dirty before the store goes away.
        const size_t s = e->slot_;
        e->detach(store_.x(s), store_.y(s), store_.itemData(s), store_.dirty(s));
    };
    if (recent_)
        detach(recent_);
    for (const auto& [slot, e] : held_)
        detach(e);
    // Held elements are only detached, while the spare is deleted here.
    delete spare_;
}

lngrfPointEl* lngrfPointCol::heldAt(size_t slot) const
{
    // recent_ is tested first, so reading back the point just added needs no hash lookup.
    if (recent_ && recent_->slot_ == slot)
        return recent_;
    if (held_.empty())
        return nullptr;
    const auto it = held_.find(slot);
    return it == held_.end() ? nullptr : it->second;
}

Ref<lngrfPointEl> lngrfPointCol::holdAt(size_t slot) const
{
    if (lngrfPointEl* e = heldAt(slot))
        return Ref<lngrfPointEl>(e);
    return holdNew(slot);
}

Ref<lngrfPointEl> lngrfPointCol::holdNew(size_t slot) const
{
    // The previous recent_ moves into held_, so held_ changes only when a second element is handed
    // out.
    Ref<lngrfPointEl> e(spare_ ? std::exchange(spare_, nullptr) : new lngrfPointEl);
    e->setParent(const_cast<lngrfPointCol*>(this));
    e->slot_ = slot;
    if (recent_)
        held_.emplace(recent_->slot_, recent_);
    recent_ = e.get();
    return e;
}

// An element is either recent_ or an entry of held_, keyed by its slot.
void lngrfPointCol::forget(const lngrfPointEl* element)
{
    if (recent_ == element)
        recent_ = nullptr;
    else
        held_.erase(element->slot_);
}

void lngrfPointCol::recycle(lngrfPointEl* element)
{
    forget(element);
    element->setParent(nullptr);
    // Only one spare is kept, so a second released element is deleted.
    if (spare_)
        delete element;
    else
        spare_ = element;
}

int32_t lngrfPointCol::indexOf(const lngrfPointEl* element) const
{
    // Returns 0 for a null element or one with another Parent, and a 1-based position otherwise.
    return element && element->Parent() == this ? store_.positionOf(element->slot_) : 0;
}

Ref<lngrfPointEl> lngrfPointCol::elementAt(int32_t position) const
{
    // Positions are 1-based: with 3 points, only 1 to 3 pass.
    if (position < 1 || position > elementCount())
        throw Error::invalidArgument();
    return holdAt(store_.slotOf(position));
}

Ref<lngrfPointEl> lngrfPointCol::Add(double x, double y)
{
    return guard(this, QStringLiteral("Add"), [&] {
        // The point is appended before the Parent test, so a collection of a removed series keeps
        // the point even though the call fails.
        store_.append(x, y);
        const int32_t position = elementCount();
        if (!parent_)
            throw Error::objectRequired(); // a collection read from a removed series
        if (const lngrfSeriesCol* top = parent_->Parent(); top && !top->pointAddedHeard(true)) {
            // Nothing would see the event (the way hosts load data: DoUpdate False,
            // nobody listening), so no handler can run and the point is the last one.
            setOwnDirty(true);
            return holdNew(store_.slotOf(position));
        }
        pending_.push_back({store_.slotOf(position), {}});
        Pending added;
        {
            // The entry is popped even when the event throws, which keeps nested Adds balanced.
            // added receives it after the handlers ran, with its slot already moved by any
            // removals they made.
            ScopeExit pop([&] {
                added = std::move(pending_.back());
                pending_.pop_back();
            });
            parent_->RaisePointAdded(position, true);
        }
        setOwnDirty(true);
        // A handler of the event may have removed the point: the host gets it as removed.
        return added.removed ? added.removed : holdAt(added.slot);
    });
}

void lngrfPointCol::AddPoints(std::span<const double> xs, std::span<const double> ys)
{
    guard(this, QStringLiteral("AddPoints"), [&] {
        // This test runs before the append, so spans of unequal length add nothing.
        if (xs.size() != ys.size())
            throw Error::invalidArgument();
        if (xs.empty())
            return;
        store_.append(xs, ys);
        if (!parent_)
            throw Error::objectRequired();
        // The whole batch raises one event, which carries the position of the last point.
        parent_->RaisePointAdded(elementCount(), true);
        setOwnDirty(true);
    });
}

// Example for AfterOne after removing slot 5: slot 7 becomes 6 and slot 3 stays. For All with
// compacted 4096, slot 5000 becomes 904. Pending entries already marked removed keep their slot.
void lngrfPointCol::moveHeld(PointStore::Removal removal, size_t removedSlot)
{
    auto moved = [&](size_t slot) {
        if (removal.shift == PointStore::Shift::All)
            return slot - removal.compacted;
        return slot > removedSlot ? slot - 1 : slot;
    };
    if (removal.shift == PointStore::Shift::None)
        return;
    for (Pending& p : pending_)
        if (!p.removed)
            p.slot = moved(p.slot);
    if (recent_)
        recent_->slot_ = moved(recent_->slot_);
    if (held_.empty())
        return;
    // The map is rebuilt rather than rekeyed in place, because a moved key could collide with an
    // old key that has not moved yet.
    std::unordered_map<size_t, lngrfPointEl*> next;
    next.reserve(held_.size());
    for (const auto& [slot, e] : held_) {
        e->slot_ = moved(slot);
        next.emplace(e->slot_, e);
    }
    held_.swap(next);
}

void lngrfPointCol::Remove(int16_t index)
{
    guard(this, QStringLiteral("Remove"), [&] {
        if (index < 1 || index > elementCount()) {
            // Item is called for the error it reports. The throw that follows covers the case
            // where Item returns.
            Item(Variant(index)); // reports the bad position, as a lookup would
            throw Error::objectRequired();
        }
        const size_t slot = store_.slotOf(index);
        lngrfPointEl* held = heldAt(slot);
        // A running Add of this slot gets an element carrying the point's values: the held one, or
        // a new one.
        for (Pending& p : pending_) {
            if (!p.removed && p.slot == slot)
                p.removed = held ? Ref<lngrfPointEl>(held)
                                 : makeRef<lngrfPointEl>(store_.x(slot), store_.y(slot),
                                                         store_.itemData(slot), store_.dirty(slot));
        }
        if (held) {
            forget(held);
            // The values are passed to the element before store_.remove can overwrite the slot.
            held->detach(store_.x(slot), store_.y(slot), store_.itemData(slot), store_.dirty(slot));
        }
        moveHeld(store_.remove(slot), slot);
        setOwnDirty(true);
        if (!parent_)
            throw Error::objectRequired();
        // While clearing, no refresh is asked for on each point, and Clear raises one GoRefresh at
        // the end.
        parent_->RaisePointRemoved(!clearing_);
    });
}

void lngrfPointCol::Clear()
{
    guard(this, QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            // clearing_ is reset even if a Remove throws.
            ScopeExit reset([&] { clearing_ = false; });
            // Stops if a Remove did not shrink the collection (a host handler adding
            // while it is cleared), rather than looping for ever.
            while (elementCount() > 0) {
                const int32_t before = elementCount();
                // Position 1 is always the head slot, so each removal only advances head_.
                Remove(1);
                if (elementCount() >= before)
                    break;
            }
        }
        if (!parent_)
            throw Error::objectRequired();
        parent_->RaiseGoRefresh();
    });
}

void lngrfPointCol::keepParentAlive()
{
    // The series stays alive through this Ref, which the collection holds from now on.
    releasedBy_ = Ref<lngrfSeriesEl>(parent_);
}

} // namespace plotwell
