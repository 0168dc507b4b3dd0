// Member tables of the bar graph's model classes: DISPIDs, names and argument
// conversions, as late-bound hosts call them.
#include "series_collection.h"

namespace plotwell {

namespace {

// Returns argument i when the host passed it and it is not empty, otherwise fallback, so omitted
// and empty optional arguments both take the default: Add("A") gets colour 0 and an empty
// description.
Variant argOr(Args a, size_t i, Variant fallback)
{
    return i < a.size() && !a[i].isEmpty() ? a[i] : fallback;
}

} // namespace

const DispatchTable& brgrfSeriesCol::dispatchTable() const
{
    using C = brgrfSeriesCol;
    // Built on the first call and shared by every instance afterwards; each row ties a fixed
    // DISPID and name to a member, and each method row gives the fewest and most arguments a call
    // may pass.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("brgrfSeriesCol"))
        .readOnly<Ref<brgrfMPointCol>>(1745027078, "PointDescriptions", &C::PointDescriptions)
        .property<QString>(1745027077, "Description", &C::Description, &C::setDescription)
        .property<QString>(1745027076, "Creator", &C::Creator, &C::setCreator)
        .property<QString>(1745027075, "Subject", &C::Subject, &C::setSubject)
        .property<QString>(1745027074, "Title", &C::Title, &C::setTitle)
        .row(C::dirtyRow(1745027073))
        .method(1610809354, "MaxValue", 0, 0, [](C& c, Args) { return c.MaxValue(); })
        .method(1610809357, "Add", 1, 3, [](C& c, Args a) {
            // a[0] is read directly because the row requires at least one argument.
            return c.Add(toText(a[0]), toColour(argOr(a, 1, Variant(int32_t{0}))),
                         toText(argOr(a, 2, Variant(QString()))));
        })
        .method(1610809358, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .row(C::countRow(1610809359))
        .row(C::existsRow(1610809360))
        .method(1610809361, "Remove", 1, 1, [](C& c, Args a) { c.Remove(a[0]); })
        .row(C::itemRow(PositionArgument::Variant))
        .row(C::indexRow(1610809362))
        .row(C::newEnumRow())
        .build();
    return table;
}

const DispatchTable& brgrfSeriesEl::dispatchTable() const
{
    using E = brgrfSeriesEl;
    // Dirty here is the series' combined flag: its own or that of its points.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("brgrfSeriesEl"))
        .row(E::itemDataRow(1745027079))
        .property<Colour>(1745027078, "Color", &E::Color, &E::setColor)
        .property<QString>(1745027077, "Description", &E::Description, &E::setDescription)
        .method(1610809353, "MaxValue", 0, 0, [](E& e, Args) { return e.MaxValue(); })
        .property<QString>(1745027076, "Name", &E::Name, &E::setName)
        .readOnly<Ref<brgrfPointCol>>(1745027074, "Points", &E::Points)
        .property<bool>(1745027073, "Dirty", &E::Dirty, &E::setDirty)
        .row(E::indexRow(1745027072))
        .build();
    return table;
}

const DispatchTable& brgrfPointCol::dispatchTable() const
{
    using C = brgrfPointCol;
    // Remove converts its argument with toInt16, whereas the series collection's Remove passes the
    // Variant through unchanged.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("brgrfPointCol"))
        .row(C::dirtyRow(1745027073))
        .method(1610809349, "Add", 1, 1, [](C& c, Args a) { return c.Add(toDouble(a[0])); })
        .method(1610809350, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .row(C::countRow(1610809351))
        .method(1610809352, "MaxValue", 0, 0, [](C& c, Args) { return c.MaxValue(); })
        .method(1610809353, "Remove", 1, 1, [](C& c, Args a) { c.Remove(toInt16(a[0])); })
        .row(C::itemRow(PositionArgument::Int16))
        .row(C::indexRow(1610809354))
        .row(C::newEnumRow())
        .build();
    return table;
}

const DispatchTable& brgrfPointEl::dispatchTable() const
{
    using E = brgrfPointEl;
    // Value is writable here, and setting it marks the point Dirty.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("brgrfPointEl"))
        .row(E::itemDataRow(1745027080))
        .property<bool>(1745027079, "Dirty", &E::Dirty, &E::setDirty)
        .row(E::indexRow(1745027078))
        .property<double>(1745027076, "Value", &E::Value, &E::setValue)
        .build();
    return table;
}

const DispatchTable& brgrfMPointCol::dispatchTable() const
{
    using C = brgrfMPointCol;
    // Hosts get no Add, Remove or Clear on the descriptions: only ItemData, Count, items and
    // enumeration.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("brgrfMPointCol"))
        .property<int32_t>(1745027073, "ItemData", &C::ItemData, &C::setItemData)
        .row(C::countRow(1610809348))
        .row(C::itemRow(PositionArgument::Int16))
        .row(C::newEnumRow())
        .build();
    return table;
}

const DispatchTable& brgrfMPointEl::dispatchTable() const
{
    using E = brgrfMPointEl;
    // A description exposes only its text, ItemData and Index.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("brgrfMPointEl"))
        .row(E::itemDataRow(1745027075))
        .property<QString>(1745027073, "Description", &E::Description, &E::setDescription)
        .row(E::indexRow(1745027072))
        .build();
    return table;
}

} // namespace plotwell
