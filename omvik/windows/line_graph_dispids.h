// The members of the line graph the calculator calls, by dispatch
// identifier. These numbers are the contract with the graph library.
#pragma once

#include <cstdint>

namespace omvik::gui::dispid {

// LineGraph
inline constexpr std::int32_t Series = 1745027099;
// The list is not in number order; each value stands as the graph library fixed it and must not be
// changed or renumbered.
inline constexpr std::int32_t DecimalPlacesY = 1745027095;
inline constexpr std::int32_t FillGraph = 1745027092;
inline constexpr std::int32_t SetMinMaxX = 1610809380;
inline constexpr std::int32_t SetMinMaxY = 1610809381;
inline constexpr std::int32_t GraphTitle = 1745027082;
inline constexpr std::int32_t GridMode = 1745027081;
inline constexpr std::int32_t IncrementHorz = 1745027080;
inline constexpr std::int32_t IncrementVert = 1745027079;
inline constexpr std::int32_t ShowLegend = 1745027078;
inline constexpr std::int32_t DoUpdate = 1745027077;
inline constexpr std::int32_t XAxisName = 1745027075;
inline constexpr std::int32_t YAxisName = 1745027074;
inline constexpr std::int32_t DecimalPlacesX = 1745027073;
inline constexpr std::int32_t MinX = 1745027087;
inline constexpr std::int32_t MaxX = 1745027086;
inline constexpr std::int32_t MinY = 1745027085;
inline constexpr std::int32_t MaxY = 1745027084;
inline constexpr std::int32_t SavePicture = 1610809377;
inline constexpr std::int32_t GoPreview = 1610809386;
inline constexpr std::int32_t GoPrint = 1610809387;

// lngrfSeriesCol
inline constexpr std::int32_t SeriesAdd = 1610809353;
inline constexpr std::int32_t SeriesClear = 1610809354;
inline constexpr std::int32_t SeriesCount = 1610809355;
inline constexpr std::int32_t Item = 0;

// lngrfSeriesEl
inline constexpr std::int32_t SeriesPoints = 1745027076;
// SeriesColor shares its number with YAxisName and PointX. An identifier is looked up in the
// object it is invoked on, so one number can name different members of different objects.
inline constexpr std::int32_t SeriesColor = 1745027074;
inline constexpr std::int32_t SeriesName = 1745027073;

// lngrfPointCol
inline constexpr std::int32_t PointsAdd = 1610809346;
inline constexpr std::int32_t PointsCount = 1610809348;

// lngrfPointEl
inline constexpr std::int32_t PointX = 1745027074;
// PointY likewise shares its number with SeriesName and DecimalPlacesX; each is valid only on its
// own object.
inline constexpr std::int32_t PointY = 1745027073;

// GridDisplayConstants
inline constexpr std::int32_t grdLines = 1;

}  // namespace omvik::gui::dispid
