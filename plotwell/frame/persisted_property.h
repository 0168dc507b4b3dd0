// The one table of a control's persisted properties: key, member, default, write
// position and read position. Saving, loading and setting defaults all walk it, so a
// key can never be spelled twice or a property forgotten by one of them.
#pragma once

#include "property_bag.h"
#include "variant_convert.h"

#include <QFont>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace plotwell {

template <class P>
struct PersistedProperty {
    QString key;
    std::function<Variant(const P&)> get;
    std::function<void(P&, const Variant&)> set;
    Variant defaultValue;
    bool defaultIsAmbientFont = false; // the default is the host's font, known only at run time
    int writeOrder = 0; // 0: never written (a key stored twice has one row per write)
    int readOrder = 0;  // 0: never read

    Variant defaultFor(const QFont& ambientFont) const
    {
        return defaultIsAmbientFont ? Variant(ambientFont) : defaultValue;
    }
};

// A row for member `member` of P (or of a base of P); the value type is the member's.
template <class P, class M, class D>
PersistedProperty<P> persisted(const char* key, M member, D defaultValue, int writeOrder, int readOrder)
{
    using V = std::remove_cvref_t<decltype(std::declval<P&>().*member)>;
    return {QString::fromLatin1(key),
            [member](const P& p) { return Variant(p.*member); },
            [member](P& p, const Variant& v) { p.*member = fromVariant<V>(v); },
            Variant(static_cast<V>(defaultValue)),
            false,
            writeOrder,
            readOrder};
}

template <class P, class M>
PersistedProperty<P> persistedAmbientFont(const char* key, M member, int writeOrder, int readOrder)
{
    auto row = persisted<P>(key, member, QFont(), writeOrder, readOrder);
    row.defaultIsAmbientFont = true;
    return row;
}

template <class P>
std::vector<const PersistedProperty<P>*> inOrder(const std::vector<PersistedProperty<P>>& table,
                                                  int PersistedProperty<P>::*order)
{
    std::vector<const PersistedProperty<P>*> rows;
    for (const auto& r : table)
        if (r.*order != 0)
            rows.push_back(&r);
    std::stable_sort(rows.begin(), rows.end(), [order](auto* a, auto* b) { return a->*order < b->*order; });
    return rows;
}

template <class P>
void setDefaults(const std::vector<PersistedProperty<P>>& table, P& props, const QFont& ambientFont)
{
    for (const auto& r : table)
        r.set(props, r.defaultFor(ambientFont));
}

// Writes every property in write order. A write that fails does not stop the others;
// the first failure is rethrown at the end.
template <class P>
void writeProperties(const std::vector<PersistedProperty<P>>& table, const P& props, PropertyBag& bag,
                     const QFont& ambientFont)
{
    std::exception_ptr first;
    for (const auto* r : inOrder(table, &PersistedProperty<P>::writeOrder)) {
        try {
            bag.WriteProperty(r->key, r->get(props), r->defaultFor(ambientFont));
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

// Reads every property in read order, assigning it directly. A failure stops the
// reading at that key (the properties not yet read keep their values) and is thrown.
template <class P>
void readProperties(const std::vector<PersistedProperty<P>>& table, P& props, const PropertyBag& bag,
                    const QFont& ambientFont)
{
    for (const auto* r : inOrder(table, &PersistedProperty<P>::readOrder))
        r->set(props, bag.ReadProperty(r->key, r->defaultFor(ambientFont)));
}

} // namespace plotwell
