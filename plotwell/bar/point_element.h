// brgrfPointEl: one bar's value, and the rectangle of the bar as the last drawing
// pass that drew it left it (read by hit tests and tooltips).
#pragma once

#include "frame/collection_element.h"

namespace plotwell {

class brgrfPointCol;

// Pixels of the drawing surface; all 0 until the point is first drawn.
struct BarRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // Edges included, as the mouse and the tooltips test them.
    bool contains(double x, double y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    friend bool operator==(const BarRect&, const BarRect&) = default;
};

class PLOTWELL_EXPORT brgrfPointEl final : public CollectionElement<brgrfPointEl, brgrfPointCol> {
public:
    double Value() const { return value_; }
    // Sets the point's Dirty.
    void setValue(double v)
    {
        value_ = v;
        setOwnDirty(true);
    }
    bool Dirty() const { return ownDirty(); }
    void setDirty(bool dirty) { setOwnDirty(dirty); }
    const BarRect& Bar() const { return bar_; }
    void setBar(const BarRect& r) { bar_ = r; }

    const DispatchTable& dispatchTable() const override;

private:
    double value_ = 0;
    BarRect bar_;
};

} // namespace plotwell
