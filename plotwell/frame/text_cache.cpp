#include "frame/text_cache.h"

#include "frame/painter_state_guard.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plotwell {

namespace {

// Past either bound the cache starts afresh: labels that change with every
// redraw (a moving range) must not pile up. A chart's descriptions are
// thousands of small texts, each kept with the few pixels of its box.
constexpr qsizetype kMaxEntries = 32768;
constexpr qint64 kMaxKeptBytes = 16 * 1024 * 1024;
// A text whose box is a large part of the picture is drawn directly.
constexpr qint64 kMaxEntryBytes = kMaxKeptBytes / 16;

bool samePixels(const ImagePixels& target, const QRect& area, const std::vector<QRgb>& pixels)
{
    const size_t rowBytes = size_t(area.width()) * sizeof(QRgb);
    const QRgb* kept = pixels.data();
    for (int y = area.top(); y <= area.bottom(); ++y, kept += area.width())
        if (std::memcmp(target.line(y) + area.left(), kept, rowBytes) != 0)
            return false;
    return true;
}

void copyPixels(const ImagePixels& target, const QRect& area, std::vector<QRgb>& pixels)
{
    pixels.resize(size_t(area.width()) * size_t(area.height()));
    QRgb* out = pixels.data();
    for (int y = area.top(); y <= area.bottom(); ++y, out += area.width())
        std::memcpy(out, target.line(y) + area.left(), size_t(area.width()) * sizeof(QRgb));
}

void pastePixels(const ImagePixels& target, const QRect& area, const std::vector<QRgb>& pixels)
{
    const QRgb* in = pixels.data();
    for (int y = area.top(); y <= area.bottom(); ++y, in += area.width())
        std::memcpy(target.line(y) + area.left(), in, size_t(area.width()) * sizeof(QRgb));
}

qint64 bytesOf(const std::vector<QRgb>& pixels)
{
    return qint64(pixels.size() * sizeof(QRgb));
}

} // namespace

void drawTextInBox(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    // Nothing outside the box changes, as with a device context's text
    // output; Qt itself clips only a text that does not fit, and glyphs of a
    // text that fits may reach a pixel or two past it.
    const PainterStateGuard guard(painter);
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawText(box, flags, text);
}

size_t qHash(const TextCache::Key& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.box.width(), key.box.height(), key.flags, key.font, key.pen,
                      key.dotsPerMeterX, key.dotsPerMeterY, key.renderHints);
}

TextCache::TextCache()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        fontDatabase_ = QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [this] { clear(); });
}

TextCache::~TextCache()
{
    QObject::disconnect(fontDatabase_);
}

void TextCache::clear()
{
    entries_.clear();
    keptBytes_ = 0;
}

void TextCache::measure(QPainter& painter, const QRect& box, int flags, const QString& text, Entry& entry) const
{
    entry.measured = true;
    if (!(flags & Qt::AlignHCenter))
        return;
    // A centred line wider than the box starts left of it by half the excess;
    // a line height more covers what a line's advance leaves out.
    const QRectF laidOut = painter.boundingRect(QRectF(box), flags, text);
    const qreal excess = std::max<qreal>(0, box.left() - laidOut.left());
    entry.minimumLeft = int(std::ceil(excess)) + int(std::ceil(painter.fontMetrics().height())) + 1;
}

void TextCache::take(QPainter& painter, const ImagePixels& target, const QRect& box, const QRect& area, int flags,
                     const QString& text, Entry& entry)
{
    keptBytes_ -= bytesOf(entry.before) + bytesOf(entry.after);
    copyPixels(target, area, entry.before);
    drawTextInBox(painter, box, flags, text);
    copyPixels(target, area, entry.after);
    keptBytes_ += bytesOf(entry.before) + bytesOf(entry.after);
    entry.area = area.translated(-box.topLeft());
    entry.kept = true;
}

bool TextCache::draw(QPainter& painter, const ImagePixels& target, const QRect& box, int flags, const QString& text,
                     const QFont& font, const QColor& pen)
{
    // Copied pixels replace what is under them, which equals drawing only in
    // plain painting onto the image itself.
    if (!target || painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0 ||
        painter.worldTransform().type() != QTransform::TxNone)
        return false;
    const QImage& image = target.image();
    // Glyph positions move by whole pixels with the box only where they are
    // not negative.
    const QRect area = box & image.rect();
    if (box.top() < 0 || box.left() < 0 || area.isEmpty())
        return false;
    const Key key{text,
                  box.size(),
                  flags,
                  font,
                  pen.rgba(),
                  image.dotsPerMeterX(),
                  image.dotsPerMeterY(),
                  int(painter.renderHints())};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() >= kMaxEntries)
            clear();
        entries_.insert(key, Entry{});
        return false;
    }
    Entry& entry = *it;
    if (2 * qint64(area.width()) * area.height() * qint64(sizeof(QRgb)) > kMaxEntryBytes)
        return false;
    if (painter.font() != font)
        painter.setFont(font);
    painter.setPen(pen);
    if (!entry.measured)
        measure(painter, box, flags, text, entry);
    if (box.left() < entry.minimumLeft)
        return false;
    if (entry.kept && entry.area == area.translated(-box.topLeft()) && samePixels(target, area, entry.before)) {
        pastePixels(target, area, entry.after);
        ++hits_;
        return true;
    }
    if (keptBytes_ >= kMaxKeptBytes) {
        clear();
        return false;
    }
    take(painter, target, box, area, flags, text, entry);
    return true;
}

} // namespace plotwell
