// The GanttGraph's member table: DISPIDs and names of its properties and methods,
// as late-bound hosts call them. P+k is 0x68030000 + k, M+k is 0x60030000 + k.
#include "frame/control_face.h"
#include "frame/print_members.h"
#include "frame/variant_date.h"
#include "gantt_graph.h"
#include "print/print_options.h"

namespace plotwell {

namespace {
// Property DISPIDs: k is the property's own number, so DateMode's P(18) is 0x68030012; the entries
// below run from P(25) down to P(0), and each k is used once.
constexpr int32_t P(int32_t k) { return 0x68030000 + k; }
// Method DISPIDs on the same scheme: SetMinMaxDate's M(31) is 0x6003001F and SetMinMaxX's M(35) is
// 0x60030023.
constexpr int32_t M(int32_t k) { return 0x60030000 + k; }
} // namespace

// Maps each DISPID and name to a getter, a setter or a call; the entries with fixed negative IDs
// (BackColor, Font, TextColor, BorderStyle, Refresh, AboutBox) do not go through P or M.
const DispatchTable& GanttGraph::dispatchTable() const
{
    using G = GanttGraph;
    // Built once, on the first call, as a function-local static, so every GanttGraph shares one
    // table; readOnly entries get no setter, SetMinMaxX's arguments pass through toInt32 before
    // reaching its int32_t parameters, and SetMinMaxDate's pass through toDate.
    static const DispatchTable table = DispatchTableBuilder<G, ControlFace>(QStringLiteral("GanttGraph"))
        .property<bool>(P(25), "UseUnicode", &G::UseUnicode, &G::setUseUnicode)
        .readOnly<Ref<gntgrfRsrcCol>>(P(24), "Resources", &G::Resources)
        .readOnly<Ref<plotwell::PrintOptions>>(P(23), "PrintOptions", &G::PrintOptions)
        .readOnly<Ref<gntgrfCategoryCol>>(P(22), "Categories", &G::Categories)
        .readOnly<Ref<gntgrfTextCol>>(P(21), "AxisLabels", &G::AxisLabels)
        .objectProperty<QImage>(P(20), "Picture", &G::Picture, &G::setPicture)
        .property<int32_t>(P(19), "PictureDisplay", &G::PictureDisplay, &G::setPictureDisplay)
        .property<int32_t>(-503, "BorderStyle", &G::BorderStyle, &G::setBorderStyle)
        .property<bool>(P(18), "DateMode", &G::DateMode, &G::setDateMode)
        .property<Date>(P(17), "MaxDate", &G::MaxDate, &G::setMaxDate)
        .property<Date>(P(16), "MinDate", &G::MinDate, &G::setMinDate)
        .property<bool>(P(15), "UseDescription", &G::UseDescription, &G::setUseDescription)
        .method(M(31), "SetMinMaxDate", 2, 2,
                [](G& g, Args a) { g.SetMinMaxDate(toDate(a[0]), toDate(a[1])); })
        .method(M(35), "SetMinMaxX", 2, 2, [](G& g, Args a) { g.SetMinMaxX(toInt32(a[0]), toInt32(a[1])); })
        .property<bool>(P(14), "Dirty", &G::Dirty, &G::setDirty)
        .property<int32_t>(P(13), "Mode", &G::Mode, &G::setMode)
        .readOnly<QImage>(P(12), "Image", &G::Image)
        .method(M(40), "SavePicture", 0, 1, savePictureMember)
        .method(M(41), "GoPrint", 0, 1, goPrintMember)
        .method(M(43), "GoPreview", 0, 0, goPreviewMember)
        .property<QString>(P(11), "XAxisName", &G::XAxisName, &G::setXAxisName)
        .property<double>(P(10), "MinX", &G::MinX, &G::setMinX)
        .property<double>(P(9), "MaxX", &G::MaxX, &G::setMaxX)
        .objectProperty<QFont>(-512, "Font", &G::Font, &G::setFont)
        .property<int32_t>(P(8), "DecimalPlaces", &G::DecimalPlaces, &G::setDecimalPlaces)
        .property<double>(P(7), "IncrementHorz", &G::IncrementHorz, &G::setIncrementHorz)
        .property<bool>(P(6), "ShowLegend", &G::ShowLegend, &G::setShowLegend)
        .property<bool>(P(5), "DoUpdate", &G::DoUpdate, &G::setDoUpdate)
        .property<int32_t>(P(4), "GridMode", &G::GridMode, &G::setGridMode)
        .property<Colour>(-513, "TextColor", &G::TextColor, &G::setTextColor)
        .property<Colour>(P(3), "GridColor", &G::GridColor, &G::setGridColor)
        .method(-550, "Refresh", 0, 0, [](G& g, Args) { g.Refresh(); })
        .property<Colour>(-501, "BackColor", &G::BackColor, &G::setBackColor)
        .property<Colour>(P(2), "ShadowColor", &G::ShadowColor, &G::setShadowColor)
        .method(-552, "AboutBox", 0, 0, [](G& g, Args) { g.AboutBox(); })
        .property<QString>(P(1), "GraphTitle", &G::GraphTitle, &G::setGraphTitle)
        .property<bool>(P(0), "UseAxisText", &G::UseAxisText, &G::setUseAxisText)
        .build();
    // A reference to the shared static, valid for the program's life; changing a DISPID or a name
    // here changes what late-bound hosts reach.
    return table;
}

} // namespace plotwell
