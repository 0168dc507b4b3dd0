/*
 * Turns the properties, the model's shape and text sizes into the pixel layout that one redraw
 * shares. Text is measured only through the given callback, so nothing here needs a widget. The y
 * scale is derived in order: plot height, pixels per unit, tick step, extent, then the labels
 * whose widths set the left margin.
 */
#include "bar_graph_layout.h"

#include "frame/axis_label_format.h"
#include "frame/error.h"
#include "frame/variant_convert.h"

#include <algorithm>
#include <cmath>

namespace plotwell {

int barPixels(double value)
{
    constexpr double kLimit = double(1 << 30);
    // Written negated, so that NaN, for which every comparison is false, also counts as overflow.
    if (!(std::fabs(value) <= kLimit))
        throw Error::overflow();
    return int(roundHalfEven(value));
}

namespace {

std::vector<BarGraphLayout::ValueLabel> valueLabels(const BarGraphProperties& p, int step, int extent, int TH)
{
    std::vector<BarGraphLayout::ValueLabel> labels;
    if (step == 0 || extent == 0)
        return labels;
    int64_t last = -100000;
    for (int64_t pos = 0; step > 0 ? pos <= extent : pos >= extent; pos += step) {
        // With TH 13 and a 15 px step, 15 lies within 17 of 0 and is skipped. 30 is labelled, 45
        // is skipped, 60 is labelled.
        if (pos - last <= TH + 4)
            continue;
        // The value counts steps from MinY: pos 30, step 15, MinY 0 and IncrementVert 10 give 20.
        labels.push_back({int(pos), pos == 0 ? p.MinY : p.MinY + p.IncrementVert * (double(pos) / step)});
        last = pos;
    }
    return labels;
}

} // namespace

BarGraphLayout computeBarGraphLayout(const BarGraphProperties& p, const BarLayoutInputs& in,
                                     const BarTextMeasure& measure)
{
    BarGraphLayout l;
    l.W = in.size.width();
    l.H = in.size.height();
    l.S = in.S;
    l.M = in.M;
    l.D = in.D;
    l.TH = measure(QStringLiteral("A")).height();
    l.T = p.Mode == graph2d ? 0 : 2;
    l.titleHeight = l.T + 4 + (p.GraphTitle.isEmpty() ? 0 : l.TH);
    l.GT = l.titleHeight + 2;

    int widestChar = 0;
    for (const QChar c : p.YAxisName)
        widestChar = std::max(widestChar, measure(QString(c)).width());
    l.yAxisTextWidth = 8 + widestChar;

    l.xAxisMarkerHeight = l.S > 0 ? 2 * l.TH + 8 : 0;
    l.xAxisTextHeight = measure(p.XAxisName).height() + 4;
    l.GH = l.H - 4 - l.xAxisMarkerHeight - l.titleHeight - (l.TH + 2) - l.T;
    l.yRange = p.YRange();
    l.yPixelsPerUnit = l.yRange == 0 ? 0 : l.GH / l.yRange;

    try {
        // Example: GH 200 over a range of 100 gives 2 px per unit. IncrementVert 10 then gives a
        // 20 px step and an extent of 100 / 10 × 20 = 200. An overflow in either zeroes both and
        // sets stepOverflow.
        l.step = barPixels(p.IncrementVert * l.yPixelsPerUnit);
        if (l.step != 0)
            l.extent = barPixels(l.yRange / p.IncrementVert * l.step);
    } catch (const Error&) {
        l.step = l.extent = 0;
        l.stepOverflow = true;
    }
    if (l.step == 0 || l.extent == 0) {
        l.yAxisMarkerWidth = 0;
    } else {
        int widest = 0;
        l.valueLabels = valueLabels(p, l.step, l.extent, l.TH);
        for (const auto& label : l.valueLabels)
            widest = std::max(widest, measure(formatAxisLabel(label.value, p.DecimalPlaces, in.decimalPoint)).width());
        l.yAxisMarkerWidth = 8 + widest;
    }
    l.GL = l.yAxisTextWidth + l.yAxisMarkerWidth + 2;

    if (!p.ShowLegend || l.S == 0) {
        l.legendWidth = 5;
    } else {
        int widest = 0;
        for (const QString& name : in.seriesNames)
            widest = std::max(widest, measure(name).width());
        l.legendWidth = widest + l.TH + 11;
    }
    l.GW = l.W - l.GL - l.legendWidth - 8;
    l.legendBoxSize = l.TH - 4;

    if (l.S > 0 && l.M > 0) {
        const int64_t S = l.S, M = l.M;
        // Interlaced, the bars of one point sit 4 px apart and each point group gets 8 more;
        // otherwise the grouping is per series. With S 3 and M 2 the gaps are 32 px interlaced or
        // 48 otherwise. So GW 400 gives (400 − 32) / 6 = 61.3, rounded to 61.
        const int64_t gaps = p.Interlace ? M * (S - 1) * 4 + M * 8 : M * S * 4 + S * 8;
        l.barWidth = barPixels(double(l.GW - gaps) / double(S * M));
    }
    return l;
}

} // namespace plotwell
