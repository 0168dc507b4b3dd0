/*
 * Holds the marker texts by 1-based position; each call runs inside guard, and Clear removes
 * position 1 until none is left, without raising any event.
 */
#include "text_collection.h"

#include "frame/guard.h"

namespace plotwell {

Ref<gntgrfTextEl> gntgrfTextCol::Add(const QString& text)
{
    return guard(className(), QStringLiteral("Add"), [&] {
        auto element = makeRef<gntgrfTextEl>();
        element->setParent(this);
        element->setText(text);
        items_.append(element);
        return element;
    });
}

void gntgrfTextCol::Remove(int16_t index)
{
    guard(className(), QStringLiteral("Remove"), [&] {
        takeItem(Variant(index));
    });
}

void gntgrfTextCol::Clear()
{
    guard(className(), QStringLiteral("Clear"), [&] { items_.removeEachFirst([&] { Remove(1); }); });
}

} // namespace plotwell
