// BarPlacement: where the bars of one row go in one redraw, by the rules of
// DrawBar. A row drawn wholly below the window keeps its placement instead of
// a rectangle in each of its tasks: the tasks work their bars out when asked.
#pragma once

#include "frame/drawn_rect.h"
#include "frame/to_pixel.h"
#include "gantt_graph_layout.h"

#include <algorithm>
#include <cstdint>

namespace plotwell {

// The lowest and highest XStart and XEnd a row's tasks have had since the row
// was last empty: loose after a removal, never too narrow.
struct TaskXBounds {
    double minStart = 0, maxStart = 0, minEnd = 0, maxEnd = 0;
    bool any = false;
    bool unordered = false; // some value was not a number

    void widen(double xStart, double xEnd)
    {
        if (xStart != xStart || xEnd != xEnd) {
            unordered = true;
            return;
        }
        if (!any) {
            *this = {xStart, xStart, xEnd, xEnd, true, unordered};
            return;
        }
        minStart = std::min(minStart, xStart);
        maxStart = std::max(maxStart, xStart);
        minEnd = std::min(minEnd, xEnd);
        maxEnd = std::max(maxEnd, xEnd);
    }
};

struct BarPlacement {
    int GL = 0, GW = 0, top = 0;
    double minX = 0, xRange = 0, c = 0, barWidth = 0;

    BarPlacement() = default;
    BarPlacement(const GanttLayout& l, int rowTop)
        : GL(l.GL), GW(l.GW), top(rowTop), minX(l.minX), xRange(l.xRange), c(l.c), barWidth(l.barWidth)
    {
    }

    // Throws as the layout's mapping does: a zero range, a pixel out of range.
    DrawnRect place(double xStart, double xEnd) const
    {
        DrawnRect r;
        r.left = toPixel(ganttXPosition(xStart, GL, GW, minX, xRange));
        r.right = toPixel(ganttXPosition(xEnd + c, GL, GW, minX, xRange));
        r.top = top;
        r.bottom = toPixel(top + barWidth);
        if (r.right > GL + GW) {
            r.right = GL + GW;
            if (r.right < r.left)
                r.left = r.right;
        }
        return r;
    }

    // Whether place() succeeds for every task within `bounds`. The mapping is
    // monotonic in x (each floating-point step is), so its extremes are those
    // of the bounds.
    bool placesAll(const TaskXBounds& bounds) const
    {
        if (bounds.unordered || xRange == 0)
            return false;
        if (!bounds.any)
            return true;
        auto fits = [&](double x) { return inPixelRange(ganttXPosition(x, GL, GW, minX, xRange)); };
        return fits(bounds.minStart) && fits(bounds.maxStart) && fits(bounds.minEnd + c) &&
               fits(bounds.maxEnd + c) && inPixelRange(top + barWidth);
    }
};

// Each redraw's bars carry a later stamp than any before: a task placed in a
// redraw after its row was last deferred keeps its own rectangle.
uint64_t nextPlacementStamp();
uint64_t lastPlacementStamp();

} // namespace plotwell
