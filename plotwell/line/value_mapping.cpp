#include "value_mapping.h"

#include "frame/vector_clones.h"

#include <algorithm>

namespace plotwell {

ValueMapping::ValueMapping(const LineGraphProperties& p, const LineGraphLayout& l)
    : minX_(p.MinX), minY_(p.MinY), reversedX_(p.MaxX < p.MinX), reversedY_(p.MaxY < p.MinY),
      xRange_(l.xRange), yRange_(l.yRange), GL_(l.GL), GT_(l.GT), GW_(l.GW), GH_(l.GH), H_(l.H)
{
}

// The loops below repeat x() and y() step by step, with the tests that do not
// change from value to value taken out (a reversed axis: minX - v is exactly
// -(v - minX)), so that the compiler can vectorise them.
PLOTWELL_VECTOR_CLONES void ValueMapping::xBlock(std::span<const double> values, float* out) const
{
    const double sign = reversedX_ ? -1.0 : 1.0;
    const float left = float(GL_);
    if (xRange_ != 0) {
        const double range = xRange_;
        const double width = GW_;
        for (size_t i = 0; i < values.size(); ++i) {
            const float dx = float((values[i] - minX_) * sign);
            out[i] = float(dx / range * width) + left;
        }
    } else {
        for (size_t i = 0; i < values.size(); ++i)
            out[i] = float((values[i] - minX_) * sign) + left;
    }
}

PLOTWELL_VECTOR_CLONES void ValueMapping::yBlock(std::span<const double> values, float* out) const
{
    if (yRange_ == 0) {
        std::fill(out, out + values.size(), float(H_));
        return;
    }
    const double sign = reversedY_ ? -1.0 : 1.0;
    const double range = yRange_;
    const double top = GT_;
    const double height = GH_;
    for (size_t i = 0; i < values.size(); ++i) {
        const float dy = float((values[i] - minY_) * sign);
        out[i] = float(top + (range - dy) / range * height);
    }
}

float ValueMapping::baseLineX(double value) const
{
    if (xRange_ == 0)
        return float(GL_);
    return float(GL_ + float(offsetX(value)) / xRange_ * GW_);
}

} // namespace plotwell
