#include "frame/fill_queue.h"

#include "frame/vector_clones.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

namespace plotwell {
namespace {

// The longest queue a drawing inside a region splits rather than writes out;
// longer while it holds a box as large as a chart's background, which later
// boxes (the bars) may yet cover, so that it is written only where they do not.
constexpr size_t kMaxSplit = 64;
constexpr size_t kMaxSplitKeepingLarge = 256;

// A pixel of the painted row that no box painted: transparent, which no box is.
constexpr QRgb kHole = 0;
// The painted row is copied in chunks of this many pixels, one vector store.
constexpr int kChunk = 8;

// Sets bits c0..c1-1.
inline void setBits(uint64_t* bits, int c0, int c1)
{
    for (int c = c0; c < c1;) {
        const int bit = c & 63, n = std::min(64 - bit, c1 - c);
        bits[c >> 6] |= (n == 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1) << bit;
        c += n;
    }
}

// The number of set bits from bit 0 up to the first clear one.
inline int onesFromBottom(uint64_t bits)
{
    return bits == ~uint64_t(0) ? 64 : __builtin_ctzll(~bits);
}

} // namespace

PLOTWELL_VECTOR_CLONES void FillQueue::writeInOrder(const ImagePixels& pixels, const std::vector<Box>& boxes)
{
    for (const Box& b : boxes)
        writeRows(pixels, b, b.clipTop, b.clipBottom, b.clipLeft, b.clipRight);
}

// Rows alike are those between two cuts: a box's first row and the row after
// its last, and for an outlined box its edge rows. For each such run of rows,
// the boxes crossing it are painted in drawing order into `row`, which then
// holds the run's pixels where some box is and a hole elsewhere; the chunks
// that some box touches are copied into every row of the run, and put back to
// holes. A run of one row is written straight into the image.
PLOTWELL_VECTOR_CLONES void FillQueue::writeByRows(const ImagePixels& pixels, const std::vector<Box>& boxes,
                                                  Scratch& scratch)
{
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN, tallest = 0;
    for (const Box& b : boxes) {
        top = std::min(top, b.clipTop);
        bottom = std::max(bottom, b.clipBottom);
        left = std::min(left, b.clipLeft);
        right = std::max(right, b.clipRight);
        tallest = std::max(tallest, b.clipBottom - b.clipTop);
    }
    // Short boxes (the bars of a long chart), or all of them within a few
    // rows, stay in cache as they are: box by box in the order drawn.
    if (tallest <= kShortRows || bottom - top <= kShortRows) {
        writeInOrder(pixels, boxes);
        return;
    }
    // The cuts, and the boxes by their first row in drawing order (a counting sort).
    const size_t rows = size_t(bottom - top);
    std::vector<uint8_t>& cuts = scratch.cuts;
    cuts.assign(rows + 1, 0);
    std::vector<int>& first = scratch.first;
    first.assign(rows + 2, 0);
    for (const Box& b : boxes) {
        ++first[size_t(b.clipTop - top) + 1];
        cuts[size_t(b.clipTop - top)] = 1;
        cuts[size_t(b.clipBottom - top)] = 1;
        if (b.pen != b.inside && b.right - b.left > 2)
            for (const int y : {b.top + 1, b.bottom - 1})
                if (y > b.clipTop && y < b.clipBottom)
                    cuts[size_t(y - top)] = 1;
    }
    for (size_t y = 0; y < rows; ++y)
        first[y + 1] += first[y];
    std::vector<int>& order = scratch.order;
    order.resize(boxes.size());
    std::vector<int>& next = scratch.next;
    next.assign(first.begin(), first.end() - 1);
    for (int i = 0; i < int(boxes.size()); ++i)
        order[size_t(next[size_t(boxes[size_t(i)].clipTop - top)]++)] = i;

    // From here on nothing allocates: `row` must end as it began, all holes.
    std::vector<QRgb>& line = scratch.row;
    if (line.size() < size_t(right))
        line.resize(size_t(right), kHole);
    QRgb* row = line.data();
    const int firstWord = left / kChunk / 64, lastWord = (right - 1) / kChunk / 64;
    std::vector<uint64_t>& chunks = scratch.chunks;
    const size_t words = size_t(lastWord) + 1;
    chunks.assign(2 * words, 0);
    uint64_t* touched = chunks.data();        // chunks some box paints a pixel of
    uint64_t* whole = chunks.data() + words; // chunks one box paints all of
    std::vector<Segment>& segments = scratch.segments;
    segments.reserve(size_t(right - left) / kChunk + 2);
    std::vector<int>& active = scratch.active;
    std::vector<int>& merged = scratch.merged;
    active.clear();
    active.reserve(boxes.size());
    merged.reserve(boxes.size());

    for (int y = top; y < bottom;) {
        // The boxes ending here leave, those starting here join, in drawing order.
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](int i) { return boxes[size_t(i)].clipBottom <= y; }),
                     active.end());
        const int* starting = order.data() + first[size_t(y - top)];
        const int* startingEnd = order.data() + first[size_t(y - top) + 1];
        if (starting != startingEnd) {
            merged.clear();
            std::merge(active.begin(), active.end(), starting, startingEnd, std::back_inserter(merged));
            active.swap(merged);
        }
        int end = y + 1;
        while (end < bottom && !cuts[size_t(end - top)])
            ++end;
        if (active.empty()) {
            y = end;
            continue;
        }
        if (end - y == 1) {
            // A row like no other: written as it is, box by box.
            QRgb* p = pixels.line(y);
            for (const int i : active) {
                const Box& b = boxes[size_t(i)];
                writeRow(p, b, y, b.clipLeft, b.clipRight);
            }
            y = end;
            continue;
        }
        for (const int i : active) {
            const Box& b = boxes[size_t(i)];
            writeRow(row, b, y, b.clipLeft, b.clipRight);
            setBits(touched, b.clipLeft / kChunk, (b.clipRight + kChunk - 1) / kChunk);
            const int c0 = (b.clipLeft + kChunk - 1) / kChunk, c1 = b.clipRight / kChunk;
            if (c0 < c1)
                setBits(whole, c0, c1);
        }
        // The touched chunks as segments, whole or not, from left to right.
        segments.clear();
        for (int w = firstWord; w <= lastWord; ++w) {
            uint64_t t = touched[w];
            const uint64_t h = whole[w];
            touched[w] = whole[w] = 0;
            while (t) {
                const int bit = __builtin_ctzll(t);
                const bool isWhole = (h >> bit) & 1;
                const int n = onesFromBottom((isWhole ? h : t & ~h) >> bit);
                const int x0 = (w * 64 + bit) * kChunk, x1 = std::min(right, x0 + n * kChunk);
                if (!segments.empty() && segments.back().x1 == x0 && segments.back().whole == isWhole)
                    segments.back().x1 = x1;
                else
                    segments.push_back({x0, x1, isWhole});
                t = bit + n >= 64 ? 0 : t & (~uint64_t(0) << (bit + n));
            }
        }
        for (int r = y; r < end; ++r) {
            QRgb* p = pixels.line(r);
            for (const Segment& s : segments) {
                if (s.whole)
                    ImagePixels::copyRow(p + s.x0, row + s.x0, s.x1 - s.x0);
                else
                    ImagePixels::copyRowExcept(p + s.x0, row + s.x0, s.x1 - s.x0, kHole);
            }
        }
        for (const Segment& s : segments)
            ImagePixels::fillRow(row + s.x0, s.x1 - s.x0, kHole);
        y = end;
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
    writeByRows(pixels, boxes_, scratch_);
    boxes_.clear();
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
        writeByRows(pixels, within_, scratch_);
    boxes_.swap(rest_);
}

} // namespace plotwell
