// Value → whole pixel, as every control rounds its coordinates: to the nearest
// integer, halves to even.
#pragma once

#include "error.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace plotwell {

// Nearest integer, halves to even, without a range check: exact for |value| < 2^31.
// Adding 1.5 * 2^52 leaves no fraction bits, so the addition itself rounds; the low
// 32 bits of the sum are that integer. Inline, unlike a library call.
inline int pixelHalfEven(double value)
{
    const double shifted = value + 6755399441055744.0;
    return int(int32_t(uint32_t(std::bit_cast<uint64_t>(shifted))));
}

// Coordinates beyond ±2^30 pixels (and NaN) are an overflow: they cannot be drawn.
inline bool inPixelRange(double value)
{
    return std::fabs(value) <= double(1 << 30);
}

inline int toPixel(double value)
{
    if (!inPixelRange(value)) [[unlikely]]
        throw Error::overflow();
    return pixelHalfEven(value);
}

} // namespace plotwell
