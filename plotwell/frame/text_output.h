// DisplayUnicode: the library's one text output, drawn through the canvas.
#pragma once

#include "frame/canvas.h"
#include "plotwell_export.h"

#include <QString>

namespace plotwell {

// The formats the controls pass (the canvas's TextFormat values under their
// library names); the no-prefix flag is always added.
inline constexpr unsigned tfLeft = TextFormat::Left;
inline constexpr unsigned tfCenter = TextFormat::Center;
inline constexpr unsigned tfCenterWordBreak = TextFormat::Center | TextFormat::WordBreak;

// A box whose right and bottom edges lie just outside it.
struct TextBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The text as it will be drawn: unchanged on the wide-character path, converted to
// Latin-1 (unmappable characters become "?") on the 8-bit path.
PLOTWELL_EXPORT QString outputText(const QString& text, bool useUnicode);

// Draws the text top-aligned in the box, in the canvas's pen colour and font, with a
// transparent background. Failures go to the error box ("Globals", "DisplayUnicode").
PLOTWELL_EXPORT void DisplayUnicode(Canvas& canvas, const QString& text, const TextBox& box,
                                    unsigned format, bool useUnicode);

} // namespace plotwell
