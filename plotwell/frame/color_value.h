// Colour values as the controls store them (0x00BBGGRR, or 0x80000000 plus a
// system-colour index) turned into Qt colours.
#pragma once

#include "frame/canvas.h"
#include "frame/plotwell_export.h"

#include <QColor>
#include <QPalette>

namespace plotwell {

inline constexpr ColorValue SystemColorFlag = 0x80000000u;

// The system colours the library draws with.
namespace SystemColor {
inline constexpr ColorValue Window = 0x80000005u;
inline constexpr ColorValue WindowText = 0x80000008u;
inline constexpr ColorValue ButtonFace = 0x8000000Fu;
inline constexpr ColorValue ButtonShadow = 0x80000010u;
inline constexpr ColorValue ButtonText = 0x80000012u;
inline constexpr ColorValue InfoText = 0x80000017u;
inline constexpr ColorValue InfoBackground = 0x80000018u;
}  // namespace SystemColor

// System colours resolve through the palette of the widget that is drawn;
// an index the library never uses resolves to the palette's window text.
PLOTWELL_EXPORT QColor colorFromValue(ColorValue value, const QPalette& palette);

}  // namespace plotwell
