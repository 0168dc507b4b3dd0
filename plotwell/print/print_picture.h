// PrintPicture: what a print job prints, previews or saves: the control's image, and
// optionally the control's own painting, which redraws the same picture on any
// paint device at the image's size. Picture files in a vector format (SVG, PDF)
// use the painting, so text stays text and lines stay lines; without it they hold
// the image.
#pragma once

#include <QImage>

#include <functional>

class QPainter;

namespace plotwell {

struct PrintPicture {
    QImage image;
    // Paints the whole picture with `painter`, one unit a picture pixel, on a device
    // of the image's resolution; the caller's transform and clip choose what shows.
    std::function<void(QPainter& painter)> paint;
};

} // namespace plotwell
