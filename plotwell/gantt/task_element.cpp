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
    if (v == xStart_)
        return;
    keepBar();
    xStart_ = v;
    if (gntgrfTaskCol* row = Parent())
        row->widenXBounds(xStart_, xEnd_);
    setOwnDirty(true);
}

void gntgrfTaskEl::setXEnd(double v)
{
    if (v == xEnd_)
        return;
    keepBar();
    xEnd_ = v;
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
