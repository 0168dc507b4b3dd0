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

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>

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

    // The pixels an aliased fillRect of `area` paints: normalised (a box of
    // negative size covers the same pixels as its normalised form) and clipped
    // to the image, as columns left..right-1 and rows top..bottom-1; false when
    // nothing is left.
    bool clip(const QRect& area, int& left, int& top, int& right, int& bottom) const
    {
        // QRect's own intersection is a library call; a box of a few pixels
        // costs less than the call.
        int l = area.left(), r = area.right(), t = area.top(), b = area.bottom();
        if (r < l)
            std::tie(l, r) = std::pair(r + 1, l - 1);
        if (b < t)
            std::tie(t, b) = std::pair(b + 1, t - 1);
        left = std::max(l, 0);
        right = std::min(r, width_ - 1) + 1;
        top = std::max(t, 0);
        bottom = std::min(b, height_ - 1) + 1;
        return left < right && top < bottom;
    }

    // `n` pixels from `p` in `rgb`, in as few stores as the processor allows
    // (the last one overlapping the one before).
    [[gnu::always_inline]] static inline void fillRow(QRgb* p, int n, QRgb rgb)
    {
        if (n >= 8) {
            const Lanes8 v = {rgb, rgb, rgb, rgb, rgb, rgb, rgb, rgb};
            int i = 0;
            for (; i + 8 <= n; i += 8)
                std::memcpy(p + i, &v, sizeof v);
            if (i < n)
                std::memcpy(p + n - 8, &v, sizeof v);
        } else if (n >= 4) {
            const Lanes4 v = {rgb, rgb, rgb, rgb};
            std::memcpy(p, &v, sizeof v);
            std::memcpy(p + n - 4, &v, sizeof v);
        } else {
            for (int i = 0; i < n; ++i)
                p[i] = rgb;
        }
    }

    // `n` pixels of `from` into `to`, in as few stores as fillRow.
    [[gnu::always_inline]] static inline void copyRow(QRgb* to, const QRgb* from, int n)
    {
        if (n >= 8) {
            Lanes8 v;
            int i = 0;
            for (; i + 8 <= n; i += 8) {
                std::memcpy(&v, from + i, sizeof v);
                std::memcpy(to + i, &v, sizeof v);
            }
            if (i < n) {
                std::memcpy(&v, from + n - 8, sizeof v);
                std::memcpy(to + n - 8, &v, sizeof v);
            }
        } else if (n >= 4) {
            Lanes4 a, b;
            std::memcpy(&a, from, sizeof a);
            std::memcpy(&b, from + n - 4, sizeof b);
            std::memcpy(to, &a, sizeof a);
            std::memcpy(to + n - 4, &b, sizeof b);
        } else {
            for (int i = 0; i < n; ++i)
                to[i] = from[i];
        }
    }

    // `n` pixels of `from` into `to`, except those equal to `skip`, which
    // leave `to` as it is.
    [[gnu::always_inline]] static inline void copyRowExcept(QRgb* to, const QRgb* from, int n, QRgb skip)
    {
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            Lanes8 s, d;
            std::memcpy(&s, from + i, sizeof s);
            std::memcpy(&d, to + i, sizeof d);
            const Lanes8 kept = s == skip;
            d = (d & kept) | (s & ~kept);
            std::memcpy(to + i, &d, sizeof d);
        }
        for (; i < n; ++i)
            if (from[i] != skip)
                to[i] = from[i];
    }

private:
    using Lanes8 = uint32_t __attribute__((vector_size(32)));
    using Lanes4 = uint32_t __attribute__((vector_size(16)));

    QImage* image_ = nullptr;
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace plotwell
