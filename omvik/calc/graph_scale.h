// Axis ranges, grid steps and decimal places of the transient graph,
// worked out from the duration and the largest concentration.
#pragma once

namespace omvik {

struct GraphScale {
    int DecimalPlacesX = 0;
    int DecimalPlacesY = 0;
    double IncrementHorz = 1;
    double IncrementVert = 1;
    double xMax = 0;
    double yMax = 0;
};

// duration in its own unit (> 0); largest is the larger of the initial
// concentration and the largest computed one. With nothing above 0 the
// vertical range is 0..1.
GraphScale ComputeGraphScale(double duration, double largest);

}  // namespace omvik
