// The block mapping of a series must give, bit for bit, the pixels and the overflow
// error of mapping each point on its own.
#include "line/series_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace plotwell {
namespace {

struct Axes {
    const char* name;
    double minX, maxX, minY, maxY;
};

// What mapping each point on its own gives: the pixels, or nothing on an overflow.
std::optional<std::pair<std::vector<QPoint>, std::vector<QPoint>>>
onePointAtATime(const ValueMapping& map, const std::vector<double>& xs, const std::vector<double>& ys)
{
    std::vector<QPoint> points, markers;
    try {
        for (size_t i = 0; i < xs.size(); ++i) {
            const float px = map.x(xs[i]);
            const float py = map.y(ys[i]);
            points.emplace_back(toPixel(px), toPixel(py));
            markers.emplace_back(toPixel(px - 1.0) + 1, toPixel(py - 1.0) + 1);
        }
    } catch (const Error&) {
        return std::nullopt;
    }
    return std::pair{points, markers};
}

std::optional<std::pair<std::vector<QPoint>, std::vector<QPoint>>>
inBlocks(const ValueMapping& map, const std::vector<double>& xs, const std::vector<double>& ys)
{
    std::vector<QPoint> points, markers;
    try {
        mapSeries(map, xs, ys, points, &markers);
    } catch (const Error&) {
        return std::nullopt;
    }
    return std::pair{points, markers};
}

class SeriesMappingTest : public ::testing::TestWithParam<Axes> {};

TEST_P(SeriesMappingTest, GivesThePixelsOfMappingEachPoint)
{
    const Axes& a = GetParam();
    LineGraphProperties p;
    p.MinX = a.minX;
    p.MaxX = a.maxX;
    p.MinY = a.minY;
    p.MaxY = a.maxY;
    LineGraphLayout l;
    l.W = 1024;
    l.H = 768;
    l.GL = 61;
    l.GT = 37;
    l.GW = 900;
    l.GH = 655;
    l.xRange = std::fabs(a.maxX - a.minX);
    l.yRange = std::fabs(a.maxY - a.minY);
    const ValueMapping map(p, l);

    // Random values over and beyond the axes, and values that land on exact halves
    // of a pixel (multiples of the value per half pixel), 3,000 of each.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> ux(a.minX - 50, a.maxX + 50), uy(a.minY - 50, a.maxY + 50);
    std::uniform_int_distribution<int> halves(-2000, 2000);
    std::vector<double> xs, ys;
    for (int i = 0; i < 3000; ++i) {
        xs.push_back(ux(rng));
        ys.push_back(uy(rng));
        xs.push_back(a.minX + halves(rng) * (a.maxX - a.minX) / (2.0 * l.GW));
        ys.push_back(a.minY + halves(rng) * (a.maxY - a.minY) / (2.0 * l.GH));
    }
    EXPECT_EQ(inBlocks(map, xs, ys), onePointAtATime(map, xs, ys));

    const std::vector<double> nan{std::nan("")};
    EXPECT_FALSE(inBlocks(map, nan, nan).has_value());
}

// With a zero X range and the graph at the left edge a value is its own pixel, so
// the floats at and next to the largest pixel toPixel takes can be reached exactly.
TEST(SeriesMapping, OverflowsWhereMappingEachPointOverflows)
{
    LineGraphProperties p;
    p.MinX = p.MaxX = 0;
    LineGraphLayout l;
    l.H = 100;
    l.GH = 50;
    l.GW = 50;
    l.yRange = 100;
    const ValueMapping map(p, l);
    const double limit = 1073741824.0; // 2^30
    for (double pixel : {-limit, -limit + 128, limit, limit + 128, 3e9, -3e9, 12.5}) {
        const std::vector<double> x{pixel}, y{50};
        EXPECT_EQ(inBlocks(map, x, y), onePointAtATime(map, x, y)) << pixel;
    }
    // The marker of the point at -2^30 lies beyond it; the point itself does not.
    const std::vector<double> x{-limit}, y{50};
    std::vector<QPoint> points;
    EXPECT_NO_THROW(mapSeries(map, x, y, points, nullptr));
    EXPECT_EQ(points.at(0).x(), int(-limit));
}

INSTANTIATE_TEST_SUITE_P(Axes, SeriesMappingTest,
                         ::testing::Values(Axes{"Plain", 0, 100, 0, 100},
                                           Axes{"Reversed", 100, 0, 50, -50},
                                           Axes{"ZeroRanges", 5, 5, 3, 3},
                                           Axes{"Tiny", 1e-9, 3e-9, -1e-12, 1e-12},
                                           Axes{"Offset", 1e6, 1e6 + 24, 400, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plotwell
