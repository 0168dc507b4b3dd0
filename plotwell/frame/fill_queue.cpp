#include "frame/fill_queue.h"

#include "frame/vector_clones.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace plotwell {
namespace {

// Rows per band: the boxes crossing a band are sorted out once for its rows.
constexpr int kBand = 16;
// Pixels of a large box that a later box must cover to be worth leaving out.
constexpr int kMinCover = 128;
// The longest queue a drawing inside a region splits rather than writes out;
// longer while it holds a box as large as a chart's background, which later
// boxes (the bars) may yet cover, so that it is written only where they do not.
constexpr size_t kMaxSplit = 64;
constexpr size_t kMaxSplitKeepingLarge = 256;

} // namespace

[[gnu::always_inline]] inline void FillQueue::writeRow(QRgb* p, const Box& b, int y, int left, int right)
{
    const int n = right - left;
    if (b.pen == b.inside || b.right - b.left <= 2 || y == b.top || y == b.bottom - 1) {
        ImagePixels::fillRow(p + left, n, b.pen);
    } else {
        ImagePixels::fillRow(p + left, n, b.inside);
        if (left == b.left)
            p[b.left] = b.pen;
        if (right == b.right)
            p[b.right - 1] = b.pen;
    }
}

[[gnu::always_inline]] inline void FillQueue::writeRows(const ImagePixels& pixels, const Box& b, int from, int to,
                                                       int left, int right)
{
    for (int y = from; y < to; ++y)
        writeRow(pixels.line(y), b, y, left, right);
}

// The rows from..to-1 of the box at `at` in `list`, leaving out the columns that
// one of the next few boxes of the list covers in all those rows: that box
// paints them afterwards (a shadow behind its bar, the background behind a
// legend). A pixel ends as the last box covering it, which always writes it.
[[gnu::always_inline]] inline void FillQueue::visibleRuns(const std::vector<Box>& boxes, const int* at,
                                                          const int* end, int from, int to, int lastCover,
                                                          std::vector<Run>& runs)
{
    constexpr int kLookAhead = 8;
    constexpr int kWorthLooking = 64; // pixels of the box in these rows
    constexpr int kLarge = 4096;      // ... and of a background under a whole chart
    const Box& b = boxes[size_t(*at)];
    const int y0 = std::max(from, b.clipTop), y1 = std::min(to, b.clipBottom);
    const int area = (y1 - y0) * (b.clipRight - b.clipLeft);
    if (area < kWorthLooking) {
        runs.push_back({&b, y0, y1, b.clipLeft, b.clipRight});
        return;
    }
    if (area >= kLarge && *at < lastCover) {
        uncoveredRuns(boxes, at, end, y0, y1, lastCover, runs);
        return;
    }
    std::pair<int, int> covered[kLookAhead];
    int m = 0;
    for (const int* j = at + 1; j != end && j <= at + kLookAhead; ++j) {
        const Box& c = boxes[size_t(*j)];
        if (c.clipTop <= y0 && c.clipBottom >= y1 && c.clipLeft < b.clipRight && c.clipRight > b.clipLeft)
            covered[m++] = {std::max(c.clipLeft, b.clipLeft), std::min(c.clipRight, b.clipRight)};
    }
    for (int k = 1; k < m; ++k) // a handful at most: by insertion
        for (int i = k; i > 0 && covered[i] < covered[i - 1]; --i)
            std::swap(covered[i], covered[i - 1]);
    gapRuns(b, y0, y1, covered, covered + m, runs);
}

// The columns of rows y0..y1-1 of `b` that none of the sorted spans covers.
[[gnu::always_inline]] inline void FillQueue::gapRuns(const Box& b, int y0, int y1, const std::pair<int, int>* span,
                                                      const std::pair<int, int>* spanEnd, std::vector<Run>& runs)
{
    int x = b.clipLeft;
    for (; span != spanEnd; ++span) {
        if (span->first > x)
            runs.push_back({&b, y0, y1, x, span->first});
        x = std::max(x, span->second);
    }
    if (x < b.clipRight)
        runs.push_back({&b, y0, y1, x, b.clipRight});
}

