// A canvas that draws nothing and records every drawing call with the state
// in force, for headless layout tests. Text metrics are fixed (every character
// `charWidth` pixels wide, every line `lineHeight` pixels high), so expected
// coordinates can be worked out by hand.
#pragma once

#include "frame/canvas.h"

#include <vector>

namespace plotwell {

struct CanvasCall {
    enum class Kind { Clear, Line, Rectangle, Polygon, Pixel, Picture, Text, Polyline };

    Kind kind = Kind::Clear;
    CanvasState state;
    // Line: from, to. Polygon: the corners. Pixel: the pixel. Polyline: the points.
    std::vector<QPoint> points;
    // Rectangle, picture and text box as (left, top, right, bottom).
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QString text;
    unsigned format = 0;
    QSize pictureSize;
    PolylineMarkers markers = PolylineMarkers::Off;
    // Polyline: the marker centres (empty when markers are off).
    std::vector<QPoint> markerPoints;
};

class CanvasRecording final : public Canvas {
public:
    explicit CanvasRecording(QSize size, int charWidth = 8, int lineHeight = 16);

    void setTextMetrics(int charWidth, int lineHeight);
    const std::vector<CanvasCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    QSize size() const override { return size_; }
    void clear() override;
    void drawLine(QPoint from, QPoint to) override;
    void drawRectangle(int left, int top, int right, int bottom) override;
    void drawPolygon(std::span<const QPoint> corners) override;
    void drawPixel(QPoint at) override;
    void drawPicture(const QImage& picture, int x, int y, int width, int height) override;
    void drawText(const QString& text, int left, int top, int right, int bottom,
                  unsigned format) override;
    // The widest line's characters times charWidth, the lines times lineHeight.
    QSize textSize(const QString& text) const override;
    using Canvas::drawPolyline;
    void drawPolyline(std::span<const QPoint> points, std::span<const QPoint> markers) override;

private:
    CanvasCall& record(CanvasCall::Kind kind);

    QSize size_;
    int charWidth_;
    int lineHeight_;
    std::vector<CanvasCall> calls_;
};

}  // namespace plotwell
