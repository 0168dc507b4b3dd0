#include "frame/polyline_raster.h"

#include "frame/painter_conventions.h"
#include "frame/painter_state_guard.h"

#include <QImage>
#include <QLine>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace plotwell {

namespace {

// The pixels of the clip rectangle as one bit each, column by column: every run of
// a column (segment or marker) sets its rows, whatever order the runs come in and
// however they overlap, and the union of a column is then read back as its few
// maximal runs. With many points per column (a noisy series, its markers) this
// fills a handful of rectangles per column instead of one per point.
class ColumnMask {
public:
    explicit ColumnMask(const QRect& clip)
        : clip_(clip), wordsPerColumn_(size_t(clip.height() + 63) / 64),
          bits_(size_t(clip.width()) * wordsPerColumn_, 0)
    {
    }

    // Rows top..bottom (inclusive) of column x; parts outside the clip are dropped.
    void add(int x, qint64 top, qint64 bottom)
    {
        if (x < clip_.left() || x > clip_.right())
            return;
        top = std::max<qint64>(top, clip_.top());
        bottom = std::min<qint64>(bottom, clip_.bottom());
        if (top > bottom)
            return;
        uint64_t* column = bits_.data() + size_t(x - clip_.left()) * wordsPerColumn_;
        const auto first = uint64_t(top - clip_.top());
        const auto last = uint64_t(bottom - clip_.top());
        size_t word = first / 64;
        const size_t lastWord = last / 64;
        uint64_t mask = ~uint64_t(0) << (first % 64);
        for (; word < lastWord; ++word) {
            column[word] |= mask;
            mask = ~uint64_t(0);
        }
        column[word] |= mask & (~uint64_t(0) >> (63 - last % 64));
    }

    // The 2x2 box of a marker at m: columns m.x - 1 and m.x, rows m.y - 1 and m.y.
    // Called for every point of a series with markers, so written out: one or two
    // bits in each of the two columns.
    void addMarker(QPoint m)
    {
        const int top = std::max(m.y() - 1, clip_.top());
        const int bottom = std::min(m.y(), clip_.bottom());
        if (top > bottom)
            return;
        const auto row = unsigned(top - clip_.top());
        const size_t word = row / 64;
        const unsigned bit = row % 64;
        const uint64_t rows = bottom > top ? 3 : 1;
        const uint64_t low = rows << bit;
        const uint64_t high = bit == 63 && rows == 3 ? 1 : 0; // the second row in the next word
        for (int x = m.x() - 1; x <= m.x(); ++x) {
            if (x < clip_.left() || x > clip_.right())
                continue;
            uint64_t* column = bits_.data() + size_t(x - clip_.left()) * wordsPerColumn_;
            column[word] |= low;
            if (high)
                column[word + 1] |= high;
        }
    }

    // Calls fill(rect) for each maximal run of set rows in each column.
    template <class Fill>
    void forEachRun(Fill fill) const
    {
        const uint64_t* column = bits_.data();
        for (int x = clip_.left(); x <= clip_.right(); ++x, column += wordsPerColumn_) {
            qint64 runStart = -1;
            for (size_t k = 0; k < wordsPerColumn_; ++k) {
                const uint64_t w = column[k];
                if (runStart < 0 ? w == 0 : w == ~uint64_t(0))
                    continue;
                unsigned b = 0;
                while (b < 64) {
                    if (runStart < 0) {
                        const uint64_t rest = w >> b;
                        if (!rest)
                            break;
                        b += unsigned(std::countr_zero(rest));
                        runStart = qint64(k * 64 + b);
                    } else {
                        const uint64_t rest = ~w >> b;
                        if (!rest)
                            break;
                        b += unsigned(std::countr_zero(rest));
                        fill(QRect(x, clip_.top() + int(runStart), 1, int(qint64(k * 64 + b) - runStart)));
                        runStart = -1;
                    }
                }
            }
            if (runStart >= 0)
                fill(QRect(x, clip_.top() + int(runStart), 1, int(clip_.height() - runStart)));
        }
    }