// A large box (the background of the whole chart) under many later ones (bars
// tens of pixels big): the rows y0..y1-1 go in runs between the later boxes'
// top and bottom edges, each run leaving out what the later boxes cover in all
// its rows. Small later boxes are not worth the runs they would split.
void FillQueue::uncoveredRuns(const std::vector<Box>& boxes, const int* at, const int* end, int y0, int y1,
                              int lastCover, std::vector<Run>& runs)
{
    constexpr int kFar = 256; // later boxes looked at
    const Box& b = boxes[size_t(*at)];
    struct Cover {
        int top, bottom, left, right;
    };
    Cover covers[kFar];
    int edges[2 * kFar + 2];
    int m = 0, e = 0;
    edges[e++] = y0;
    edges[e++] = y1;
    for (const int* j = at + 1; j != end && j <= at + kFar && *j <= lastCover; ++j) {
        const Box& c = boxes[size_t(*j)];
        const Cover cover{std::max(c.clipTop, y0), std::min(c.clipBottom, y1), std::max(c.clipLeft, b.clipLeft),
                          std::min(c.clipRight, b.clipRight)};
        if (cover.top >= cover.bottom || cover.left >= cover.right ||
            (cover.bottom - cover.top) * (cover.right - cover.left) < kMinCover)
            continue;
        covers[m++] = cover;
        edges[e++] = cover.top;
        edges[e++] = cover.bottom;
    }
    if (m == 0) {
        runs.push_back({&b, y0, y1, b.clipLeft, b.clipRight});
        return;
    }
    std::sort(edges, edges + e);
    e = int(std::unique(edges, edges + e) - edges);
    std::pair<int, int> spans[kFar];
    for (int k = 0; k + 1 < e; ++k) {
        const int top = edges[k], bottom = edges[k + 1];
        int n = 0;
        for (int i = 0; i < m; ++i)
            if (covers[i].top <= top && covers[i].bottom >= bottom)
                spans[n++] = {covers[i].left, covers[i].right};
        std::sort(spans, spans + n);
        gapRuns(b, top, bottom, spans, spans + n, runs);
    }
}

// A band's runs, a row at a time and in each row in drawing order. Rows one
// image line apart share the first-level cache's sets; a band written run by
// run would keep more of them in flight than the cache holds.
PLOTWELL_VECTOR_CLONES void FillQueue::writeRuns(const ImagePixels& pixels, const std::vector<Run>& runs, int from,
                                                 int to)
{
    for (int y = from; y < to; ++y) {
        QRgb* p = pixels.line(y);
        for (const Run& r : runs)
            if (y >= r.from && y < r.to)
                writeRow(p, *r.box, y, r.left, r.right);
    }
}

PLOTWELL_VECTOR_CLONES void FillQueue::writeInOrder(const ImagePixels& pixels, const std::vector<Box>& boxes)
{
    for (const Box& b : boxes)
        writeRows(pixels, b, b.clipTop, b.clipBottom, b.clipLeft, b.clipRight);
}

PLOTWELL_VECTOR_CLONES void FillQueue::writeInBands(const ImagePixels& pixels, const std::vector<Box>& boxes, Scratch& scratch)
{
    if (boxes.size() == 1) {
        const Box& b = boxes.front();
        writeRows(pixels, b, b.clipTop, b.clipBottom, b.clipLeft, b.clipRight);
        return;
    }
    int top = INT_MAX, bottom = INT_MIN;
    int lastCover = -1; // the last box big enough to hide much of an earlier one
    for (int i = 0; i < int(boxes.size()); ++i) {
        const Box& b = boxes[size_t(i)];
        top = std::min(top, b.clipTop);
        bottom = std::max(bottom, b.clipBottom);
        if ((b.clipRight - b.clipLeft) * (b.clipBottom - b.clipTop) >= kMinCover)
            lastCover = i;
    }
    // The boxes by the band they start in, each band's in drawing order (a
    // counting sort); a band's boxes are those still open from earlier bands
    // merged with these, by drawing order.
    const int bands = (bottom - top + kBand - 1) / kBand;
    std::vector<int>& first = scratch.first;
    first.assign(size_t(bands) + 1, 0);
    for (const Box& b : boxes)
        ++first[size_t((b.clipTop - top) / kBand) + 1];
    for (int band = 0; band < bands; ++band)
        first[size_t(band) + 1] += first[size_t(band)];
    std::vector<int>& order = scratch.order;
    order.resize(boxes.size());
    std::vector<int>& next = scratch.next;
    next.assign(first.begin(), first.end() - 1);
    for (int i = 0; i < int(boxes.size()); ++i)
        order[size_t(next[size_t((boxes[size_t(i)].clipTop - top) / kBand)]++)] = i;
    std::vector<int>& active = scratch.active;
    std::vector<int>& merged = scratch.merged;
    active.clear();
    for (int band = 0; band < bands; ++band) {
        const int from = top + band * kBand;
        const int to = std::min(from + kBand, bottom);
        const int* list = order.data() + first[size_t(band)];
        const int* listEnd = order.data() + first[size_t(band) + 1];
        if (!active.empty()) {
            merged.clear();
            std::merge(active.begin(), active.end(), list, listEnd, std::back_inserter(merged));
            active.clear();
            list = merged.data();
            listEnd = list + merged.size();
        }
        std::vector<Run>& runs = scratch.runs;
        runs.clear();
        for (const int* at = list; at != listEnd; ++at) {
            visibleRuns(boxes, at, listEnd, from, to, lastCover, runs);
            if (boxes[size_t(*at)].clipBottom > to)
                active.push_back(*at);
        }
        writeRuns(pixels, runs, from, to);
    }
}

