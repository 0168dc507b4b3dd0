/*
 * Adds and removes series and owns the shared point descriptions; it sets their parent on
 * construction and clears it on destruction, so a description collection still held elsewhere is
 * not left pointing at it. Add and Remove report to the listener, passing the series' position.
 */
#include "series_collection.h"

#include "frame/guard.h"
#include "frame/report_error.h"

#include <algorithm>

namespace plotwell {

brgrfSeriesCol::brgrfSeriesCol() : descriptions_(makeRef<brgrfMPointCol>())
{
    descriptions_->setParent(this);
}

brgrfSeriesCol::~brgrfSeriesCol()
{
    descriptions_->setParent(nullptr);
}

Ref<brgrfSeriesEl> brgrfSeriesCol::Add(const QString& name, Colour color, const QString& description)
{
    return guard(className(), QStringLiteral("Add"), [&]() -> Ref<brgrfSeriesEl> {
        // A name already in use yields an empty reference, and nothing is added.
        if (refuseExistingName(name))
            return {};
        auto series = makeRef<brgrfSeriesEl>();
        series->setParent(this);
        series->setName(name);
        series->setColor(color);
        series->setDescription(description);
        appendSeries(series, name);
        if (listener_)
            listener_->SeriesAdded(items_.count(), true);
        return series;
    });
}

void brgrfSeriesCol::Remove(const Variant& index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        const Ref<brgrfSeriesEl> series = Item(index);
        if (!series)
            throw Error::objectRequired();
        // The points are cleared while the series is still in the collection, so their removals
        // are reported with its position; the description trim waits until the series is gone.
        series->Points()->Clear();
        series->releasePoints();
        series->setParent(nullptr);
        removeSeries(series.get());
        descriptions_->Refresh();
        if (listener_)
            listener_->SeriesRemoved(!clearing_);
    });
}

double brgrfSeriesCol::MaxValue() const
{
    return guard(className(), QStringLiteral("MaxValue"), [&] {
        double sum = 0;
        for (const auto& s : items_)
            sum += s->MaxValue();
        return sum;
    });
}

int32_t brgrfSeriesCol::MaxPointCount() const
{
    return guard(className(), QStringLiteral("MaxValue"), [&] {
        int32_t most = 0;
        for (const auto& s : items_)
            if (const brgrfPointCol* p = s->pointsIfAny())
                most = std::max(most, p->Count());
        return most;
    });
}

} // namespace plotwell
