/*
 * Holds the defined X-axis captions in order. Add parents a new caption element to this collection
 * and appends it, while Remove and Clear take elements out by 1-based position; none of them
 * notifies anyone.
 */
#include "increment_collection.h"


namespace plotwell {

Ref<lngfIncEl> lngfIncCol::Add(const QString& caption)
{
    return guard(className(), QStringLiteral("Add"), [&] {
        auto e = makeRef<lngfIncEl>();
        e->setParent(this);
        e->setCaption(caption);
        items_.append(e);
        return e;
    });
}

void lngfIncCol::Remove(int16_t index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        takeItem(index);
    });
}

void lngfIncCol::Clear()
{
    guard(className(), QStringLiteral("Clear"), [&] {
        items_.removeEachFirst([&] { Remove(1); });
    });
}

} // namespace plotwell
