// brgrfPointEl: one bar's value, and the rectangle of the bar as the last drawing
// pass that drew it left it (read by hit tests and tooltips).
#pragma once

#include "frame/collection_element.h"
#include "frame/drawn_rect.h"

namespace plotwell {

class brgrfPointCol;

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
    // The bar as the last pass that drew the point left it; all 0 before that.
    const DrawnRect& Bar() const { return bar_; }
    void setBar(const DrawnRect& r) { bar_ = r; }

    const DispatchTable& dispatchTable() const override;

private:
    double value_ = 0;
    DrawnRect bar_;
};

} // namespace plotwell
