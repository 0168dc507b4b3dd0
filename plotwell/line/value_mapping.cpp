#include "value_mapping.h"

namespace plotwell {

ValueMapping::ValueMapping(const LineGraphProperties& p, const LineGraphLayout& l)
    : minX_(p.MinX), minY_(p.MinY), reversedX_(p.MaxX < p.MinX), reversedY_(p.MaxY < p.MinY),
      xRange_(l.xRange), yRange_(l.yRange), GL_(l.GL), GT_(l.GT), GW_(l.GW), GH_(l.GH), H_(l.H)
{
}

float ValueMapping::baseLineX(double value) const
{
    if (xRange_ == 0)
        return float(GL_);
    return float(GL_ + float(offsetX(value)) / xRange_ * GW_);
}

} // namespace plotwell
