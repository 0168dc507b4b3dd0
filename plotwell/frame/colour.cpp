/*
 * Turns a stored colour value into a QColor. A value with the top bit set names a system colour
 * read from the palette. Any other value holds red, green and blue in its low three bytes.
 */
#include "colour.h"

namespace plotwell {

QColor resolveColour(Colour c, const QPalette& palette)
{
    if (c.value & 0x80000000u) {
        switch (c.value) {
        case scWindow: return palette.color(QPalette::Base);
        case scWindowText: return palette.color(QPalette::Text);
        case scButtonFace: return palette.color(QPalette::Button);
        case scButtonShadow: return palette.color(QPalette::Dark);
        case scButtonText: return palette.color(QPalette::ButtonText);
        case scInfoText: return palette.color(QPalette::ToolTipText);
        case scInfoBackground: return palette.color(QPalette::ToolTipBase);
        // A system index not listed here falls back to the palette's Window role.
        default: return palette.color(QPalette::Window);
        }
    }
    // 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(int(c.value & 0xFF), int((c.value >> 8) & 0xFF), int((c.value >> 16) & 0xFF));
}

} // namespace plotwell
