#include "page_tiles.h"

#include <algorithm>
#include <cmath>

namespace plotwell {

namespace {

// Page count along one side; a remainder below a thousandth of a pixel is the
// rounding of the page size, not a part of the picture.
int pagesAlong(int length, qreal pageLength)
{
    return std::max(1, int(std::ceil(length / pageLength - 1e-3)));
}

} // namespace

std::vector<QRect> pageTiles(const QRect& area, const QSizeF& page)
{
    std::vector<QRect> tiles;
    if (area.isEmpty() || page.width() <= 0 || page.height() <= 0)
        return tiles;
    const int columns = pagesAlong(area.width(), page.width());
    const int rows = pagesAlong(area.height(), page.height());
    for (int row = 0; row < rows; ++row) {
        const int top = area.top() + int(std::lround(row * page.height()));
        const int bottom = std::min(area.top() + area.height(), area.top() + int(std::lround((row + 1) * page.height())));
        for (int column = 0; column < columns; ++column) {
            const int left = area.left() + int(std::lround(column * page.width()));
            const int right =
                std::min(area.left() + area.width(), area.left() + int(std::lround((column + 1) * page.width())));
            tiles.emplace_back(left, top, right - left, bottom - top);
        }
    }
    return tiles;
}

} // namespace plotwell
