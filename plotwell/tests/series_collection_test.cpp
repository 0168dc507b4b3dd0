// Keys, positions and lookups of the series collection, and what happens to
// elements a host keeps after they were removed.
#include "line/series_collection.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

// The exact text of the box the collection shows when Add refuses a name; it is compared in full,
// so any change to the wording fails the test.
const QString kDuplicate = QStringLiteral("The element already exists in this collection.");

struct KeyCase {
    const char* name;
    std::vector<QString> names; // added in order; the last one is the case
    // True when the final Add is expected to return an empty Ref, raise the duplicate box and
    // leave Count one short of the number of names.
    bool lastRefused;
};

class SeriesKeyRules : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SeriesKeyRules, AddAcceptsOrRefusesTheLastName)
{
    // Records the message boxes raised while it lives; the checks below read its boxes list.
    MessageCapture boxes;
    auto col = makeRef<lngrfSeriesCol>();
    const auto& c = GetParam();
    Ref<lngrfSeriesEl> last;
    // Only the last result is kept; the earlier names are checked only through Count.
    for (const auto& n : c.names)
        last = col->Add(n);
    EXPECT_EQ(!last, c.lastRefused);
    // For example, {"a", "b", "c", "3"} with the last refused expects 4 - 1 = 3.
    EXPECT_EQ(col->Count(), int32_t(c.names.size()) - (c.lastRefused ? 1 : 0));
    if (c.lastRefused) {
        // ASSERT rather than EXPECT, so boxes[0] is never read from an empty list.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, kDuplicate);
        EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Exclamation);
        EXPECT_TRUE(boxes.boxes[0].title.isEmpty());
    } else {
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

// A numeric name is read as a position only while that position exists. After "a", "b", "c", the
// name "3" hits position 3 and is refused. After only "a", position 3 is beyond Count 1, so "3"
// becomes a new key. A second empty name is refused because it finds the first one by name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesKeyRules,
    ::testing::Values(KeyCase{"FirstEmptyName", {""}, false},
                      KeyCase{"SecondEmptyNameFindsTheFirstByName", {"", ""}, true},
                      KeyCase{"NamesIgnoreCase", {"SERIES", "Series"}, true},
                      KeyCase{"NumericNameBeyondCountIsAKey", {"a", "3"}, false},
                      KeyCase{"NumericNameWithinCountIsAPosition", {"a", "b", "c", "3"}, true},
                      KeyCase{"DistinctNames", {"a", "b"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeriesCollection, IndexAndExistsRoundNumericKeysHalfToEven)
{
    MessageCapture boxes;
    auto col = makeRef<lngrfSeriesCol>();
    col->Add(QStringLiteral("a"));
    col->Add(QStringLiteral("b"));
    struct Row {
        Variant key;
        int32_t index;
    };
    // 2.5 and 1.5 both round to 2, and 0.5 rounds to 0, which means not found. 3 is beyond Count 2
    // and -1 is negative, so both give 0. "B" matches "b" ignoring case. The text "2.5" rounds to
    // position 2 like the number.
    const Row rows[] = {{2.5, 2},  {1.5, 2},  {0.5, 0}, {QStringLiteral("2"), 2}, {QStringLiteral("B"), 2},
                        {3, 0},    {-1, 0},   {QStringLiteral("c"), 0}, {QStringLiteral("2.5"), 2}};
    for (const auto& r : rows) {
        EXPECT_EQ(col->Index(r.key), r.index) << toText(r.key).toStdString();
        // Exists must be true exactly when Index is positive, so the two lookups agree on every
        // row.
        EXPECT_EQ(col->Exists(r.key), r.index > 0) << toText(r.key).toStdString();
    }
    // Misses, out-of-range positions included, raise no box.
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(SeriesCollection, NumericTextKeyIsAKeyForItemButAPositionForExists)
{
    MessageCapture boxes;
    auto col = makeRef<lngrfSeriesCol>();
    col->Add(QStringLiteral("a"));
    const auto three = col->Add(QStringLiteral("3"));
    ASSERT_TRUE(three);
    EXPECT_EQ(col->Item(QStringLiteral("3")), three); // by the key it was added under
    // With two series, position 3 is beyond Count.
    EXPECT_FALSE(col->Exists(QStringLiteral("3")));   // position 3 does not exist yet
    col->Add(QStringLiteral("x"));
    // A third series makes position 3 valid, although it is "x" and not the series keyed "3".
    EXPECT_TRUE(col->Exists(QStringLiteral("3")));
}

TEST(SeriesCollection, RenamedSeriesKeepsItsKey)
{
    MessageCapture boxes;
    auto col = makeRef<lngrfSeriesCol>();
    const auto s = col->Add(QStringLiteral("old"));
    s->setName(QStringLiteral("new"));
    EXPECT_EQ(col->Item(QStringLiteral("old")), s);
    // Index matches the current name, ignoring case, so "NEW" finds position 1.
    EXPECT_EQ(col->Index(QStringLiteral("NEW")), 1);
    EXPECT_TRUE(boxes.boxes.empty());
    // Item by the new name misses and records error 5 under lngrfSeriesCol/Item. The box check
    // above runs before this miss.
    EXPECT_FALSE(col->Item(QStringLiteral("new")));
    EXPECT_EQ(boxes.errorLabels(), QStringList{"lngrfSeriesCol/Item"});
    EXPECT_EQ(boxes.errors()[0].number, 5);
}

TEST(SeriesCollection, IndexByNameFollowsRenamesAndRemovals)
{
    auto col = makeRef<lngrfSeriesCol>();
    const auto a = col->Add(QStringLiteral("a"));
    const auto b = col->Add(QStringLiteral("b"));
    const auto c = col->Add(QStringLiteral("c"));
    c->setName(QStringLiteral("B")); // two series now answer to "b"
    // Both b (position 2) and c (position 3) now answer to "b"; the first in order wins.
    EXPECT_EQ(col->Index(QStringLiteral("b")), 2);
    col->Remove(QStringLiteral("b"));
    EXPECT_EQ(col->Index(QStringLiteral("b")), 2); // c moved up into position 2
    EXPECT_EQ(b->Index(), 0);
    b->setName(QStringLiteral("a")); // a removed series no longer counts
    // Removing position 1 takes out a. That leaves only c, at position 1, and no series in the
    // collection named "a".
    col->Remove(Variant(int32_t{1}));
    EXPECT_EQ(col->Index(QStringLiteral("a")), 0);
    EXPECT_FALSE(col->Exists(QStringLiteral("a")));
    EXPECT_EQ(c->Index(), 1);
}

TEST(SeriesCollection, RemovedElementsReportIndexZeroAndOthersMoveUp)
{
    MessageCapture boxes;
    auto col = makeRef<lngrfSeriesCol>();
    const auto first = col->Add(QStringLiteral("a"));
    const auto second = col->Add(QStringLiteral("b"));
    const auto point = first->Points()->Add(1, 2);
    const auto oldPoints = first->Points();
    // An integer key is a position, so this removes "a".
    col->Remove(1);
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(first->Parent(), nullptr);
    EXPECT_EQ(second->Index(), 1);
    // The point of a removed series also reports 0, yet it keeps its values.
    EXPECT_EQ(point->Index(), 0);
    EXPECT_EQ(point->Y(), 2);
    // A removed series gives a fresh, empty point collection without Parent.
    EXPECT_NE(first->Points(), oldPoints);
    EXPECT_EQ(first->Points()->Count(), 0);
    EXPECT_EQ(first->Points()->Parent(), nullptr);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(SeriesCollection, PointsOfARemovedSeriesReportInsteadOfCrashing)
{
    MessageCapture boxes;
    auto col = makeRef<lngrfSeriesCol>();
    const auto series = col->Add(QStringLiteral("a"));
    const auto heldPoints = series->Points();
    col->Remove(1);

    // The collection the host kept still knows its (detached) series.
    const auto p = heldPoints->Add(1, 1);
    EXPECT_TRUE(p);
    EXPECT_EQ(heldPoints->Count(), 1);
    EXPECT_EQ(boxes.errorLabels(), QStringList{"lngrfSeriesEl/RaisePointAdded"});

    // The fresh collection has no series at all.
    boxes.clear();
    const auto fresh = series->Points();
    // Add returns empty here, yet the point is still counted.
    EXPECT_FALSE(fresh->Add(1, 1));
    EXPECT_EQ(fresh->Count(), 1);
    fresh->Add(2, 2);
    // Clear on the two points records a Remove error for each, then its own Clear error, as the
    // expected list shows.
    fresh->Clear();
    EXPECT_EQ(fresh->Count(), 0);
    EXPECT_EQ(boxes.errorLabels(),
              (QStringList{"lngrfPointCol/Add", "lngrfPointCol/Add", "lngrfPointCol/Remove",
                           "lngrfPointCol/Remove", "lngrfPointCol/Clear"}));
}

TEST(SeriesCollection, HeldPointsOutliveTheirSeriesSafely)
{
    MessageCapture boxes;
    Ref<lngrfPointCol> points;
    Ref<lngrfPointEl> point;
    {
        auto col = makeRef<lngrfSeriesCol>();
        const auto s = col->Add(QStringLiteral("a"));
        points = s->Points();
        point = points->Add(3, 4);
    } // the collection and the series go; the host still holds the points
    EXPECT_EQ(points->Parent(), nullptr);
    // Here the point keeps position 1, unlike the point of a removed series, which reports 0.
    EXPECT_EQ(point->Index(), 1);
    EXPECT_FALSE(points->Add(5, 6)); // reports the missing series, no crash
    EXPECT_EQ(boxes.errorLabels(), QStringList{"lngrfPointCol/Add"});
}

TEST(SeriesCollection, EnumeratorWalksASnapshotInOrder)
{
    auto col = makeRef<lngrfSeriesCol>();
    col->Add(QStringLiteral("a"));
    col->Add(QStringLiteral("b"));
    const auto e = col->NewEnum();
    // Clearing after NewEnum must not change what the enumerator yields.
    col->Clear();
    QStringList names;
    // Next returns an empty Variant after the last element, which ends the loop.
    for (Variant v = e->Next(); !v.isEmpty(); v = e->Next())
        names << dynamic_cast<lngrfSeriesEl*>(v.object().get())->Name();
    EXPECT_EQ(names, (QStringList{"a", "b"}));
}

} // namespace
} // namespace plotwell::test
