// The Dirty rules of the line graph's model: which changes set the flags, how a
// read ORs them up the tree and how clearing reaches every object below.
#include "line_graph_fixture.h"

namespace plotwell::test {
namespace {

// One parameter row: name becomes the test-name suffix, action runs on a clean tree, and dirty is
// what both reads must then return.
struct DirtyCase {
    const char* name;
    std::function<void(LineGraph&)> action;
    bool dirty;
};

class DirtyRules : public LineGraphTest, public ::testing::WithParamInterface<DirtyCase> {};

// The tree holds one series with one point and is cleared first. Both the control and its Series
// collection must then report the row's result, which shows a change below is ORed up on read.
TEST_P(DirtyRules, ActionOnACleanTree)
{
    auto s = graph->Series()->Add(QStringLiteral("a"));
    s->Points()->Add(1, 1);
    graph->setDirty(false);
    ASSERT_FALSE(graph->Dirty());
    GetParam().action(*graph);
    EXPECT_EQ(graph->Dirty(), GetParam().dirty);
    EXPECT_EQ(graph->Series()->Dirty(), GetParam().dirty);
}

// Series are indexed from 1, so Item(1) is the series the test adds.
Ref<lngrfSeriesEl> first(LineGraph& g)
{
    return g.Series()->Item(1);
}

// Point values, point and series adds or removes, and the collection's document texts set the
// flag. Series name, colour, draw style and either ItemData do not. An explicit setDirty(true) on
// the control or on a point shows at the top.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirtyRules,
    ::testing::Values(
        DirtyCase{"PointY", [](LineGraph& g) { first(g)->Points()->Item(1)->setY(5); }, true},
        DirtyCase{"PointX", [](LineGraph& g) { first(g)->Points()->Item(1)->setX(5); }, true},
        DirtyCase{"PointAdd", [](LineGraph& g) { first(g)->Points()->Add(2, 2); }, true},
        DirtyCase{"PointRemove", [](LineGraph& g) { first(g)->Points()->Remove(1); }, true},
        DirtyCase{"SeriesAdd", [](LineGraph& g) { g.Series()->Add(QStringLiteral("b")); }, true},
        DirtyCase{"SeriesRemove", [](LineGraph& g) { g.Series()->Remove(1); }, true},
        DirtyCase{"Title", [](LineGraph& g) { g.Series()->setTitle(QStringLiteral("t")); }, true},
        DirtyCase{"Subject", [](LineGraph& g) { g.Series()->setSubject(QStringLiteral("t")); }, true},
        DirtyCase{"Creator", [](LineGraph& g) { g.Series()->setCreator(QStringLiteral("t")); }, true},
        DirtyCase{"Description", [](LineGraph& g) { g.Series()->setDescription(QStringLiteral("t")); }, true},
        DirtyCase{"SeriesName", [](LineGraph& g) { first(g)->setName(QStringLiteral("n")); }, false},
        DirtyCase{"SeriesColor", [](LineGraph& g) { first(g)->setColor(Colour{1}); }, false},
        DirtyCase{"SeriesDrawStyle", [](LineGraph& g) { first(g)->setDrawStyle(3); }, false},
        DirtyCase{"SeriesItemData", [](LineGraph& g) { first(g)->setItemData(3); }, false},
        DirtyCase{"PointItemData", [](LineGraph& g) { first(g)->Points()->Item(1)->setItemData(3); }, false},
        DirtyCase{"ControlDirtyTrue", [](LineGraph& g) { g.setDirty(true); }, true},
        DirtyCase{"PointDirtyTrue", [](LineGraph& g) { first(g)->Points()->Item(1)->setDirty(true); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A new point starts dirty and makes the control read dirty. One setDirty(false) on the control
// must clear every level down to that point.
TEST_F(LineGraphTest, ClearingDirtyReachesEveryObjectBelow)
{
    auto s = graph->Series()->Add(QStringLiteral("a"));
    auto p = s->Points()->Add(1, 1);
    ASSERT_TRUE(p->Dirty());
    ASSERT_TRUE(graph->Dirty());
    graph->setDirty(false);
    EXPECT_FALSE(graph->Dirty());
    EXPECT_FALSE(s->Dirty());
    EXPECT_FALSE(s->Points()->Dirty());
    EXPECT_FALSE(p->Dirty());
    // Setting True sets only the own flag of the object it is set on.
    s->setDirty(true);
    // The control's read ORs in the series' own flag, while the point below stays clean.
    EXPECT_TRUE(graph->Dirty());
    EXPECT_FALSE(p->Dirty());
}

} // namespace
} // namespace plotwell::test
