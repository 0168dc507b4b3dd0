// The Gantt graph's picture: one paint entry point for the screen, printing and
// picture files. It clears the canvas and draws every step in order, one routine
// per step, each reporting its own failures under its own label, and stores each
// drawn bar's rectangle in its task for the hit tests.
#pragma once

#include "frame/drawn_areas.h"
#include "gantt_graph_layout.h"

#include <QChar>

class QWidget;

namespace plotwell {

class Canvas;
class gntgrfRsrcCol;
class gntgrfCategoryCol;
class gntgrfTextCol;

struct GanttGraphScene {
    const GanttGraphProperties& props;
    const gntgrfRsrcCol* resources = nullptr; // the tasks' bar rectangles are written
    const gntgrfCategoryCol* categories = nullptr;
    const gntgrfTextCol* axisLabels = nullptr;
    QChar decimalPoint = QLatin1Char('.');
    // The window the too-small notice's tooltip belongs to; none draws without it.
    QWidget* tipOwner = nullptr;
    // Where a pass on the screen leaves the plot area and legend entries for the
    // hit tests; none for other passes.
    DrawnAreas* drawnAreas = nullptr;
};

// The layout for the scene on a canvas of its size, measured in the scene's font.
GanttLayout ganttGraphLayout(Canvas& canvas, const GanttGraphScene& scene);

// Clears the canvas and draws the whole chart. Failures outside the drawing
// steps propagate (the caller's trap reports them under "Refresh").
void paintGanttGraph(Canvas& canvas, const GanttGraphScene& scene);

} // namespace plotwell
