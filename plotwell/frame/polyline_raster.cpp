#include "frame/polyline_raster.h"

#include "frame/painter_conventions.h"
#include "frame/painter_state_guard.h"

#include <QLine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace plotwell {

namespace {

// A run of rows top..bottom (inclusive) in column x, not yet clipped to rows.
struct ColumnRun {
    int x;
    qint64 top;
    qint64 bottom;
};

// An empty run that no run touches.
constexpr ColumnRun kNoRun{0, qint64(1) << 62, -(qint64(1) << 62)};

// Collects runs and merges each new run into the open run of its column when
// they touch or overlap. Consecutive points of a series land in the same few
// columns, so a few open slots absorb nearly all runs; a run that does not
// touch its slot's run pushes that one out. Rows are clipped only when the
// runs are filled: clipping to an interval distributes over a union, so
// merging first changes nothing.
class RunCollector {
public:
    explicit RunCollector(const QRect& clip) : clip_(clip) {}

    void add(int x, qint64 top, qint64 bottom)
    {
        if (x < clip_.left() || x > clip_.right())
            return;
        ColumnRun& open = slots_[unsigned(x) % slots_.size()];
        // Repeated points give empty runs often and at random; they fall
        // through to a merge that leaves the open run as it is, instead of
        // taking a branch the processor cannot predict.
        const bool empty = top > bottom;
        const bool touches = (open.x == x) & (top <= open.bottom + 1) & (bottom + 1 >= open.top);
        if (!empty & !touches) {
            if (open.top <= open.bottom)
                runs_.push_back(open);
            open = {x, top, bottom};
            return;
        }
        const qint64 mergedTop = std::min(open.top, top);
        const qint64 mergedBottom = std::max(open.bottom, bottom);
        open.top = empty ? open.top : mergedTop;
        open.bottom = empty ? open.bottom : mergedBottom;
    }

    // The merged runs, clipped to the clip rectangle's rows.
    std::vector<QRect> finish()
    {
        for (ColumnRun& open : slots_) {
            if (open.top <= open.bottom)
                runs_.push_back(open);
            open = kNoRun;
        }
        std::vector<QRect> rects;
        rects.reserve(runs_.size());
        for (const ColumnRun& run : runs_) {
            const qint64 top = std::max<qint64>(run.top, clip_.top());
            const qint64 bottom = std::min<qint64>(run.bottom, clip_.bottom());
            if (top <= bottom)
                rects.emplace_back(run.x, int(top), 1, int(bottom - top + 1));
        }
        return rects;
    }

private:
    QRect clip_;
    std::array<ColumnRun, 4> slots_{kNoRun, kNoRun, kNoRun, kNoRun};
    std::vector<ColumnRun> runs_;
};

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

    RunCollector collector(clip);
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
    // The run of the column the series is in now, merged in registers: with X
    // increasing, consecutive segments nearly always extend it. A run that
    // does not touch it goes to the collector, as it would have on its own.
    int runX = 0;
    qint64 runTop = kNoRun.top;
    qint64 runBottom = kNoRun.bottom;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint p = points[i];
        if (i < markers.size()) {
            // The box (x - 1, y - 1, x + 1, y + 1): columns x - 1 and x, rows y - 1 and y.
            const QPoint m = markers[i];
            collector.add(m.x() - 1, qint64(m.y()) - 1, m.y());
            collector.add(m.x(), qint64(m.y()) - 1, m.y());
        }
        if (i == 0)
            continue;
        const QPoint q = points[i - 1];
        if (q.x() != p.x()) {
            addLine(q, p, i < lastMove);
            continue;
        }
        // Downward q.y .. p.y - 1, upward p.y + 1 .. q.y, nothing for a
        // repeated point; written without a branch on the direction, which a
        // noisy series makes unpredictable.
        const qint64 up = q.y() > p.y();
        const qint64 top = qint64(std::min(q.y(), p.y())) + up;
        const qint64 bottom = qint64(std::max(q.y(), p.y())) - 1 + up;
        const bool empty = top > bottom;
        const bool touches = (p.x() == runX) & (top <= runBottom + 1) & (bottom + 1 >= runTop);
        if (empty | touches) {
            runTop = empty ? runTop : std::min(runTop, top);
            runBottom = empty ? runBottom : std::max(runBottom, bottom);
            continue;
        }
        collector.add(runX, runTop, runBottom);
        runX = p.x();
        runTop = top;
        runBottom = bottom;
    }
    collector.add(runX, runTop, runBottom);
    if (!lines.empty())
        painter.drawLines(lines.data(), int(lines.size()));
    for (const QRect& run : collector.finish())
        painter.fillRect(run, color);
}

}  // namespace plotwell
