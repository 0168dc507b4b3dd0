/*
 * Turns the properties, the surface size, the resource names and a text measure supplied by the
 * caller into the chart's pixel layout, drawing nothing itself; both the renderer and
 * currentLayout call it, so drawing and hit tests agree.
 */
#include "gantt_graph_layout.h"

#include "frame/variant_convert.h"

#include <algorithm>

namespace plotwell {

GanttLayout computeGanttLayout(const GanttGraphProperties& p, const GanttLayoutInputs& in,
                               const TextMeasure& measure)
{
    GanttLayout l;
    l.Wsurf = in.size.width();
    l.Hsurf = in.size.height();
    l.TH = measure(QStringLiteral("A")).height();
    // 0 in 2D; any other Mode gets the 2-pixel 3D depth.
    l.d = p.Mode == graph2d ? 0 : 2;
    l.resourceCount = int(in.resourceNames.size());
    if (!p.ShowLegend || in.resourceNames.isEmpty()) {
        l.legendWidth = 8;
    } else {
        int widest = 0;
        for (const QString& name : in.resourceNames)
            widest = std::max(widest, measure(name).width());
        // For example, a widest name of 60 px with TH 13 gives legendWidth 84 and GL 86.
        l.legendWidth = widest + l.TH + 11;
    }
    l.GL = l.legendWidth + 2;
    l.titleHeight = l.d + 4 + (p.GraphTitle.isEmpty() ? 0 : l.TH);
    l.dateHeight = p.DateMode ? l.TH + 4 : 0;
    l.GT = l.titleHeight + l.dateHeight + 2;
    l.xAxisMarkerHeight = p.DateMode ? 0 : 2 * l.TH + 4;
    l.xAxisTextHeight = measure(p.XAxisName).height() + 4;
    l.GW = l.Wsurf - l.GL - 4 - l.d - l.rightMargin;
    l.GH = l.Hsurf - 4 - l.xAxisMarkerHeight - l.xAxisTextHeight - l.dateHeight - l.titleHeight - (l.TH + 2) - l.d;
    l.c = p.DateMode ? 1 : 0;
    l.minX = p.MinX;
    l.xRange = p.MaxX - p.MinX + l.c;
    // A zero range leaves 0 pixels per unit rather than dividing by zero.
    l.xPixelsPerUnit = l.xRange == 0 ? 0 : l.GW / l.xRange;
    if (l.resourceCount > 0)
        l.barWidth = std::max(2.0, double(l.GH) / l.resourceCount - 8);
    l.b = int(roundHalfEven(l.barWidth));
    return l;
}

} // namespace plotwell
