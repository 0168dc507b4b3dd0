// SavedPen: the pen (colour, width, style) as it was when the scope began is back in
// force when it ends, also when a drawing call fails.
#pragma once

#include "canvas.h"

namespace plotwell {

class SavedPen {
public:
    explicit SavedPen(Canvas& canvas)
        : canvas_(canvas), colour_(canvas.state().penColor), width_(canvas.state().penWidth),
          style_(canvas.state().penStyle)
    {
    }
    ~SavedPen()
    {
        canvas_.setPenColor(colour_);
        canvas_.setPenWidth(width_);
        canvas_.setPenStyle(style_);
    }
    SavedPen(const SavedPen&) = delete;
    SavedPen& operator=(const SavedPen&) = delete;

private:
    Canvas& canvas_;
    ColorValue colour_;
    int width_;
    PenStyle style_;
};

} // namespace plotwell
