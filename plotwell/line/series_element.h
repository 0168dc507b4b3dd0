// lngrfSeriesEl: one series: name, line colour, line style and its points.
#pragma once

#include "frame/dispatchable.h"
#include "point_collection.h"

namespace plotwell {

class lngrfSeriesCol;

class PLOTWELL_EXPORT lngrfSeriesEl final : public Dispatchable {
public:
    lngrfSeriesEl();
    ~lngrfSeriesEl() override;

    QString Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    Colour Color() const { return color_; }
    void setColor(Colour c) { color_ = c; }
    int32_t DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int32_t style) { drawStyle_ = style; }
    int32_t ItemData() const { return itemData_; }
    void setItemData(int32_t v) { itemData_ = v; }
    bool Dirty() const;
    void setDirty(bool dirty);
    int32_t Index() const;
    // The point collection; after the series let go of it (series Remove), a fresh
    // empty one without Parent.
    Ref<lngrfPointCol> Points();

    lngrfSeriesCol* Parent() const { return parent_; }
    void setParent(lngrfSeriesCol* parent) { parent_ = parent; }

    void RaiseGoRefresh();
    void RaisePointAdded(int32_t pointIndex, bool refresh);
    void RaisePointRemoved(bool refresh);
    void releasePoints();

    const DispatchTable& dispatchTable() const override;

private:
    QString name_;
    Colour color_;
    int32_t drawStyle_ = 0;
    int32_t itemData_ = 0;
    lngrfSeriesCol* parent_ = nullptr;
    Ref<lngrfPointCol> points_;
};

} // namespace plotwell
