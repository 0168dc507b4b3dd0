// The canvas that paints a QImage with an aliased QPainter: the control's
// persistent image on screen, and the enlarged image handed to printing.
#pragma once

#include "frame/canvas.h"
#include "frame/text_cache.h"

#include <QFontMetricsF>
#include <QPainter>

#include <optional>
#include <QPalette>

namespace plotwell {

class CanvasImage final : public Canvas {
public:
    // Paints `image` (which must outlive the canvas) from construction to
    // destruction; system colours resolve through `palette`. Texts are drawn
    // through `texts` when given (it must outlive the canvas): the cache of
    // the control whose redraws the canvas serves.
    CanvasImage(QImage& image, const QPalette& palette, TextCache* texts = nullptr);
    ~CanvasImage() override;

    QSize size() const override;
    void clear() override;
    void drawLine(QPoint from, QPoint to) override;
    void drawRectangle(int left, int top, int right, int bottom) override;
    void drawPolygon(std::span<const QPoint> corners) override;
    void drawPixel(QPoint at) override;
    void drawPicture(const QImage& picture, int x, int y, int width, int height) override;
    void drawText(const QString& text, int left, int top, int right, int bottom,
                  unsigned format) override;
    QSize textSize(const QString& text) const override;
    using Canvas::drawPolyline;
    void drawPolyline(std::span<const QPoint> points, std::span<const QPoint> markers) override;

private:
    QColor color(ColorValue value) const;
    // The pen for lines and outlines from the current state; Qt::NoPen for the null style.
    QPen linePen() const;
    bool drawsHairline() const;

    QImage& image_;
    TextCache* texts_;
    mutable QFont metricsFont_;
    mutable std::optional<QFontMetricsF> metrics_;
    QPalette palette_;
    QPainter painter_;
};

}  // namespace plotwell
