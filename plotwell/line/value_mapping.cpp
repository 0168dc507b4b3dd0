#include "value_mapping.h"

namespace plotwell {

ValueMapping::ValueMapping(const LineGraphProperties& p, const LineGraphLayout& l)
    : minX_(p.MinX), minY_(p.MinY), reversedX_(p.MaxX < p.MinX), reversedY_(p.MaxY < p.MinY),
      xRange_(l.xRange), yRange_(l.yRange), GL_(l.GL), GT_(l.GT), GW_(l.GW), GH_(l.GH), H_(l.H)
{
}

float ValueMapping::x(double value) const
{
    float dx = float(offsetX(value));
    if (xRange_ != 0)
        dx = float(dx / xRange_ * GW_);
    return dx + float(GL_);
}

float ValueMapping::y(double value) const
{
    if (yRange_ == 0)
        return float(H_);
    const float dy = float(offsetY(value));
    return float(GT_ + (yRange_ - dy) / yRange_ * GH_);
}

float ValueMapping::baseLineX(double value) const
{
    if (xRange_ == 0)
        return float(GL_);
    return float(GL_ + float(offsetX(value)) / xRange_ * GW_);
}

} // namespace plotwell
