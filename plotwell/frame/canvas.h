// Canvas: the drawing surface every control paints on.
//
// The coordinates follow the device-context conventions the controls' layout
// arithmetic is written for, so callers never adjust by a pixel:
//   - a line from p to q paints p and leaves out q; a line from p to p paints nothing;
//   - a rectangle (l, t, r, b) covers columns l..r-1 and rows t..b-1, its outline
//     on the inside of that box, its interior filled when the fill is solid;
//   - text is drawn inside a box, top-aligned, in the pen colour, with a
//     transparent background.
// The drawing state (pen, fill, background, font) persists from call to call,
// as on a device context; it lives here so that every implementation reads it
// the same way.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <span>

namespace plotwell {

// 0x00BBGGRR, or 0x80000000 plus a system-colour index.
using ColorValue = std::uint32_t;

// The device-context pen style numbers.
enum class PenStyle : int {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5,
    InsideFrame = 6,
};

enum class FillStyle { Transparent, Solid };

enum class PolylineMarkers { Off, On };

// Text format flags, by their device-context values. NoPrefix is always in
// force: an ampersand is drawn as itself.
namespace TextFormat {
inline constexpr unsigned Left = 0x0;
inline constexpr unsigned Center = 0x1;
inline constexpr unsigned WordBreak = 0x10;
inline constexpr unsigned NoPrefix = 0x800;
}  // namespace TextFormat

struct CanvasState {
    ColorValue penColor = 0x00000000;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    FillStyle fillStyle = FillStyle::Transparent;
    ColorValue fillColor = 0x00000000;
    ColorValue backColor = 0x00FFFFFF;
    QFont font;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual QSize size() const = 0;

    const CanvasState& state() const { return state_; }
    void setPenColor(ColorValue color) { state_.penColor = color; }
    // Widths below 1 draw one pixel wide.
    void setPenWidth(int width) { state_.penWidth = width < 1 ? 1 : width; }
    void setPenStyle(PenStyle style) { state_.penStyle = style; }
    void setFillStyle(FillStyle style) { state_.fillStyle = style; }
    void setFillColor(ColorValue color) { state_.fillColor = color; }
    void setBackColor(ColorValue color) { state_.backColor = color; }
    void setFont(const QFont& font) { state_.font = font; }

    // Paints the whole surface with the background colour.
    virtual void clear() = 0;
    virtual void drawLine(QPoint from, QPoint to) = 0;
    virtual void drawRectangle(int left, int top, int right, int bottom) = 0;
    // Closed polygon: outline with the pen, interior (even-odd) when the fill is solid.
    virtual void drawPolygon(std::span<const QPoint> corners) = 0;
    // One pixel in the pen colour.
    virtual void drawPixel(QPoint at) = 0;
    // The picture scaled to the box (x, y, width, height); nothing for an empty box.
    virtual void drawPicture(const QImage& picture, int x, int y, int width, int height) = 0;
    // format: TextFormat::Left, Center, or Center | WordBreak. Clipped to the box.
    virtual void drawText(const QString& text, int left, int top, int right, int bottom,
                          unsigned format) = 0;
    // Whole pixels (nearest, halves to even). An empty text is one line high.
    virtual QSize textSize(const QString& text) const = 0;

    // One series: from the second point on the line from the previous point
    // with the current pen, and a 2x2 marker, the box (m.x-1, m.y-1, m.x+1, m.y+1),
    // around each of `markers` (empty, or as many as `points`: the mapped
    // marker box of a point may sit one pixel off the line's rounded point).
    // The markers are drawn with a solid one-pixel pen whatever the pen style.
    // All in the pen colour, so the order of markers and segments does not
    // change the picture.
    virtual void drawPolyline(std::span<const QPoint> points, std::span<const QPoint> markers) = 0;
    // The same with each marker around its own point, or none.
    void drawPolyline(std::span<const QPoint> points, PolylineMarkers markers)
    {
        drawPolyline(points, markers == PolylineMarkers::On ? points : std::span<const QPoint>());
    }

protected:
    Canvas() = default;

private:
    CanvasState state_;
};

}  // namespace plotwell
