// SeriesEventRelay<Control>: a control's listener to its series model. Each event
// redraws when it asks for it, then reaches the host as the control's Qt signal and
// as its event by DISPID (ControlBase::relayModelEvent), under the procedure labels
// "Series_GoRefresh", "Series_SeriesAdded" and so on. Control declares it a friend
// and has the signals SeriesAdded, SeriesRemoved, PointAdded and PointRemoved.
#pragma once

#include "series_collection_base.h"
#include "variant.h"

#include <QMetaMethod>

namespace plotwell {

// The control's DISPIDs of the four events it re-raises.
struct SeriesEventIds {
    int32_t seriesAdded, seriesRemoved, pointAdded, pointRemoved;
};

template <class Control>
class SeriesEventRelay : public SeriesModelListener {
public:
    SeriesEventRelay(Control* control, SeriesEventIds ids) : control_(control), ids_(ids) {}

    void GoRefresh() override
    {
        control_->relayModelEvent(QStringLiteral("Series_GoRefresh"), true, kNoEvent, {}, [] {});
    }
    void SeriesAdded(int32_t seriesIndex, bool refresh) override
    {
        Variant args[] = {seriesIndex};
        control_->relayModelEvent(QStringLiteral("Series_SeriesAdded"), refresh, ids_.seriesAdded, args,
                                  [&] { emit control_->SeriesAdded(seriesIndex); });
    }
    void SeriesRemoved(bool refresh) override
    {
        control_->relayModelEvent(QStringLiteral("Series_SeriesRemoved"), refresh, ids_.seriesRemoved, {},
                                  [&] { emit control_->SeriesRemoved(); });
    }
    void PointAdded(int32_t seriesIndex, int32_t pointIndex, bool refresh) override
    {
        Variant args[] = {seriesIndex, pointIndex};
        control_->relayModelEvent(QStringLiteral("Series_PointAdded"), refresh, ids_.pointAdded, args,
                                  [&] { emit control_->PointAdded(seriesIndex, pointIndex); });
    }
    bool hearsPointAdded(bool refresh) const override
    {
        static const QMetaMethod signal = QMetaMethod::fromSignal(&Control::PointAdded);
        return control_->modelEventHeard(refresh, signal);
    }
    void PointRemoved(int32_t seriesIndex, bool refresh) override
    {
        Variant args[] = {seriesIndex};
        control_->relayModelEvent(QStringLiteral("Series_PointRemoved"), refresh, ids_.pointRemoved, args,
                                  [&] { emit control_->PointRemoved(seriesIndex); });
    }

private:
    Control* control_;
    SeriesEventIds ids_;
};

} // namespace plotwell
