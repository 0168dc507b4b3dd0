// brgrfSeriesCol: the bar graph's ordered, named collection of series, the shared
// point descriptions and four document fields. It is the top of the model: changes
// below travel up to here and reach the control as events.
#pragma once

#include "frame/series_collection_base.h"
#include "point_description_collection.h"
#include "series_element.h"

namespace plotwell {

class PLOTWELL_EXPORT brgrfSeriesCol final : public SeriesCollectionBase<brgrfSeriesEl> {
public:
    brgrfSeriesCol();
    ~brgrfSeriesCol() override;

    Ref<brgrfSeriesEl> Add(const QString& name, Colour color = Colour{0}, const QString& description = QString());
    void Remove(const Variant& index) override;
    // The sum over the series of their values' sums.
    double MaxValue() const;
    Ref<brgrfMPointCol> PointDescriptions() const { return descriptions_; }

    // Internal: the largest Points.Count over the series, 0 for none.
    int32_t MaxPointCount() const;

    const DispatchTable& dispatchTable() const override;

private:
    Ref<brgrfMPointCol> descriptions_;
};

} // namespace plotwell
