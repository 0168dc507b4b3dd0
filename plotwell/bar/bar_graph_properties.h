// The bar graph's properties (besides the common ones) and its persisted-property table.
#pragma once

#include "frame/common_properties.h"
#include "frame/persisted_property.h"

namespace plotwell {

inline constexpr const char* kBarGraphModule = "BarGraph";

struct BarGraphProperties : CommonProperties {
    QString YAxisName;
    bool Interlace = true;
    int16_t DecimalPlaces = 0;
    double IncrementVert = 10;
    double MaxY = 100;
    double MinY = 0;
    int32_t Mode = graph3d;
    Colour ShadowColor{0x80000008};

    // MaxY - MinY, signed: loaded values are not validated.
    double YRange() const { return MaxY - MinY; }
};

// Keys, members, defaults, write order and read order of the stored properties.
// Three keys are written twice and ShowLegend is also read twice, as stored
// windows have them.
PLOTWELL_EXPORT const std::vector<PersistedProperty<BarGraphProperties>>& barGraphPersistedProperties();

} // namespace plotwell
