// Member tables of the line graph's model classes: DISPIDs, names and argument
// conversions. The DISPIDs are part of the contract with late-bound hosts.
#include "base_line_collection.h"
#include "increment_collection.h"
#include "series_collection.h"

namespace plotwell {

namespace {

// An argument past the end, or one that is empty, yields the fallback, which lets a host leave a
// trailing colour out.
Variant argOr(Args a, size_t i, Variant fallback)
{
    return i < a.size() && !a[i].isEmpty() ? a[i] : fallback;
}

} // namespace

// Built once as a function-local static and shared by every collection. Add takes one or two
// arguments, the name and an optional colour that defaults to Variant 0. Remove and the item row
// take the raw Variant, so the collection itself resolves a key or a position.
const DispatchTable& lngrfSeriesCol::dispatchTable() const
{
    using C = lngrfSeriesCol;
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("lngrfSeriesCol"))
        .row(C::dirtyRow(1745027077))
        .property<QString>(1745027076, "Description", &C::Description, &C::setDescription)
        .property<QString>(1745027075, "Creator", &C::Creator, &C::setCreator)
        .property<QString>(1745027073, "Subject", &C::Subject, &C::setSubject)
        .property<QString>(1745027072, "Title", &C::Title, &C::setTitle)
        .method(1610809353, "Add", 1, 2, [](C& c, Args a) {
            // a[0] is always present here because the row demands at least one argument.
            return c.Add(toText(a[0]), toColour(argOr(a, 1, Variant(int32_t{0}))));
        })
        .method(1610809354, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .row(C::countRow(1610809355))
        .row(C::existsRow(1610809356))
        .method(1610809357, "Remove", 1, 1, [](C& c, Args a) { c.Remove(a[0]); })
        .row(C::itemRow(PositionArgument::Variant))
        .row(C::indexRow(1610809358))
        .row(C::newEnumRow())
        .build();
    return table;
}

// Every field of a series element is readable and writable except Points, which hands back the
// series' point collection read-only.
const DispatchTable& lngrfSeriesEl::dispatchTable() const
{
    using E = lngrfSeriesEl;
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("lngrfSeriesEl"))
        .row(E::itemDataRow(1745027079))
        .property<int32_t>(1745027078, "DrawStyle", &E::DrawStyle, &E::setDrawStyle)
        .row(E::indexRow(1745027077))
        .readOnly<Ref<lngrfPointCol>>(1745027076, "Points", &E::Points)
        .property<bool>(1745027075, "Dirty", &E::Dirty, &E::setDirty)
        .property<Colour>(1745027074, "Color", &E::Color, &E::setColor)
        .property<QString>(1745027073, "Name", &E::Name, &E::setName)
        .build();
    return table;
}

const DispatchTable& lngrfPointCol::dispatchTable() const
{
    using C = lngrfPointCol;
    // Add needs exactly two arguments, X then Y, each converted to double. Remove and the item row
    // convert their position to a 16-bit integer.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("lngrfPointCol"))
        .method(1610809346, "Add", 2, 2, [](C& c, Args a) { return c.Add(toDouble(a[0]), toDouble(a[1])); })
        .method(1610809347, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .row(C::countRow(1610809348))
        .row(C::dirtyRow(1745027073))
        .method(1610809349, "Remove", 1, 1, [](C& c, Args a) { c.Remove(toInt16(a[0])); })
        .row(C::itemRow(PositionArgument::Int16))
        .row(C::newEnumRow())
        .build();
    return table;
}

const DispatchTable& lngrfPointEl::dispatchTable() const
{
    using E = lngrfPointEl;
    // The X and Y read and written here are the values the renderer's mapping reads through the
    // point collection.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("lngrfPointEl"))
        .row(E::itemDataRow(1745027077))
        .property<bool>(1745027076, "Dirty", &E::Dirty, &E::setDirty)
        .row(E::indexRow(1745027075))
        .property<double>(1745027074, "X", &E::X, &E::setX)
        .property<double>(1745027073, "Y", &E::Y, &E::setY)
        .build();
    return table;
}

const DispatchTable& lngrfBaseLineCol::dispatchTable() const
{
    using C = lngrfBaseLineCol;
    // NewIndex can only be read. Add accepts three or four arguments.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("lngrfBaseLineCol"))
        .readOnly<int32_t>(1745027072, "NewIndex", &C::NewIndex)
        .method(1610809345, "Add", 3, 4, [](C& c, Args a) {
            // The first three arguments are converted to text and two 32-bit integers. A missing
            // or empty fourth argument gives colour 0.
            return c.Add(toText(a[0]), toInt32(a[1]), toInt32(a[2]),
                         toColour(argOr(a, 3, Variant(int32_t{0}))));
        })
        .method(1610809346, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .row(C::countRow(1610809347))
        .method(1610809349, "Remove", 1, 1, [](C& c, Args a) { c.Remove(toInt16(a[0])); })
        .row(C::itemRow(PositionArgument::Int16))
        .row(C::indexRow(1610809350))
        .row(C::newEnumRow())
        .build();
    return table;
}

const DispatchTable& lngrfBaseLineEl::dispatchTable() const
{
    using E = lngrfBaseLineEl;
    // The element's drawn rectangle has no row here; it is set only by the renderer. ToolTipText
    // is the text mouseMoved shows over it.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("lngrfBaseLineEl"))
        .property<QString>(1745027083, "ToolTipText", &E::ToolTipText, &E::setToolTipText)
        .row(E::itemDataRow(1745027078))
        .row(E::indexRow(1745027077))
        .property<Colour>(1745027076, "Color", &E::Color, &E::setColor)
        .property<int32_t>(1745027075, "Direction", &E::Direction, &E::setDirection)
        .property<int32_t>(1745027073, "Thickness", &E::Thickness, &E::setThickness)
        .property<double>(1745027072, "XYValue", &E::XYValue, &E::setXYValue)
        .build();
    return table;
}

const DispatchTable& lngfIncCol::dispatchTable() const
{
    using C = lngfIncCol;
    // Add takes exactly one caption. Exists is keyed by text, unlike the positional Remove and
    // item rows.
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("lngfIncCol"))
        .method(1610809344, "Add", 1, 1, [](C& c, Args a) { return c.Add(toText(a[0])); })
        .method(1610809345, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .row(C::countRow(1610809346))
        .row(C::existsRow(1610809347, KeyArgument::Text))
        .method(1610809348, "Remove", 1, 1, [](C& c, Args a) { c.Remove(toInt16(a[0])); })
        .row(C::itemRow(PositionArgument::Int16))
        .row(C::newEnumRow())
        .row(C::indexRow(1610809349))
        .build();
    return table;
}

const DispatchTable& lngfIncEl::dispatchTable() const
{
    using E = lngfIncEl;
    // Caption is the text DrawXAxisMarkers prints when DefineIncrement is on.
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("lngfIncEl"))
        .row(E::itemDataRow(1745027075))
        .property<QString>(1745027074, "Caption", &E::Caption, &E::setCaption)
        .row(E::indexRow(1745027073))
        .build();
    return table;
}

} // namespace plotwell
