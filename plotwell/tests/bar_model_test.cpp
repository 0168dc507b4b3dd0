// The bar graph's model: point descriptions that follow the longest series, keys,
// sums, the Dirty rules and the events with their redraws.
#include "bar_graph_fixture.h"

namespace plotwell::test {
namespace {

using BarModel = BarGraphTest;

QStringList descriptions(const brgrfSeriesCol& c)
{
    QStringList out;
    for (const auto& e : c.PointDescriptions()->entries())
        out << e->Description();
    return out;
}

TEST_F(BarModel, PointDescriptionsFollowTheLongestSeries)
{
    graph->setDoUpdate(false);
    const Ref<brgrfSeriesCol> col = graph->Series();
    const auto a = addSeries(QStringLiteral("a"), {1, 2, 3});
    const auto b = addSeries(QStringLiteral("b"), {4});
    ASSERT_EQ(col->PointDescriptions()->Count(), 3);
    col->PointDescriptions()->Item(1)->setDescription(QStringLiteral("Mon"));
    col->PointDescriptions()->Item(3)->setDescription(QStringLiteral("Wed"));

    a->Points()->Add(9); // a fourth point appends one empty description
    EXPECT_EQ(descriptions(*col), (QStringList{"Mon", "", "Wed", ""}));
    col->PointDescriptions()->Item(4)->setDescription(QStringLiteral("Thu"));
    a->Points()->Remove(4); // and removing it drops the last one with its text
    EXPECT_EQ(descriptions(*col), (QStringList{"Mon", "", "Wed"}));

    const Ref<brgrfMPointEl> wed = col->PointDescriptions()->Item(3);
    col->Remove(Variant(QStringLiteral("a"))); // the longest series goes: one left
    EXPECT_EQ(descriptions(*col), (QStringList{"Mon"}));
    EXPECT_EQ(wed->Index(), 0);
    col->Clear();
    EXPECT_EQ(col->PointDescriptions()->Count(), 0);
    EXPECT_EQ(b->Index(), 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(BarModel, KeysNumbersAndSums)
{
    graph->setDoUpdate(false);
    const Ref<brgrfSeriesCol> col = graph->Series();
    for (const char* name : {"x", "y", "z"})
        addSeries(QString::fromLatin1(name), {3, 4});
    // "2" is taken as position 2; "Y" differs from "y" only in case.
    for (const char* dup : {"2", "Y"}) {
        boxes.clear();
        EXPECT_FALSE(col->Add(QString::fromLatin1(dup))) << dup;
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("The element already exists in this collection."));
    }
    EXPECT_EQ(col->Count(), 3);
    EXPECT_EQ(col->Item(Variant(QStringLiteral("z")))->MaxValue(), 7.0);
    EXPECT_EQ(col->MaxValue(), 21.0);
    const Ref<brgrfPointCol> pts = col->Item(Variant(int32_t{1}))->Points();
    EXPECT_EQ(pts->Index(Variant(QStringLiteral("abc"))), 0);
    EXPECT_EQ(pts->Index(Variant(QStringLiteral("2"))), 2);
    EXPECT_EQ(pts->Index(Variant(int32_t{3})), 0);

    boxes.clear();
    pts->Remove(5); // no such point: the Item box, then the Remove box
    EXPECT_EQ(boxes.errorLabels(), (QStringList{"brgrfPointCol/Item", "brgrfPointCol/Remove"}));
    EXPECT_EQ(pts->Count(), 2);
}

// Which changes set Dirty: values, point Add/Remove and the document fields; not
// names, colours, descriptions, item data or series Add/Remove.
TEST_F(BarModel, DirtyRules)
{
    graph->setDoUpdate(false);
    const Ref<brgrfSeriesCol> col = graph->Series();
    const auto s = addSeries(QStringLiteral("s"), {1, 2});
    addSeries(QStringLiteral("t"), {1});
    struct Case {
        const char* what;
        std::function<void()> change;
        bool dirty;
    };
    const std::vector<Case> cases = {
        {"point value", [&] { s->Points()->Item(1)->setValue(5); }, true},
        {"point add", [&] { s->Points()->Add(1); }, true},
        {"point remove", [&] { s->Points()->Remove(1); }, true},
        {"title", [&] { col->setTitle(QStringLiteral("T")); }, true},
        {"creator", [&] { col->setCreator(QStringLiteral("C")); }, true},
        {"series name", [&] { s->setName(QStringLiteral("n")); }, false},
        {"series colour", [&] { s->setColor(Colour{1}); }, false},
        {"series description", [&] { s->setDescription(QStringLiteral("d")); }, false},
        {"description text", [&] { col->PointDescriptions()->Item(1)->setDescription(QStringLiteral("d")); }, false},
        {"series add", [&] { col->Add(QStringLiteral("u")); }, false},
        {"series remove", [&] { col->Remove(Variant(QStringLiteral("t"))); }, false},
    };
    for (const Case& c : cases) {
        graph->setDirty(false);
        ASSERT_FALSE(graph->Dirty());
        c.change();
        EXPECT_EQ(graph->Dirty(), c.dirty) << c.what;
    }
    // True sets only the own flag; False clears the whole tree.
    s->Points()->Item(1)->setValue(1);
    col->setDirty(true);
    EXPECT_TRUE(s->Dirty());
    col->setDirty(false);
    EXPECT_FALSE(s->Points()->Item(1)->Dirty());
}

TEST_F(BarModel, EventsAndTheirRedraws)
{
    const Ref<brgrfSeriesCol> col = graph->Series();
    const auto s = col->Add(QStringLiteral("s"));
    s->Points()->Add(1);
    s->Points()->Add(2);
    col->Add(QStringLiteral("t"));
    EXPECT_EQ(trace(), (QStringList{"draw", "SeriesAdded(1)", "draw", "PointAdded(1,1)", "draw", "PointAdded(1,2)",
                                    "draw", "SeriesAdded(2)"}));
    events.clear();
    // Removing a series of two points: no redraw per point, one for the emptied
    // series, one for the removal.
    col->Remove(Variant(int32_t{1}));
    EXPECT_EQ(trace(), (QStringList{"PointRemoved(1)", "PointRemoved(1)", "draw", "draw", "SeriesRemoved"}));
    events.clear();
    // A clear of k series redraws k + 1 times; also an empty collection's clear redraws.
    col->Clear();
    EXPECT_EQ(trace(), (QStringList{"draw", "SeriesRemoved", "draw"}));
    events.clear();
    col->Clear();
    EXPECT_EQ(trace(), (QStringList{"draw"}));
    events.clear();
    // Plain value changes redraw nothing.
    const auto u = col->Add(QStringLiteral("u"));
    events.clear();
    u->setName(QStringLiteral("v"));
    u->setColor(Colour{3});
    EXPECT_TRUE(trace().isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(BarModel, AReleasedSeriesKeepsItsDataButHasNoIndex)
{
    graph->setDoUpdate(false);
    const auto s = addSeries(QStringLiteral("s"), {1, 2});
    const Ref<brgrfPointEl> p = s->Points()->Item(2);
    graph->Series()->Remove(Variant(int32_t{1}));
    EXPECT_EQ(s->Index(), 0);
    EXPECT_EQ(s->Name(), QStringLiteral("s"));
    EXPECT_EQ(p->Index(), 0);
    EXPECT_EQ(p->Value(), 2.0);
    EXPECT_EQ(s->Points()->Count(), 0);
}

} // namespace
} // namespace plotwell::test
