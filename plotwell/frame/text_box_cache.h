// TextBoxCache: the pixels of wrapped texts drawn in boxes, kept from one redraw to
// the next. Laying out a wrapped text is most of the cost of drawing it, and a redraw
// draws the same texts in the same boxes over the same pixels again (a chart's bar
// descriptions), so a box's pixels after the text was drawn are kept under the text,
// the box's size, the font, the pen colour, the format and the pixels that were in
// the box before. Drawing then is copying those pixels back: the same picture, with
// no text laid out.
#pragma once

#include "plotwell_export.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace plotwell {

class PLOTWELL_EXPORT TextBoxCache {
public:
    struct Key {
        QString text;
        QSize box;
        unsigned format = 0;
        QRgb pen = 0;
        QFont font;
        int dpiX = 0, dpiY = 0;
        QImage::Format imageFormat = QImage::Format_Invalid;
        size_t background = 0; // hash of the box's pixels before the text
        friend bool operator==(const Key&, const Key&) = default;
    };

    // Boxes bigger than this are drawn without the cache.
    static constexpr qsizetype kMaxBoxPixels = 256 * 1024;
    // When the kept pixels pass this, the cache starts afresh.
    static constexpr qsizetype kMaxPixels = 4 * 1024 * 1024;

    // The key for drawing `text` into `box` of `image`; none when the box is too big to
    // keep, does not lie inside the image, or the image has an alpha channel.
    static std::optional<Key> keyFor(const QImage& image, const QRect& box, const QString& text, unsigned format,
                                     QRgb pen, const QFont& font);

    const QImage* find(const Key& key) const;
    void insert(const Key& key, const QImage& pixels);
    void clear();
    qsizetype size() const { return entries_.size(); }

    // The cache of the calling thread.
    static TextBoxCache& local();

private:
    QHash<Key, QImage> entries_;
    qsizetype pixels_ = 0;
};

PLOTWELL_EXPORT size_t qHash(const TextBoxCache::Key& key, size_t seed = 0);

} // namespace plotwell
