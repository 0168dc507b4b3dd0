/*
 * A task stores the rectangle it was last drawn in with the stamp of that redraw, while its row
 * can record one placement for all its tasks under a later stamp. Bar returns the row's placement
 * whenever its stamp is newer, and keepBar copies it into the task before the task leaves the row
 * or moves an end.
 */
#include "task_element.h"

#include "task_collection.h"

#include <atomic>

namespace plotwell {

namespace {

std::atomic<uint64_t> placementStamp{0};

} // namespace


DrawnRect gntgrfTaskEl::Bar() const
{
    const gntgrfTaskCol* row = Parent();
    if (row && row->barsPlacedAfter(placed_))
        return row->placedBars().place(xStart_, xEnd_);
    return bar_;
}

void gntgrfTaskEl::keepBar()
{
    const gntgrfTaskCol* row = Parent();
    if (row && row->barsPlacedAfter(placed_)) {
        bar_ = row->placedBars().place(xStart_, xEnd_);
        placed_ = row->placedBarsStamp();
    }
}

void gntgrfTaskEl::setParent(gntgrfTaskCol* parent)
{
    keepBar();
    CollectionElement::setParent(parent);
    if (parent) {
        placed_ = lastPlacementStamp();
        parent->widenXBounds(xStart_, xEnd_);
    }
}

void gntgrfTaskEl::setXStart(double v)
{
    setEnd(xStart_, v);
}

void gntgrfTaskEl::setXEnd(double v)
{
    setEnd(xEnd_, v);
}

void gntgrfTaskEl::setEnd(double& end, double v)
{
    if (v == end)
        return;
    keepBar();
    end = v;
    if (gntgrfTaskCol* row = Parent())
        row->widenXBounds(xStart_, xEnd_);
    setOwnDirty(true);
}

uint64_t nextPlacementStamp()
{
    return ++placementStamp;
}

uint64_t lastPlacementStamp()
{
    return placementStamp.load(std::memory_order_relaxed);
}

} // namespace plotwell
