#include "point_description_collection.h"

#include "frame/guard.h"
#include "series_collection.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("brgrfMPointCol");
}

int32_t brgrfMPointEl::Index() const
{
    return guard(QStringLiteral("brgrfMPointEl"), QStringLiteral("Index [Get]"),
                 [&] { return parent_ ? parent_->indexOf(this) : 0; });
}

brgrfMPointCol::~brgrfMPointCol()
{
    entries_.detachAll();
}

int32_t brgrfMPointCol::Count() const
{
    return entries_.count();
}

Ref<brgrfMPointEl> brgrfMPointCol::Item(int16_t index) const
{
    return guard(kModule, QStringLiteral("Item"), [&] { return entries_.at(index); });
}

Ref<Enumerator> brgrfMPointCol::NewEnum() const
{
    return guard(kModule, QStringLiteral("NewEnum"), [&] { return Enumerator::over(entries_); });
}

Ref<brgrfMPointEl> brgrfMPointCol::Add()
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        auto entry = makeRef<brgrfMPointEl>();
        entry->setParent(this);
        entries_.append(entry);
        return entry;
    });
}

void brgrfMPointCol::Remove(int32_t index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        entries_.at(index)->setParent(nullptr);
        entries_.removeAt(index);
    });
}

void brgrfMPointCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"), [&] { entries_.removeEachFirst([&] { Remove(1); }); });
}

void brgrfMPointCol::Refresh()
{
    guard(kModule, QStringLiteral("Refresh"), [&] {
        if (entries_.isEmpty() || !parent_)
            return;
        const int32_t keep = parent_->MaxPointCount();
        while (entries_.count() > keep)
            Remove(entries_.count());
    });
}

} // namespace plotwell
