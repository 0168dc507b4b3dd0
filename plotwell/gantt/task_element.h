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
    DrawnRect Bar() const;
    // Drawn in the redraw of `stamp` (see BarPlacement).
    void setBar(const DrawnRect& r, uint64_t stamp)
    {
        bar_ = r;
        placed_ = stamp;
    }
    // Asks for the fields a redraw reads and writes, ahead of its use.
    void prefetchForDrawing() const
    {
        __builtin_prefetch(&xStart_, 1);
        __builtin_prefetch(reinterpret_cast<const char*>(&placed_ + 1) - 1, 1);
    }

    // Leaving its row, a task keeps the bar the row last gave it; joining one, it
    // keeps its own until drawn there.
    void setParent(gntgrfTaskCol* parent);

    const DispatchTable& dispatchTable() const override;

private:
    // The bar the row placed without drawing, from now on the task's own.
    void keepBar();
    // XStart or XEnd: a different value is stored and marks the task.
    void setEnd(double& end, double v);

    // A redraw reads XStart and XEnd and writes the bar of every task it draws:
    // side by side, they mostly share one cache line.
    double xStart_ = 0;
    double xEnd_ = 0;
    DrawnRect bar_;
    uint64_t placed_ = 0; // the redraw that drew bar_
    QString description_;
    QString category_;
    Colour color_;
};

} // namespace plotwell
