#include "point_collection.h"

#include "frame/guard.h"
#include "frame/scope_exit.h"
#include "series_collection.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("brgrfPointCol");
}

brgrfPointCol::~brgrfPointCol()
{
    points_.detachAll();
}

Ref<brgrfPointEl> brgrfPointCol::Add(double value)
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        auto point = makeRef<brgrfPointEl>();
        point->setParent(this);
        point->setValue(value);
        points_.append(point);
        if (!parent_)
            throw Error::objectRequired(); // a collection read from a removed series
        mySeries_ = parent_->Parent();
        CheckPointDescriptions();
        setOwnDirty(true);
        if (!terminating_)
            parent_->RaisePointAdded(points_.count(), true);
        return point;
    });
}

void brgrfPointCol::Remove(int16_t index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<brgrfPointEl> point = Item(index);
        if (!point)
            throw Error::objectRequired();
        point->setParent(nullptr);
        points_.removeAt(index);
        CheckPointDescriptions();
        setOwnDirty(true);
        if (!terminating_ && parent_)
            parent_->RaisePointRemoved(!clearing_);
    });
}

void brgrfPointCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            points_.removeEachFirst([&] { Remove(1); });
        }
        if (!terminating_ && parent_)
            parent_->RaiseGoRefresh();
    });
}

void brgrfPointCol::terminate()
{
    terminating_ = true;
    ScopeExit reset([&] { terminating_ = false; });
    Clear();
    mySeries_ = nullptr;
    parent_ = nullptr;
}

int32_t brgrfPointCol::Count() const
{
    return points_.count();
}

double brgrfPointCol::MaxValue() const
{
    return guard(kModule, QStringLiteral("MaxValue"), [&] {
        double sum = 0;
        for (const auto& p : points_)
            sum += p->Value();
        return sum;
    });
}

Ref<brgrfPointEl> brgrfPointCol::Item(int16_t index) const
{
    return guard(kModule, QStringLiteral("Item"), [&] { return points_.at(index); });
}

int32_t brgrfPointCol::Index(const Variant& key) const
{
    return guard(kModule, QStringLiteral("GetIndex"), [&] {
        return points_.indexByKey(key, [](const brgrfPointEl& p) { return toText(Variant(p.Value())); });
    });
}

Ref<Enumerator> brgrfPointCol::NewEnum() const
{
    return guard(kModule, QStringLiteral("NewEnum"), [&] { return Enumerator::over(points_); });
}

bool brgrfPointCol::Dirty() const
{
    if (ownDirty())
        return true;
    for (const auto& p : points_)
        if (p->Dirty())
            return true;
    return false;
}

void brgrfPointCol::setDirty(bool dirty)
{
    setOwnDirty(dirty);
    if (!dirty)
        for (const auto& p : points_)
            p->setDirty(false);
}

void brgrfPointCol::keepParentAlive()
{
    releasedBy_ = Ref<brgrfSeriesEl>(parent_);
}

void brgrfPointCol::CheckPointDescriptions()
{
    guard(kModule, QStringLiteral("CheckPointDescriptions"), [&] {
        if (terminating_)
            return;
        if (!mySeries_)
            throw Error::objectRequired();
        const Ref<brgrfMPointCol> descriptions = mySeries_->PointDescriptions();
        const int32_t wanted = mySeries_->MaxPointCount();
        while (descriptions->Count() < wanted)
            descriptions->Add();
        while (descriptions->Count() > wanted)
            descriptions->Remove(descriptions->Count());
    });
}

} // namespace plotwell
