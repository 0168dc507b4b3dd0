// The pixels of a series: its values mapped and rounded exactly as ValueMapping and
// toPixel do for one point, with the same single- and double-precision steps and
// the same overflow error, but block by block in loops the compiler vectorises.
#pragma once

#include "value_mapping.h"

#include <QPoint>
#include <QRect>

#include <span>
#include <vector>

namespace plotwell {

// Fills `points` with the segment ends of the values and, when `markers` is given,
// the markers' centres (the box (px - 1, py - 1, px + 1, py + 1) rounded, which sits
// one pixel off the point at an exact half). Throws the overflow error, before
// anything is drawn, when a pixel lies beyond what toPixel takes.
void mapSeries(const ValueMapping& map, std::span<const double> xs, std::span<const double> ys,
               std::vector<QPoint>& points, std::vector<QPoint>* markers);

// The same for a solid one-pixel pen, reduced by PolylineReducer over `bounds` (the
// canvas): a series that paints the same pixels with a few points per column.
// With markers, `markers` is as long as `points` but no longer the centres of
// the same points.
void mapSeriesReduced(const ValueMapping& map, std::span<const double> xs, std::span<const double> ys,
                      const QRect& bounds, std::vector<QPoint>& points, std::vector<QPoint>* markers);

} // namespace plotwell
