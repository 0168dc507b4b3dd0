// SeriesCollectionBase<El>: the top collection of a control's series model. Besides
// the collection face it holds the four document fields for the host (setting any of
// them sets Dirty; none is drawn) and raises the model's events to the control, its
// one listener, unless the control suppressed them for its teardown. It keeps the
// series' current names in a table, so that Index, Exists and the duplicate check
// of Add take constant time however many series there are.
#pragma once

#include "name_index.h"
#include "scope_exit.h"
#include "stored_collection.h"

namespace plotwell {

// The control's side of the series model's events.
class SeriesModelListener {
public:
    virtual void GoRefresh() = 0;
    virtual void SeriesAdded(int32_t seriesIndex, bool refresh) = 0;
    virtual void SeriesRemoved(bool refresh) = 0;
    virtual void PointAdded(int32_t seriesIndex, int32_t pointIndex, bool refresh) = 0;
    virtual void PointRemoved(int32_t seriesIndex, bool refresh) = 0;
    // Whether a PointAdded would have any effect (a redraw, a host told). False lets a
    // point collection skip raising it, which a host loading many points pays for each
    // one; a listener that cannot tell answers True.
    virtual bool hearsPointAdded(bool /*refresh*/) const { return true; }

protected:
    ~SeriesModelListener() = default;
};

template <class El>
class SeriesCollectionBase : public StoredCollection<El> {
public:
    // Event DISPIDs of the collection's outgoing interface.
    enum EventId : int32_t { evGoRefresh = 1, evSeriesAdded = 2, evSeriesRemoved = 3, evPointAdded = 4, evPointRemoved = 5 };

    // Removes a series (a position or a key, as for Item) with its points; the
    // control's own steps and events.
    virtual void Remove(const Variant& index) = 0;

    // Removes every series, first to last, then raises GoRefresh: also for an empty
    // collection, and also while events are suppressed (the control's teardown).
    void Clear()
    {
        guard(this, QStringLiteral("Clear"), [&] {
            {
                clearing_ = true;
                ScopeExit reset([&] { clearing_ = false; });
                this->items_.removeEachFirst([&] { Remove(Variant(int32_t{1})); });
            }
            if (listener_)
                listener_->GoRefresh();
        });
    }

    QString Title() const { return title_; }
    void setTitle(const QString& v) { setField(title_, v); }
    QString Subject() const { return subject_; }
    void setSubject(const QString& v) { setField(subject_, v); }
    QString Creator() const { return creator_; }
    void setCreator(const QString& v) { setField(creator_, v); }
    QString Description() const { return description_; }
    void setDescription(const QString& v) { setField(description_, v); }

    // Internal (control and elements).
    bool SuppressEvents() const { return suppressEvents_; }
    void setSuppressEvents(bool v) { suppressEvents_ = v; }
    void setListener(SeriesModelListener* listener) { listener_ = listener; }
    void RaiseGoRefresh()
    {
        raise(QStringLiteral("RaiseGoRefresh"), [&](SeriesModelListener& l) { l.GoRefresh(); });
    }
    void RaisePointAdded(int32_t seriesIndex, int32_t pointIndex, bool refresh)
    {
        raise(QStringLiteral("RaisePointAdded"), [&](SeriesModelListener& l) { l.PointAdded(seriesIndex, pointIndex, refresh); });
    }
    // Whether RaisePointAdded would reach anyone: not while suppressed or unheard.
    bool pointAddedHeard(bool refresh) const
    {
        return !suppressEvents_ && listener_ && listener_->hearsPointAdded(refresh);
    }
    void RaisePointRemoved(int32_t seriesIndex, bool refresh)
    {
        raise(QStringLiteral("RaisePointRemoved"), [&](SeriesModelListener& l) { l.PointRemoved(seriesIndex, refresh); });
    }
    const OrderedCollection<El>& series() const { return this->items(); }
    // A series of this collection changed its name.
    void renamed(const El* series, const QString& from, const QString& to) { names_.rename(series, from, to); }

protected:
    // Series are named: Index compares a text key with the names.
    std::optional<QString> indexName(int32_t position) const override { return this->items_.at(position)->Name(); }
    int32_t positionOfName(const QString& text) const override
    {
        return names_.firstPosition(text, [&](const El* s) { return this->items_.indexOf(s); });
    }

    // The control's Add and Remove put series in and take them out through these,
    // which keep the table of names.
    void appendSeries(const Ref<El>& series, const QString& key)
    {
        this->items_.append(series, key);
        names_.remove(series.get(), series->Name());
        names_.add(series.get(), series->Name());
    }
    void removeSeries(const El* series)
    {
        names_.remove(series, series->Name());
        this->items_.removeAt(this->items_.indexOf(series));
    }

    SeriesModelListener* listener_ = nullptr;
    bool clearing_ = false; // Clear runs

private:
    void setField(QString& field, const QString& v)
    {
        field = v;
        this->setOwnDirty(true);
    }
    // The label is a literal's QString: no text is built for each event.
    template <class F>
    void raise(const QString& label, F f)
    {
        guard(this, label, [&] {
            if (!suppressEvents_ && listener_)
                f(*listener_);
        });
    }

    QString title_, subject_, creator_, description_;
    bool suppressEvents_ = false;
    NameIndex<El> names_;
};

} // namespace plotwell
