// ImagePixels: the pixels of a 32-bit image a raster painter is active on,
// read and written directly where a QPainter call would cost more than the
// pixels it touches (a control paints thousands of boxes a few pixels big).
//
// Qt's raster engine paints into the image's own buffer as each call is
// made, so direct writes and painter calls mix in call order. Taken after the
// painter began (which detached the image), the pointer is the buffer the
// painter writes. Writes are exact only where the painter would paint
// opaque pixels unchanged: no transform, source-over at full opacity, and a
// clip no smaller than the image, which the canvas that owns both keeps.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include "plotwell_export.h"

namespace plotwell {

class PLOTWELL_EXPORT ImagePixels {
public:
    ImagePixels() = default;
    // A view of `image` when it holds 32-bit pixels with alpha kept opaque
    // (RGB32, ARGB32, premultiplied ARGB32); empty otherwise.
    explicit ImagePixels(QImage& image)
    {
        const QImage::Format f = image.format();
        if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
            return;
        image_ = &image;
        bits_ = image.bits();
        bytesPerLine_ = image.bytesPerLine();
        width_ = image.width();
        height_ = image.height();
    }

    explicit operator bool() const { return bits_ != nullptr; }
    const QImage& image() const { return *image_; }
    QRect rect() const { return image_->rect(); }
    QRgb* line(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }

    // `area` (clipped to the image) in the opaque colour `rgb`, as an aliased
    // fillRect paints it.
    void fill(const QRect& area, QRgb rgb) const;

private:
    QImage* image_ = nullptr;
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace plotwell
