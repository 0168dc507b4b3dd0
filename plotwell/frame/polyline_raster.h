// Fast drawing of one series drawn with a solid one-pixel pen.
//
// A series of many points with X increasing puts hundreds of points into each
// pixel column. Every segment that begins and ends in one column covers a
// vertical run of it, and the 2x2 markers cover short runs of two columns, so
// the union of all of them is a handful of runs per column. Those runs (and
// the segments one column across) are filled directly, written straight into
// the pixels when the painter paints an unshared 32-bit image with nothing in
// between; only the other segments that change column are drawn as lines. The
// pixels are exactly those of drawing each segment with drawLineExcludingEnd
// and each marker with drawBoxOutline, one by one, under the same clip.
#pragma once

#include "frame/canvas.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <span>

class QPainter;

namespace plotwell {

// Draws the series in `color` through `painter`, clipped to `clip`. The
// painter's state is left as it was.
void drawHairlinePolyline(QPainter& painter, std::span<const QPoint> points, const QRect& clip,
                          const QColor& color, PolylineMarkers markers);

// The same with the 2x2 markers around `markers` instead of the points
// themselves; `markers` is empty or as long as `points`.
void drawHairlinePolyline(QPainter& painter, std::span<const QPoint> points,
                          std::span<const QPoint> markers, const QRect& clip, const QColor& color);

}  // namespace plotwell
