#include "text_collection.h"

#include "frame/guard.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("gntgrfTextCol");
}

Ref<gntgrfTextEl> gntgrfTextCol::Add(const QString& text)
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        auto element = makeRef<gntgrfTextEl>();
        element->setParent(this);
        element->setText(text);
        items_.append(element);
        return element;
    });
}

void gntgrfTextCol::Remove(int16_t index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<gntgrfTextEl> element = items_.at(index);
        element->setParent(nullptr);
        items_.removeAt(index);
    });
}

void gntgrfTextCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"), [&] { items_.removeEachFirst([&] { Remove(1); }); });
}

} // namespace plotwell
