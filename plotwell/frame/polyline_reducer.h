// PolylineReducer: a series for a solid one-pixel pen, made short without changing
// one pixel of it.
//
// A series with many points per pixel column paints, in each column, one run of
// rows joined to its neighbours by the segments that change column, and its 2x2
// markers paint a few runs two columns wide. The reducer keeps, of each stretch of
// consecutive points in one column, its first point, the ends of its run and its
// last point, so that the segments arriving and leaving are the same segments; and
// it gives the union of the markers inside `bounds` as a few boxes laid along
// each run. Drawn with the canvas's conventions (a segment paints its first point
// and not its last; a marker is the box around its centre; every pixel in one
// opaque colour), the short series paints exactly the pixels of the long one.
// Dashed and wide pens, whose pattern follows the segments, take the full series.
#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace plotwell {

class PolylineReducer {
public:
    // Markers whose box lies wholly inside `bounds` are merged; others are kept
    // as they are.
    PolylineReducer(const QRect& bounds, bool markers);

    // The next points of the series, by column and row, and with markers their
    // markers' centres (as many as the points).
    void add(std::span<const int> xs, std::span<const int> ys, std::span<const int> markerXs,
             std::span<const int> markerYs);

    // The reduced series. With markers, `markers` is as long as `points` (the
    // shorter one is padded with repeats of its last element, which paint
    // nothing more); without, it is left empty.
    void finish(std::vector<QPoint>& points, std::vector<QPoint>& markers);

private:
    // Rows top..bottom that the line paints in column x and in column x - 1.
    struct PaintedRows {
        int x = 0;
        int top = 1, bottom = 0;
    };

    // Markers whose box lies wholly on `painted` are left out.
    void addMarkers(std::span<const int> xs, std::span<const int> ys, PaintedRows painted);
    void settle(int y);
    void closeStretch();
    void keep(int x, int y);

    // The open stretch: its column, first point, the rows it passed (lo..hi, once
    // any point other than the last run of equal ones is known) and its last row.
    bool open_ = false;
    bool settled_ = false;
    int x_ = 0, firstY_ = 0, lastY_ = 0, lo_ = 0, hi_ = 0;
    std::vector<QPoint> points_;
    // The rows the last closed stretch painted in its column (none: top > bottom).
    PaintedRows before_;

    bool markers_;
    QRect bounds_;
    size_t wordsPerColumn_ = 0;
    std::vector<uint64_t> markerRows_; // per centre column, a bit per centre row
    // Per column, rows a..b one stretch of the line paints there (none: a > b).
    std::vector<std::pair<int, int>> lineRows_;
    std::vector<QPoint> keptMarkers_;  // the markers outside `bounds`
};

} // namespace plotwell
