#include "series_mapping.h"

#include "frame/error.h"
#include "frame/polyline_reducer.h"
#include "frame/vector_clones.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace plotwell {

namespace {

constexpr size_t kBlock = 1024;
constexpr double kLimit = double(1 << 30);

// toPixel without its range check: nearest, halves to even.
inline int rounded(double value)
{
    const double shifted = value + 6755399441055744.0;
    return int(int32_t(uint32_t(std::bit_cast<uint64_t>(shifted))));
}

// rounded() of each value, four at a time where the processor converts a float to
// an int by the rounding mode in force (nearest, halves to even, as the shift does).
inline void roundAll(const float* v, size_t n, int* out)
{
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_cvtps_epi32(_mm_loadu_ps(v + i)));
#endif
    for (; i < n; ++i)
        out[i] = rounded(v[i]);
}

// True when every value (and every value less one, for markers) is within the
// range toPixel takes; NaN is not. For a float the two tests are bounds: the float
// after -2^30 is -2^30 + 128, and the one after 2^30 is past 2^30 + 1.
inline bool inRange(const float* v, size_t n, bool markers)
{
    const float lowest = markers ? std::nextafter(-float(kLimit), 0.0f) : -float(kLimit);
    const float highest = float(kLimit);
    // Both comparisons of every value, with no branch, so that the loop vectorises.
    int good = 1;
    for (size_t i = 0; i < n; ++i)
        good &= int(v[i] >= lowest) & int(v[i] <= highest);
    return good != 0;
}

// The pixels of a block's points and, when `mx` is given, of their markers'
// centres; false when a value is out of range.
PLOTWELL_VECTOR_CLONES bool roundBlock(const float* px, const float* py, size_t count, int* ix, int* iy, int* mx,
                                       int* my)
{
    if (!inRange(px, count, mx) || !inRange(py, count, mx))
        return false;
    roundAll(px, count, ix);
    roundAll(py, count, iy);
    if (mx) {
        // rounded(v - 1) + 1 is rounded(v) but at an exact half, where it is the
        // other neighbour. v - rounded(v) is exact in single precision: within the
        // range, a value with a fraction is below 2^23 and its pixel below 2^24.
        for (size_t i = 0; i < count; ++i) {
            const float rest = px[i] - float(ix[i]);
            mx[i] = ix[i] + (rest == 0.5f) - (rest == -0.5f);
        }
        for (size_t i = 0; i < count; ++i) {
            const float rest = py[i] - float(iy[i]);
            my[i] = iy[i] + (rest == 0.5f) - (rest == -0.5f);
        }
    }
    return true;
}

// One block of mapped pixels: columns and rows of the points and of the markers'
// centres.
struct PixelBlock {
    int x[kBlock], y[kBlock], markerX[kBlock], markerY[kBlock];
};

// Maps the series a block at a time and hands each block (its first `count`
// entries; the markers' only when `markers`) to `sink(block, count)`.
template <class Sink>
void mapBlocks(const ValueMapping& map, std::span<const double> xs, std::span<const double> ys, bool markers,
               Sink&& sink)
{
    const size_t n = xs.size();
    float px[kBlock], py[kBlock];
    PixelBlock block;
    for (size_t first = 0; first < n; first += kBlock) {
        const size_t count = std::min(kBlock, n - first);
        map.xBlock(xs.subspan(first, count), px);
        map.yBlock(ys.subspan(first, count), py);
        // Nothing is drawn before the whole series is mapped, so an overflow found
        // here ends the series as the first out-of-range point would.
        if (!roundBlock(px, py, count, block.x, block.y, markers ? block.markerX : nullptr, block.markerY))
            throw Error::overflow();
        sink(block, count);
    }
}

} // namespace

void mapSeries(const ValueMapping& map, std::span<const double> xs, std::span<const double> ys,
               std::vector<QPoint>& points, std::vector<QPoint>* markers)
{
    points.clear();
    if (markers)
        markers->clear();
    points.reserve(xs.size());
    if (markers)
        markers->reserve(xs.size());
    mapBlocks(map, xs, ys, markers != nullptr, [&](const PixelBlock& b, size_t count) {
        for (size_t i = 0; i < count; ++i)
            points.emplace_back(b.x[i], b.y[i]);
        if (markers)
            for (size_t i = 0; i < count; ++i)
                markers->emplace_back(b.markerX[i], b.markerY[i]);
    });
}

void mapSeriesReduced(const ValueMapping& map, std::span<const double> xs, std::span<const double> ys,
                      const QRect& bounds, std::vector<QPoint>& points, std::vector<QPoint>* markers)
{
    PolylineReducer reducer(bounds, markers != nullptr);
    mapBlocks(map, xs, ys, markers != nullptr, [&](const PixelBlock& b, size_t count) {
        const size_t markerCount = markers ? count : 0;
        reducer.add(std::span(b.x, count), std::span(b.y, count), std::span(b.markerX, markerCount),
                    std::span(b.markerY, markerCount));
    });
    std::vector<QPoint> unused;
    reducer.finish(points, markers ? *markers : unused);
}

} // namespace plotwell
