// Member tables of the line graph's model classes: DISPIDs, names and argument
// conversions. The DISPIDs are part of the contract with late-bound hosts.
#include "base_line_collection.h"
#include "increment_collection.h"
#include "series_collection.h"

namespace plotwell {

namespace {

Variant argOr(Args a, size_t i, Variant fallback)
{
    return i < a.size() && !a[i].isEmpty() ? a[i] : fallback;
}

} // namespace

const DispatchTable& lngrfSeriesCol::dispatchTable() const
{
    using C = lngrfSeriesCol;
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("lngrfSeriesCol"))
        .property<bool>(1745027077, "Dirty", &C::Dirty, &C::setDirty)
        .property<QString>(1745027076, "Description", &C::Description, &C::setDescription)
        .property<QString>(1745027075, "Creator", &C::Creator, &C::setCreator)
        .property<QString>(1745027073, "Subject", &C::Subject, &C::setSubject)
        .property<QString>(1745027072, "Title", &C::Title, &C::setTitle)
        .method(1610809353, "Add", 1, 2, [](C& c, Args a) {
            return c.Add(toText(a[0]), toColour(argOr(a, 1, Variant(int32_t{0}))));
        })
        .method(1610809354, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .method(1610809355, "Count", 0, 0, [](C& c, Args) { return c.Count(); })
        .method(1610809356, "Exists", 1, 1, [](C& c, Args a) { return c.Exists(a[0]); })
        .method(1610809357, "Remove", 1, 1, [](C& c, Args a) { c.Remove(a[0]); })
        .method(0, "Item", 1, 1, [](C& c, Args a) { return c.Item(a[0]); })
        .method(1610809358, "Index", 1, 1, [](C& c, Args a) { return c.Index(a[0]); })
        .method(-4, "NewEnum", 0, 0, [](C& c, Args) { return c.NewEnum(); })
        .build();
    return table;
}

const DispatchTable& lngrfSeriesEl::dispatchTable() const
{
    using E = lngrfSeriesEl;
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("lngrfSeriesEl"))
        .property<int32_t>(1745027079, "ItemData", &E::ItemData, &E::setItemData)
        .property<int32_t>(1745027078, "DrawStyle", &E::DrawStyle, &E::setDrawStyle)
        .readOnly<int32_t>(1745027077, "Index", &E::Index)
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
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("lngrfPointCol"))
        .method(1610809346, "Add", 2, 2, [](C& c, Args a) { return c.Add(toDouble(a[0]), toDouble(a[1])); })
        .method(1610809347, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .method(1610809348, "Count", 0, 0, [](C& c, Args) { return c.Count(); })
        .property<bool>(1745027073, "Dirty", &C::Dirty, &C::setDirty)
        .method(1610809349, "Remove", 1, 1, [](C& c, Args a) { c.Remove(toInt16(a[0])); })
        .method(0, "Item", 1, 1, [](C& c, Args a) { return c.Item(toInt16(a[0])); })
        .method(-4, "NewEnum", 0, 0, [](C& c, Args) { return c.NewEnum(); })
        .build();
    return table;
}

const DispatchTable& lngrfPointEl::dispatchTable() const
{
    using E = lngrfPointEl;
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("lngrfPointEl"))
        .property<int32_t>(1745027077, "ItemData", &E::ItemData, &E::setItemData)
        .property<bool>(1745027076, "Dirty", &E::Dirty, &E::setDirty)
        .readOnly<int32_t>(1745027075, "Index", &E::Index)
        .property<double>(1745027074, "X", &E::X, &E::setX)
        .property<double>(1745027073, "Y", &E::Y, &E::setY)
        .build();
    return table;
}

const DispatchTable& lngrfBaseLineCol::dispatchTable() const
{
    using C = lngrfBaseLineCol;
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("lngrfBaseLineCol"))
        .readOnly<int32_t>(1745027072, "NewIndex", &C::NewIndex)
        .method(1610809345, "Add", 3, 4, [](C& c, Args a) {
            return c.Add(toText(a[0]), toInt32(a[1]), toInt32(a[2]),
                         toColour(argOr(a, 3, Variant(int32_t{0}))));
        })
        .method(1610809346, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .method(1610809347, "Count", 0, 0, [](C& c, Args) { return c.Count(); })
        .method(1610809349, "Remove", 1, 1, [](C& c, Args a) { c.Remove(toInt16(a[0])); })
        .method(0, "Item", 1, 1, [](C& c, Args a) { return c.Item(toInt16(a[0])); })
        .method(1610809350, "Index", 1, 1, [](C& c, Args a) { return c.Index(a[0]); })
        .method(-4, "NewEnum", 0, 0, [](C& c, Args) { return c.NewEnum(); })
        .build();
    return table;
}

const DispatchTable& lngrfBaseLineEl::dispatchTable() const
{
    using E = lngrfBaseLineEl;
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("lngrfBaseLineEl"))
        .property<QString>(1745027083, "ToolTipText", &E::ToolTipText, &E::setToolTipText)
        .property<int32_t>(1745027078, "ItemData", &E::ItemData, &E::setItemData)
        .readOnly<int32_t>(1745027077, "Index", &E::Index)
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
    static const DispatchTable table = DispatchTableBuilder<C>(QStringLiteral("lngfIncCol"))
        .method(1610809344, "Add", 1, 1, [](C& c, Args a) { return c.Add(toText(a[0])); })
        .method(1610809345, "Clear", 0, 0, [](C& c, Args) { c.Clear(); })
        .method(1610809346, "Count", 0, 0, [](C& c, Args) { return c.Count(); })
        .method(1610809347, "Exists", 1, 1, [](C& c, Args a) { return c.Exists(toText(a[0])); })
        .method(1610809348, "Remove", 1, 1, [](C& c, Args a) { c.Remove(toInt16(a[0])); })
        .method(0, "Item", 1, 1, [](C& c, Args a) { return c.Item(toInt16(a[0])); })
        .method(-4, "NewEnum", 0, 0, [](C& c, Args) { return c.NewEnum(); })
        .method(1610809349, "Index", 1, 1, [](C& c, Args a) { return c.Index(a[0]); })
        .build();
    return table;
}

const DispatchTable& lngfIncEl::dispatchTable() const
{
    using E = lngfIncEl;
    static const DispatchTable table = DispatchTableBuilder<E>(QStringLiteral("lngfIncEl"))
        .property<int32_t>(1745027075, "ItemData", &E::ItemData, &E::setItemData)
        .property<QString>(1745027074, "Caption", &E::Caption, &E::setCaption)
        .readOnly<int32_t>(1745027073, "Index", &E::Index)
        .build();
    return table;
}

} // namespace plotwell
