#include "task_element.h"

#include "task_collection.h"

namespace plotwell {

void gntgrfTaskEl::setXStart(double v)
{
    if (v == xStart_)
        return;
    xStart_ = v;
    setOwnDirty(true);
}

void gntgrfTaskEl::setXEnd(double v)
{
    if (v == xEnd_)
        return;
    xEnd_ = v;
    setOwnDirty(true);
}

} // namespace plotwell
