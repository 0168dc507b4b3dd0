// The device-context line and box conventions expressed as QPainter calls.
//
// Qt's aliased one-pixel line with a flat cap covers, along its major axis, the
// pixels from the smaller end up to but not including the larger end, whichever
// way the line runs, and a zero-length line still paints one pixel. A line that
// runs toward smaller coordinates would therefore lose its start and keep its
// end. These helpers turn each such call into one that paints the start and
// leaves out the end, so the canvas and every fast path share one definition
// of "the pixels of a line".
#pragma once

#include <QColor>
#include <QPen>
#include <QPoint>

class QPainter;

namespace plotwell {

// A solid aliased one-pixel pen with a flat cap, the pen all one-pixel lines use.
QPen hairlinePen(const QColor& color);

// Draws from `from` to `to` with the painter's pen (one pixel wide, flat cap),
// painting `from` and leaving out `to`; nothing when both are equal.
void drawLineExcludingEnd(QPainter& painter, QPoint from, QPoint to);

// Outline of the box covering columns left..right-1 and rows top..bottom-1 with
// the painter's one-pixel pen. Expects a normalised box at least one pixel in
// each direction. A box one pixel wide or high is a single line, which Qt's
// rectangle would leave out.
void drawBoxOutline(QPainter& painter, int left, int top, int right, int bottom);

}  // namespace plotwell
