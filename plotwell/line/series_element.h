// lngrfSeriesEl: one series: name, line colour, line style and its points.
#pragma once

#include "frame/collection_element.h"
#include "point_collection.h"

namespace plotwell {

class lngrfSeriesCol;

class PLOTWELL_EXPORT lngrfSeriesEl final : public CollectionElement<lngrfSeriesEl, lngrfSeriesCol> {
public:
    lngrfSeriesEl();
    ~lngrfSeriesEl() override;

    QString Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    Colour Color() const { return color_; }
    void setColor(Colour c) { color_ = c; }
    int32_t DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int32_t style) { drawStyle_ = style; }
    bool Dirty() const;
    void setDirty(bool dirty);
    // The point collection; after the series let go of it (series Remove), a fresh
    // empty one without Parent.
    Ref<lngrfPointCol> Points();

    void RaiseGoRefresh();
    void RaisePointAdded(int32_t pointIndex, bool refresh);
    void RaisePointRemoved(bool refresh);
    void releasePoints();

    const DispatchTable& dispatchTable() const override;

private:
    QString name_;
    Colour color_;
    int32_t drawStyle_ = 0;
    Ref<lngrfPointCol> points_;
};

} // namespace plotwell
