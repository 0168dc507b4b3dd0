// brgrfSeriesEl: one series of bars: name (legend), fill colour, description
// (its label when bars are grouped by series) and its points.
#pragma once

#include "point_collection.h"

namespace plotwell {

class brgrfSeriesCol;

class PLOTWELL_EXPORT brgrfSeriesEl final : public CollectionElement<brgrfSeriesEl, brgrfSeriesCol> {
public:
    brgrfSeriesEl();
    ~brgrfSeriesEl() override;

    QString Name() const { return name_; }
    void setName(const QString& name);
    Colour Color() const { return color_; }
    void setColor(Colour c) { color_ = c; }
    QString Description() const { return description_; }
    void setDescription(const QString& v) { description_ = v; }
    double MaxValue() const;
    bool Dirty() const;
    void setDirty(bool dirty);
    // The point collection; after the series let go of it (series Remove), a fresh
    // empty one without Parent.
    Ref<brgrfPointCol> Points();
    // The points as drawn (none after the series let go of them).
    const brgrfPointCol* pointsIfAny() const { return points_.get(); }

    void RaiseGoRefresh();
    void RaisePointAdded(int32_t pointIndex, bool refresh);
    void RaisePointRemoved(bool refresh);
    void releasePoints();

    const DispatchTable& dispatchTable() const override;

private:
    QString name_;
    QString description_;
    Colour color_;
    Ref<brgrfPointCol> points_;
    bool terminating_ = false;
};

} // namespace plotwell
