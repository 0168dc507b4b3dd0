#include "increment_collection.h"

#include "frame/guard.h"

namespace plotwell {

namespace {
const QString kModule = QStringLiteral("lngfIncCol");
}

lngfIncCol::~lngfIncCol()
{
    captions_.detachAll();
}

Ref<lngfIncEl> lngfIncCol::Add(const QString& caption)
{
    return guard(kModule, QStringLiteral("Add"), [&] {
        auto e = makeRef<lngfIncEl>();
        e->setParent(this);
        e->setCaption(caption);
        captions_.append(e);
        return e;
    });
}

void lngfIncCol::Remove(int16_t index)
{
    guard(kModule, QStringLiteral("Remove"), [&] {
        const Ref<lngfIncEl> e = Item(index);
        if (!e)
            throw Error::objectRequired();
        e->setParent(nullptr);
        captions_.removeAt(index);
    });
}

void lngfIncCol::Clear()
{
    guard(kModule, QStringLiteral("Clear"), [&] {
        captions_.removeEachFirst([&] { Remove(1); });
    });
}

int32_t lngfIncCol::Count() const
{
    return captions_.count();
}

int32_t lngfIncCol::Index(const Variant& key) const
{
    return guard(kModule, QStringLiteral("GetIndex"), [&] {
        return captions_.indexByKey(key, [](const lngfIncEl& e) { return e.Caption(); });
    });
}

bool lngfIncCol::Exists(const QString& key) const
{
    return guard(kModule, QStringLiteral("Exists"), [&] { return Index(Variant(key)) > 0; });
}

Ref<lngfIncEl> lngfIncCol::Item(int16_t index) const
{
    return guard(kModule, QStringLiteral("Item"), [&] { return captions_.at(index); });
}

Ref<Enumerator> lngfIncCol::NewEnum() const
{
    return guard(kModule, QStringLiteral("NewEnum"), [&] { return Enumerator::over(captions_); });
}

} // namespace plotwell
