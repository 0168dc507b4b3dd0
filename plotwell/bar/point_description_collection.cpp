#include "point_description_collection.h"

#include "frame/guard.h"
#include "series_collection.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("brgrfMPointCol");
}

Ref<brgrfMPointEl> brgrfMPointCol::Add()
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        auto entry = makeRef<brgrfMPointEl>();
        entry->setParent(this);
        items_.append(entry);
        return entry;
    });
}

void brgrfMPointCol::Remove(int32_t index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        items_.at(index)->setParent(nullptr);
        items_.removeAt(index);
    });
}

void brgrfMPointCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"), [&] { items_.removeEachFirst([&] { Remove(1); }); });
}

void brgrfMPointCol::Refresh()
{
    guard(kModule, QStringLiteral("Refresh"), [&] {
        if (items_.isEmpty() || !parent_)
            return;
        const int32_t keep = parent_->MaxPointCount();
        while (items_.count() > keep)
            Remove(items_.count());
    });
}

} // namespace plotwell
