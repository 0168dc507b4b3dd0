// lngrfSeriesCol: the line graph's ordered, named collection of series, and the top
// of its model: changes below travel up to here and reach the control as events.
#pragma once

#include "frame/collection.h"
#include "frame/dispatchable.h"
#include "frame/enumerator.h"
#include "series_element.h"

namespace plotwell {

// The one listener of the series collection's events (the control).
class lngrfSeriesColListener {
public:
    virtual void GoRefresh() = 0;
    virtual void SeriesAdded(int32_t seriesIndex, bool refresh) = 0;
    virtual void SeriesRemoved(bool refresh) = 0;
    virtual void PointAdded(int32_t seriesIndex, int32_t pointIndex, bool refresh) = 0;
    virtual void PointRemoved(int32_t seriesIndex, bool refresh) = 0;

protected:
    ~lngrfSeriesColListener() = default;
};

class PLOTWELL_EXPORT lngrfSeriesCol final : public Dispatchable {
public:
    // Event DISPIDs of the collection's outgoing interface.
    enum EventId : int32_t { evGoRefresh = 1, evSeriesAdded = 2, evSeriesRemoved = 3, evPointAdded = 4, evPointRemoved = 5 };

    lngrfSeriesCol() = default;
    ~lngrfSeriesCol() override;

    Ref<lngrfSeriesEl> Add(const QString& name, Colour color = Colour{0});
    void Clear();
    int32_t Count() const;
    bool Exists(const Variant& key) const;
    void Remove(const Variant& index);
    Ref<lngrfSeriesEl> Item(const Variant& index) const;
    int32_t Index(const Variant& key) const;
    Ref<Enumerator> NewEnum() const;

    bool Dirty() const;
    void setDirty(bool dirty);
    QString Title() const { return title_; }
    void setTitle(const QString& v);
    QString Subject() const { return subject_; }
    void setSubject(const QString& v);
    QString Creator() const { return creator_; }
    void setCreator(const QString& v);
    QString Description() const { return description_; }
    void setDescription(const QString& v);

    // Internal (control and elements).
    bool SuppressEvents() const { return suppressEvents_; }
    void setSuppressEvents(bool v) { suppressEvents_ = v; }
    void setListener(lngrfSeriesColListener* listener) { listener_ = listener; }
    void RaiseGoRefresh();
    void RaisePointAdded(int32_t seriesIndex, int32_t pointIndex, bool refresh);
    void RaisePointRemoved(int32_t seriesIndex, bool refresh);
    bool ValidSeries() const;
    int32_t indexOf(const lngrfSeriesEl* s) const { return series_.indexOf(s); }
    const OrderedCollection<lngrfSeriesEl>& series() const { return series_; }

    const DispatchTable& dispatchTable() const override;

private:
    OrderedCollection<lngrfSeriesEl> series_;
    QString title_, subject_, creator_, description_;
    lngrfSeriesColListener* listener_ = nullptr;
    bool suppressEvents_ = false;
    bool clearing_ = false;
};

} // namespace plotwell
