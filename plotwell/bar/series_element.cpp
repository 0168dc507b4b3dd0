/*
 * Holds one series' name, colour, description and point collection, and passes point events up to
 * the series collection with the series' own position. The point collection's parent is this
 * series until releasePoints gives the collection a strong reference to the series and drops it;
 * terminating_ silences events during destruction.
 */
#include "series_element.h"

#include "frame/guard.h"
#include "series_collection.h"

namespace plotwell {

brgrfSeriesEl::brgrfSeriesEl() : points_(makeRef<brgrfPointCol>())
{
    points_->setParent(this);
}

brgrfSeriesEl::~brgrfSeriesEl()
{
    terminating_ = true;
    setParent(nullptr);
    if (points_ && points_->Parent() == this)
        points_->terminate(); // a host may still hold the collection
}

double brgrfSeriesEl::MaxValue() const
{
    return guard(className(), QStringLiteral("MaxValue"), [&] { return points_ ? points_->MaxValue() : 0.0; });
}

bool brgrfSeriesEl::Dirty() const
{
    return ownDirty() || (points_ && points_->Dirty());
}

void brgrfSeriesEl::setDirty(bool dirty)
{
    // Clearing Dirty also clears the points' flag, but setting it leaves them unchanged.
    setOwnDirty(dirty);
    if (!dirty && points_)
        points_->setDirty(false);
}

Ref<brgrfPointCol> brgrfSeriesEl::Points()
{
    if (!points_)
        points_ = makeRef<brgrfPointCol>();
    return points_;
}

void brgrfSeriesEl::RaiseGoRefresh()
{
    guard(className(), QStringLiteral("RaiseGoRefresh"), [&] {
        if (Parent() && !terminating_)
            Parent()->RaiseGoRefresh();
    });
}

void brgrfSeriesEl::setName(const QString& name)
{
    // The old name is passed before it is replaced, so the collection can move its key.
    if (Parent())
        Parent()->renamed(this, name_, name);
    name_ = name;
}

void brgrfSeriesEl::RaisePointAdded(int32_t pointIndex, bool refresh)
{
    guard(className(), QStringLiteral("RaisePointAdded"), [&] {
        if (Parent() && !terminating_)
            Parent()->RaisePointAdded(Index(), pointIndex, refresh);
    });
}

void brgrfSeriesEl::RaisePointRemoved(bool refresh)
{
    guard(className(), QStringLiteral("RaisePointRemoved"), [&] {
        if (Parent() && !terminating_)
            Parent()->RaisePointRemoved(Index(), refresh);
    });
}

void brgrfSeriesEl::releasePoints()
{
    if (points_) {
        points_->keepParentAlive();
        points_.reset();
    }
}

} // namespace plotwell
