// gntgrfTaskEl: one bar, from XStart to XEnd (no order between them is enforced),
// with the text drawn inside it and the rectangle it was last drawn in.
#pragma once

#include "frame/collection_element.h"

#include "frame/drawn_rect.h"

namespace plotwell {

class gntgrfTaskCol;

class PLOTWELL_EXPORT gntgrfTaskEl final : public CollectionElement<gntgrfTaskEl, gntgrfTaskCol> {
public:
    gntgrfTaskEl() = default;
    ~gntgrfTaskEl() override = default;

    QString Description() const { return description_; }
    void setDescription(const QString& v) { description_ = v; }
    QString Category() const { return category_; }
    void setCategory(const QString& v) { category_ = v; }
    Colour Color() const { return color_; }
    void setColor(Colour c) { color_ = c; }
    bool Dirty() const { return ownDirty(); }
    void setDirty(bool dirty) { setOwnDirty(dirty); }
    // A different value is stored and marks the task; the same value changes nothing.
    double XStart() const { return xStart_; }
    void setXStart(double v);
    double XEnd() const { return xEnd_; }
    void setXEnd(double v);

    // The bar as last drawn (BarLeft, BarTop, BarRight, BarBottom); all 0 until drawn.
    const DrawnRect& Bar() const { return bar_; }
    void setBar(const DrawnRect& r) { bar_ = r; }

    const DispatchTable& dispatchTable() const override;

private:
    // A redraw reads XStart and XEnd and writes the bar of every task, most of
    // them off the picture: side by side, they mostly share one cache line.
    double xStart_ = 0;
    double xEnd_ = 0;
    DrawnRect bar_;
    QString description_;
    QString category_;
    Colour color_;
};

} // namespace plotwell
