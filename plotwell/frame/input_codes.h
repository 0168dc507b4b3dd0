// Mouse and key arguments as the controls hand them to their hosts: buttons
// 1 left, 2 right, 4 middle; shift state 1 Shift, 2 Ctrl, 4 Alt; key codes in
// the virtual-key numbering hosts of these controls expect (letters and
// digits as their upper-case character codes, F1 = 112, arrows 37..40, ...).
#pragma once

#include "plotwell_export.h"

#include <Qt>

#include <cstdint>

namespace plotwell {

PLOTWELL_EXPORT int16_t mouseButtonCode(Qt::MouseButtons buttons);
PLOTWELL_EXPORT int16_t shiftStateCode(Qt::KeyboardModifiers modifiers);
// 0 for a key without a code.
PLOTWELL_EXPORT int16_t virtualKeyCode(int qtKey);

} // namespace plotwell
