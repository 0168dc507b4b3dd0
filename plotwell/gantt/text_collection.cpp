#include "text_collection.h"

#include "frame/guard.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("gntgrfTextCol");
}

gntgrfTextCol::~gntgrfTextCol()
{
    texts_.detachAll();
}

int32_t gntgrfTextCol::Count() const
{
    return texts_.count();
}

Ref<gntgrfTextEl> gntgrfTextCol::Item(int16_t index) const
{
    return guard(kModule, QStringLiteral("Item"), [&] { return texts_.at(index); });
}

Ref<Enumerator> gntgrfTextCol::NewEnum() const
{
    return guard(kModule, QStringLiteral("NewEnum"), [&] { return Enumerator::over(texts_); });
}

Ref<gntgrfTextEl> gntgrfTextCol::Add(const QString& text)
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        auto element = makeRef<gntgrfTextEl>();
        element->setParent(this);
        element->setText(text);
        texts_.append(element);
        return element;
    });
}

void gntgrfTextCol::Remove(int16_t index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<gntgrfTextEl> element = texts_.at(index);
        element->setParent(nullptr);
        texts_.removeAt(index);
    });
}

void gntgrfTextCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"), [&] { texts_.removeEachFirst([&] { Remove(1); }); });
}

int32_t gntgrfTextEl::Index() const
{
    return guard(QStringLiteral("gntgrfTextEl"), QStringLiteral("Index [Get]"),
                 [&] { return parent_ ? parent_->indexOf(this) : 0; });
}

} // namespace plotwell
