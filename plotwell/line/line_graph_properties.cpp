/*
 * Supplies the line graph's two axis spans and the one table of its stored properties. Each table
 * row ties a stored key to a member of LineGraphProperties, gives that member's default, and
 * carries two numbers that run from 1 to 27 in the same position on every row. The spans are plain
 * absolute differences of the bounds, so they ignore which bound is larger.
 */
#include "line_graph_properties.h"

#include <cmath>

namespace plotwell {

// Absolute difference, so a reversed axis gives the same span as a normal one: MinX 100 and MaxX 0
// give 100, as MinX 0 and MaxX 100 do; equal bounds give 0.
double LineGraphProperties::XRange() const
{
    return std::fabs(MaxX - MinX);
}

// Same rule as XRange on the vertical bounds: MinY 20 and MaxY -30 give 50.
double LineGraphProperties::YRange() const
{
    return std::fabs(MaxY - MinY);
}

// The table is a function-local static, so it is built once, on the first call, and that first
// build is safe against threads under C++11; every later call returns the same vector.
const std::vector<PersistedProperty<LineGraphProperties>>& lineGraphPersistedProperties()
{
    using P = LineGraphProperties;
    // Keys exactly as stored, including "DecimalPlacesy" and "ShowMarkers".
    // Read order is the write order.
    static const std::vector<PersistedProperty<P>> table = {
        persisted<P>("DrawWidth", &P::DrawWidth, 1, 1, 1),
        persisted<P>("MinX", &P::MinX, 0.0, 2, 2),
        persisted<P>("MaxX", &P::MaxX, 100.0, 3, 3),
        persisted<P>("MinY", &P::MinY, 0.0, 4, 4),
        persisted<P>("MaxY", &P::MaxY, 100.0, 5, 5),
        persisted<P>("BackColor", &P::BackColor, Colour{0x80000005}, 6, 6),
        persisted<P>("TextColor", &P::TextColor, Colour{0x80000008}, 7, 7),
        persisted<P>("GridColor", &P::GridColor, Colour{0x8000000F}, 8, 8),
        persisted<P>("GridMode", &P::GridMode, int32_t{grdLines}, 9, 9),
        persisted<P>("IncrementHorz", &P::IncrementHorz, 10.0, 10, 10),
        persisted<P>("IncrementVert", &P::IncrementVert, 10.0, 11, 11),
        persisted<P>("ShowLegend", &P::ShowLegend, true, 12, 12),
        persisted<P>("DoUpdate", &P::DoUpdate, true, 13, 13),
        persisted<P>("ShowMarkers", &P::ShowMarkers, true, 14, 14),
        persisted<P>("XAxisName", &P::XAxisName, QStringLiteral("X-Axis"), 15, 15),
        persisted<P>("YAxisName", &P::YAxisName, QStringLiteral("Y-Axis"), 16, 16),
        persisted<P>("DecimalPlacesX", &P::DecimalPlacesX, 0, 17, 17),
        persisted<P>("DecimalPlacesy", &P::DecimalPlacesY, 0, 18, 18),
        persistedAmbientFont<P>("Font", &P::Font, 19, 19),
        persisted<P>("GraphTitle", &P::GraphTitle, QStringLiteral("Graph Title"), 20, 20),
        persisted<P>("DefineIncrement", &P::DefineIncrement, false, 21, 21),
        persisted<P>("BorderStyle", &P::BorderStyle, int32_t{gbcFixedSingle}, 22, 22),
        persisted<P>("FillColor", &P::FillColor, Colour{0x0000FF00}, 23, 23),
        persisted<P>("FillGraph", &P::FillGraph, true, 24, 24),
        persisted<P>("PictureDisplay", &P::PictureDisplay, int32_t{pdcCenter}, 25, 25),
        persisted<P>("Picture", &P::Picture, QImage(), 26, 26),
        persisted<P>("UseUnicode", &P::UseUnicode, false, 27, 27),
    };
    // A reference to the static, which lives until the program ends, so callers may keep it.
    return table;
}

} // namespace plotwell
