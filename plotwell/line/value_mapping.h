// Value → surface pixel for the line graph, in single precision as the layout
// defines it. MinX sits at GL and MaxX at GL + GW, MinY at GT + GH and MaxY at
// GT, whichever way each axis runs. A zero X range leaves the X offset unscaled
// (one unit per pixel); a zero Y range puts every value on the bottom row H.
#pragma once

#include "line_graph_layout.h"

#include <QPoint>

#include <span>

namespace plotwell {

class ValueMapping {
public:
    ValueMapping(const LineGraphProperties& props, const LineGraphLayout& layout);

    float x(double value) const
    {
        float dx = float(offsetX(value));
        if (xRange_ != 0)
            dx = float(dx / xRange_ * GW_);
        return dx + float(GL_);
    }
    float y(double value) const
    {
        if (yRange_ == 0)
            return float(H_);
        const float dy = float(offsetY(value));
        return float(GT_ + (yRange_ - dy) / yRange_ * GH_);
    }
    // x() and y() of each value of a block, into `out`.
    void xBlock(std::span<const double> values, float* out) const;
    void yBlock(std::span<const double> values, float* out) const;
    // The rounded pixel of a point (the end points of its line segments).
    QPoint point(double xValue, double yValue) const { return {toPixel(x(xValue)), toPixel(y(yValue))}; }
    // A base line's position: like y() for a horizontal one; a vertical one sits
    // at GL when the X range is 0.
    float baseLineX(double value) const;

private:
    double offsetX(double value) const { return reversedX_ ? minX_ - value : value - minX_; }
    double offsetY(double value) const { return reversedY_ ? minY_ - value : value - minY_; }

    double minX_, minY_;
    bool reversedX_, reversedY_;
    double xRange_, yRange_;
    int GL_, GT_, GW_, GH_, H_;
};

} // namespace plotwell
