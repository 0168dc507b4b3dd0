/*
 * Picks the axis maxima, decimal places and grid steps of the transient graph from the duration
 * and the largest concentration.
 */
#include "calc/graph_scale.h"

#include "data/number_text.h"

namespace omvik {

GraphScale ComputeGraphScale(double duration, double largest)
{
    GraphScale g;
    g.xMax = RoundUpOneDigit(duration);
    if (duration < 1) {
        g.DecimalPlacesX = 1;
        g.IncrementHorz = 0.1;
    }
    // A step changes only when the default step would give more than ten grid lines. A duration
    // under 1 starts from 0.1 and one decimal place.
    if (g.xMax / g.IncrementHorz > 10)
        g.IncrementHorz = RoundDownOneDigit(g.xMax / 10);

    // RoundUpOneDigit is defined for positive values only.
    g.yMax = largest > 0 ? RoundUpOneDigit(largest) : 1;
    if (g.yMax / g.IncrementVert > 10)
        g.IncrementVert = RoundUpOneDigit(g.yMax / 10);
    return g;
}

}  // namespace omvik
