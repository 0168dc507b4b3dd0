/*
 * Reports the point's position in its collection, or 0 for a point with no collection.
 */
#include "point_element.h"

#include "frame/guard.h"
#include "point_collection.h"

namespace plotwell {

int32_t brgrfPointEl::Index() const
{
    return guard(QStringLiteral("brgrfPointEl"), QStringLiteral("Index [Get]"),
                 [&] { return parent_ ? parent_->indexOf(this) : 0; });
}

} // namespace plotwell