    // Writes `pixel` into every set row of the image's pixels (32 bits each), which
    // must cover the clip. The mask is read 64 columns by 64 rows at a time and
    // turned row-major, so the image is written row by row: a column at a time
    // would touch a new cache line for every pixel.
    void blit(QImage& image, uint32_t pixel) const
    {
        uchar* const bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        const int width = clip_.width();
        std::array<uint64_t, 64> block;
        for (size_t k = 0; k < wordsPerColumn_; ++k) {
            for (int x0 = 0; x0 < width; x0 += 64) {
                const int columns = std::min(64, width - x0);
                uint64_t any = 0;
                for (int c = 0; c < 64; ++c) {
                    block[size_t(c)] = c < columns ? bits_[size_t(x0 + c) * wordsPerColumn_ + k] : 0;
                    any |= block[size_t(c)];
                }
                if (!any)
                    continue;
                transpose(block);
                const int top = clip_.top() + int(k * 64);
                const int rows = std::min(64, clip_.bottom() + 1 - top);
                for (int r = 0; r < rows; ++r) {
                    uint64_t w = block[size_t(r)];
                    auto* line = reinterpret_cast<uint32_t*>(bits + (top + r) * stride) + clip_.left() + x0;
                    while (w) {
                        const int first = std::countr_zero(w);
                        const int end = first + std::countr_one(w >> first);
                        std::fill(line + first, line + end, pixel);
                        w = end < 64 ? w & (~uint64_t(0) << end) : 0;
                    }
                }
            }
        }
    }

private:
    // Bit r of word c becomes bit c of word r.
    static void transpose(std::array<uint64_t, 64>& a)
    {
        uint64_t mask = 0x00000000FFFFFFFFull;
        for (int j = 32; j != 0; j >>= 1, mask ^= mask << j) {
            for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
                const uint64_t t = ((a[size_t(k)] >> j) ^ a[size_t(k | j)]) & mask;
                a[size_t(k)] ^= t << j;
                a[size_t(k | j)] ^= t;
            }
        }
    }

    QRect clip_;
    size_t wordsPerColumn_;
    std::vector<uint64_t> bits_;
};

// The image `painter` paints on, when writing a pixel value into it gives exactly
// what filling with the opaque `color` through the painter gives: a raster engine on
// an unshared 32-bit image, no transform, no opacity, plain source-over and no
// system clip; the clip `clip` must lie inside the image. Anything else (a picture
// file, a printer, a scaled painter) is filled through the painter.
QImage* directTarget(QPainter& painter, const QRect& clip, const QColor& color)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image || color.alpha() != 255)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool plain32 = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                         format == QImage::Format_ARGB32_Premultiplied;
    QPaintEngine* engine = painter.paintEngine();
    if (!plain32 || !image->isDetached() || image->devicePixelRatio() != 1.0 || !engine ||
        engine->type() != QPaintEngine::Raster || !engine->systemClip().isEmpty() ||
        painter.combinedTransform().type() != QTransform::TxNone || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || !image->rect().contains(clip))
        return nullptr;
    return image;
}

}  // namespace

void drawHairlinePolyline(QPainter& painter, std::span<const QPoint> points, const QRect& clip,
                          const QColor& color, PolylineMarkers markers)
{
    drawHairlinePolyline(painter, points,
                         markers == PolylineMarkers::On ? points : std::span<const QPoint>(), clip, color);
}