FillQueue::Storage& FillQueue::spare()
{
    thread_local Storage storage;
    return storage;
}

FillQueue::FillQueue()
{
    // The first queue of a thread takes the storage; one made while it is in
    // use (a picture drawn during a redraw) has its own.
    Storage& s = spare();
    if (s.taken)
        return;
    s.taken = true;
    ownsSpare_ = true;
    boxes_.swap(s.boxes);
    within_.swap(s.within);
    rest_.swap(s.rest);
    std::swap(scratch_, s.scratch);
}

FillQueue::~FillQueue()
{
    if (!ownsSpare_)
        return;
    Storage& s = spare();
    boxes_.clear();
    within_.clear();
    rest_.clear();
    boxes_.swap(s.boxes);
    within_.swap(s.within);
    rest_.swap(s.rest);
    std::swap(scratch_, s.scratch);
    s.taken = false;
}

void FillQueue::flush(const ImagePixels& pixels)
{
    if (boxes_.empty())
        return;
    // Boxes no taller than a band stay in cache as they are: box by box in the
    // order drawn, without sorting them into bands (the bars of a long chart).
    if (tallest_ <= kBand) {
        writeInOrder(pixels, boxes_);
    } else {
        writeInBands(pixels, boxes_, scratch_);
    }
    boxes_.clear();
    tallest_ = 0;
    holdsLarge_ = false;
}

void FillQueue::flushWithin(const ImagePixels& pixels, const QRect& region)
{
    // Splitting costs a pass over the queue per drawing: a long queue goes out
    // whole instead (thousands of texts each between a few boxes).
    if (boxes_.size() > (holdsLarge_ ? kMaxSplitKeepingLarge : kMaxSplit)) {
        flush(pixels);
        return;
    }
    const int rl = region.left(), rt = region.top(), rr = region.right() + 1, rb = region.bottom() + 1;
    within_.clear();
    rest_.clear();
    for (const Box& b : boxes_) {
        if (b.clipLeft >= rr || b.clipRight <= rl || b.clipTop >= rb || b.clipBottom <= rt) {
            rest_.push_back(b);
            continue;
        }
        auto part = [&](int l, int t, int r, int bt) {
            Box p = b;
            p.clipLeft = l;
            p.clipTop = t;
            p.clipRight = r;
            p.clipBottom = bt;
            return p;
        };
        const int t = std::max(b.clipTop, rt), bt = std::min(b.clipBottom, rb);
        within_.push_back(part(std::max(b.clipLeft, rl), t, std::min(b.clipRight, rr), bt));
        // What lies outside the region keeps its place in the drawing order.
        if (b.clipTop < rt)
            rest_.push_back(part(b.clipLeft, b.clipTop, b.clipRight, rt));
        if (b.clipLeft < rl)
            rest_.push_back(part(b.clipLeft, t, rl, bt));
        if (b.clipRight > rr)
            rest_.push_back(part(rr, t, b.clipRight, bt));
        if (b.clipBottom > rb)
            rest_.push_back(part(b.clipLeft, rb, b.clipRight, b.clipBottom));
    }
    if (!within_.empty())
        writeInBands(pixels, within_, scratch_);
    boxes_.swap(rest_);
}

} // namespace plotwell
