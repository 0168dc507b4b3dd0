#include "series_element.h"

#include "frame/guard.h"
#include "series_collection.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("lngrfSeriesEl");
}

lngrfSeriesEl::lngrfSeriesEl() : points_(makeRef<lngrfPointCol>())
{
    points_->setParent(this);
}

lngrfSeriesEl::~lngrfSeriesEl()
{
    if (points_ && points_->Parent() == this)
        points_->setParent(nullptr); // a host may still hold the collection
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

int32_t lngrfSeriesEl::Index() const
{
    return guard(kModule, QStringLiteral("Index [Get]"),
                 [&] { return parent_ ? parent_->indexOf(this) : 0; });
}

Ref<lngrfPointCol> lngrfSeriesEl::Points()
{
    if (!points_)
        points_ = makeRef<lngrfPointCol>();
    return points_;
}

void lngrfSeriesEl::RaiseGoRefresh()
{
    guard(kModule, QStringLiteral("RaiseGoRefresh"), [&] {
        if (parent_)
            parent_->RaiseGoRefresh();
    });
}

void lngrfSeriesEl::RaisePointAdded(int32_t pointIndex, bool refresh)
{
    // No test for a missing Parent: a point added to the collection of a removed
    // series reports the failure here and the point stays added.
    guard(kModule, QStringLiteral("RaisePointAdded"), [&] {
        if (!parent_)
            throw Error::objectRequired();
        parent_->RaisePointAdded(Index(), pointIndex, refresh);
    });
}

void lngrfSeriesEl::RaisePointRemoved(bool refresh)
{
    guard(kModule, QStringLiteral("RaisePointRemoved"), [&] {
        if (parent_)
            parent_->RaisePointRemoved(Index(), refresh);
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
