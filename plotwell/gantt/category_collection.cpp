/*
 * Adds, clears, removes and looks up categories. Each public call runs inside guard with the class
 * and method name. Added and Removed reach the host handler only after the change itself has
 * completed.
 */
#include "category_collection.h"

#include "frame/guard.h"

namespace plotwell {

Ref<gntgrfCategoryEl> gntgrfCategoryCol::Add(const QString& name, Colour color)
{
    return guard(className(), QStringLiteral("Add"), [&] {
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
    // Each pass calls Remove with position 1, so every removal raises its own Removed.
    guard(className(), QStringLiteral("Clear"),
          [&] { items_.removeEachFirst([&] { Remove(Variant(int32_t{1})); }); });
}

Ref<gntgrfCategoryEl> gntgrfCategoryCol::lookup(const Variant& index) const
{
    // Only Int16, Int32, Double and numeric text are positions. A Boolean index falls to toText
    // and is looked up as the key "True" or "False".
    if (isNumeric(index))
        return items_.at(toInt32(index));
    return items_.byKey(toText(index));
}

void gntgrfCategoryCol::Remove(const Variant& index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        takeItem(index);
        raise(evRemoved);
    });
}

} // namespace plotwell
