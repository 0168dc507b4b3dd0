/*
 * Implements a canvas that draws nothing: each drawing call appends a CanvasCall with its kind,
 * the canvas state at that moment and its arguments, so tests can read them back through calls().
 * record() is the shared path for every call. It appends the entry, stores the current state in it
 * and returns a reference that the calling method fills in. Text size comes from the fixed
 * character width and line height, not from a font.
 */
#include "frame/canvas_recording.h"

#include <QStringList>

#include <algorithm>

namespace plotwell {

CanvasRecording::CanvasRecording(QSize size, int charWidth, int lineHeight)
    : size_(size), charWidth_(charWidth), lineHeight_(lineHeight)
{
}

void CanvasRecording::setTextMetrics(int charWidth, int lineHeight)
{
    charWidth_ = charWidth;
    lineHeight_ = lineHeight;
}

CanvasCall& CanvasRecording::record(CanvasCall::Kind kind)
{
    // The reference stays valid only until the next emplace_back, so each drawing method fills its
    // entry before anything else is recorded.
    CanvasCall& call = calls_.emplace_back();
    call.kind = kind;
    // The state is stored at record time, so changing the state later leaves earlier entries as
    // they were.
    call.state = state();
    return call;
}

void CanvasRecording::clear()
{
    record(CanvasCall::Kind::Clear);
}

void CanvasRecording::drawLine(QPoint from, QPoint to)
{
    record(CanvasCall::Kind::Line).points = {from, to};
}

void CanvasRecording::drawRectangle(int left, int top, int right, int bottom)
{
    CanvasCall& call = record(CanvasCall::Kind::Rectangle);
    call.left = left;
    call.top = top;
    call.right = right;
    call.bottom = bottom;
}

void CanvasRecording::drawPolygon(std::span<const QPoint> corners)
{
    record(CanvasCall::Kind::Polygon).points.assign(corners.begin(), corners.end());
}

void CanvasRecording::drawPixel(QPoint at)
{
    record(CanvasCall::Kind::Pixel).points = {at};
}

void CanvasRecording::drawPicture(const QImage& picture, int x, int y, int width, int height)
{
    CanvasCall& call = record(CanvasCall::Kind::Picture);
    call.left = x;
    call.top = y;
    // Width and height become far edges: x 10 with width 20 gives left 10 and right 30.
    call.right = x + width;
    call.bottom = y + height;
    // Only the picture's size is kept, not its pixels.
    call.pictureSize = picture.size();
}

void CanvasRecording::drawText(const QString& text, int left, int top, int right, int bottom,
                               unsigned format)
{
    CanvasCall& call = record(CanvasCall::Kind::Text);
    call.text = text;
    call.left = left;
    call.top = top;
    call.right = right;
    call.bottom = bottom;
    // NoPrefix is always added, so the recorded format carries it even when the caller left it
    // out.
    call.format = format | TextFormat::NoPrefix;
}

QSize CanvasRecording::textSize(const QString& text) const
{
    // With width 8 and height 16, "ab\ncdef" gives 4 characters by 2 lines, so 32 by 32; empty
    // text splits into one empty line, giving 0 by 16.
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, line.size());
    return QSize(int(widest) * charWidth_, int(lines.size()) * lineHeight_);
}

void CanvasRecording::drawPolyline(std::span<const QPoint> points, std::span<const QPoint> markers)
{
    CanvasCall& call = record(CanvasCall::Kind::Polyline);
    call.points.assign(points.begin(), points.end());
    call.markerPoints.assign(markers.begin(), markers.end());
    // The marker flag follows only whether any marker points were passed.
    call.markers = markers.empty() ? PolylineMarkers::Off : PolylineMarkers::On;
}

}  // namespace plotwell
