#include "point_collection.h"

#include "frame/scope_exit.h"
#include "series_element.h"

namespace plotwell {

Ref<lngrfPointEl> lngrfPointCol::Add(double x, double y)
{
    return guard(className(), QStringLiteral("Add"), [&] {
        auto point = makeRef<lngrfPointEl>();
        point->setParent(this);
        point->setX(x);
        point->setY(y);
        items_.append(point);
        if (!parent_)
            throw Error::objectRequired(); // a collection read from a removed series
        parent_->RaisePointAdded(items_.count(), true);
        setOwnDirty(true);
        return point;
    });
}

void lngrfPointCol::Remove(int16_t index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        takeItem(index);
        setOwnDirty(true);
        if (!parent_)
            throw Error::objectRequired();
        parent_->RaisePointRemoved(!clearing_);
    });
}

void lngrfPointCol::Clear()
{
    guard(className(), QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            items_.removeEachFirst([&] { Remove(1); });
        }
        if (!parent_)
            throw Error::objectRequired();
        parent_->RaiseGoRefresh();
    });
}

void lngrfPointCol::keepParentAlive()
{
    releasedBy_ = Ref<lngrfSeriesEl>(parent_);
}

} // namespace plotwell
