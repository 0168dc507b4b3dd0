// FillQueue: opaque boxes waiting to be written into an image's pixels.
//
// A chart is mostly boxes a few pixels wide and hundreds tall, and the rows of
// such a box, one image line apart, all fall into the same cache sets: written
// box by box, nearly every row misses the cache. The queue keeps the boxes in
// the order they were drawn and writes them a band of rows at a time, each band
// with the boxes that cross it in that order and row by row, so every pixel
// ends as the last box covering it, exactly as box by box, while the image is
// written line after line.
#pragma once

#include "frame/image_pixels.h"

#include <QRect>
#include <QRgb>

#include <algorithm>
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
    // when the two are the same).
    void outlined(int left, int top, int right, int bottom, QRgb pen, QRgb inside)
    {
        if (left < right && top < bottom) {
            boxes_.push_back({left, top, right, bottom, left, top, right, bottom, pen, inside});
            tallest_ = std::max(tallest_, bottom - top);
            holdsLarge_ = holdsLarge_ || (right - left >= kLargeSide && bottom - top >= kLargeSide);
        }
    }
    bool empty() const { return boxes_.empty(); }
    // So many boxes wait that the queue should be written out: what it holds
    // stays small.
    bool full() const { return boxes_.size() >= 8192; }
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
    // Columns left..right-1 of the box's rows from..to-1, waiting to be written
    // row by row with the rest of its band.
    struct Run {
        const Box* box;
        int from, to, left, right;
    };
    static void writeRow(QRgb* p, const Box& b, int y, int left, int right);
    static void writeRows(const ImagePixels& pixels, const Box& b, int from, int to, int left, int right);
    static void visibleRuns(const std::vector<Box>& boxes, const int* at, const int* end, int from, int to,
                            int lastCover, std::vector<Run>& runs);
    static void uncoveredRuns(const std::vector<Box>& boxes, const int* at, const int* end, int y0, int y1,
                              int lastCover, std::vector<Run>& runs);
    static void gapRuns(const Box& b, int y0, int y1, const std::pair<int, int>* span,
                        const std::pair<int, int>* spanEnd, std::vector<Run>& runs);
    static void writeRuns(const ImagePixels& pixels, const std::vector<Run>& runs, int from, int to);
    // Scratch of the writes, kept to spare the allocations.
    struct Scratch {
        std::vector<int> first, next, order, active, merged;
        std::vector<Run> runs;
    };
    static void writeInOrder(const ImagePixels& pixels, const std::vector<Box>& boxes);
    static void writeInBands(const ImagePixels& pixels, const std::vector<Box>& boxes, Scratch& scratch);

    struct Storage {
        std::vector<Box> boxes, within, rest;
        Scratch scratch;
        bool taken = false;
    };
    static Storage& spare();

    std::vector<Box> boxes_;
    int tallest_ = 0; // the height of the tallest box waiting, or more
    // A box as large as a chart's background waits (or did since the last flush).
    static constexpr int kLargeSide = 256;
    bool holdsLarge_ = false;
    std::vector<Box> within_, rest_;
    Scratch scratch_;
    bool ownsSpare_ = false;
};

} // namespace plotwell
