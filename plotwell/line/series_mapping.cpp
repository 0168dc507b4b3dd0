#include "series_mapping.h"

#include "frame/error.h"
#include "frame/polyline_reducer.h"
#include "frame/vector_clones.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// True when every value (and every value less one, for markers) is within the
// range toPixel takes; NaN is not. For a float the two tests are bounds: the float
// after -2^30 is -2^30 + 128, and the one after 2^30 is past 2^30 + 1.
inline bool inRange(const float* v, size_t n, bool markers)
{
    const float lowest = markers ? std::nextafter(-float(kLimit), 0.0f) : -float(kLimit);
    const float highest = float(kLimit);
    int bad = 0;
    for (size_t i = 0; i < n; ++i)
        bad += !(v[i] >= lowest && v[i] <= highest);
    return bad == 0;
}

// The pixels of a block's points and, when `m` is given, of their markers'
// centres, as pairs of ints; false when a value is out of range.
PLOTWELL_VECTOR_CLONES bool roundBlock(const float* px, const float* py, size_t count, int* o, int* m)
{
    if (!inRange(px, count, m) || !inRange(py, count, m))
        return false;
    for (size_t i = 0; i < count; ++i) {
        o[2 * i] = rounded(px[i]);
        o[2 * i + 1] = rounded(py[i]);
    }
    if (m) {
        for (size_t i = 0; i < count; ++i) {
            m[2 * i] = rounded(px[i] - 1.0) + 1;
            m[2 * i + 1] = rounded(py[i] - 1.0) + 1;
        }
    }
    return true;
}

// Maps the series a block at a time and hands each block's points and, when
// `markers`, marker centres to `sink(points, markers, count)`.
template <class Sink>
void mapBlocks(const ValueMapping& map, std::span<const double> xs, std::span<const double> ys, bool markers,
               Sink&& sink)
{
    const size_t n = xs.size();
    float px[kBlock], py[kBlock];
    QPoint points[kBlock], centres[kBlock];
    // QPoint is two ints side by side: the rounded values go straight into place.
    static_assert(sizeof(QPoint) == 2 * sizeof(int));
    int* const o = reinterpret_cast<int*>(points);
    int* const m = reinterpret_cast<int*>(centres);
    for (size_t first = 0; first < n; first += kBlock) {
        const size_t count = std::min(kBlock, n - first);
        map.xBlock(xs.subspan(first, count), px);
        map.yBlock(ys.subspan(first, count), py);
        // Nothing is drawn before the whole series is mapped, so an overflow found
        // here ends the series as the first out-of-range point would.
        if (!roundBlock(px, py, count, o, markers ? m : nullptr))
            throw Error::overflow();
        sink(points, centres, count);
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
    mapBlocks(map, xs, ys, markers != nullptr, [&](const QPoint* p, const QPoint* m, size_t count) {
        points.insert(points.end(), p, p + count);
        if (markers)
            markers->insert(markers->end(), m, m + count);
    });
}

void mapSeriesReduced(const ValueMapping& map, std::span<const double> xs, std::span<const double> ys,
                      const QRect& bounds, std::vector<QPoint>& points, std::vector<QPoint>* markers)
{
    PolylineReducer reducer(bounds, markers != nullptr);
    mapBlocks(map, xs, ys, markers != nullptr, [&](const QPoint* p, const QPoint* m, size_t count) {
        reducer.add(std::span(p, count), markers ? std::span(m, count) : std::span<const QPoint>());
    });
    std::vector<QPoint> unused;
    reducer.finish(points, markers ? *markers : unused);
}

} // namespace plotwell
