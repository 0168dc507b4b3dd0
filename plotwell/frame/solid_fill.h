// SolidFill: a solid fill in one colour for the life of the scope; the fill is
// transparent again afterwards, also when a drawing call fails. Every step that
// fills draws inside one.
#pragma once

#include "canvas.h"

namespace plotwell {

class SolidFill {
public:
    SolidFill(Canvas& canvas, ColorValue colour) : canvas_(canvas)
    {
        canvas_.setFillColor(colour);
        canvas_.setFillStyle(FillStyle::Solid);
    }
    ~SolidFill() { canvas_.setFillStyle(FillStyle::Transparent); }
    SolidFill(const SolidFill&) = delete;
    SolidFill& operator=(const SolidFill&) = delete;

private:
    Canvas& canvas_;
};

} // namespace plotwell
