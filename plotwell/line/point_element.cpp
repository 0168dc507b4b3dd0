#include "point_element.h"

#include "point_collection.h"

namespace plotwell {

// A million points must stay small (see the points benchmark).
static_assert(sizeof(lngrfPointEl) <= 40, "lngrfPointEl grew past 40 bytes");

void lngrfPointEl::setX(double x)
{
    x_ = x;
    setOwnDirty(true);
}

void lngrfPointEl::setY(double y)
{
    y_ = y;
    setOwnDirty(true);
}

void lngrfPointEl::setDirty(bool dirty)
{
    if (dirty != ownDirty())
        setOwnDirty(dirty);
}

} // namespace plotwell
