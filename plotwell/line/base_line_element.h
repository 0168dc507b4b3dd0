// lngrfBaseLineEl: a horizontal or vertical reference bar with a tooltip. The
// renderer stores the rectangle it drew here; the mouse handler reads it back.
#pragma once

#include "frame/collection_element.h"
#include "frame/drawn_rect.h"
#include "frame/enums.h"

namespace plotwell {

class lngrfBaseLineCol;

class PLOTWELL_EXPORT lngrfBaseLineEl final : public CollectionElement<lngrfBaseLineEl, lngrfBaseLineCol> {
public:
    double XYValue() const { return xyValue_; }
    void setXYValue(double v);
    int32_t Direction() const { return direction_; }
    void setDirection(int32_t v); // 2 stays 2, anything else is horizontal (1)
    int32_t Thickness() const { return thickness_; }
    void setThickness(int32_t v); // below 1 becomes 1
    Colour Color() const { return color_; }
    void setColor(Colour c);
    QString ToolTipText() const { return toolTipText_; }
    void setToolTipText(const QString& t) { toolTipText_ = t; }
    // The bar's rectangle as last drawn (all 0 before the first draw).
    DrawnRect Drawn() const { return drawn_; }
    void setDrawn(const DrawnRect& r) { drawn_ = r; }

    const DispatchTable& dispatchTable() const override;

private:
    void changed(const QString& procedure);

    double xyValue_ = 0;
    int32_t direction_ = bldcHorizontal;
    int32_t thickness_ = 1;
    Colour color_{0x00FF0000};
    QString toolTipText_;
    DrawnRect drawn_;
};

} // namespace plotwell
