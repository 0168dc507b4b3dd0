#include "frame/image_pixels.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace plotwell {

// Built with the loop vectoriser on (see CMakeLists.txt): clearing a whole
// image goes through here.
void ImagePixels::fill(const QRect& area, QRgb rgb) const
{
    // QRect's own intersection is a library call; a box of a few pixels
    // costs less than the call.
    // A box of negative size covers the same pixels as its normalised form.
    int l = area.left(), r = area.right(), t = area.top(), b = area.bottom();
    if (r < l)
        std::tie(l, r) = std::pair(r + 1, l - 1);
    if (b < t)
        std::tie(t, b) = std::pair(b + 1, t - 1);
    const int left = std::max(l, 0), right = std::min(r, width_ - 1);
    const int top = std::max(t, 0), bottom = std::min(b, height_ - 1);
    for (int y = top; y <= bottom && left <= right; ++y)
        std::fill_n(line(y) + left, right - left + 1, rgb);
}

}  // namespace plotwell
