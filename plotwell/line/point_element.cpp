#include "point_element.h"

#include "frame/guard.h"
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

int32_t lngrfPointEl::Index() const
{
    return guard(QStringLiteral("lngrfPointEl"), QStringLiteral("Index [Get]"),
                 [&] { return parent_ ? parent_->indexOf(this) : 0; });
}

} // namespace plotwell
