// Bad positions in Item and Remove of every collection: the error box (twice for
// Remove: once from Item, once from Remove) and nothing changes.
#include "line/base_line_collection.h"
#include "line/increment_collection.h"
#include "line/series_collection.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace plotwell::test {
namespace {

struct Subject {
    QString module;
    std::function<int32_t()> count;
    std::function<bool(int16_t)> item; // true when an element came back
    std::function<void(int16_t)> remove;
};

// Builds a series collection holding one element, so position 1 is the only valid one; Item and
// Remove receive the position wrapped in a Variant.
Subject seriesSubject()
{
    auto col = makeRef<lngrfSeriesCol>();
    col->Add(QStringLiteral("a"));
    return {"lngrfSeriesCol", [col] { return col->Count(); },
            [col](int16_t i) { return bool(col->Item(Variant(i))); }, [col](int16_t i) { col->Remove(Variant(i)); }};
}

// Puts one point into the point collection of a new series, so that collection's only valid
// position is 1; Item and Remove take the raw 16-bit position.
Subject pointSubject()
{
    auto col = makeRef<lngrfSeriesCol>();
    auto points = col->Add(QStringLiteral("a"))->Points();
    points->Add(1, 1);
    return {"lngrfPointCol", [col, points] { return points->Count(); },
            [points](int16_t i) { return bool(points->Item(i)); }, [points](int16_t i) { points->Remove(i); }};
}

// One base line, so position 1 is the only valid position.
Subject baseLineSubject()
{
    auto col = makeRef<lngrfBaseLineCol>();
    col->Add(QStringLiteral("5"), 1, 1);
    return {"lngrfBaseLineCol", [col] { return col->Count(); }, [col](int16_t i) { return bool(col->Item(i)); },
            [col](int16_t i) { col->Remove(i); }};
}

Subject captionSubject()
{
    auto col = makeRef<lngfIncCol>();
    col->Add(QStringLiteral("A"));
    return {"lngfIncCol", [col] { return col->Count(); }, [col](int16_t i) { return bool(col->Item(i)); },
            [col](int16_t i) { col->Remove(i); }};
}

// Each subject is built fresh and holds one element, so the loop expects the count to stay at 1
// after every failed Remove.
TEST(CollectionBadPosition, ItemAndRemoveReportAndChangeNothing)
{
    for (const auto& make : {seriesSubject, pointSubject, baseLineSubject, captionSubject}) {
        const Subject s = make();
        // Tries 0 and -1 (below 1), 2 (one past the only element) and 32767 (the largest 16-bit
        // position).
        for (int16_t bad : {int16_t{0}, int16_t{2}, int16_t{-1}, int16_t{32767}}) {
            MessageCapture boxes;
            EXPECT_FALSE(s.item(bad));
            EXPECT_EQ(boxes.errorLabels(), QStringList{s.module + "/Item"});
            EXPECT_EQ(boxes.errors()[0].number, 5);
            // Clears the captured boxes so that the Remove check sees only the boxes raised by
            // that call.
            boxes.clear();
            s.remove(bad);
            EXPECT_EQ(boxes.errorLabels(), (QStringList{s.module + "/Item", s.module + "/Remove"}))
                << s.module.toStdString() << " " << bad;
            // The second box, from Remove itself, carries number 91; the first, from Item, carries
            // 5.
            EXPECT_EQ(boxes.errors()[1].number, 91);
            EXPECT_EQ(s.count(), 1);
        }
        // After all the bad calls, the only element is still found at position 1.
        EXPECT_TRUE(s.item(1));
    }
}

} // namespace
} // namespace plotwell::test
