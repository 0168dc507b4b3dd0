// The line graph's properties (besides the common ones) and its persisted-property table.
#pragma once

#include "frame/common_properties.h"
#include "frame/persisted_property.h"

namespace plotwell {

// The line graph's class and error-box module name.
inline constexpr const char* kLineGraphModule = "LineGraph";

struct LineGraphProperties : CommonProperties {
    int32_t DrawWidth = 1;
    double MinX = 0;
    double MaxX = 100;
    double MinY = 0;
    double MaxY = 100;
    double IncrementHorz = 10;
    double IncrementVert = 10;
    bool ShowMarkers = true;
    QString YAxisName;
    int32_t DecimalPlacesX = 0;
    int32_t DecimalPlacesY = 0;
    bool DefineIncrement = false;
    Colour FillColor{0x0000FF00};
    bool FillGraph = true;

    double XRange() const;
    double YRange() const;
};

// Keys, members, defaults and order of the stored properties; saving, loading and
// resetting to defaults all walk this one table.
PLOTWELL_EXPORT const std::vector<PersistedProperty<LineGraphProperties>>& lineGraphPersistedProperties();

} // namespace plotwell
