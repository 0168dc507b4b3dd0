// FillQueue: opaque boxes waiting to be written into an image's pixels.
//
// A chart is mostly boxes a few pixels wide and hundreds tall, drawn over each
// other: a background, a grid, shadows, bars. Written box by box, the rows of
// such a box, one image line apart, all fall into the same cache sets, and
// every pixel under a later box is written twice. The queue keeps the boxes in
// the order they were drawn and writes them a row at a time: consecutive rows
// that the same boxes cross, none at its top or bottom edge, hold the same
// pixels, so their boxes are painted once, in drawing order, into a row kept
// in cache, and that row is copied into each of them. Every pixel ends as the
// last box covering it, exactly as box by box, and the image is written once,
// line after line.
#pragma once

#include "frame/image_pixels.h"

#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace plotwell {

class FillQueue {
public:
    // A canvas lives for one redraw: the queue's storage is kept per thread
    // between them, so that a redraw does not grow it afresh page by page.
    FillQueue();
    ~FillQueue();
    FillQueue(const FillQueue&) = delete;
    FillQueue& operator=(const FillQueue&) = delete;

    // Columns left..right-1 and rows top..bottom-1, inside the image: the edge
    // rows and columns in `pen`, what they enclose in `inside` (a plain fill
    // when the two are the same). Both colours are opaque. A short box with
    // nothing waiting before it is written at once; the queue is written out
    // when it holds so many that it should not grow further.
    void outlined(const ImagePixels& pixels, int left, int top, int right, int bottom, QRgb pen, QRgb inside)
    {
        if (left >= right || top >= bottom)
            return;
        // A painted row's holes are the one transparent value.
        Q_ASSERT(qAlpha(pen) == 255 && qAlpha(inside) == 255);
        const Box box{left, top, right, bottom, left, top, right, bottom, pen, inside};
        if (boxes_.empty() && bottom - top <= kShortRows) {
            writeRows(pixels, box, top, bottom, left, right);
            return;
        }
        boxes_.push_back(box);
        holdsLarge_ = holdsLarge_ || (right - left >= kLargeSide && bottom - top >= kLargeSide);
        if (boxes_.size() >= kMostWaiting) [[unlikely]]
            flush(pixels);
    }
    // A box all in one colour, as outlined() with `rgb` for both.
    [[gnu::always_inline]] void plain(const ImagePixels& pixels, int left, int top, int right, int bottom, QRgb rgb)
    {
        if (boxes_.empty() && bottom - top <= kShortRows && left < right) {
            for (int y = top; y < bottom; ++y)
                ImagePixels::fillRow(pixels.line(y) + left, right - left, rgb);
            return;
        }
        outlined(pixels, left, top, right, bottom, rgb, rgb);
    }
    bool empty() const { return boxes_.empty(); }
    // Writes every box waiting into `pixels` and empties the queue.
    void flush(const ImagePixels& pixels);
    // Writes what the waiting boxes paint inside `region` and keeps the rest of
    // them waiting: a drawing confined to `region` (a text in its box) can then
    // follow without the whole queue going out first.
    void flushWithin(const ImagePixels& pixels, const QRect& region);

private:
    struct Box {
        int left, top, right, bottom;                 // the box as drawn: where its edges are
        int clipLeft, clipTop, clipRight, clipBottom; // the part of it still to write
        QRgb pen, inside;
    };
    // Columns x0..x1-1 of the painted row, to be copied into the image: whole
    // when every pixel of them was painted.
    struct Segment {
        int x0, x1;
        bool whole;
    };
    // Scratch of the writes, kept to spare the allocations. `row` holds a hole
    // in every pixel between writes.
    struct Scratch {
        std::vector<int> first, next, order, active, merged;
        std::vector<uint8_t> cuts;
        std::vector<QRgb> row;
        std::vector<uint64_t> chunks;
        std::vector<Segment> segments;
    };
    // Columns left..right-1 of the box's row y.
    [[gnu::always_inline]] static void writeRow(QRgb* p, const Box& b, int y, int left, int right)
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
    [[gnu::always_inline]] static void writeRows(const ImagePixels& pixels, const Box& b, int from, int to, int left,
                                                 int right)
    {
        for (int y = from; y < to; ++y)
            writeRow(pixels.line(y), b, y, left, right);
    }
    static void writeInOrder(const ImagePixels& pixels, const std::vector<Box>& boxes);
    static void writeByRows(const ImagePixels& pixels, const std::vector<Box>& boxes, Scratch& scratch);

    struct Storage {
        std::vector<Box> boxes, within, rest;
        Scratch scratch;
        bool taken = false;
    };
    static Storage& spare();

    // Boxes of no more rows than this are written box by box.
    static constexpr int kShortRows = 16;
    static constexpr size_t kMostWaiting = 8192;
    std::vector<Box> boxes_;
    // A box as large as a chart's background waits (or did since the last flush).
    static constexpr int kLargeSide = 256;
    bool holdsLarge_ = false;
    std::vector<Box> within_, rest_;
    Scratch scratch_;
    bool ownsSpare_ = false;
};

} // namespace plotwell
