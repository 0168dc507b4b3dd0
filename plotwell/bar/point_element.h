// brgrfPointEl: one bar's value, and the rectangle of the bar as the last drawing
// pass that drew it left it (read by hit tests and tooltips).
#pragma once

#include "frame/dispatchable.h"

namespace plotwell {

class brgrfPointCol;

// Pixels of the drawing surface; all 0 until the point is first drawn.
struct BarRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // Edges included, as the mouse and the tooltips test them.
    bool contains(double x, double y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    friend bool operator==(const BarRect&, const BarRect&) = default;
};

class PLOTWELL_EXPORT brgrfPointEl final : public Dispatchable {
public:
    double Value() const { return value_; }
    // Sets the point's Dirty.
    void setValue(double v)
    {
        value_ = v;
        setOwnDirty(true);
    }
    int32_t ItemData() const { return itemData_; }
    void setItemData(int32_t v) { itemData_ = v; }
    bool Dirty() const { return ownDirty(); }
    void setDirty(bool dirty) { setOwnDirty(dirty); }
    int32_t Index() const;

    const BarRect& Bar() const { return bar_; }
    void setBar(const BarRect& r) { bar_ = r; }

    brgrfPointCol* Parent() const { return parent_; }
    void setParent(brgrfPointCol* parent) { parent_ = parent; }

    const DispatchTable& dispatchTable() const override;

private:
    double value_ = 0;
    BarRect bar_;
    brgrfPointCol* parent_ = nullptr;
    int32_t itemData_ = 0;
};

} // namespace plotwell