void drawHairlinePolyline(QPainter& painter, std::span<const QPoint> points,
                          std::span<const QPoint> markers, const QRect& clip, const QColor& color)
{
    if (points.empty() || clip.isEmpty())
        return;
    PainterStateGuard guard(painter);
    painter.setClipRect(clip);
    painter.setPen(hairlinePen(color));
    painter.setBrush(Qt::NoBrush);

    ColumnMask collector(clip);
    // The segments that change column, drawn together at the end: one pen, one
    // clip and one colour, so their order does not matter.
    std::vector<QLine> lines;
    // Every point before the last one the series moves away from is painted by
    // the segment that leaves it (a segment paints its first point).
    std::size_t lastMove = 0;
    for (std::size_t i = points.size(); i-- > 1;) {
        if (points[i] != points[i - 1]) {
            lastMove = i;
            break;
        }
    }
    // The line from `from` to `to` without `to`, as drawLineExcludingEnd draws it.
    auto addLine = [&](QPoint from, QPoint to, bool toPaintedLater) {
        const qint64 dx = qint64(to.x()) - from.x();
        const qint64 dy = qint64(to.y()) - from.y();
        if (std::llabs(dx) == 1 && clip.contains(from) && clip.contains(to)) {
            // One column across: the minor coordinate is truncated, so a line to the
            // right keeps to its first column and one to the left leaves it after
            // its first pixel.
            const int down = dy > 0 ? 1 : -1;
            if (dx > 0) {
                collector.add(from.x(), std::min(from.y(), to.y() + 1), std::max(from.y(), to.y() - 1));
            } else {
                collector.add(from.x(), from.y(), from.y());
                if (std::llabs(dy) > 1)
                    collector.add(to.x(), std::min(from.y() + down, to.y() - down), std::max(from.y() + down, to.y() - down));
            }
            return;
        }
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const qint64 major = xMajor ? dx : dy;
        if (major > 0) {
            lines.emplace_back(from, to);
        } else if (dx == 0 || dy == 0 || std::llabs(dx) == std::llabs(dy)) {
            const QPoint step(int(-dx / std::llabs(major)), int(-dy / std::llabs(major)));
            lines.emplace_back(to + step, from + step);
        } else if (toPaintedLater) {
            // drawLineExcludingEnd draws from `to` forward, clips `to` away and
            // sets `from`. Here `to` is painted by a later segment anyway, so
            // the unclipped line plus the pixel `from` gives the same pixels.
            lines.emplace_back(to, from);
            collector.add(from.x(), from.y(), from.y());
        } else {
            drawLineExcludingEnd(painter, from, to);
        }
    };
    for (const QPoint& m : markers.first(std::min(markers.size(), points.size())))
        collector.addMarker(m);
    // The series goes column by column: a stretch of consecutive points in one
    // column is joined by vertical segments, each painting from its first point
    // towards its second without the second. Their union is one run: every row
    // the stretch passes, but for its last point's row when the stretch only
    // arrives there (a later segment, leaving the column, paints that point).
    // Repeated points paint nothing, so the last point's trailing repeats are
    // set aside first; a stretch that never moves paints nothing at all.
    const std::size_t n = points.size();
    for (std::size_t s = 0; s < n;) {
        const int x = points[s].x();
        std::size_t e = s;
        while (e + 1 < n && points[e + 1].x() == x)
            ++e;
        const int lastY = points[e].y();
        std::size_t moved = e; // the stretch moves before this index
        while (moved > s && points[moved - 1].y() == lastY)
            --moved;
        if (moved > s) {
            int lo = points[s].y();
            int hi = lo;
            for (std::size_t k = s + 1; k < moved; ++k) {
                lo = std::min(lo, points[k].y());
                hi = std::max(hi, points[k].y());
            }
            collector.add(x, std::min<qint64>(lo, qint64(lastY) + 1), std::max<qint64>(hi, qint64(lastY) - 1));
        }
        if (e + 1 < n)
            addLine(points[e], points[e + 1], e + 1 < lastMove);
        s = e + 1;
    }
    if (!lines.empty())
        painter.drawLines(lines.data(), int(lines.size()));
    if (QImage* image = directTarget(painter, clip, color))
        collector.blit(*image, color.rgba());
    else
        collector.forEachRun([&](const QRect& run) { painter.fillRect(run, color); });
}

}  // namespace plotwell
