// Colour values as the controls store them (0x00BBGGRR, or 0x80000000 plus a
// system-colour index) turned into Qt colours.
#pragma once

#include "frame/canvas.h"

#include <QColor>
#include <QPalette>

namespace plotwell {

inline constexpr ColorValue SystemColorFlag = 0x80000000u;

// System colours resolve through the palette of the widget that is drawn;
// an index the library never uses resolves to the palette's window text.
QColor colorFromValue(ColorValue value, const QPalette& palette);

}  // namespace plotwell
