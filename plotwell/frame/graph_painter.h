// GraphPainter: what the controls' drawing passes share, as the base of each
// control's renderer: the canvas state a pass starts from, one trap per drawing
// routine (a failing routine reports under its own label and the pass goes on), the
// text and erase helpers, and the routines whose steps are the same in every control:
// the background picture, the border and the too-small notice.
#pragma once

#include "canvas.h"
#include "common_properties.h"
#include "drawn_rect.h"
#include "guard.h"
#include "plotwell_export.h"

#include <QString>

class QWidget;

namespace plotwell {

// Where the too-small notice puts its text in its box.
enum class NoticeText {
    Inset,   // left-aligned, 2 pixels in from the box's top-left corner
    Centred, // centred in the whole box
};

class PLOTWELL_EXPORT GraphPainter {
public:
    // The state every pass starts from: the control's font and background, pen in the
    // text colour, one pixel wide and solid, fill transparent.
    static void beginPass(Canvas& canvas, const CommonProperties& props);

protected:
    // `tipOwner`: the window the notice's tooltip belongs to; none draws without it.
    GraphPainter(Canvas& canvas, const CommonProperties& props, QString module, QWidget* tipOwner);
    ~GraphPainter() = default;

    template <class F>
    void routine(const char* label, F&& body)
    {
        guard(module_, QString::fromLatin1(label), std::forward<F>(body));
    }

    QSize measure(const QString& text) const { return canvas_.textSize(text); }
    // The text in a box, through the library's text output with the control's UseUnicode.
    void text(const QString& s, int left, int top, int right, int bottom, unsigned format);
    // A text centred in a box of its own size at (left, top).
    void textAt(const QString& s, int left, int top);
    // A rectangle painted with pen and fill in the background colour.
    void erase(int left, int top, int right, int bottom);

    // "DrawPicture": the Picture in the plot area by PictureDisplay (centre, stretch, tile).
    void DrawPicture(const DrawnRect& plotArea);
    // "DrawBorder": the surface's outline in the text colour when BorderStyle is 1.
    void DrawBorder();
    // "DisplayError": the message in a tooltip-coloured box in the middle of the
    // surface, outlined with the pen in force, which stays in force afterwards; with
    // `tooltip`, the message is also the box's tooltip.
    void DisplayError(const QString& message, NoticeText placement, bool tooltip);

    Canvas& canvas_;
    const CommonProperties& common_;
    const QString module_;
    QWidget* const tipOwner_;
};

} // namespace plotwell
