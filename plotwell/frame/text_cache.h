// TextCache: the drawn texts a control keeps from one redraw to the next.
//
// Every redraw draws the same title, axis names and labels again, and laying
// out and rasterising a text costs more than the rest of a small graph. The
// cache keeps, for each text drawn in the same box size, format, font,
// colour and resolution onto the same background colour, the pixels around
// everything the text covers, and copies them back. The copy is exact: a
// text drawn onto a single colour gives the same pixels wherever it lands
// (positions move by whole pixels), so the cache is used only where every
// pixel of the copy still holds that colour; anything else (a text over a
// grid line or over another text) is drawn directly.
//
// Everything the picture depends on is part of the key, so a new font,
// text, colour or format finds no stale entry; a change of the application's
// font database empties the cache. A text is kept only from its second
// drawing on: a text shown once costs one look-up.
#pragma once

#include "plotwell_export.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QString>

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

    // Draws as drawTextInBox would with `font` and `pen` on `painter`, whose
    // device is `target` (clipped to the target's rectangle), and returns
    // true; or returns false, having drawn nothing, when the text must be
    // drawn directly.
    bool draw(QPainter& painter, const QImage& target, const QRect& box, int flags, const QString& text,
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
        QRgb background = 0;
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;
        int renderHints = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed);

    // The pixels around everything the text covers, relative to the box's
    // top-left corner.
    struct Entry {
        enum class State {
            Seen,   // drawn once, nothing kept yet
            Kept,   // `ink` at `offset` (no ink: the text covers no pixel)
            Direct, // ink reaches the edge of the rendering: always drawn directly
        };
        State state = State::Seen;
        QImage ink;
        QPoint offset;
        // The least box left edge at which every glyph lies right of x = 0.
        int minimumLeft = 0;
    };

    static Entry render(const Key& key);
    static bool uniform(const QImage& target, const QRect& area, QRgb colour);

    QHash<Key, Entry> entries_;
    qint64 keptBytes_ = 0;
    qint64 hits_ = 0;
    QMetaObject::Connection fontDatabase_;
};

} // namespace plotwell
