/*
 * Index asks the parent collection for this caption's position and gives 0 for a caption without a
 * parent.
 */
#include "increment_element.h"

#include "frame/guard.h"
#include "increment_collection.h"

namespace plotwell {

int32_t lngfIncEl::Index() const
{
    return guard(QStringLiteral("lngfIncEl"), QStringLiteral("Index [Get]"),
                 [&] { return parent_ ? parent_->indexOf(this) : 0; });
}

} // namespace plotwell
