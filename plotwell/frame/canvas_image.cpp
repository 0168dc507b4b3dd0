#include "frame/canvas_image.h"

#include "frame/color_value.h"
#include "frame/painter_conventions.h"
#include "frame/painter_state_guard.h"
#include "frame/polyline_raster.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QPolygon>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

namespace plotwell {

namespace {

// A text's size in whole pixels. Qt measures a font of billions of points as
// negative (its fixed-point metrics overflow) or beyond int; sizes are held
// within 0 to 2^24 pixels, so that a layout's sums of them stay in range.
int roundHalfEven(qreal value)
{
    constexpr qreal kLargest = 1 << 24;
    if (!(value > 0)) // also not a number
        return 0;
    return int(std::nearbyint(std::min(value, kLargest)));
}

// Dash patterns of the one-pixel styled pens, in pixels (on, off, ...).
QList<qreal> dashPattern(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

}  // namespace

CanvasImage::CanvasImage(QImage& image, const QPalette& palette, TextCache* texts)
    : device_(image), rect_(image.rect()), image_(&image), texts_(texts), palette_(palette),
      ownPainter_(std::in_place, &image), painter_(*ownPainter_), pixels_(image)
{
    setUpPainter();
}

CanvasImage::CanvasImage(QPainter& painter, QSize size, const QPalette& palette)
    : device_(*painter.device()), rect_(QPoint(0, 0), size), palette_(palette), painter_(painter)
{
    restore_.emplace(painter_);
    setUpPainter();
}

void CanvasImage::setUpPainter()
{
    // Every slot starts as black, so that each holds the colour of its value.
    for (int i = 0; i < kKeptColours; ++i)
        resolveNew(resolvedValues_[i]);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // With a clip rectangle set, Qt takes its faster path for aliased lines;
    // the pixels are the same.
    painter_.setClipRect(rect_, Qt::IntersectClip);
}

CanvasImage::~CanvasImage()
{
    fills_.flush(pixels_);
}

QSize CanvasImage::size() const
{
    return rect_.size();
}

const CanvasImage::Resolved& CanvasImage::resolveNew(ColorValue value) const
{
    // Oldest first out.
    const int slot = nextSlot_;
    nextSlot_ = (nextSlot_ + 1) % kKeptColours;
    Resolved& r = resolved_[slot];
    resolvedValues_[slot] = value;
    r.colour = colorFromValue(value, palette_);
    r.rgb = r.colour.rgba();
    r.opaque = qAlpha(r.rgb) == 255;
    return r;
}

void CanvasImage::fill(const QRect& area, const Resolved& colour)
{
    // The canvas never changes the painter's transform, composition or
    // opacity, and between its calls clips only to the image (narrower clips
    // are scoped to a call), so an opaque fill is one value copied into rows,
    // which can wait in the queue until something else is drawn.
    if (pixels_ && colour.opaque) {
        int left, top, right, bottom;
        if (pixels_.clip(area, left, top, right, bottom))
            queued(left, top, right, bottom, colour.rgb);
        return;
    }
    painter().fillRect(area, colour.colour);
}

QPainter& CanvasImage::painter()
{
    if (!fills_.empty())
        fills_.flush(pixels_);
    return painter_;
}

QPainter& CanvasImage::painterWithin(const QRect& region)
{
    if (!fills_.empty())
        fills_.flushWithin(pixels_, region & rect_);
    return painter_;
}

bool CanvasImage::drawsHairline() const
{
    return state().penWidth <= 1 &&
           (state().penStyle == PenStyle::Solid || state().penStyle == PenStyle::InsideFrame);
}

QPen CanvasImage::linePen() const
{
    const CanvasState& s = state();
    if (s.penStyle == PenStyle::Null)
        return QPen(Qt::NoPen);
    if (s.penWidth > 1) {
        // Wide pens draw solid, with round ends and joins, whatever the style.
        return QPen(color(s.penColor), s.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
    QPen pen = hairlinePen(color(s.penColor));
    if (const QList<qreal> dashes = dashPattern(s.penStyle); !dashes.isEmpty())
        pen.setDashPattern(dashes);
    return pen;
}

void CanvasImage::clear()
{
    fill(rect_, resolve(state().backColor));
}

void CanvasImage::drawLine(QPoint from, QPoint to)
{
    // A solid one-pixel horizontal or vertical line inside the image is the run of
    // pixels from `from` up to, without, `to`; so is a short diagonal, pixel by
    // pixel. On an image they join the queue without a pen, a rectangle or a clip:
    // charts draw thousands of them a redraw.
    if (pixels_ && drawsHairline() && inside(from) && inside(to)) {
        const int dx = to.x() - from.x(), dy = to.y() - from.y();
        const Resolved& penColor = resolve(state().penColor);
        if (penColor.opaque) {
            const QRgb rgb = penColor.rgb;
            if (dy == 0) {
                if (dx > 0)
                    queued(from.x(), from.y(), to.x(), from.y() + 1, rgb);
                else if (dx < 0)
                    queued(to.x() + 1, from.y(), from.x() + 1, from.y() + 1, rgb);
                return;
            }
            if (dx == 0) {
                if (dy > 0)
                    queued(from.x(), from.y(), from.x() + 1, to.y(), rgb);
                else
                    queued(from.x(), to.y() + 1, from.x() + 1, from.y() + 1, rgb);
                return;
            }
            if (std::abs(dx) == std::abs(dy) && std::abs(dx) <= 8) {
                const int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
                for (int i = 0, x = from.x(), y = from.y(); i < std::abs(dx); ++i, x += sx, y += sy)
                    queued(x, y, x + 1, y + 1, rgb);
                return;
            }
        }
    }
    drawLineOtherwise(from, to);
}

void CanvasImage::drawLineOtherwise(QPoint from, QPoint to)
{
    if (from == to)
        return;
    const int adx = std::abs(to.x() - from.x());
    const int ady = std::abs(to.y() - from.y());
    const bool straight = adx == 0 || ady == 0;
    const bool shortDiagonal = adx == ady && adx <= 8;
    if (!pixels_ && (straight || shortDiagonal) && drawsHairline() && inside(from) && inside(to)) {
        // Through fillRect, without Qt's line rasteriser or a pen.
        const Resolved& penColor = resolve(state().penColor);
        if (penColor.opaque) {
            const QPoint step(to.x() > from.x() ? 1 : to.x() < from.x() ? -1 : 0,
                              to.y() > from.y() ? 1 : to.y() < from.y() ? -1 : 0);
            const QPoint last = to - step;
            if (straight) {
                fill(QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                           QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y()))),
                     penColor);
            } else {
                for (QPoint p = from; p != to; p += step)
                    fill(QRect(p, QSize(1, 1)), penColor);
            }
            return;
        }
    }
    const QPen pen = linePen();
    if (pen.style() == Qt::NoPen)
        return;
    QPainter& painter = this->painter();
    painter.setPen(pen);
    if (state().penWidth > 1)
        painter.drawLine(from, to);
    else
        drawLineExcludingEnd(painter, from, to);
}

void CanvasImage::drawRectangle(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (left == right || top == bottom)
        return;
    const CanvasState& s = state();
    if (drawsHairline() && inside(QPoint(left, top)) && inside(QPoint(right - 1, bottom - 1))) {
        // A solid one-pixel outline of a box inside the image is its edge rows
        // and columns, which fillRect paints without Qt's path stroker; an
        // outline over a solid fill of its own colour is the whole box.
        const Resolved penColor = resolve(s.penColor);
        if (penColor.opaque) {
            const int w = right - left;
            const int h = bottom - top;
            if (s.fillStyle == FillStyle::Solid) {
                const Resolved fillColor = resolve(s.fillColor);
                if (pixels_ && fillColor.opaque) {
                    queued(left, top, right, bottom, penColor.rgb, fillColor.rgb);
                    return;
                }
                if (fillColor.colour == penColor.colour) {
                    fill(QRect(left, top, w, h), penColor);
                    return;
                }
                fill(QRect(left, top, w, h), fillColor);
            }
            fill(QRect(left, top, w, 1), penColor);
            if (h > 1)
                fill(QRect(left, bottom - 1, w, 1), penColor);
            if (h > 2) {
                fill(QRect(left, top + 1, 1, h - 2), penColor);
                if (w > 1)
                    fill(QRect(right - 1, top + 1, 1, h - 2), penColor);
            }
            return;
        }
    }
    const QPen pen = linePen();
    if (s.fillStyle == FillStyle::Solid) {
        // Without an outline the filled box is one pixel smaller each way,
        // as the device-context rectangle draws it.
        const int shrink = pen.style() == Qt::NoPen ? 1 : 0;
        fill(QRect(left, top, right - left - shrink, bottom - top - shrink), resolve(s.fillColor));
    }
    if (pen.style() == Qt::NoPen)
        return;
    QPainter& painter = this->painter();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (s.penWidth <= 1) {
        drawBoxOutline(painter, left, top, right, bottom);
        return;
    }
    // A wide pen is centred on the one-pixel outline; the inside-frame style
    // moves it inward so that it stays within the box.
    const int inset = s.penStyle == PenStyle::InsideFrame ? s.penWidth / 2 : 0;
    painter.drawRect(QRect(QPoint(left + inset, top + inset), QPoint(right - 1 - inset, bottom - 1 - inset)));
}

void CanvasImage::drawPolygon(std::span<const QPoint> corners)
{
    if (corners.empty())
        return;
    const CanvasState& s = state();
    QPainter& painter = this->painter();
    painter.setPen(linePen());
    if (s.fillStyle == FillStyle::Solid)
        painter.setBrush(color(s.fillColor));
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(corners.data(), int(corners.size()), Qt::OddEvenFill);
    painter.setBrush(Qt::NoBrush);
}

void CanvasImage::drawPixel(QPoint at)
{
    fill(QRect(at, QSize(1, 1)), resolve(state().penColor));
}

void CanvasImage::drawPicture(const QImage& picture, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0 || picture.isNull())
        return;
    const QRect box(x, y, width, height);
    painterWithin(box).drawImage(box, picture);
}

