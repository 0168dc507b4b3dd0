/*
 * Works out the line graph's layout in a fixed order. Text heights and the title strip give GT and
 * GH, and GH with the Y range gives the Y scale. The scale gives the label step, then the kept
 * label offsets and their widest text, which fixes GL. The legend width then fixes GW and the X
 * scale. All text sizes come through the supplied measure.
 */
#include "line_graph_layout.h"

#include "axis_label_format.h"
#include "frame/canvas.h"
#include "frame/error.h"

#include <algorithm>
#include <cmath>

namespace plotwell {

TextMeasure measureOn(const Canvas& canvas)
{
    // The canvas is captured by reference, so the measure must not outlive it.
    return [&canvas](const QString& text) { return canvas.textSize(text); };
}

namespace {

VerticalSteps verticalSteps(const LineGraphProperties& p, float yPixelsPerUnit)
{
    VerticalSteps s;
    // GH 200 over a Y range of 100 gives 2 pixels per unit; IncrementVert 10 makes the step 20.
    s.step = toPixel(double(yPixelsPerUnit) * p.IncrementVert);
    // A zero step means no labels, and it also keeps the division below from running with
    // IncrementVert 0.
    if (s.step == 0)
        return s;
    // 100 / 10 × 20 gives an extent of 200.
    s.extent = toPixel(p.YRange() / p.IncrementVert * s.step);
    return s;
}

std::vector<int> yLabelOffsets(const VerticalSteps& s, int TH)
{
    std::vector<int> offsets;
    if (s.none())
        return offsets;
    // Starting far below zero means offset 0 is always kept.
    int last = -100000;
    for (qint64 f = 0; s.step > 0 ? f <= s.extent : f >= s.extent; f += s.step) {
        // With TH 13 a label needs a gap of more than 17 pixels: step 10 keeps 0, 20, 40 and so
        // on, while step 20 keeps every offset.
        if (f - last <= TH + 4)
            continue;
        offsets.push_back(int(f));
        last = int(f);
    }
    return offsets;
}

// YAxisMarkerWidth: the widest Y label + 8, the labels counting up from MinY
// whichever way the axis runs.
int yAxisMarkerWidth(const LineGraphProperties& p, const VerticalSteps& s, const std::vector<int>& offsets,
                     QChar point, const TextMeasure& measure)
{
    if (s.none())
        return 0;
    int widest = 0;
    for (const int f : offsets) {
        // Offset 40 at step 20 is two steps, so MinY 0 + 10 × 2 gives 20.
        const double value = f == 0 ? p.MinY : p.MinY + p.IncrementVert * (double(f) / s.step);
        widest = std::max(widest, measure(formatAxisLabel(value, p.DecimalPlacesY, point)).width());
    }
    return widest + 8;
}

int widestCharacter(const QString& text, const TextMeasure& measure)
{
    int widest = 0;
    for (const QChar c : text)
        widest = std::max(widest, measure(QString(c)).width());
    return widest;
}

} // namespace

LineGraphLayout computeLineGraphLayout(const LineGraphProperties& p, const LayoutInputs& in,
                                       const TextMeasure& measure)
{
    LineGraphLayout l;
    l.W = in.size.width();
    l.H = in.size.height();
    l.TH = measure(QStringLiteral("A")).height();
    l.titleHeight = p.GraphTitle.isEmpty() ? 4 : l.TH + 4;
    l.GT = l.titleHeight + 2;
    l.xAxisTextHeight = measure(p.XAxisName).height() + 4;
    l.xAxisMarkerHeight = 2 * l.TH + 4;
    l.yAxisTextWidth = widestCharacter(p.YAxisName, measure) + 8;
    l.GH = l.H - 4 - l.xAxisTextHeight - l.xAxisMarkerHeight - l.titleHeight;
    l.xRange = p.XRange();
    l.yRange = p.YRange();
    // A zero range gives a zero scale instead of dividing by zero, and with it no labels.
    l.yPixelsPerUnit = l.yRange == 0 ? 0.0f : float(l.GH / l.yRange);
    l.yLabels = verticalSteps(p, l.yPixelsPerUnit);
    l.yLabelOffsets = yLabelOffsets(l.yLabels, l.TH);
    l.yAxisMarkerWidth = yAxisMarkerWidth(p, l.yLabels, l.yLabelOffsets, in.decimalPoint, measure);
    l.GL = l.yAxisTextWidth + l.yAxisMarkerWidth + 2;
    if (!p.ShowLegend || in.seriesNames.isEmpty()) {
        l.legendWidth = 8;
    } else {
        int widest = 0;
        for (const QString& name : in.seriesNames)
            widest = std::max(widest, measure(name).width());
        l.legendWidth = widest + l.TH + 11;
    }
    l.GW = l.W - l.GL - l.legendWidth - 8;
    l.legendBoxSize = l.TH - 4;
    l.xPixelsPerUnit = l.xRange == 0 ? 0.0f : float(l.GW / l.xRange);
    return l;
}

} // namespace plotwell
