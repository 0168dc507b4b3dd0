// DrawnRect: a rectangle a drawing pass stored for the hit tests (a base line, a bar,
// a legend entry), in surface pixels, all 0 before the first pass. Hit tests count
// every edge as inside.
#pragma once

#include <cstdint>

namespace plotwell {

struct DrawnRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool contains(double x, double y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

} // namespace plotwell