void CanvasImage::drawText(const QString& text, int left, int top, int right, int bottom,
                           unsigned format)
{
    if (text.isEmpty() || right <= left || bottom <= top)
        return;
    int flags = Qt::AlignTop;
    flags |= (format & TextFormat::Center) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (format & TextFormat::WordBreak)
        flags |= Qt::TextWordWrap;
    // No mnemonic flag is passed, so Qt draws an ampersand as itself.
    const QRect box(left, top, right - left, bottom - top);
    // Text is clipped to its box: a box off the image draws nothing (a long
    // legend's names below the window are not laid out for nothing).
    if (!box.intersects(rect_))
        return;
    const QColor pen = color(state().penColor);
    // Text stays inside its box: only the boxes waiting there need writing.
    QPainter& painter = painterWithin(box);
    if (texts_ && texts_->draw(painter, pixels_, box, flags, text, state().font, pen))
        return;
    if (painter.font() != state().font)
        painter.setFont(state().font);
    painter.setPen(pen);
    drawTextInBox(painter, box, flags, text);
}

namespace {

// The advances of the texts measured in one font on devices of one
// resolution. Every redraw measures the same labels, names and title again
// on a new canvas, and shaping a text is most of the cost of measuring it,
// so the widths outlive the canvas. A change of the font, the resolution or
// the application's font database starts the cache afresh.
struct AdvanceCache {
    QFont font;
    int dpiX = 0;
    int dpiY = 0;
    int generation = -1;
    QHash<QString, qreal> advances;
};

std::atomic<int> fontDatabaseGeneration{0};

int currentFontDatabaseGeneration()
{
    // Connected once per application object; a new application starts afresh.
    static QPointer<QGuiApplication> connectedTo;
    static std::mutex mutex;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const std::lock_guard lock(mutex);
        if (connectedTo != app) {
            connectedTo = app;
            ++fontDatabaseGeneration;
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { ++fontDatabaseGeneration; });
        }
    }
    return fontDatabaseGeneration.load();
}

