// The BarGraph's member table: DISPIDs and names of its properties and methods,
// as late-bound hosts call them.
#include "bar_graph.h"
#include "frame/control_face.h"
#include "frame/print_members.h"
#include "print/print_options.h"

namespace plotwell {

// Built once, on the first call, as a function-local static whose initialization C++11 makes
// thread-safe. It is shared by every BarGraph, and the returned reference stays valid for the
// program's life.
const DispatchTable& BarGraph::dispatchTable() const
{
    using G = BarGraph;
    // A property entry pairs a DISPID and a name with a getter and a setter; readOnly gives a
    // getter only. The negative DISPIDs are the COM stock ids, such as -501 for BackColor and -550
    // for Refresh. A method entry gives its least and most argument counts: SavePicture and
    // GoPrint take 0 or 1. SetMinMaxY takes exactly 2, and each is converted with toInt32 before
    // the call, so fractional bounds are converted rather than refused. Dirty is writable here and
    // reaches the model's flag through setDirty.
    static const DispatchTable table = DispatchTableBuilder<G, ControlFace>(QStringLiteral("BarGraph"))
        .property<bool>(1745027092, "UseUnicode", &G::UseUnicode, &G::setUseUnicode)
        .readOnly<Ref<brgrfSeriesCol>>(1745027091, "Series", &G::Series)
        .readOnly<Ref<plotwell::PrintOptions>>(1745027090, "PrintOptions", &G::PrintOptions)
        .objectProperty<QImage>(1745027089, "Picture", &G::Picture, &G::setPicture)
        .property<int32_t>(1745027088, "PictureDisplay", &G::PictureDisplay, &G::setPictureDisplay)
        .property<int32_t>(-504, "BorderStyle", &G::BorderStyle, &G::setBorderStyle)
        .property<bool>(1745027087, "Dirty", &G::Dirty, &G::setDirty)
        .readOnly<QImage>(1745027086, "Image", &G::Image)
        .property<int32_t>(1745027085, "Mode", &G::Mode, &G::setMode)
        .method(1610809371, "SavePicture", 0, 1, savePictureMember)
        .method(1610809372, "SetMinMaxY", 2, 2,
                [](G& g, Args a) { g.SetMinMaxY(toInt32(a[0]), toInt32(a[1])); })
        .method(1610809376, "GoPreview", 0, 0, goPreviewMember)
        .method(1610809377, "GoPrint", 0, 1, goPrintMember)
        .property<bool>(1745027084, "Interlace", &G::Interlace, &G::setInterlace)
        .property<QString>(1745027083, "XAxisName", &G::XAxisName, &G::setXAxisName)
        .property<QString>(1745027082, "YAxisName", &G::YAxisName, &G::setYAxisName)
        .property<double>(1745027081, "MinY", &G::MinY, &G::setMinY)
        .property<double>(1745027080, "MaxY", &G::MaxY, &G::setMaxY)
        .objectProperty<QFont>(-512, "Font", &G::Font, &G::setFont)
        .property<int32_t>(1745027079, "DecimalPlaces", &G::DecimalPlaces, &G::setDecimalPlaces)
        .property<double>(1745027078, "IncrementVert", &G::IncrementVert, &G::setIncrementVert)
        .property<bool>(1745027077, "ShowLegend", &G::ShowLegend, &G::setShowLegend)
        .property<bool>(1745027076, "DoUpdate", &G::DoUpdate, &G::setDoUpdate)
        .property<int32_t>(1745027075, "GridMode", &G::GridMode, &G::setGridMode)
        .property<Colour>(-513, "TextColor", &G::TextColor, &G::setTextColor)
        .property<Colour>(1745027074, "GridColor", &G::GridColor, &G::setGridColor)
        .method(-550, "Refresh", 0, 0, [](G& g, Args) { g.Refresh(); })
        .property<Colour>(-501, "BackColor", &G::BackColor, &G::setBackColor)
        .method(-552, "AboutBox", 0, 0, [](G& g, Args) { g.AboutBox(); })
        .property<QString>(1745027073, "GraphTitle", &G::GraphTitle, &G::setGraphTitle)
        .property<Colour>(1745027072, "ShadowColor", &G::ShadowColor, &G::setShadowColor)
        .build();
    // Every call and every instance gets this same table.
    return table;
}

} // namespace plotwell
