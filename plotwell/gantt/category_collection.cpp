#include "category_collection.h"

#include "frame/guard.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("gntgrfCategoryCol");
}

Ref<gntgrfCategoryEl> gntgrfCategoryCol::Add(const QString& name, Colour color)
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        auto category = makeRef<gntgrfCategoryEl>();
        category->setParent(this);
        category->setName(name);
        category->setColor(color);
        category->markDirty();
        items_.append(category, name); // a duplicate key throws: nothing added
        raise(evAdded);
        return category;
    });
}

void gntgrfCategoryCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"),
          [&] { items_.removeEachFirst([&] { Remove(Variant(int32_t{1})); }); });
}

Ref<gntgrfCategoryEl> gntgrfCategoryCol::lookup(const Variant& index) const
{
    if (isNumeric(index))
        return items_.at(toInt32(index));
    return items_.byKey(toText(index));
}

void gntgrfCategoryCol::Remove(const Variant& index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<gntgrfCategoryEl> category = Item(index);
        if (!category)
            throw Error::objectRequired();
        category->setParent(nullptr);
        items_.removeAt(items_.indexOf(category.get()));
        raise(evRemoved);
    });
}

} // namespace plotwell
