// The Gantt graph's properties (besides the common ones) and its persisted-property table.
#pragma once

#include "frame/common_properties.h"
#include "frame/persisted_property.h"

namespace plotwell {

// The Gantt graph's class and error-box module name.
inline constexpr const char* kGanttGraphModule = "GanttGraph";

struct GanttGraphProperties : CommonProperties {
    bool DateMode = false;
    Date MinDate{36951}; // 1 March 2001
    Date MaxDate{36965}; // 15 March 2001
    bool UseDescription = true;
    int32_t Mode = graph3d;
    double MinX = 0;
    double MaxX = 100;
    int16_t DecimalPlaces = 0;
    double IncrementHorz = 10;
    Colour ShadowColor{0x80000008};
    bool UseAxisText = false;
};

// Keys, members, defaults and order of the stored properties; saving, loading and
// resetting to defaults all walk this one table.
PLOTWELL_EXPORT const std::vector<PersistedProperty<GanttGraphProperties>>& ganttGraphPersistedProperties();

} // namespace plotwell
