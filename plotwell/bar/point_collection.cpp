/*
 * Maintains one series' points and keeps the shared point descriptions in step with them. Add and
 * Remove change the list, mark the collection Dirty and call CheckPointDescriptions, which grows
 * or trims the descriptions to the series collection's MaxPointCount, then report through the
 * parent series. Clear removes from the front one point at a time with clearing_ set, so the
 * single removals ask for no refresh and one GoRefresh follows at the end. terminate sets
 * terminating_, so teardown raises no events and skips the description check.
 */
#include "point_collection.h"

#include "frame/guard.h"
#include "frame/scope_exit.h"
#include "series_collection.h"

namespace plotwell {

Ref<brgrfPointEl> brgrfPointCol::Add(double value)
{
    return guard(className(), QStringLiteral("Add"), [&] {
        auto point = makeRef<brgrfPointEl>();
        point->setParent(this);
        point->setValue(value);
        items_.append(point);
        if (!parent_)
            throw Error::objectRequired(); // a collection read from a removed series
        // MySeries is fetched again on every Add because setParent forgets it.
        mySeries_ = parent_->Parent();
        CheckPointDescriptions();
        setOwnDirty(true);
        if (!terminating_)
            parent_->RaisePointAdded(items_.count(), true);
        return point;
    });
}

void brgrfPointCol::Remove(int16_t index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        takeItem(Variant(index));
        CheckPointDescriptions();
        setOwnDirty(true);
        if (!terminating_ && parent_)
            parent_->RaisePointRemoved(!clearing_);
    });
}

void brgrfPointCol::Clear()
{
    guard(className(), QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            // Reset even when a Remove throws, so later removals ask for refreshes again.
            ScopeExit reset([&] { clearing_ = false; });
            items_.removeEachFirst([&] { Remove(1); });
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

double brgrfPointCol::MaxValue() const
{
    return guard(className(), QStringLiteral("MaxValue"), [&] {
        double sum = 0;
        for (const auto& p : items_)
            sum += p->Value();
        return sum;
    });
}

std::optional<QString> brgrfPointCol::indexName(int32_t position) const
{
    return toText(Variant(items_.at(position)->Value()));
}

void brgrfPointCol::keepParentAlive()
{
    releasedBy_ = Ref<brgrfSeriesEl>(parent_);
}

void brgrfPointCol::CheckPointDescriptions()
{
    guard(className(), QStringLiteral("CheckPointDescriptions"), [&] {
        if (terminating_)
            return;
        if (!mySeries_)
            throw Error::objectRequired();
        const Ref<brgrfMPointCol> descriptions = mySeries_->PointDescriptions();
        const int32_t wanted = mySeries_->MaxPointCount();
        // Counted after the change: a series growing past the longest adds descriptions, and
        // shrinking the longest trims them from the end.
        while (descriptions->Count() < wanted)
            descriptions->Add();
        while (descriptions->Count() > wanted)
            descriptions->Remove(descriptions->Count());
    });
}

} // namespace plotwell
