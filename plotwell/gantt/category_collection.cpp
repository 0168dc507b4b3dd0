#include "category_collection.h"

#include "frame/guard.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("gntgrfCategoryCol");
}

gntgrfCategoryCol::~gntgrfCategoryCol()
{
    categories_.detachAll();
}

Ref<gntgrfCategoryEl> gntgrfCategoryCol::Add(const QString& name, Colour color)
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        auto category = makeRef<gntgrfCategoryEl>();
        category->setParent(this);
        category->setName(name);
        category->setColor(color);
        category->markDirty();
        categories_.append(category, name); // a duplicate key throws: nothing added
        raise(evAdded);
        return category;
    });
}

void gntgrfCategoryCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"),
          [&] { categories_.removeEachFirst([&] { Remove(Variant(int32_t{1})); }); });
}

int32_t gntgrfCategoryCol::Count() const
{
    return categories_.count();
}

int32_t gntgrfCategoryCol::Index(const Variant& key) const
{
    return guard(kModule, QStringLiteral("GetIndex"),
                 [&] { return categories_.indexByKey(key, [](const gntgrfCategoryEl& c) { return c.Name(); }); });
}

bool gntgrfCategoryCol::Exists(const Variant& key) const
{
    return guard(kModule, QStringLiteral("Exists"), [&] { return Index(key) > 0; });
}

const Ref<gntgrfCategoryEl>& gntgrfCategoryCol::itemAt(const Variant& index) const
{
    if (isNumeric(index))
        return categories_.at(toInt32(index));
    return categories_.byKey(toText(index));
}

Ref<gntgrfCategoryEl> gntgrfCategoryCol::Item(const Variant& index) const
{
    return guard(kModule, QStringLiteral("Item"), [&] { return itemAt(index); });
}

Ref<Enumerator> gntgrfCategoryCol::NewEnum() const
{
    return guard(kModule, QStringLiteral("NewEnum"), [&] { return Enumerator::over(categories_); });
}

void gntgrfCategoryCol::Remove(const Variant& index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<gntgrfCategoryEl> category = Item(index);
        if (!category)
            throw Error::objectRequired();
        category->setParent(nullptr);
        categories_.removeAt(categories_.indexOf(category.get()));
        raise(evRemoved);
    });
}

int32_t gntgrfCategoryEl::Index() const
{
    return guard(QStringLiteral("gntgrfCategoryEl"), QStringLiteral("Index [Get]"),
                 [&] { return parent_ ? parent_->indexOf(this) : 0; });
}

} // namespace plotwell
