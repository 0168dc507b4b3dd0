// The bar graph's picture: one paint entry point for the screen, printing and
// picture files. One routine per element, each reporting its own failures under
// its own label; the pass stores every drawn bar's rectangle in its point.
#pragma once

#include "bar_graph_layout.h"
#include "frame/drawn_areas.h"

namespace plotwell {

class Canvas;
class brgrfSeriesCol;

struct BarGraphScene {
    const BarGraphProperties& props;
    // The bar rectangles are stored in its points.
    brgrfSeriesCol* series = nullptr;
    QChar decimalPoint = QLatin1Char('.');
    // Where a pass on the screen leaves the plot area and the legend squares for the
    // hit tests; none for a pass that prints.
    DrawnAreas* drawn = nullptr;
};

// The layout of the scene on the canvas, measured in the scene's font (which it
// leaves in force on the canvas).
BarGraphLayout barGraphLayout(Canvas& canvas, const BarGraphScene& scene);

// Clears the canvas and draws the whole graph: picture, border, axes with their
// labels and title, grid, then either the bars and the legend or the too-small
// notice. Returns the layout it drew with.
BarGraphLayout paintBarGraph(Canvas& canvas, const BarGraphScene& scene);

// The text of the too-small notice.
inline constexpr const char16_t* kTooSmallNotice = u"The graph area is too small to display the entire graph!";

} // namespace plotwell
