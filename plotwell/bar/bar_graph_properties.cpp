/*
 * Lists each persisted property with its name, member, default, and two order numbers, write then
 * read, as the column header marks. The table is a function-local static, built on first use and
 * passed by the BarGraph constructor to GraphControl. Font is entered through
 * persistedAmbientFont, which takes no default value here.
 */
#include "bar_graph_properties.h"

namespace plotwell {

// The defaults keep the rules the setters enforce: MinY 0 is below MaxY 100, IncrementVert 10 is
// not zero, and DecimalPlaces 0 is not negative.
const std::vector<PersistedProperty<BarGraphProperties>>& barGraphPersistedProperties()
{
    using P = BarGraphProperties;
    //                                                           default                 write read
    static const std::vector<PersistedProperty<P>> table = {
        persisted<P>("BackColor", &P::BackColor, Colour{0x80000005}, 1, 1),
        persistedAmbientFont<P>("Font", &P::Font, 2, 3),
        persisted<P>("ShowLegend", &P::ShowLegend, true, 3, 11),
        persisted<P>("DoUpdate", &P::DoUpdate, true, 4, 5),
        persisted<P>("DecimalPlaces", &P::DecimalPlaces, int16_t{0}, 5, 4),
        persisted<P>("GridMode", &P::GridMode, int32_t{grdLines}, 6, 7),
        persisted<P>("GridColor", &P::GridColor, Colour{0x80000010}, 7, 8),
        persisted<P>("TextColor", &P::TextColor, Colour{0x80000008}, 8, 20),
        persisted<P>("IncrementVert", &P::IncrementVert, 10.0, 9, 9),
        persisted<P>("ShowLegend", &P::ShowLegend, true, 10, 16),
        persisted<P>("DoUpdate", &P::DoUpdate, true, 11, 0),
        persisted<P>("DecimalPlaces", &P::DecimalPlaces, int16_t{0}, 12, 0),
        persisted<P>("MinY", &P::MinY, 0.0, 13, 13),
        persisted<P>("MaxY", &P::MaxY, 100.0, 14, 12),
        persisted<P>("XAxisName", &P::XAxisName, QStringLiteral("X-Axis"), 15, 21),
        persisted<P>("YAxisName", &P::YAxisName, QStringLiteral("Y-Axis"), 16, 22),
        persisted<P>("Interlace", &P::Interlace, true, 17, 10),
        persisted<P>("GraphTitle", &P::GraphTitle, QStringLiteral("Graph Title"), 18, 6),
        persisted<P>("Mode", &P::Mode, int32_t{graph3d}, 19, 14),
        persisted<P>("ShadowColor", &P::ShadowColor, Colour{0x80000008}, 20, 15),
        persisted<P>("BorderStyle", &P::BorderStyle, int32_t{gbcFixedSingle}, 21, 2),
        persisted<P>("PictureDisplay", &P::PictureDisplay, int32_t{pdcCenter}, 22, 17),
        persisted<P>("Picture", &P::Picture, QImage(), 23, 18),
        persisted<P>("UseUnicode", &P::UseUnicode, false, 24, 19),
    };
    // Returns the same static table to every caller, for the program's life.
    return table;
}

} // namespace plotwell
