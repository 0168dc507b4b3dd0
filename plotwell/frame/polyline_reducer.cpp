#include "frame/polyline_reducer.h"

#include "frame/vector_clones.h"

#include <algorithm>
#include <bit>

namespace plotwell {

PolylineReducer::PolylineReducer(const QRect& bounds, bool markers) : markers_(markers), bounds_(bounds)
{
    if (markers_ && !bounds_.isEmpty()) {
        wordsPerColumn_ = size_t(bounds_.height() + 63) / 64;
        markerRows_.assign(size_t(bounds_.width()) * wordsPerColumn_, 0);
        lineRows_.assign(size_t(bounds_.width()), {1, 0});
    }
}

namespace {

// The least and greatest of `lo`, `hi` and n values.
PLOTWELL_VECTOR_CLONES void widen(const int* v, size_t n, int& lo, int& hi)
{
    int l = lo, h = hi;
    for (size_t k = 0; k < n; ++k) {
        l = std::min(l, v[k]);
        h = std::max(h, v[k]);
    }
    lo = l;
    hi = h;
}

// The end of the run of values equal to `value` that starts at `from`.
size_t runEnd(const int* v, size_t from, size_t n, int value)
{
    // Eight at a time while all match: most columns hold many points.
    while (from + 8 <= n) {
        int differ = 0;
        for (size_t k = 0; k < 8; ++k)
            differ |= v[from + k] ^ value;
        if (differ)
            break;
        from += 8;
    }
    while (from < n && v[from] == value)
        ++from;
    return from;
}

} // namespace

void PolylineReducer::add(std::span<const int> xs, std::span<const int> ys, std::span<const int> markerXs,
                          std::span<const int> markerYs)
{
    const size_t n = std::min(xs.size(), ys.size());
    const bool markers = markers_ && markerXs.size() >= n && markerYs.size() >= n;
    for (size_t i = 0; i < n;) {
        if (!open_ || xs[i] != x_) {
            closeStretch();
            open_ = true;
            settled_ = false;
            x_ = xs[i];
            firstY_ = lastY_ = ys[i];
            if (markers)
                addMarkers(markerXs.subspan(i, 1), markerYs.subspan(i, 1), {});
            ++i;
            continue;
        }
        // The points from i on in this column: all but their last run of equal rows
        // are passed, and so is the open stretch's last row when anything moves.
        const size_t end = runEnd(xs.data(), i + 1, n, x_);
        const int last = ys[end - 1];
        size_t trailing = end - 1;
        while (trailing > i && ys[trailing - 1] == last)
            --trailing;
        if (trailing > i || last != lastY_) {
            settle(lastY_);
            widen(ys.data() + i, trailing - i, lo_, hi_);
            lastY_ = last;
        }
        if (markers) {
            // The rows this stretch has passed and the stretch before it, one column
            // to the left, painted: a box wholly on them adds nothing.
            PaintedRows both;
            if (settled_ && before_.x == x_ - 1)
                both = {x_, std::max(lo_, before_.top), std::min(hi_, before_.bottom)};
            addMarkers(markerXs.subspan(i, end - i), markerYs.subspan(i, end - i), both);
        }
        i = end;
    }
}

void PolylineReducer::addMarkers(std::span<const int> xs, std::span<const int> ys, PaintedRows painted)
{
    // A centre whose box (columns cx - 1..cx, rows cy - 1..cy) lies inside the
    // bounds sets its bit; the rows a column's boxes cover are read off later.
    // No bounds, no collected markers: every one is kept.
    const auto columns = markerRows_.empty() ? 0 : uint64_t(bounds_.width() - 1);
    const auto rows = markerRows_.empty() ? 0 : uint64_t(bounds_.height() - 1);
    const int64_t left = bounds_.left() + 1, top = bounds_.top() + 1;
    const size_t n = std::min(xs.size(), ys.size());
    uint64_t* const bits = markerRows_.data();
    const size_t words = wordsPerColumn_;
    for (size_t i = 0; i < n; ++i) {
        if (xs[i] == painted.x && ys[i] - 1 >= painted.top && ys[i] <= painted.bottom)
            continue;
        const auto column = uint64_t(xs[i] - left); // wraps round when left of the bounds
        const auto row = uint64_t(ys[i] - top);
        if (column >= columns || row >= rows) [[unlikely]] {
            keptMarkers_.emplace_back(xs[i], ys[i]);
            continue;
        }
        const uint64_t r = row + 1;
        bits[(column + 1) * words + r / 64] |= uint64_t(1) << (r % 64);
    }
}

void PolylineReducer::settle(int y)
{
    if (!settled_) {
        settled_ = true;
        lo_ = hi_ = y;
    } else {
        lo_ = std::min(lo_, y);
        hi_ = std::max(hi_, y);
    }
}

void PolylineReducer::keep(int x, int y)
{
    const QPoint p(x, y);
    if (points_.empty() || points_.back() != p)
        points_.push_back(p);
}

void PolylineReducer::closeStretch()
{
    if (!open_)
        return;
    open_ = false;
    keep(x_, firstY_);
    if (!settled_)
        return; // it never moved: it paints nothing
    // The rows the stretch paints: every row it passed, and the rows toward its
    // last point, which it paints only when it passed it before. A path from the
    // first point over both ends of that run to the last point paints the same.
    const int a = std::min(lo_, lastY_ + 1);
    const int b = std::max(hi_, lastY_ - 1);
    before_ = {x_, a, b};
    if (!lineRows_.empty() && x_ >= bounds_.left() && x_ <= bounds_.right()) {
        auto& rows = lineRows_[size_t(x_ - bounds_.left())];
        if (b - a > rows.second - rows.first)
            rows = {a, b};
    }
    if (lastY_ == b + 1) {
        keep(x_, a);
    } else if (lastY_ == a - 1) {
        keep(x_, b);
    } else if (lastY_ == b) {
        keep(x_, b);
        keep(x_, a);
    } else {
        keep(x_, a);
        keep(x_, b);
    }
    keep(x_, lastY_);
}

void PolylineReducer::finish(std::vector<QPoint>& points, std::vector<QPoint>& markers)
{
    closeStretch();
    points.swap(points_);
    points_.clear();
    markers.clear();
    if (!markers_)
        return;
    markers.swap(keptMarkers_);
    keptMarkers_.clear();
    // Each run of covered rows, as boxes two rows apart (the last one may overlap
    // the one before), leaving out the rows a stretch of the line paints in both
    // columns of the boxes anyway.
    const int height = bounds_.height();
    const int top = bounds_.top();
    for (size_t c = 1; c < size_t(bounds_.width()) && wordsPerColumn_; ++c) {
        const uint64_t* centres = markerRows_.data() + c * wordsPerColumn_;
        const int x = bounds_.left() + int(c);
        const int painted0 = std::max(lineRows_[c - 1].first, lineRows_[c].first) - top;
        const int painted1 = std::min(lineRows_[c - 1].second, lineRows_[c].second) - top;
        int runStart = -1;
        auto tile = [&](int first, int last, int runEnd) { // rows first..last of a run ending before runEnd
            if (first == last) {
                markers.emplace_back(x, top + (first + 1 < runEnd ? first + 1 : first));
                return;
            }
            for (int r = first + 1; r < last; r += 2)
                markers.emplace_back(x, top + r);
            markers.emplace_back(x, top + last);
        };
        auto endRun = [&](int end) { // rows runStart..end - 1
            if (painted0 > painted1 || painted1 < runStart || painted0 > end - 1) {
                tile(runStart, end - 1, end);
            } else {
                if (runStart < painted0)
                    tile(runStart, painted0 - 1, end);
                if (painted1 < end - 1)
                    tile(painted1 + 1, end - 1, end);
            }
            runStart = -1;
        };
        for (size_t k = 0; k < wordsPerColumn_; ++k) {
            // Row r is covered by a centre on r or on r + 1.
            const uint64_t next = k + 1 < wordsPerColumn_ ? centres[k + 1] : 0;
            const uint64_t covered = centres[k] | (centres[k] >> 1) | (next << 63);
            if (runStart < 0 ? covered == 0 : covered == ~uint64_t(0))
                continue;
            int b = 0;
            while (b < 64) {
                const uint64_t rest = (runStart < 0 ? covered : ~covered) >> b;
                if (!rest)
                    break;
                b += std::countr_zero(rest);
                if (runStart < 0)
                    runStart = int(k * 64) + b;
                else
                    endRun(int(k * 64) + b);
            }
        }
        if (runStart >= 0)
            endRun(height);
    }
    std::fill(markerRows_.begin(), markerRows_.end(), 0);
    std::fill(lineRows_.begin(), lineRows_.end(), std::pair{1, 0});
    if (points.empty() || markers.empty())
        return;
    if (markers.size() < points.size())
        markers.resize(points.size(), markers.back());
    else
        points.resize(markers.size(), points.back());
}

} // namespace plotwell
