#include "frame/text_cache.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace plotwell {

namespace {

// Past either bound the cache starts afresh: labels that change with every
// redraw (a moving range) must not pile up.
constexpr qsizetype kMaxEntries = 1024;
constexpr qint64 kMaxKeptBytes = 4 * 1024 * 1024;
// Keeping a text means painting it twice into images of its box plus a
// margin of a line height all round; a huge font (thousands of points) would
// make those gigabytes. Such texts are few and drawn directly.
constexpr qint64 kMaxRenderPixels = 1024 * 1024;

QRgb pixelAt(const QImage& image, QPoint at)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(at.y()))[at.x()];
}

} // namespace

void drawTextInBox(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    // Without Qt::TextDontClip, Qt clips the text to the box itself.
    painter.drawText(box, flags, text);
}

size_t qHash(const TextCache::Key& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.box.width(), key.box.height(), key.flags, key.font, key.pen,
                      key.background, key.dotsPerMeterX, key.dotsPerMeterY, key.renderHints);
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

TextCache::Entry TextCache::render(const Key& key)
{
    // The text at the same sub-pixel position as in the box, with room
    // around it for glyphs that reach past the box: Qt clips to the box only
    // when the laid-out text does not fit.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(key.dotsPerMeterX);
    probe.setDotsPerMeterY(key.dotsPerMeterY);
    // Qt rounds negative glyph positions differently from positive ones, so
    // a copy is exact only where every glyph starts right of and below the
    // image's origin, in the rendering and in the target: a centred text
    // wider than its box starts left of the box by up to half the excess.
    const QFontMetricsF metrics(key.font, &probe);
    qreal widest = 0;
    for (const QString& line : key.text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int overhang = (key.flags & Qt::AlignHCenter) ? std::max(0, int(std::ceil((widest - key.box.width()) / 2)) + 1) : 0;
    const int margin = std::max(int(std::ceil(metrics.height())), overhang) + 2;
    const QSize size = key.box + QSize(2 * margin, 2 * margin);
    Entry entry;
    entry.minimumLeft = overhang;
    if (qint64(size.width()) * size.height() > kMaxRenderPixels) {
        entry.state = Entry::State::Direct;
        return entry;
    }
    auto paintText = [&](QImage& image, const QColor& pen) {
        image.setDotsPerMeterX(key.dotsPerMeterX);
        image.setDotsPerMeterY(key.dotsPerMeterY);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::RenderHints(key.renderHints));
        painter.setClipRect(image.rect());
        painter.setFont(key.font);
        painter.setPen(pen);
        drawTextInBox(painter, QRect(QPoint(margin, margin), key.box), key.flags, key.text);
    };
    QImage image(size, QImage::Format_RGB32);
    image.fill(key.background);
    paintText(image, QColor::fromRgba(key.pen));
    // Where the glyphs cover any pixel, whatever their colour: a text in the
    // colour of its background changes no pixel of it, but would change
    // pixels of any other colour.
    QImage coverage(size, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    paintText(coverage, Qt::white);

    int left = size.width(), right = -1, top = size.height(), bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* covered = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (line[x] != key.background || qAlpha(covered[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    entry.state = Entry::State::Kept;
    if (right < 0)
        return entry;
    // One pixel more all round, for glyphs the two renderings anti-alias
    // differently; the copy must not reach the rendering's edge.
    const QRect area = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1);
    if (!image.rect().adjusted(1, 1, -1, -1).contains(area)) {
        entry.state = Entry::State::Direct;
        return entry;
    }
    entry.ink = image.copy(area);
    entry.offset = area.topLeft() - QPoint(margin, margin);
    return entry;
}

bool TextCache::uniform(const QImage& target, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(target.constScanLine(y));
        if (std::any_of(line + area.left(), line + area.right() + 1, [&](QRgb p) { return p != colour; }))
            return false;
    }
    return true;
}

bool TextCache::draw(QPainter& painter, const QImage& target, const QRect& box, int flags, const QString& text,
                     const QFont& font, const QColor& pen)
{
    // Copied pixels replace what is under them, which equals drawing over a
    // single opaque colour only on an opaque image with plain painting.
    if (target.format() != QImage::Format_RGB32 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1.0 || painter.worldTransform().type() != QTransform::TxNone)
        return false;
    const QRect visible = box & target.rect();
    if (visible.isEmpty())
        return false;
    const QRgb background = pixelAt(target, visible.topLeft());
    const Key key{text,
                  box.size(),
                  flags,
                  font,
                  pen.rgba(),
                  background,
                  target.dotsPerMeterX(),
                  target.dotsPerMeterY(),
                  int(painter.renderHints())};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() >= kMaxEntries)
            clear();
        entries_.insert(key, Entry{});
        return false;
    }
    if (it->state == Entry::State::Seen) {
        if (keptBytes_ >= kMaxKeptBytes) {
            clear();
            entries_.insert(key, Entry{});
            return false;
        }
        *it = render(key);
        keptBytes_ += it->ink.sizeInBytes();
    }
    if (it->state == Entry::State::Direct || box.left() < it->minimumLeft || box.top() < 0)
        return false;
    const QPoint at = box.topLeft() + it->offset;
    if (!uniform(target, QRect(at, it->ink.size()) & target.rect(), background))
        return false;
    if (!it->ink.isNull())
        painter.drawImage(at, it->ink);
    ++hits_;
    return true;
}

} // namespace plotwell
