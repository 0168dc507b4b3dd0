// The point store's columns through growth: from the heap into a mapped block and
// within mapped blocks (where Y and the Dirty bytes move), by single points and by
// spans, and a removal from the middle of a large store.
#include "line/point_store.h"

#include <gtest/gtest.h>

#include <vector>

namespace plotwell::test {
namespace {

// Every point's X and Y as appended: x = i, y = -i / 2.
void expectValues(const PointStore& s, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i) {
        ASSERT_EQ(s.x(i), double(i)) << "slot " << i;
        ASSERT_EQ(s.y(i), -double(i) / 2) << "slot " << i;
    }
}

TEST(PointStore, ColumnsSurviveEveryKindOfGrowth)
{
    PointStore s;
    // The span is long enough that, as the block grows for it, Y's new place overlaps
    // where the Dirty bytes were.
    const size_t first = 100000, second = 400000, bulk = 1000000;
    for (size_t i = 0; i < first; ++i)
        s.append(double(i), -double(i) / 2);
    s.clearDirty();
    s.setDirty(7, true);
    s.setY(first - 1, -double(first - 1) / 2); // dirty again, same value
    for (size_t i = first; i < second; ++i) // grows the mapped block twice
        s.append(double(i), -double(i) / 2);
    std::vector<double> xs(bulk), ys(bulk);
    for (size_t i = 0; i < bulk; ++i) {
        xs[i] = double(second + i);
        ys[i] = -double(second + i) / 2;
    }
    s.append(xs, ys);

    ASSERT_EQ(s.size(), second + bulk);
    expectValues(s, 0, s.size());
    EXPECT_EQ(s.xs().size(), s.size());
    EXPECT_EQ(s.ys().back(), -double(second + bulk - 1) / 2);
    for (size_t i : {size_t{0}, size_t{6}, size_t{8}, first - 2})
        EXPECT_FALSE(s.dirty(i)) << i;
    for (size_t i : {size_t{7}, first - 1, first, second - 1, second, second + bulk - 1})
        EXPECT_TRUE(s.dirty(i)) << i;

    // A removal from the middle closes the gap in every column.
    s.setDirty(second, false);
    EXPECT_EQ(s.remove(second - 1).shift, PointStore::Shift::AfterOne);
    EXPECT_EQ(s.x(second - 1), double(second));
    EXPECT_FALSE(s.dirty(second - 1));
    EXPECT_EQ(s.y(second + bulk - 2), -double(second + bulk - 1) / 2);

    s.clearDirty();
    EXPECT_FALSE(s.anyDirty());
}

} // namespace
} // namespace plotwell::test
