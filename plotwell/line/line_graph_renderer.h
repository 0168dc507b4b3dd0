// The line graph's picture: one paint entry point for the screen, printing and
// picture files. It clears the canvas and draws every element in order, one
// routine per element, each reporting its own failures under its own label.
#pragma once

#include "frame/drawn_areas.h"
#include "line_graph_layout.h"

#include <QChar>

class QWidget;

namespace plotwell {

class Canvas;
class lngrfSeriesCol;
class lngrfBaseLineCol;
class lngfIncCol;

struct LineGraphScene {
    const LineGraphProperties& props;
    const lngrfSeriesCol* series = nullptr;
    // The drawn rectangle of each base line is stored on it for the tooltips.
    lngrfBaseLineCol* baseLines = nullptr;
    const lngfIncCol* definedIncs = nullptr;
    QChar decimalPoint = QLatin1Char('.');
    // The window the tooltips belong to; none draws without touching them.
    QWidget* tipOwner = nullptr;
    // Where the pass stores the plot area and the legend boxes for the mouse; none
    // (printing, pictures) leaves the screen's hit areas as they are.
    DrawnAreas* drawnAreas = nullptr;
};

// The layout for the scene on a canvas of the given size, measured with the
// scene's font on `canvas`.
LineGraphLayout lineGraphLayout(Canvas& canvas, const LineGraphScene& scene);

// Clears the canvas and draws the whole graph: background picture, then either
// grid, series, base lines, legend, border and axes, or the too-small notice.
// Failures outside the element routines propagate (the caller's trap reports
// them under "Refresh").
void paintLineGraph(Canvas& canvas, const LineGraphScene& scene);

} // namespace plotwell
