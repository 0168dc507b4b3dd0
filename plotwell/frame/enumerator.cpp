/*
 * Implements the snapshot walk and the member table that gives dispatch callers Next and Reset.
 */
#include "enumerator.h"

namespace plotwell {

Variant Enumerator::Next()
{
    // Past the end next_ stays put, so every later call returns Empty until Reset.
    return next_ < items_.size() ? items_[next_++] : Variant();
}

const DispatchTable& Enumerator::dispatchTable() const
{
    static const DispatchTable table = DispatchTableBuilder<Enumerator>(QStringLiteral("Enumerator"))
        .method(1, "Next", 0, 0, [](Enumerator& e, Args) { return e.Next(); })
        .method(2, "Reset", 0, 0, [](Enumerator& e, Args) { e.Reset(); })
        .build();
    return table;
}

} // namespace plotwell
