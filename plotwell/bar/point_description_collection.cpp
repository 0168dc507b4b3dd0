/*
 * Holds one description per point position; the point model calls Add and Remove to match
 * MaxPointCount, and Refresh trims the list after a series is removed.
 */
#include "point_description_collection.h"

#include "frame/guard.h"
#include "series_collection.h"

namespace plotwell {

Ref<brgrfMPointEl> brgrfMPointCol::Add()
{
    return guard(className(), QStringLiteral("Add"), [&] {
        auto entry = makeRef<brgrfMPointEl>();
        entry->setParent(this);
        items_.append(entry);
        return entry;
    });
}

void brgrfMPointCol::Remove(int32_t index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        takeItem(Variant(index));
    });
}

void brgrfMPointCol::Clear()
{
    guard(className(), QStringLiteral("Clear"), [&] { items_.removeEachFirst([&] { Remove(1); }); });
}

void brgrfMPointCol::Refresh()
{
    guard(className(), QStringLiteral("Refresh"), [&] {
        if (items_.isEmpty() || !parent_)
            return;
        const int32_t keep = parent_->MaxPointCount();
        // Removes the last entry each time, so the remaining descriptions keep their positions and
        // texts.
        while (items_.count() > keep)
            Remove(items_.count());
    });
}

} // namespace plotwell
