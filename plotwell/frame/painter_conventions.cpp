#include "frame/painter_conventions.h"

#include "frame/painter_state_guard.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace plotwell {

QPen hairlinePen(const QColor& color)
{
    QPen pen(color, 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void drawLineExcludingEnd(QPainter& painter, QPoint from, QPoint to)
{
    // 64-bit differences: mapped points far outside the surface must not overflow.
    const qint64 dx = qint64(to.x()) - from.x();
    const qint64 dy = qint64(to.y()) - from.y();
    if (dx == 0 && dy == 0)
        return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const qint64 major = xMajor ? dx : dy;
    if (major > 0) {
        painter.drawLine(from, to);
        return;
    }
    if (dx == 0 || dy == 0 || std::llabs(dx) == std::llabs(dy)) {
        // Horizontal, vertical or diagonal, running toward smaller
        // coordinates: the same line slid one whole step along itself covers
        // [to + 1, from + 1), exactly from `from` down to, but without, `to`.
        const QPoint step(int(-dx / std::llabs(major)), int(-dy / std::llabs(major)));
        painter.drawLine(to + step, from + step);
        return;
    }
    // Other slopes: Qt truncates the minor coordinate in fixed point, so only
    // the pixel at the smaller end of its line is exact. Draw forward from
    // `to` (covering to .. from - 1 along the major axis), clip `to` away, and
    // set `from` itself.
    PainterStateGuard guard(painter);
    static constexpr int far = 1 << 28;
    const int first = int(std::clamp<qint64>((xMajor ? to.x() : to.y()) + qint64(1), -far, far));
    const int last = xMajor ? from.x() : from.y();
    const QRect band = xMajor ? QRect(QPoint(first, -far), QPoint(last, far))
                              : QRect(QPoint(-far, first), QPoint(far, last));
    painter.setClipRect(band, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.drawLine(to, from);
    painter.fillRect(from.x(), from.y(), 1, 1, painter.pen().color());
}

void drawBoxOutline(QPainter& painter, int left, int top, int right, int bottom)
{
    if (right - left == 1)
        drawLineExcludingEnd(painter, QPoint(left, top), QPoint(left, bottom));
    else if (bottom - top == 1)
        drawLineExcludingEnd(painter, QPoint(left, top), QPoint(right, top));
    else
        painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

}  // namespace plotwell