constexpr qsizetype kMaxCachedAdvances = 4096;

}  // namespace

QSize CanvasImage::textSize(const QString& text) const
{
    // Metrics are looked up once per font, not once per text.
    if (!metrics_ || metricsFont_ != state().font) {
        metricsFont_ = state().font;
        metrics_.emplace(metricsFont_, &device_);
    }
    const QFontMetricsF& metrics = *metrics_;
    thread_local AdvanceCache cache;
    const int generation = currentFontDatabaseGeneration();
    const int dpiX = device_.logicalDpiX();
    const int dpiY = device_.logicalDpiY();
    if (cache.generation != generation || cache.dpiX != dpiX || cache.dpiY != dpiY || cache.font != metricsFont_ ||
        cache.advances.size() >= kMaxCachedAdvances) {
        cache.font = metricsFont_;
        cache.dpiX = dpiX;
        cache.dpiY = dpiY;
        cache.generation = generation;
        cache.advances.clear();
    }
    auto advance = [&](const QString& line) {
        const auto it = cache.advances.constFind(line);
        if (it != cache.advances.constEnd())
            return it.value();
        const qreal width = metrics.horizontalAdvance(line);
        cache.advances.insert(line, width);
        return width;
    };
    // Most texts are one line: no list of lines to build.
    if (!text.contains(QLatin1Char('\n')))
        return QSize(roundHalfEven(advance(text)), roundHalfEven(metrics.height()));
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, advance(line));
    return QSize(roundHalfEven(width), roundHalfEven(metrics.height() * lines.size()));
}

void CanvasImage::drawPolyline(std::span<const QPoint> points, std::span<const QPoint> markers)
{
    if (state().penStyle != PenStyle::Null && drawsHairline()) {
        drawHairlinePolyline(painter(), points, markers, rect_, color(state().penColor));
        return;
    }
    // Styled and wide pens keep the plain path: each segment with the pen,
    // each marker with a solid one-pixel outline.
    for (std::size_t i = 1; i < points.size(); ++i)
        drawLine(points[i - 1], points[i]);
    if (markers.empty())
        return;
    // After the segments above, which may have queued boxes.
    QPainter& painter = this->painter();
    painter.setPen(hairlinePen(color(state().penColor)));
    painter.setBrush(Qt::NoBrush);
    for (const QPoint& p : markers)
        drawBoxOutline(painter, p.x() - 1, p.y() - 1, p.x() + 1, p.y() + 1);
}

}  // namespace plotwell
