/*
 * Defines the one table of the Gantt graph's stored properties: each entry ties a storage key to a
 * member of GanttGraphProperties and its default, and the defaults for the Gantt members repeat
 * the struct's initializers, so a fresh object and a reset agree.
 */
#include "gantt_graph_properties.h"

#include "frame/variant_date.h"

namespace plotwell {

// A function-local static, built on the first call and shared by every caller; Font alone is given
// no default value here and goes through persistedAmbientFont.
const std::vector<PersistedProperty<GanttGraphProperties>>& ganttGraphPersistedProperties()
{
    using P = GanttGraphProperties;
    // Read order is the write order.
    static const std::vector<PersistedProperty<P>> table = {
        persisted<P>("DateMode", &P::DateMode, false, 1, 1),
        persisted<P>("MinDate", &P::MinDate, Date{36951}, 2, 2),
        persisted<P>("MaxDate", &P::MaxDate, Date{36965}, 3, 3),
        persisted<P>("BackColor", &P::BackColor, Colour{0x80000005}, 4, 4),
        persistedAmbientFont<P>("Font", &P::Font, 5, 5),
        persisted<P>("ShowLegend", &P::ShowLegend, true, 6, 6),
        persisted<P>("DoUpdate", &P::DoUpdate, true, 7, 7),
        persisted<P>("DecimalPlaces", &P::DecimalPlaces, int16_t{0}, 8, 8),
        persisted<P>("GridMode", &P::GridMode, int32_t{grdLines}, 9, 9),
        persisted<P>("GridColor", &P::GridColor, Colour{0x80000010}, 10, 10),
        persisted<P>("TextColor", &P::TextColor, Colour{0x80000008}, 11, 11),
        persisted<P>("IncrementHorz", &P::IncrementHorz, 10.0, 12, 12),
        persisted<P>("MinX", &P::MinX, 0.0, 13, 13),
        persisted<P>("MaxX", &P::MaxX, 100.0, 14, 14),
        persisted<P>("XAxisName", &P::XAxisName, QStringLiteral("X-Axis"), 15, 15),
        persisted<P>("GraphTitle", &P::GraphTitle, QStringLiteral("Graph Title"), 16, 16),
        persisted<P>("Mode", &P::Mode, int32_t{graph3d}, 17, 17),
        persisted<P>("ShadowColor", &P::ShadowColor, Colour{0x80000008}, 18, 18),
        persisted<P>("UseAxisText", &P::UseAxisText, false, 19, 19),
        persisted<P>("BorderStyle", &P::BorderStyle, int32_t{gbcFixedSingle}, 20, 20),
        persisted<P>("UseDescription", &P::UseDescription, true, 21, 21),
        persisted<P>("PictureDisplay", &P::PictureDisplay, int32_t{pdcCenter}, 22, 22),
        persisted<P>("Picture", &P::Picture, QImage(), 23, 23),
        persisted<P>("UseUnicode", &P::UseUnicode, false, 24, 24),
    };
    // The reference stays valid for the program's life; a new stored property needs an entry here
    // as well as a member, or this table never covers it.
    return table;
}

} // namespace plotwell
