// The bar graph's layout: every quantity drawing, hit tests and tooltips share,
// computed once per redraw from the properties, the model's shape, the font and
// the surface size.
//
//   0 ──────────────────────────────────────────────────────────────── W
//   │  title band (titleHeight = T + 4, + TH with a title)
//   GT ┬──────┬────────┬──────────────────────────────┬─────────────┐
//      │ Y    │ value  │  plot area GW × GH           │ legend      │
//      │ axis │ labels │  (in 3D a back wall T px     │ (legend-    │
//      │ name │        │   right and up)              │  Width)     │
//   Yb ┼──────┴────────┼──────────────────────────────┤   + 8       │
//      │               │ category labels, two rows    │             │
//      │               │ (xAxisMarkerHeight = 2TH + 8)│             │
//      │               │ X-axis name                  │             │
//      yAxisTextWidth  GL = yAxisTextWidth + yAxisMarkerWidth + 2
//
//   GW = W − GL − legendWidth − 8
//   GH = H − 4 − xAxisMarkerHeight − titleHeight − (TH + 2) − T
#pragma once

#include "bar_graph_properties.h"
#include "frame/drawn_rect.h"

#include <QSize>
#include <QStringList>

#include <functional>
#include <vector>

namespace plotwell {

// Whole pixels of a text in the font in force (nearest, halves to even).
using BarTextMeasure = std::function<QSize(const QString&)>;

// Nearest whole pixel, halves to even; beyond ±2^30 an overflow (error 6).
int barPixels(double value);

// What the layout needs of the model and the surface besides the properties.
struct BarLayoutInputs {
    QSize size;
    int S = 0;                 // series
    int M = 0;                 // the longest series' points
    int D = 0;                 // point descriptions
    QStringList seriesNames;   // for the legend width
    QChar decimalPoint = QLatin1Char('.');
};

struct BarGraphLayout {
    int W = 0, H = 0;
    int S = 0, M = 0, D = 0;
    int TH = 0;               // height of "A"
    int T = 0;                // Thickness3D
    int titleHeight = 0;
    int GT = 0;
    int yAxisTextWidth = 0;
    int yAxisMarkerWidth = 0;
    int GL = 0;
    int legendWidth = 0;
    int GW = 0;
    int xAxisMarkerHeight = 0;
    int xAxisTextHeight = 0;
    int GH = 0;
    double yRange = 0;
    double yPixelsPerUnit = 0; // YTwipsPerIncrement
    int step = 0;              // pixels between two ticks (0: no grid, no labels)
    int extent = 0;            // pixels from MinY to MaxY in whole steps
    bool stepOverflow = false; // the step could not be taken to pixels
    // The labelled ticks from MinY up: pixels above Yb and the value. A tick closer
    // than TH + 4 to the last labelled one gets no label.
    struct ValueLabel {
        int pos;
        double value;
    };
    std::vector<ValueLabel> valueLabels;
    int legendBoxSize = 0;     // LegendColorBarWidth
    int barWidth = 0;

    int Yb() const { return GT + GH; }
    DrawnRect plotArea() const { return {GL, GT, GL + GW, GT + GH}; }
    // The too-small notice replaces bars and legend.
    bool tooSmall() const { return (barWidth < 2 && S > 0) || GW <= 0 || GH <= 0; }
};

BarGraphLayout computeBarGraphLayout(const BarGraphProperties& p, const BarLayoutInputs& in,
                                     const BarTextMeasure& measure);

} // namespace plotwell
