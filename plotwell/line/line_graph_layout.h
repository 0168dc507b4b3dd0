// The line graph's layout: every quantity the drawing, the mouse handlers and
// the tooltips share, computed once per use from the properties, the series
// names, the font and the surface size.
//
//   0 ─────────────────────────────────────────────────────────── W
//   │             title strip (titleHeight; 4 when there is no title)
//   GT ┬──────┬─────────┬─────────────────────────────┬──────────┐
//      │ Y    │ Y       │                             │ legend   │
//      │ axis │ labels  │        graph area           │ (legend- │
//      │ name │         │        GW × GH              │  Width)  │
//      │      │         │                             │          │
//   GT+GH ────┴─────────┼─────────────────────────────┤  + 8     │
//      ↑ yAxis- ↑ yAxis-│ X labels, two rows          │          │
//      TextWidth MarkerW│ (xAxisMarkerHeight = 2TH+4) │          │
//                       │ X-axis name (xAxisText-     │          │
//                       │ Height), then 4 to H        │          │
//                       GL                            GL+GW
//
//   GL = yAxisTextWidth + yAxisMarkerWidth + 2
//   GW = W − GL − legendWidth − 8
//   GH = H − 4 − xAxisTextHeight − xAxisMarkerHeight − titleHeight
#pragma once

#include "frame/error.h"
#include "line_graph_properties.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace plotwell {

class Canvas;

// Whole pixels of a text (nearest, halves to even).
using TextMeasure = std::function<QSize(const QString&)>;

// Y-label step and extent in pixels (DrawYAxisMarkers and the marker width).
struct VerticalSteps {
    int step = 0;
    int extent = 0;
    bool none() const { return step == 0 || extent == 0; }
};

struct LineGraphLayout {
    int W = 0, H = 0;
    int TH = 0;
    int titleHeight = 0;
    int GT = 0;
    int xAxisTextHeight = 0;
    int xAxisMarkerHeight = 0;
    int yAxisTextWidth = 0;
    int yAxisMarkerWidth = 0;
    int GL = 0;
    int legendWidth = 0;
    int GW = 0;
    int GH = 0;
    int legendBoxSize = 0;
    double xRange = 0, yRange = 0;
    float xPixelsPerUnit = 0, yPixelsPerUnit = 0;
    VerticalSteps yLabels;
    // The pixel offsets above GT + GH that carry a Y label, from the bottom up: every
    // step, but none closer than TH + 4 to the previous label.
    std::vector<int> yLabelOffsets;

    bool tooSmall() const { return GW <= 0 || GH <= 0; }
    // The graph area, bounds included.
    bool insideGraphArea(double x, double y) const { return GL <= x && x <= GL + GW && GT <= y && y <= GT + GH; }
};

// Everything besides the properties that the layout depends on.
struct LayoutInputs {
    QSize size;
    QStringList seriesNames;
    QChar decimalPoint = QLatin1Char('.');
};

LineGraphLayout computeLineGraphLayout(const LineGraphProperties& props, const LayoutInputs& inputs,
                                       const TextMeasure& measure);

// A measure that asks the canvas (with its font in force).
TextMeasure measureOn(const Canvas& canvas);

// Value → pixel, rounded to a 32-bit integer (nearest, halves to even).
// Coordinates beyond ±2^30 pixels (and NaN) are an overflow: they cannot be drawn.
inline int toPixel(double value)
{
    constexpr double kLimit = double(1 << 30);
    if (!(std::fabs(value) <= kLimit)) [[unlikely]]
        throw Error::overflow();
    // Adding 1.5 * 2^52 leaves no fraction bits, so the addition itself rounds
    // to the nearest integer, halves to even; the low 32 bits of the sum are
    // that integer. Inline and exact for |value| < 2^31, unlike a library call.
    const double shifted = value + 6755399441055744.0;
    return int(int32_t(uint32_t(std::bit_cast<uint64_t>(shifted))));
}

} // namespace plotwell
