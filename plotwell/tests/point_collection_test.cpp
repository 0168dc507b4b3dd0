// Points kept side by side: the element objects a host holds stay the same objects,
// write through while they belong to a collection, keep their values once removed,
// and follow the positions of their points as points before them go.
#include "line/series_collection.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace plotwell::test {
namespace {

// A listener that counts the events and may run a host's handler on PointAdded.
struct Listener final : SeriesModelListener {
    int added = 0, removed = 0, refreshes = 0;
    std::vector<int32_t> addedPositions;
    std::function<void()> onPointAdded;
    void GoRefresh() override { ++refreshes; }
    void SeriesAdded(int32_t, bool) override {}
    void SeriesRemoved(bool) override {}
    void PointAdded(int32_t, int32_t pointIndex, bool) override
    {
        ++added;
        addedPositions.push_back(pointIndex);
        if (onPointAdded)
            onPointAdded();
    }
    void PointRemoved(int32_t, bool) override { ++removed; }
};

struct Fixture {
    Ref<lngrfSeriesCol> col = makeRef<lngrfSeriesCol>();
    Listener listener;
    Ref<lngrfPointCol> points;
    Fixture()
    {
        col->setListener(&listener);
        points = col->Add(QStringLiteral("s"))->Points();
    }
    ~Fixture() { col->setListener(nullptr); }
};

TEST(PointCollection, HeldPointsAreTheSameObjectAndWriteThrough)
{
    Fixture f;
    for (int i = 1; i <= 5; ++i)
        f.points->Add(i, 10 * i);
    Ref<lngrfPointEl> third = f.points->Item(Variant(int16_t{3}));
    EXPECT_EQ(third.get(), f.points->Item(Variant(int16_t{3})).get());
    third->setY(-1);
    third->setItemData(77);
    EXPECT_EQ(f.points->ys()[2], -1);

    // Let go of every element: the values stay in the collection.
    third.reset();
    const auto again = f.points->Item(Variant(int16_t{3}));
    EXPECT_EQ(again->Y(), -1);
    EXPECT_EQ(again->ItemData(), 77);
    EXPECT_EQ(again->Index(), 3);
}

TEST(PointCollection, HeldPointsFollowRemovalsAndKeepTheirValuesOnceRemoved)
{
    MessageCapture boxes;
    Fixture f;
    // More points than the head may hold before it is compacted, so that removals
    // from the front also move the slots of the held points.
    const int n = 10000;
    for (int i = 1; i <= n; ++i)
        f.points->Add(i, -i);
    const auto p2 = f.points->Item(Variant(int16_t{2}));
    const auto p9000 = f.points->Item(Variant(int16_t{9000}));
    const auto p9001 = f.points->Item(Variant(int16_t{9001}));
    p9001->setItemData(5);

    f.points->Remove(1); // from the front
    EXPECT_EQ(p2->Index(), 1);
    EXPECT_EQ(p9000->Index(), 8999);
    f.points->Remove(5000); // from the middle
    EXPECT_EQ(p9000->Index(), 8998);
    for (int i = 0; i < 4000; ++i) // far enough to compact the head
        f.points->Remove(1);
    EXPECT_EQ(p2->Index(), 0);
    EXPECT_EQ(p2->Parent(), nullptr);
    EXPECT_EQ(p2->X(), 2);
    EXPECT_EQ(p9000->Index(), 4998);
    EXPECT_EQ(p9000->X(), 9000);
    EXPECT_EQ(p9001->ItemData(), 5);

    // A removed point is a value of its own: setting it changes nothing in the series.
    p2->setX(123);
    EXPECT_EQ(p2->X(), 123);
    EXPECT_EQ(f.points->xs()[0], 4002);

    f.points->Clear();
    EXPECT_EQ(f.points->Count(), 0);
    EXPECT_EQ(p9000->Index(), 0);
    EXPECT_EQ(p9000->Y(), -9000);
    EXPECT_EQ(p9001->ItemData(), 5);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(PointCollection, DirtyIsKeptPerPoint)
{
    Fixture f;
    f.points->Add(1, 1);
    f.points->Add(2, 2);
    EXPECT_TRUE(f.points->Item(Variant(int16_t{1}))->Dirty()); // set by Add's X and Y
    f.col->setDirty(false);
    EXPECT_FALSE(f.col->Dirty());
    f.points->Item(Variant(int16_t{2}))->setX(5);
    EXPECT_FALSE(f.points->Item(Variant(int16_t{1}))->Dirty());
    EXPECT_TRUE(f.points->Item(Variant(int16_t{2}))->Dirty());
    EXPECT_TRUE(f.col->Dirty());
    f.points->Item(Variant(int16_t{2}))->setDirty(false);
    EXPECT_FALSE(f.col->Dirty());
}

TEST(PointCollection, AddPointsAppendsWithOneEvent)
{
    MessageCapture boxes;
    Fixture f;
    f.points->Add(0, 0);
    const std::vector<double> xs{1, 2, 3}, ys{4, 5, 6};
    f.points->AddPoints(xs, ys);
    EXPECT_EQ(f.points->Count(), 4);
    EXPECT_EQ(f.listener.addedPositions, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(f.points->Item(Variant(int16_t{4}))->Y(), 6);

    const std::vector<double> shorter{1};
    f.points->AddPoints(xs, shorter);
    EXPECT_EQ(f.points->Count(), 4);
    EXPECT_EQ(boxes.errorLabels(), QStringList{"lngrfPointCol/AddPoints"});
}

TEST(PointCollection, AddHandsBackThePointAHandlerRemoved)
{
    Fixture f;
    f.points->Add(1, 1);
    f.listener.onPointAdded = [&] {
        f.listener.onPointAdded = nullptr;
        f.points->Remove(2);
    };
    const auto added = f.points->Add(2, 20);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Index(), 0);
    EXPECT_EQ(added->Y(), 20);
    EXPECT_EQ(f.points->Count(), 1);

    // A handler that removes an earlier point: the new point moves down one place.
    f.listener.onPointAdded = [&] {
        f.listener.onPointAdded = nullptr;
        f.points->Remove(1);
    };
    const auto moved = f.points->Add(3, 30);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Index(), 1);
    EXPECT_EQ(moved->Y(), 30);
}

} // namespace
} // namespace plotwell::test
