// CollectionFace<El>: the members every collection of the controls shares (Count,
// Item, Index, Exists, NewEnum and the Dirty roll-up) with their dispatch rows, so a
// collection class writes only its Add, Remove and Clear.
//
// How the elements are stored is the collection's own affair: the face reaches them
// only through the storage hooks below. StoredCollection<El> implements them over an
// OrderedCollection of element objects; a collection that keeps millions of values
// side by side can implement them by making an element object on demand.
#pragma once

#include "dispatchable.h"
#include "enumerator.h"
#include "guard.h"
#include "report_error.h"
#include "variant_convert.h"

#include <optional>

namespace plotwell {

// How a row converts the argument of Item (and Remove-like members).
enum class PositionArgument {
    Variant, // passed on as it came: a text selects by key, a number by position
    Int16,   // a 16-bit position (a number beyond 32767 is an overflow)
};

// How a row converts the key of Exists.
enum class KeyArgument { Variant, Text };

template <class El>
class CollectionFace : public Dispatchable {
public:
    // Plain accessor: no trap.
    int32_t Count() const { return elementCount(); }

    // The element at a position, or under a key; the error box ("Item") and nothing
    // when there is none.
    Ref<El> Item(const Variant& index) const
    {
        return guard(this, QStringLiteral("Item"), [&] { return lookup(index); });
    }

    // A numeric key (a number, or a text that reads as one), rounded half to even, is
    // the answer when it lies in 1..Count, else 0. Any other key is compared as text,
    // without regard to case, with each element's index name in order; 0 when none
    // matches (always 0 for a collection whose elements have no names).
    int32_t Index(const Variant& key) const
    {
        return guard(this, QStringLiteral("GetIndex"), [&]() -> int32_t {
            if (isNumeric(key)) {
                const int32_t k = toInt32(key);
                return k >= 1 && k <= elementCount() ? k : 0;
            }
            return positionOfName(toText(key));
        });
    }

    bool Exists(const Variant& key) const
    {
        return guard(this, QStringLiteral("Exists"), [&] { return Index(key) > 0; });
    }

    // An enumerator over a snapshot of the elements, first to last.
    Ref<Enumerator> NewEnum() const
    {
        return guard(this, QStringLiteral("NewEnum"), [&] {
            std::vector<Variant> items;
            const int32_t n = elementCount();
            items.reserve(static_cast<size_t>(n));
            for (int32_t position = 1; position <= n; ++position)
                items.emplace_back(elementAt(position));
            return makeRef<Enumerator>(std::move(items));
        });
    }

    // The own flag OR'ed with the Dirty of every element; setting False clears them all,
    // setting True sets only the own flag.
    bool Dirty() const { return ownDirty() || childrenDirty(); }
    void setDirty(bool dirty)
    {
        setOwnDirty(dirty);
        if (!dirty)
            clearChildrenDirty();
    }

    // 1-based position of an element by identity; 0 when it is not here (element Index).
    virtual int32_t indexOf(const El* element) const = 0;

    // --- dispatch rows of the shared members -----------------------------------------
    static DispatchMember countRow(int32_t id)
    {
        return method(id, "Count", 0, [](CollectionFace& c, Args) { return Variant(c.Count()); });
    }
    static DispatchMember itemRow(PositionArgument arg, int32_t id = 0)
    {
        return method(id, "Item", 1, [arg](CollectionFace& c, Args a) {
            return Variant(c.Item(arg == PositionArgument::Int16 ? Variant(toInt16(a[0])) : a[0]));
        });
    }
    static DispatchMember indexRow(int32_t id)
    {
        return method(id, "Index", 1, [](CollectionFace& c, Args a) { return Variant(c.Index(a[0])); });
    }
    static DispatchMember existsRow(int32_t id, KeyArgument arg = KeyArgument::Variant)
    {
        return method(id, "Exists", 1, [arg](CollectionFace& c, Args a) {
            return Variant(c.Exists(arg == KeyArgument::Text ? Variant(toText(a[0])) : a[0]));
        });
    }
    static DispatchMember newEnumRow(int32_t id = -4)
    {
        return method(id, "NewEnum", 0, [](CollectionFace& c, Args) { return Variant(c.NewEnum()); });
    }
    static DispatchMember dirtyRow(int32_t id)
    {
        DispatchMember m;
        m.dispid = id;
        m.name = QStringLiteral("Dirty");
        m.get = [](Dispatchable& o, Args) { return Variant(static_cast<CollectionFace&>(o).Dirty()); };
        m.let = [](Dispatchable& o, Args, const Variant& v) { static_cast<CollectionFace&>(o).setDirty(toBool(v)); };
        return m;
    }

protected:
    // The Add of a named collection refuses a name that Exists (a name that reads as
    // a number is tested as a position) with this warning, which has no title and is
    // not the error box. True when it refused.
    bool refuseExistingName(const QString& name) const
    {
        if (!Exists(Variant(name)))
            return false;
        ShowMessageBox({QStringLiteral("The element already exists in this collection."), QString(),
                        BoxIcon::Exclamation});
        return true;
    }

    // --- storage hooks -------------------------------------------------------------
    virtual int32_t elementCount() const = 0;
    // The element at a 1-based position; an invalid argument outside 1..count.
    virtual Ref<El> elementAt(int32_t position) const = 0;
    // The element added under a key (without regard to case); an invalid argument
    // when none (always, for a collection without keys).
    virtual Ref<El> elementByKey(const QString&) const { throw Error::invalidArgument(); }
    // The text Index compares a text key with; none for elements without names.
    virtual std::optional<QString> indexName(int32_t) const { return std::nullopt; }
    // The first position whose index name equals the text without regard to case; 0
    // when none. A collection that keeps its names in a table answers from there.
    virtual int32_t positionOfName(const QString& text) const
    {
        const int32_t n = elementCount();
        for (int32_t position = 1; position <= n; ++position) {
            const std::optional<QString> name = indexName(position);
            if (!name)
                return 0;
            if (name->compare(text, Qt::CaseInsensitive) == 0)
                return position;
        }
        return 0;
    }
    // Item's rule: a text selects by key, also when it reads as a number; anything
    // else is a position (rounded half to even).
    virtual Ref<El> lookup(const Variant& index) const
    {
        if (const auto* text = index.peek<QString>())
            return elementByKey(*text);
        return elementAt(toInt32(index));
    }
    virtual bool childrenDirty() const { return false; }
    virtual void clearChildrenDirty() {}

private:
    template <class F>
    static DispatchMember method(int32_t id, const char* name, int args, F fn)
    {
        DispatchMember m;
        m.dispid = id;
        m.name = QString::fromLatin1(name);
        m.minArgs = args;
        m.maxArgs = args;
        m.get = [fn](Dispatchable& o, Args a) { return fn(static_cast<CollectionFace&>(o), a); };
        return m;
    }
};

} // namespace plotwell
