// Member tables of the Gantt graph's model classes: DISPIDs, names and argument
// conversions. Properties count down to P+0 at the last property of a class's
// interface and methods count up from M+0 at its first method; Item is the default
// member (0) and NewEnum the enumerator (-4).
#include "category_collection.h"
#include "resource_collection.h"
#include "text_collection.h"

namespace plotwell {

namespace {

// P and M add k to two different bases, so a property and a method with the same k never share an
// ID; P(4) and M(4) are distinct values.
constexpr int32_t P(int32_t k) { return 0x68030000 + k; }
constexpr int32_t M(int32_t k) { return 0x60030000 + k; }

// Returns argument i when it was passed and is not empty, otherwise the fallback, so an omitted
// trailing argument and an explicitly empty one both take the default; for Add("A") on resources,
// a.size() is 1, so argument 1 becomes Colour 0.
Variant argOr(Args a, size_t i, Variant fallback)
{
    return i < a.size() && !a[i].isEmpty() ? a[i] : fallback;
}

} // namespace

const DispatchTable& gntgrfRsrcCol::dispatchTable() const
{
    using C = gntgrfRsrcCol;
    // Built once on the first call and shared by every instance; the IDs come from the P and M
    // arguments, not from the order of the rows.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("gntgrfRsrcCol"))
        .row(C::dirtyRow(P(4)))
        .property<QString>(P(3), "Description", &C::Description, &C::setDescription)
        .property<QString>(P(2), "Creator", &C::Creator, &C::setCreator)
        .property<QString>(P(1), "Subject", &C::Subject, &C::setSubject)
        .property<QString>(P(0), "Title", &C::Title, &C::setTitle)
        .method(M(0), "Add", 1, 2, [](C& c, Args a) {
            // A resource added without a colour gets Colour 0.
            return c.Add(toText(a[0]), toColour(argOr(a, 1, Variant(int32_t{0}))));
        })
        .method(M(1), "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .row(C::countRow(M(2)))
        .row(C::existsRow(M(3), KeyArgument::Text))
        .method(M(4), "Remove", 1, 1, [](C& c, Args a) { c.Remove(a[0]); })
        .row(C::itemRow(PositionArgument::Variant))
        .row(C::indexRow(M(5)))
        .row(C::newEnumRow())
        .build();
    return table;
}

const DispatchTable& gntgrfRsrcEl::dispatchTable() const
{
    using E = gntgrfRsrcEl;
    // Tasks is read-only: hosts reach the task collection through it but cannot replace it.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("gntgrfRsrcEl"))
        .row(E::itemDataRow(P(5)))
        .property<Colour>(P(4), "Color", &E::Color, &E::setColor)
        .property<bool>(P(3), "Dirty", &E::Dirty, &E::setDirty)
        .property<QString>(P(2), "Name", &E::Name, &E::setName)
        .row(E::indexRow(P(1)))
        .readOnly<Ref<gntgrfTaskCol>>(P(0), "Tasks", &E::Tasks)
        .build();
    return table;
}

const DispatchTable& gntgrfTaskCol::dispatchTable() const
{
    using C = gntgrfTaskCol;
    // Remove and Item take a 16-bit position here, since tasks have no keys.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("gntgrfTaskCol"))
        .row(C::dirtyRow(P(1)))
        .method(M(0), "Add", 2, 4, [](C& c, Args a) {
            // Start and end are read directly; description and category fall back to empty texts.
            return c.Add(toDouble(a[0]), toDouble(a[1]), toText(argOr(a, 2, Variant(QString()))),
                         toText(argOr(a, 3, Variant(QString()))));
        })
        .method(M(1), "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .row(C::countRow(M(2)))
        .method(M(3), "Remove", 1, 1, [](C& c, Args a) { c.Remove(toInt16(a[0])); })
        .readOnly<int32_t>(P(0), "NewIndex", &C::NewIndex)
        .row(C::itemRow(PositionArgument::Int16))
        .row(C::newEnumRow())
        .build();
    return table;
}

const DispatchTable& gntgrfTaskEl::dispatchTable() const
{
    using E = gntgrfTaskEl;
    // Properties run from Description at P(7) down to XEnd at P(0), with the row-built ItemData
    // and Index in between.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("gntgrfTaskEl"))
        .property<QString>(P(7), "Description", &E::Description, &E::setDescription)
        .row(E::itemDataRow(P(6)))
        .property<QString>(P(5), "Category", &E::Category, &E::setCategory)
        .property<Colour>(P(4), "Color", &E::Color, &E::setColor)
        .property<bool>(P(3), "Dirty", &E::Dirty, &E::setDirty)
        .row(E::indexRow(P(2)))
        .property<double>(P(1), "XStart", &E::XStart, &E::setXStart)
        .property<double>(P(0), "XEnd", &E::XEnd, &E::setXEnd)
        .build();
    return table;
}

const DispatchTable& gntgrfCategoryCol::dispatchTable() const
{
    using C = gntgrfCategoryCol;
    // Remove is listed last but has M(5), after Index at M(4); a row's place in the builder does
    // not set its ID.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("gntgrfCategoryCol"))
        .method(M(0), "Add", 1, 2, [](C& c, Args a) {
            // New categories default to the fixed colour value 0x00FF0000, not to 0 as resources
            // do.
            return c.Add(toText(a[0]), toColour(argOr(a, 1, Variant(int32_t{0x00FF0000}))));
        })
        .method(M(1), "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .row(C::countRow(M(2)))
        .row(C::existsRow(M(3)))
        .row(C::indexRow(M(4)))
        .row(C::itemRow(PositionArgument::Variant))
        .row(C::newEnumRow())
        .method(M(5), "Remove", 1, 1, [](C& c, Args a) { c.Remove(a[0]); })
        .build();
    return table;
}

const DispatchTable& gntgrfCategoryEl::dispatchTable() const
{
    using E = gntgrfCategoryEl;
    // Name and Dirty are read-only, so among the named properties only Color can be changed
    // through this table.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("gntgrfCategoryEl"))
        .row(E::itemDataRow(P(4)))
        .row(E::indexRow(P(3)))
        .property<Colour>(P(2), "Color", &E::Color, &E::setColor)
        .readOnly<bool>(P(1), "Dirty", &E::Dirty)
        .readOnly<QString>(P(0), "Name", &E::Name)
        .build();
    return table;
}

const DispatchTable& gntgrfTextCol::dispatchTable() const
{
    using C = gntgrfTextCol;
    // Only Count, Item and NewEnum are listed, so callers going through the table can count and
    // read the texts but not add or remove them.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("gntgrfTextCol"))
        .row(C::countRow(M(0)))
        .row(C::itemRow(PositionArgument::Int16))
        .row(C::newEnumRow())
        .build();
    return table;
}

const DispatchTable& gntgrfTextEl::dispatchTable() const
{
    using E = gntgrfTextEl;
    // Text is the only property here with a setter.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("gntgrfTextEl"))
        .row(E::itemDataRow(P(2)))
        .row(E::indexRow(P(1)))
        .property<QString>(P(0), "Text", &E::Text, &E::setText)
        .build();
    return table;
}

} // namespace plotwell
