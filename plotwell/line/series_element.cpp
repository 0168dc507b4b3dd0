#include "series_element.h"

#include "frame/guard.h"
#include "series_collection.h"

namespace plotwell {

lngrfSeriesEl::lngrfSeriesEl() : points_(makeRef<lngrfPointCol>())
{
    points_->setParent(this);
}

lngrfSeriesEl::~lngrfSeriesEl()
{
    if (points_ && points_->Parent() == this)
        points_->setParent(nullptr); // a host may still hold the collection
}

void lngrfSeriesEl::setName(const QString& name)
{
    if (Parent())
        Parent()->renamed(this, name_, name);
    name_ = name;
}

bool lngrfSeriesEl::Dirty() const
{
    return ownDirty() || (points_ && points_->Dirty());
}

void lngrfSeriesEl::setDirty(bool dirty)
{
    setOwnDirty(dirty);
    if (!dirty && points_)
        points_->setDirty(false);
}

Ref<lngrfPointCol> lngrfSeriesEl::Points()
{
    if (!points_)
        points_ = makeRef<lngrfPointCol>();
    return points_;
}

void lngrfSeriesEl::RaiseGoRefresh()
{
    guard(this, QStringLiteral("RaiseGoRefresh"), [&] {
        if (Parent())
            Parent()->RaiseGoRefresh();
    });
}

void lngrfSeriesEl::RaisePointAdded(int32_t pointIndex, bool refresh)
{
    // No test for a missing Parent: a point added to the collection of a removed
    // series reports the failure here and the point stays added.
    guard(this, QStringLiteral("RaisePointAdded"), [&] {
        if (!Parent())
            throw Error::objectRequired();
        Parent()->RaisePointAdded(Parent()->indexOf(this), pointIndex, refresh);
    });
}

void lngrfSeriesEl::RaisePointRemoved(bool refresh)
{
    guard(this, QStringLiteral("RaisePointRemoved"), [&] {
        if (Parent())
            Parent()->RaisePointRemoved(Parent()->indexOf(this), refresh);
    });
}

void lngrfSeriesEl::releasePoints()
{
    if (points_) {
        points_->keepParentAlive();
        points_.reset();
    }
}

} // namespace plotwell
