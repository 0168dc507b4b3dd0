// MouseArgs: Button, Shift, X and Y of a mouse event as the controls raise them to the
// host: by reference, one event after another, so a change the host makes in one
// event reaches the next events of the same action. X and Y are singles.
#pragma once

#include "input_codes.h"
#include "variant.h"
#include "variant_convert.h"

#include <QMouseEvent>

namespace plotwell {

struct MouseArgs {
    Variant values[4];

    MouseArgs(int16_t button, const QMouseEvent* event)
        : values{Variant(button), Variant(shiftStateCode(event->modifiers())),
                 Variant(double(float(event->position().x()))), Variant(double(float(event->position().y())))}
    {
    }
    double x() const { return toDouble(values[2]); }
    double y() const { return toDouble(values[3]); }
};

// A position to whole pixels (nearest, halves to even).
inline int32_t wholePixel(double v)
{
    return toInt32(Variant(v));
}

} // namespace plotwell
