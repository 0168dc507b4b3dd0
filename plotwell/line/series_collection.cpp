#include "series_collection.h"

#include "frame/guard.h"
#include "frame/scope_exit.h"

namespace plotwell {

Ref<lngrfSeriesEl> lngrfSeriesCol::Add(const QString& name, Colour color)
{
    return guard(className(), QStringLiteral("Add"), [&]() -> Ref<lngrfSeriesEl> {
        if (Exists(Variant(name))) {
            ShowMessageBox({QStringLiteral("The element already exists in this collection."), QString(),
                            BoxIcon::Exclamation});
            return {};
        }
        auto series = makeRef<lngrfSeriesEl>();
        series->setParent(this);
        series->setName(name);
        series->setColor(color);
        items_.append(series, name);
        if (listener_)
            listener_->SeriesAdded(items_.count(), true);
        setOwnDirty(true);
        return series;
    });
}

void lngrfSeriesCol::Remove(const Variant& index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        const Ref<lngrfSeriesEl> series = Item(index);
        if (!series)
            throw Error::objectRequired();
        series->Points()->Clear();
        series->releasePoints();
        series->setParent(nullptr);
        items_.removeAt(items_.indexOf(series.get()));
        if (listener_)
            listener_->SeriesRemoved(!clearing_);
        setOwnDirty(true);
    });
}

void lngrfSeriesCol::Clear()
{
    guard(className(), QStringLiteral("Clear"), [&] {
        {
            clearing_ = true;
            ScopeExit reset([&] { clearing_ = false; });
            items_.removeEachFirst([&] { Remove(Variant(int32_t{1})); });
        }
        // Raised directly: also during teardown, when SuppressEvents is set.
        if (listener_)
            listener_->GoRefresh();
    });
}

void lngrfSeriesCol::setTitle(const QString& v)
{
    title_ = v;
    setOwnDirty(true);
}

void lngrfSeriesCol::setSubject(const QString& v)
{
    subject_ = v;
    setOwnDirty(true);
}

void lngrfSeriesCol::setCreator(const QString& v)
{
    creator_ = v;
    setOwnDirty(true);
}

void lngrfSeriesCol::setDescription(const QString& v)
{
    description_ = v;
    setOwnDirty(true);
}

void lngrfSeriesCol::RaiseGoRefresh()
{
    guard(className(), QStringLiteral("RaiseGoRefresh"), [&] {
        if (!suppressEvents_ && listener_)
            listener_->GoRefresh();
    });
}

void lngrfSeriesCol::RaisePointAdded(int32_t seriesIndex, int32_t pointIndex, bool refresh)
{
    guard(className(), QStringLiteral("RaisePointAdded"), [&] {
        if (!suppressEvents_ && listener_)
            listener_->PointAdded(seriesIndex, pointIndex, refresh);
    });
}

void lngrfSeriesCol::RaisePointRemoved(int32_t seriesIndex, bool refresh)
{
    guard(className(), QStringLiteral("RaisePointRemoved"), [&] {
        if (!suppressEvents_ && listener_)
            listener_->PointRemoved(seriesIndex, refresh);
    });
}

bool lngrfSeriesCol::ValidSeries() const
{
    return guard(className(), QStringLiteral("ValidSeries"), [&] {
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
