// How a picture area is split over pages.
#include "print/page_tiles.h"

#include <gtest/gtest.h>

namespace plotwell {
namespace {

// One row of the table: the area to split, the page size, and the tiles expected in the order
// pageTiles returns them.
struct TileCase {
    const char* name;
    QRect area;
    QSizeF page;
    std::vector<QRect> tiles;
};

class PageTilesTest : public ::testing::TestWithParam<TileCase> {};

// Tiles go across a row first, then down, and the last column and row are cut to what is left of
// the area. For example, area (10,20) 150x130 on 100x100 pages gives columns at x 10 and 110
// (widths 100 and 50) and rows at y 20 and 120 (heights 100 and 30).
TEST_P(PageTilesTest, SplitsTheAreaInPageOrder)
{
    const TileCase& c = GetParam();
    EXPECT_EQ(pageTiles(c.area, c.page), c.tiles) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageTilesTest,
    ::testing::Values(
        TileCase{"exactly one page", QRect(0, 0, 816, 1056), QSizeF(816, 1056), {QRect(0, 0, 816, 1056)}},
        TileCase{"smaller than a page", QRect(0, 0, 500, 300), QSizeF(816, 1056), {QRect(0, 0, 500, 300)}},
        TileCase{"two pages wide", QRect(0, 0, 1632, 1056), QSizeF(816, 1056),
                 {QRect(0, 0, 816, 1056), QRect(816, 0, 816, 1056)}},
        TileCase{"rows after columns, last ones cut",
                 QRect(10, 20, 150, 130),
                 QSizeF(100, 100),
                 {QRect(10, 20, 100, 100), QRect(110, 20, 50, 100), QRect(10, 120, 100, 30), QRect(110, 120, 50, 30)}},
        TileCase{"a page a hair smaller than the area is still one page", QRect(0, 0, 816, 1056),
                 QSizeF(815.9999, 1055.9999), {QRect(0, 0, 816, 1056)}},
        TileCase{"empty area", QRect(0, 0, 0, 10), QSizeF(100, 100), {}},
        TileCase{"empty page", QRect(0, 0, 10, 10), QSizeF(0, 100), {}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and '_' in parameter names, so each other character
        // becomes '_'. The cast to unsigned char keeps std::isalnum defined for negative chars.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

} // namespace
} // namespace plotwell
