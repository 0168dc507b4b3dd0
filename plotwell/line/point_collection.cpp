#include "point_collection.h"

#include "frame/guard.h"
#include "frame/scope_exit.h"
#include "series_element.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("lngrfPointCol");
}

lngrfPointCol::~lngrfPointCol()
{
    points_.detachAll();
}

Ref<lngrfPointEl> lngrfPointCol::Add(double x, double y)
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        auto point = makeRef<lngrfPointEl>();
        point->setParent(this);
        point->setX(x);
        point->setY(y);
        points_.append(point);
        if (!parent_)
            throw Error::objectRequired(); // a collection read from a removed series
        parent_->RaisePointAdded(points_.count(), true);
        setOwnDirty(true);
        return point;
    });
}

void lngrfPointCol::Remove(int16_t index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<lngrfPointEl> point = Item(index);
        if (!point)
            throw Error::objectRequired();
        point->setParent(nullptr);
        points_.removeAt(index);
        setOwnDirty(true);
        if (!parent_)
            throw Error::objectRequired();
        parent_->RaisePointRemoved(!clearing_);
    });
}

void lngrfPointCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            points_.removeEachFirst([&] { Remove(1); });
        }
        if (!parent_)
            throw Error::objectRequired();
        parent_->RaiseGoRefresh();
    });
}

int32_t lngrfPointCol::Count() const
{
    return points_.count();
}

Ref<lngrfPointEl> lngrfPointCol::Item(int16_t index) const
{
    return guard(kModule, QStringLiteral("Item"), [&] { return points_.at(index); });
}

Ref<Enumerator> lngrfPointCol::NewEnum() const
{
    return guard(kModule, QStringLiteral("NewEnum"), [&] { return Enumerator::over(points_); });
}

bool lngrfPointCol::Dirty() const
{
    if (ownDirty())
        return true;
    for (const auto& p : points_)
        if (p->Dirty())
            return true;
    return false;
}

void lngrfPointCol::setDirty(bool dirty)
{
    setOwnDirty(dirty);
    if (!dirty)
        for (const auto& p : points_)
            p->setDirty(false);
}

void lngrfPointCol::keepParentAlive()
{
    releasedBy_ = Ref<lngrfSeriesEl>(parent_);
}

} // namespace plotwell
