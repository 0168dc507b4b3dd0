#include "task_element.h"

#include "frame/guard.h"
#include "task_collection.h"

namespace plotwell {

int32_t gntgrfTaskEl::Index() const
{
    return guard(QStringLiteral("gntgrfTaskEl"), QStringLiteral("Index [Get]"),
                 [&] { return parent_ ? parent_->indexOf(this) : 0; });
}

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
