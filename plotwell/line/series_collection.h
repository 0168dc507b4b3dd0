// lngrfSeriesCol: the line graph's ordered, named collection of series, and the top
// of its model: changes below travel up to here and reach the control as events.
#pragma once

#include "frame/stored_collection.h"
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

class PLOTWELL_EXPORT lngrfSeriesCol final : public StoredCollection<lngrfSeriesEl> {
public:
    // Event DISPIDs of the collection's outgoing interface.
    enum EventId : int32_t { evGoRefresh = 1, evSeriesAdded = 2, evSeriesRemoved = 3, evPointAdded = 4, evPointRemoved = 5 };

    Ref<lngrfSeriesEl> Add(const QString& name, Colour color = Colour{0});
    void Clear();
    void Remove(const Variant& index);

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
    const OrderedCollection<lngrfSeriesEl>& series() const { return items(); }

    const DispatchTable& dispatchTable() const override;

protected:
    std::optional<QString> indexName(int32_t position) const override { return items_.at(position)->Name(); }

private:
    QString title_, subject_, creator_, description_;
    lngrfSeriesColListener* listener_ = nullptr;
    bool suppressEvents_ = false;
    bool clearing_ = false;
};

} // namespace plotwell
