#include "frame/painter_conventions.h"

#include <QLineF>
#include <QPainter>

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
    // Running toward smaller coordinates: slide the line one step along
    // itself, so Qt's covered range [to + 1, from + 1) becomes exactly the
    // pixels from `from` down to, but without, `to`. The step is exact for
    // horizontal, vertical and diagonal lines; for other slopes it keeps both
    // end pixels exact.
    const double step = 1.0 / double(std::llabs(major));
    const QPointF shift(double(-dx) * step, double(-dy) * step);
    painter.drawLine(QLineF(QPointF(to) + shift, QPointF(from) + shift));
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
