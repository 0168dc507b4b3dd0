#include "series_mapping.h"

#include "frame/error.h"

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
bool inRange(const float* v, size_t n, bool markers)
{
    const float lowest = markers ? std::nextafter(-float(kLimit), 0.0f) : -float(kLimit);
    const float highest = float(kLimit);
    int bad = 0;
    for (size_t i = 0; i < n; ++i)
        bad += !(v[i] >= lowest && v[i] <= highest);
    return bad == 0;
}

} // namespace

void mapSeries(const ValueMapping& map, std::span<const double> xs, std::span<const double> ys,
               std::vector<QPoint>& points, std::vector<QPoint>* markers)
{
    const size_t n = xs.size();
    points.resize(n);
    if (markers)
        markers->resize(n);
    // QPoint is two ints side by side: the rounded values go straight into place.
    static_assert(sizeof(QPoint) == 2 * sizeof(int));
    int* out = reinterpret_cast<int*>(points.data());
    int* outMarkers = markers ? reinterpret_cast<int*>(markers->data()) : nullptr;
    float px[kBlock], py[kBlock];
    for (size_t first = 0; first < n; first += kBlock) {
        const size_t count = std::min(kBlock, n - first);
        map.xBlock(xs.subspan(first, count), px);
        map.yBlock(ys.subspan(first, count), py);
        // Nothing is drawn before the whole series is mapped, so an overflow found
        // here ends the series as the first out-of-range point would.
        if (!inRange(px, count, markers) || !inRange(py, count, markers))
            throw Error::overflow();
        int* o = out + 2 * first;
        for (size_t i = 0; i < count; ++i) {
            o[2 * i] = rounded(px[i]);
            o[2 * i + 1] = rounded(py[i]);
        }
        if (outMarkers) {
            int* m = outMarkers + 2 * first;
            for (size_t i = 0; i < count; ++i) {
                m[2 * i] = rounded(px[i] - 1.0) + 1;
                m[2 * i + 1] = rounded(py[i] - 1.0) + 1;
            }
        }
    }
}

} // namespace plotwell
