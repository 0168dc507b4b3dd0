// DisplayUnicode: the library's one text output. Drawing is done through QPainter
// here; the canvas will take its place without changing the callers' arguments.
#pragma once

#include "plotwell_export.h"

#include <QString>

class QPainter;

namespace plotwell {

// Text format flags as the controls pass them.
enum TextFormat : int {
    tfLeft = 0,
    tfCenter = 1,
    tfWordBreak = 16,
    tfCenterWordBreak = 17,
    tfNoPrefix = 0x800, // always added: "&" is drawn as itself
};

// A box whose right and bottom edges lie just outside it.
struct TextBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The text as it will be drawn: unchanged on the wide-character path, converted to
// Latin-1 (unmappable characters become "?") on the 8-bit path.
PLOTWELL_EXPORT QString outputText(const QString& text, bool useUnicode);

// Draws the text top-aligned in the box, in the painter's pen colour and font, with a
// transparent background. Failures go to the error box ("Globals", "DisplayUnicode").
PLOTWELL_EXPORT void DisplayUnicode(QPainter& painter, const QString& text, const TextBox& box,
                                    int format, bool useUnicode);

} // namespace plotwell
