#include "frame/polyline_raster.h"

#include "frame/painter_conventions.h"
#include "frame/painter_state_guard.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace plotwell {

namespace {

// A run of rows top..bottom (inclusive) in column x.
struct ColumnRun {
    int x;
    int top;
    int bottom;
};

// Collects runs clipped to the clip rectangle and merges each new run into the
// open run of its column when they touch or overlap. Consecutive points of a
// series land in the same few columns, so a few open slots absorb nearly all
// runs; a run that does not touch its slot's run pushes that one out.
class RunCollector {
public:
    explicit RunCollector(const QRect& clip) : clip_(clip) {}

    void add(int x, qint64 top, qint64 bottom)
    {
        if (x < clip_.left() || x > clip_.right())
            return;
        top = std::max<qint64>(top, clip_.top());
        bottom = std::min<qint64>(bottom, clip_.bottom());
        if (top > bottom)
            return;
        Slot& slot = slots_[unsigned(x) % slots_.size()];
        if (slot.used && slot.run.x == x && top <= slot.run.bottom + 1 && bottom + 1 >= slot.run.top) {
            slot.run.top = std::min(slot.run.top, int(top));
            slot.run.bottom = std::max(slot.run.bottom, int(bottom));
            return;
        }
        if (slot.used)
            runs_.push_back(slot.run);
        slot = {true, {x, int(top), int(bottom)}};
    }

    const std::vector<ColumnRun>& finish()
    {
        for (Slot& slot : slots_) {
            if (slot.used)
                runs_.push_back(slot.run);
            slot.used = false;
        }
        return runs_;
    }

private:
    struct Slot {
        bool used = false;
        ColumnRun run{};
    };
    QRect clip_;
    std::array<Slot, 4> slots_{};
    std::vector<ColumnRun> runs_;
};

}  // namespace

void drawHairlinePolyline(QPainter& painter, std::span<const QPoint> points, const QRect& clip,
                          const QColor& color, PolylineMarkers markers)
{
    if (points.empty() || clip.isEmpty())
        return;
    PainterStateGuard guard(painter);
    painter.setClipRect(clip);
    painter.setPen(hairlinePen(color));
    painter.setBrush(Qt::NoBrush);

    RunCollector collector(clip);
    const bool withMarkers = markers == PolylineMarkers::On;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint p = points[i];
        if (withMarkers) {
            // The box (x - 1, y - 1, x + 1, y + 1): columns x - 1 and x, rows y - 1 and y.
            collector.add(p.x() - 1, qint64(p.y()) - 1, p.y());
            collector.add(p.x(), qint64(p.y()) - 1, p.y());
        }
        if (i == 0)
            continue;
        const QPoint q = points[i - 1];
        if (q.x() != p.x()) {
            drawLineExcludingEnd(painter, q, p);
        } else if (q.y() < p.y()) {
            collector.add(p.x(), q.y(), qint64(p.y()) - 1);
        } else if (q.y() > p.y()) {
            collector.add(p.x(), qint64(p.y()) + 1, q.y());
        }
    }
    for (const ColumnRun& run : collector.finish())
        painter.fillRect(run.x, run.top, 1, run.bottom - run.top + 1, color);
}

}  // namespace plotwell
