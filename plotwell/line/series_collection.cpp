/*
 * Adds, removes and checks the series, telling the listener of each change when one is set and
 * marking the collection dirty. Remove empties a series' points, then lets go of its point
 * collection and detaches the series.
 */
#include "series_collection.h"

#include "frame/guard.h"

namespace plotwell {

Ref<lngrfSeriesEl> lngrfSeriesCol::Add(const QString& name, Colour color)
{
    return guard(this, QStringLiteral("Add"), [&]() -> Ref<lngrfSeriesEl> {
        if (refuseExistingName(name))
            return {};
        auto series = makeRef<lngrfSeriesEl>();
        series->setParent(this);
        series->setName(name);
        series->setColor(color);
        appendSeries(series, name);
        if (listener_)
            listener_->SeriesAdded(items_.count(), true);
        setOwnDirty(true);
        return series;
    });
}

void lngrfSeriesCol::Remove(const Variant& index)
{
    guard(this, QStringLiteral("Remove"), [&] {
        const Ref<lngrfSeriesEl> series = Item(index);
        if (!series)
            throw Error::objectRequired();
        // The points are cleared while the series still has its Parent, because RaisePointRemoved
        // reports nothing once Parent is null.
        series->Points()->Clear();
        // A host still holding the old point collection keeps the series alive through it, so its
        // Parent does not dangle.
        series->releasePoints();
        series->setParent(nullptr);
        removeSeries(series.get());
        if (listener_)
            listener_->SeriesRemoved(!clearing_);
        setOwnDirty(true);
    });
}

bool lngrfSeriesCol::ValidSeries() const
{
    return guard(this, QStringLiteral("ValidSeries"), [&] {
        // An empty collection counts as valid. Otherwise every series must have as many points as
        // the first.
        if (items_.isEmpty())
            return true;
        const auto first = (*items_.begin())->Points()->Count();
        for (const auto& s : items_)
            if (s->Points()->Count() != first)
                return false;
        return true;
    });
}

} // namespace plotwell
