// The LineGraph's member table: DISPIDs and names of its properties and methods, as
// late-bound hosts (the calculator among them) call them.
#include "frame/control_face.h"
#include "line_graph.h"
#include "frame/print_members.h"
#include "print/print_options.h"

namespace plotwell {

// Binds each DISPID to a member name and to an accessor or handler for late-bound callers.
// readOnly entries expose only a getter. Series, BaseLines and DefinedIncs hand out the
// collections themselves, and reading DefinedIncs this way creates that collection on first use.
// Setters reached through property entries keep their own checks, so DecimalPlacesX and
// DecimalPlacesY still reject negatives.
const DispatchTable& LineGraph::dispatchTable() const
{
    using G = LineGraph;
    static const DispatchTable table = DispatchTableBuilder<G, ControlFace>(QString::fromLatin1(kLineGraphModule))
        .property<bool>(1745027100, "UseUnicode", &G::UseUnicode, &G::setUseUnicode)
        .readOnly<Ref<lngrfSeriesCol>>(1745027099, "Series", &G::Series)
        .readOnly<Ref<lngfIncCol>>(1745027098, "DefinedIncs", &G::DefinedIncs)
        .readOnly<Ref<plotwell::PrintOptions>>(1745027097, "PrintOptions", &G::PrintOptions)
        .readOnly<Ref<lngrfBaseLineCol>>(1745027096, "BaseLines", &G::BaseLines)
        .property<int32_t>(1745027095, "DecimalPlacesY", &G::DecimalPlacesY, &G::setDecimalPlacesY)
        .property<int32_t>(-502, "BorderStyle", &G::BorderStyle, &G::setBorderStyle)
        .property<int32_t>(1745027094, "DrawWidth", &G::DrawWidth, &G::setDrawWidth)
        .property<Colour>(1745027093, "FillColor", &G::FillColor, &G::setFillColor)
        .property<bool>(1745027092, "FillGraph", &G::FillGraph, &G::setFillGraph)
        .objectProperty<QImage>(1745027091, "Picture", &G::Picture, &G::setPicture)
        .property<int32_t>(1745027090, "PictureDisplay", &G::PictureDisplay, &G::setPictureDisplay)
        .property<bool>(1745027089, "Dirty", &G::Dirty, &G::setDirty)
        .readOnly<QImage>(1745027088, "Image", &G::Image)
        .method(1610809377, "SavePicture", 0, 1, savePictureMember)
        .method(1610809380, "SetMinMaxX", 2, 2,
                [](G& g, Args a) { g.SetMinMaxX(toDouble(a[0]), toDouble(a[1])); })
        .method(1610809381, "SetMinMaxY", 2, 2,
                [](G& g, Args a) { g.SetMinMaxY(toDouble(a[0]), toDouble(a[1])); })
        .method(1610809386, "GoPreview", 0, 0, goPreviewMember)
        .method(1610809387, "GoPrint", 0, 1, goPrintMember)
        .method(-552, "AboutBox", 0, 0, [](G& g, Args) { g.AboutBox(); })
        .property<double>(1745027087, "MinX", &G::MinX, &G::setMinX)
        .property<double>(1745027086, "MaxX", &G::MaxX, &G::setMaxX)
        .property<double>(1745027085, "MinY", &G::MinY, &G::setMinY)
        .property<double>(1745027084, "MaxY", &G::MaxY, &G::setMaxY)
        .method(-550, "Refresh", 0, 0, [](G& g, Args) { g.Refresh(); })
        .property<Colour>(-501, "BackColor", &G::BackColor, &G::setBackColor)
        .property<Colour>(-513, "TextColor", &G::TextColor, &G::setTextColor)
        .property<Colour>(1745027083, "GridColor", &G::GridColor, &G::setGridColor)
        .property<QString>(1745027082, "GraphTitle", &G::GraphTitle, &G::setGraphTitle)
        .property<int32_t>(1745027081, "GridMode", &G::GridMode, &G::setGridMode)
        .property<double>(1745027080, "IncrementHorz", &G::IncrementHorz, &G::setIncrementHorz)
        .property<double>(1745027079, "IncrementVert", &G::IncrementVert, &G::setIncrementVert)
        .property<bool>(1745027078, "ShowLegend", &G::ShowLegend, &G::setShowLegend)
        .property<bool>(1745027077, "DoUpdate", &G::DoUpdate, &G::setDoUpdate)
        .property<bool>(1745027076, "Showmarkers", &G::Showmarkers, &G::setShowmarkers)
        .property<QString>(1745027075, "XAxisName", &G::XAxisName, &G::setXAxisName)
        .property<QString>(1745027074, "YAxisName", &G::YAxisName, &G::setYAxisName)
        .property<int32_t>(1745027073, "DecimalPlacesX", &G::DecimalPlacesX, &G::setDecimalPlacesX)
        .objectProperty<QFont>(-512, "Font", &G::Font, &G::setFont)
        .property<bool>(1745027072, "DefineIncrement", &G::DefineIncrement, &G::setDefineIncrement)
        .build();
    // Every call returns a reference to the same table, so a caller may keep it for the life of
    // the program.
    return table;
}

} // namespace plotwell
