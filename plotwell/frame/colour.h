// Colour values of the controls (0x00BBGGRR, or 0x80000000 plus a system-colour
// index) resolved to QColor; system colours come from the widget's palette.
#pragma once

#include "plotwell_export.h"
#include "variant.h"

#include <QColor>
#include <QPalette>

namespace plotwell {

// The system-colour indices the library uses.
enum SystemColour : uint32_t {
    scWindow = 0x80000005,
    scWindowText = 0x80000008,
    scButtonFace = 0x8000000F,
    scButtonShadow = 0x80000010,
    scButtonText = 0x80000012,
    scInfoText = 0x80000017,
    scInfoBackground = 0x80000018,
};

PLOTWELL_EXPORT QColor resolveColour(Colour c, const QPalette& palette);

} // namespace plotwell
