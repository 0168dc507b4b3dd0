// The canvas that paints with an aliased QPainter: on a QImage (the control's
// persistent image on screen, and the enlarged image handed to printing), or
// through a painter that is already active on any other device (an SVG or PDF
// picture file), so that every picture comes from the same drawing code.
#pragma once

#include "frame/canvas.h"
#include "frame/fill_queue.h"
#include "frame/image_pixels.h"
#include "frame/painter_state_guard.h"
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
    // Paints through `painter` (active, and outliving the canvas) a picture of `size`
    // in the painter's units; text is measured on the painter's device. The
    // painter's state is restored when the canvas goes.
    CanvasImage(QPainter& painter, QSize size, const QPalette& palette);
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
    // A colour value as Qt's colour and as the pixel an opaque fill writes.
    struct Resolved {
        QColor colour;
        QRgb rgb = 0;
        bool opaque = false;
    };
    // The last four values looked up are kept: a redraw asks for the same few
    // thousands of times, turn about (a bar's shadow, edge and fill).
    [[gnu::always_inline]] const Resolved& resolve(ColorValue value) const
    {
        for (int i = 0; i < kKeptColours; ++i)
            if (resolvedValues_[i] == value)
                return resolved_[i];
        return resolveNew(value);
    }
    const Resolved& resolveNew(ColorValue value) const;
    QColor color(ColorValue value) const { return resolve(value).colour; }
    // `area` in `colour` as fillRect paints it, an opaque colour written
    // straight into the image's pixels when painting on one.
    void fill(const QRect& area, const Resolved& colour);
    // A box for the image's pixels (see FillQueue), inside the image.
    void queued(int left, int top, int right, int bottom, QRgb pen, QRgb inside)
    {
        fills_.outlined(pixels_, left, top, right, bottom, pen, inside);
    }
    // Inline where it is called: a line's row count and a pixel's width are
    // then known, and a short one with nothing waiting is a store or two.
    [[gnu::always_inline]] void queued(int left, int top, int right, int bottom, QRgb rgb)
    {
        fills_.plain(pixels_, left, top, right, bottom, rgb);
    }
    // A line the queue does not take.
    void drawLineOtherwise(QPoint from, QPoint to);
    // The painter for every other drawing: the boxes waiting are written first,
    // so that everything lands in the order it was drawn; for a drawing that
    // stays inside `region`, only what they paint there.
    QPainter& painter();
    QPainter& painterWithin(const QRect& region);
    // The pen for lines and outlines from the current state; Qt::NoPen for the null style.
    QPen linePen() const;
    bool drawsHairline() const;
    // QRect's own test is a library call, paid thousands of times a redraw.
    bool inside(QPoint p) const
    {
        return p.x() >= rect_.left() && p.x() <= rect_.right() && p.y() >= rect_.top() && p.y() <= rect_.bottom();
    }

    void setUpPainter();

    QPaintDevice& device_;
    QRect rect_;
    QImage* image_ = nullptr;    // the image painted, when it is one
    TextCache* texts_ = nullptr; // only with an image
    mutable QFont metricsFont_;
    mutable std::optional<QFontMetricsF> metrics_;
    QPalette palette_;
    std::optional<QPainter> ownPainter_;
    QPainter& painter_;
    std::optional<PainterStateGuard> restore_;
    ImagePixels pixels_; // image_'s pixels, taken once the painter is active
    FillQueue fills_;    // opaque boxes not yet written into pixels_
    static constexpr int kKeptColours = 4;
    // The values apart, compared in a row; every slot holds black to begin with.
    mutable ColorValue resolvedValues_[kKeptColours] = {};
    mutable Resolved resolved_[kKeptColours];
    mutable int nextSlot_ = 0;
};

}  // namespace plotwell
