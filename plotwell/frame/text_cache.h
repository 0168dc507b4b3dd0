// TextCache: the drawn texts a control keeps from one redraw to the next.
//
// Every redraw draws the same title, axis names, labels and descriptions
// again, and laying out and rasterising a text costs more than the rest of a
// small graph. The cache keeps, for each text drawn in the same box size,
// format, font, colour and resolution, the pixels its drawing can change as
// they were before and after it was drawn. When the same text is drawn again
// onto the same pixels (at any position, moved by whole pixels), the pixels
// after are copied back: what the drawing would have given, exactly, over
// any background, the outline of a bar around a description included.
// Onto other pixels, the text is drawn and the entry taken afresh.
//
// Everything else the picture depends on is part of the key, so a new font,
// text, colour or format finds no stale entry; a change of the application's
// font database empties the cache. A text is kept only from its second
// drawing on: a text shown once costs one look-up.
#pragma once

#include "frame/image_pixels.h"
#include "plotwell_export.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace plotwell {

// Draws `text` with Qt's text layout, top-aligned in `box` by `flags`, in the
// painter's font and pen, clipped to the box: the one direct text drawing,
// which the cache reproduces.
void drawTextInBox(QPainter& painter, const QRect& box, int flags, const QString& text);

class PLOTWELL_EXPORT TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Draws as drawTextInBox would with `font` and `pen` on `painter`, which
    // is active on the image of `target`, clipped to the image and in plain
    // source-over painting, and returns true; or returns false, having drawn
    // nothing, when the text must be drawn directly.
    bool draw(QPainter& painter, const ImagePixels& target, const QRect& box, int flags, const QString& text,
              const QFont& font, const QColor& pen);

    void clear();
    // Drawings served from kept pixels since construction.
    qint64 hits() const { return hits_; }

private:
    struct Key {
        QString text;
        QSize box;
        int flags = 0;
        QFont font;
        QRgb pen = 0;
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;
        int renderHints = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed);

    struct Entry {
        bool measured = false; // `minimumLeft` known
        bool kept = false;     // `before` and `after` hold the pixels of `area`
        // The least box left edge at which every glyph lies right of x = 0:
        // Qt rounds negative glyph positions differently from positive ones.
        int minimumLeft = 0;
        // The box as far as it lies on the image, relative to its top-left
        // corner (the drawing clips to it), and its pixels row by row.
        QRect area;
        std::vector<QRgb> before, after;
    };

    void measure(QPainter& painter, const QRect& box, int flags, const QString& text, Entry& entry) const;
    void take(QPainter& painter, const ImagePixels& target, const QRect& box, const QRect& area, int flags,
              const QString& text, Entry& entry);

    QHash<Key, Entry> entries_;
    qint64 keptBytes_ = 0;
    qint64 hits_ = 0;
    QMetaObject::Connection fontDatabase_;
};

} // namespace plotwell
