// lngrfSeriesCol: the line graph's ordered, named collection of series, and the top
// of its model: changes below travel up to here and reach the control as events.
#pragma once

#include "frame/series_collection_base.h"
#include "series_element.h"

namespace plotwell {

class PLOTWELL_EXPORT lngrfSeriesCol final : public SeriesCollectionBase<lngrfSeriesEl> {
public:
    Ref<lngrfSeriesEl> Add(const QString& name, Colour color = Colour{0});
    void Remove(const Variant& index) override;

    // Internal: every series has as many points (the line graph's check).
    bool ValidSeries() const;

    const DispatchTable& dispatchTable() const override;
};

} // namespace plotwell
