// gntgrfTaskEl: one bar, from XStart to XEnd (no order between them is enforced),
// with the text drawn inside it and the rectangle it was last drawn in.
#pragma once

#include "frame/collection_element.h"

#include <QRect>

namespace plotwell {

class gntgrfTaskCol;

// A bar as last drawn; bounds included by the hit test. All 0 until drawn.
struct BarRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int32_t x, int32_t y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    friend bool operator==(const BarRect&, const BarRect&) = default;
};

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

    const BarRect& Bar() const { return bar_; }
    void setBar(const BarRect& r) { bar_ = r; }

    const DispatchTable& dispatchTable() const override;

private:
    double xStart_ = 0;
    double xEnd_ = 0;
    QString description_;
    QString category_;
    Colour color_;
    BarRect bar_;
};

} // namespace plotwell
