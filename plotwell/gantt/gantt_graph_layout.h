// The Gantt graph's layout: every quantity the drawing, the hit tests and the
// tooltips share, computed once per use from the properties, the resource names,
// the font and the surface size.
//
//   0 ──────────────────────────────────────────────────────────── Wsurf
//   │   title strip: titleHeight = d + 4 (+ TH with a title)
//   │   day band (date mode): dateHeight = TH + 4, on the back plane
//   GT ┬──────────┬─────────────────────────────────────┐ d ┐
//      │ legend   │ plot area GW × GH, one row per      │   │ right
//      │ names at │ resource: bars b high, 8 apart,     │   │ margin 8
//      │ x = 14   │ the first at GT + 4                 │   │
//   B  ┴──────────┼─────────────────────────────────────┤
//      ↑ 2 + legendWidth   marker labels, two rows (2 TH + 4; none in date mode)
//                 │ X-axis name (xAxisTextHeight)
//                 GL                                   GL+GW
//
//   GL = legendWidth + 2          GT = titleHeight + dateHeight + 2
//   GW = Wsurf − GL − 4 − d − 8
//   GH = Hsurf − 4 − markerHeight − xAxisTextHeight − dateHeight − titleHeight − (TH + 2) − d
// In 3D (d = 2) the back plane sits d pixels right of and above the plot area.
#pragma once

#include "frame/error.h"
#include "gantt_graph_properties.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace plotwell {

// The pixel column of an X value (unrounded), for a plot GW wide from GL whose
// X range starts at minX and spans xRange; a zero range cannot be mapped.
inline double ganttXPosition(double x, int GL, int GW, double minX, double xRange)
{
    if (xRange == 0)
        throw Error::divisionByZero();
    return GL + (x - minX) / xRange * GW;
}

// Whole pixels of a text (nearest, halves to even).
using TextMeasure = std::function<QSize(const QString&)>;

struct GanttLayout {
    int Wsurf = 0, Hsurf = 0; // the surface
    int TH = 0;
    int d = 0; // Thickness3D
    int rightMargin = 8;
    int legendWidth = 0;
    int GL = 0;
    int titleHeight = 0;
    int dateHeight = 0;
    int GT = 0;
    int xAxisMarkerHeight = 0;
    int xAxisTextHeight = 0;
    int GW = 0;
    int GH = 0;
    double xRange = 0;        // MaxX − MinX (+ 1 in date mode)
    double xPixelsPerUnit = 0; // XTwipsPerIncrement
    double barWidth = 0;      // unrounded bar height
    int b = 0;                // barWidth rounded: the row pitch is b + 8
    int resourceCount = 0;
    double minX = 0;
    double c = 0; // 1 in date mode: a task covers its end day's cell

    int B() const { return GT + GH; }
    bool tooSmall() const { return GW <= 0 || GH <= 0; }
    // The plot area, bounds included.
    bool insidePlot(double x, double y) const { return GL <= x && x <= GL + GW && GT <= y && y <= GT + GH; }
    // Top of the bars of resource i (1-based).
    int rowTop(int i) const { return GT + 4 + (i - 1) * (b + 8); }
    // Top of the i-th legend name, centred on its row.
    int legendTop(int i) const { return GT + b * (i - 1) + 8 * i + b / 2 - TH / 2 - 4; }
    double xPosition(double x) const { return ganttXPosition(x, GL, GW, minX, xRange); }
};

// Everything besides the properties that the layout depends on.
struct GanttLayoutInputs {
    QSize size;
    QStringList resourceNames;
};

GanttLayout computeGanttLayout(const GanttGraphProperties& props, const GanttLayoutInputs& inputs,
                               const TextMeasure& measure);

} // namespace plotwell
