// The event sequences of the line graph's model as the host receives them (by
// DISPID), with the redraws they cause ("draw" is one DrawStart).
#include "line_graph_fixture.h"

#include <QSignalSpy>

namespace plotwell::test {
namespace {

using Events = LineGraphTest;

// Builds a list of n copies of s, for comparing against a trace of repeated events.
QStringList repeat(const QString& s, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << s;
    return out;
}

TEST_F(Events, AddingASeriesRedrawsThenReports)
{
    // Each Add redraws first and then reports SeriesAdded with the new 1-based index.
    graph->Series()->Add(QStringLiteral("a"));
    graph->Series()->Add(QStringLiteral("b"));
    EXPECT_EQ(trace(), (QStringList{"draw", "SeriesAdded(1)", "draw", "SeriesAdded(2)"}));
}

TEST_F(Events, EachPointRedrawsWhileDoUpdateIsTrue)
{
    auto points = graph->Series()->Add(QStringLiteral("a"))->Points();
    // Clearing after the series Add leaves only the 40 point Adds: one redraw each, and a
    // PointAdded whose second argument runs from 1 to 40.
    events.clear();
    for (int i = 0; i < 40; ++i)
        points->Add(i, i);
    EXPECT_EQ(redraws(), 40);
    EXPECT_EQ(trace().count(QStringLiteral("PointAdded(1,40)")), 1);
}

TEST_F(Events, DoUpdateFalseBatchesToOneRedraw)
{
    graph->setDoUpdate(false);
    auto points = graph->Series()->Add(QStringLiteral("a"))->Points();
    for (int i = 0; i < 40; ++i)
        points->Add(i, i);
    EXPECT_EQ(redraws(), 0);
    // With DoUpdate False the events still arrive, just without draws: 1 SeriesAdded plus 40
    // PointAdded makes 41.
    EXPECT_EQ(trace().size(), 41); // SeriesAdded and 40 PointAdded
    events.clear();
    graph->setDoUpdate(true);
    EXPECT_EQ(redraws(), 1);
    events.clear();
    // Setting True again when nothing has changed since the last redraw draws nothing.
    graph->setDoUpdate(true);
    EXPECT_EQ(redraws(), 0);
}

// With DoUpdate False and no host listening a point is added without raising its
// event; whoever starts listening later hears every Add from then on, and a handler
// runs before Add returns.
TEST_F(Events, ListenersAddedAfterQuietAddsHearEachPoint)
{
    graph->setEventSink(nullptr, nullptr);
    graph->setDoUpdate(false);
    auto points = graph->Series()->Add(QStringLiteral("a"))->Points();
    // Add returns the new point, whose 1-based Index is 1 and whose Y is 10.
    const auto first = points->Add(1, 10);
    points->Add(2, 20);
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(first->Y(), 10);

    QStringList heard;
    // The handler reads Count while the signal runs. The expected count 3 for point 3 shows the
    // point is already in the collection when the signal fires, before Add returns.
    auto connection = QObject::connect(graph.get(), &LineGraph::PointAdded, [&](int32_t s, int32_t p) {
        heard << QStringLiteral("signal(%1,%2) count %3").arg(s).arg(p).arg(points->Count());
    });
    // With no sink set, point 3 is heard only through the Qt signal. Point 4 is heard by both, and
    // point 5, after the disconnect, only by the sink.
    points->Add(3, 30);
    graph->setEventSink(&LineGraphTest::record, this);
    points->Add(4, 40);
    QObject::disconnect(connection);
    points->Add(5, 50);
    EXPECT_EQ(heard, (QStringList{"signal(1,3) count 3", "signal(1,4) count 4"}));
    EXPECT_EQ(trace(), (QStringList{"PointAdded(1,4)", "PointAdded(1,5)"}));

    graph->setEventSink(nullptr, nullptr);
    events.clear();
    graph->setDoUpdate(true); // a redraw heard through the signal alone
    QSignalSpy draws(graph.get(), &LineGraph::DrawStart);
    points->Add(6, 60);
    EXPECT_EQ(draws.count(), 1);
    EXPECT_EQ(points->Count(), 6);
    // ys() is 0-based, so element 5 is the sixth point, whose Y is 60.
    EXPECT_EQ(points->ys()[5], 60);
}

TEST_F(Events, FirstDoUpdateTrueOnAFreshControlRedraws)
{
    // A fresh control already has DoUpdate True, yet the first set to True still redraws once; the
    // second set draws nothing.
    ASSERT_TRUE(graph->DoUpdate());
    graph->setDoUpdate(true);
    graph->setDoUpdate(true);
    EXPECT_EQ(redraws(), 1);
}

TEST_F(Events, RemovingASeries)
{
    auto points = graph->Series()->Add(QStringLiteral("a"))->Points();
    graph->Series()->Add(QStringLiteral("b"))->Points()->Add(0, 0);
    points->Add(1, 1);
    points->Add(2, 2);
    events.clear();
    // Remove matches "A" to "a" while ignoring case. Series b and its point raise nothing.
    graph->Series()->Remove(QStringLiteral("A"));
    // PointRemoved's single argument is the series index, here 1, once for each of the two points.
    EXPECT_EQ(trace(), (QStringList{"PointRemoved(1)", "PointRemoved(1)", "draw", "draw", "SeriesRemoved"}));
}

TEST_F(Events, ClearingSeriesRedrawsOncePerSeriesPlusOne)
{
    for (const char* name : {"a", "b"})
        graph->Series()->Add(QString::fromLatin1(name))->Points()->Add(1, 1);
    events.clear();
    // Clear handles each series in turn (its points removed, a redraw, SeriesRemoved) and then
    // redraws once more: three draws for two series.
    graph->Series()->Clear();
    EXPECT_EQ(trace(), (QStringList{"PointRemoved(1)", "draw", "SeriesRemoved", "PointRemoved(1)", "draw",
                                    "SeriesRemoved", "draw"}));
}

TEST_F(Events, ClearingPointsAndEmptyCollections)
{
    auto points = graph->Series()->Add(QStringLiteral("a"))->Points();
    graph->Series()->Add(QStringLiteral("b"))->Points()->Add(5, 5);
    auto second = graph->Series()->Item(2)->Points();
    events.clear();
    // Adding to series 2, which already holds one point, gives PointAdded(2,2). Clearing it then
    // raises one PointRemoved(2) per point, followed by one draw.
    second->Add(6, 6);
    second->Clear();
    EXPECT_EQ(trace(), (QStringList{"draw", "PointAdded(2,2)", "PointRemoved(2)", "PointRemoved(2)", "draw"}));
    events.clear();
    points->Clear();
    EXPECT_EQ(trace(), QStringList{"draw"});
    graph->Series()->Clear();
    events.clear();
    graph->Series()->Clear();
    EXPECT_EQ(trace(), QStringList{"draw"});
}

TEST_F(Events, TeardownRaisesOnlySeriesRemoved)
{
    for (const char* name : {"a", "b"}) {
        auto p = graph->Series()->Add(QString::fromLatin1(name))->Points();
        p->Add(1, 1);
        p->Add(2, 2);
    }
    const auto kept = graph->Series()->Item(1);
    events.clear();
    host.notices.clear();
    // Destroying the graph raises one SeriesRemoved per series and no draws or PointRemoved. The
    // fake host records only a DoUpdate notice.
    graph.reset();
    EXPECT_EQ(trace(), repeat(QStringLiteral("SeriesRemoved"), 2));
    EXPECT_EQ(host.notices, QStringList{"DoUpdate"});
    // The series object held here outlives its graph and then reports Index 0.
    EXPECT_EQ(kept->Index(), 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Events, BaseLineAddRedrawsFiveTimes)
{
    // A single base line Add causes five redraws.
    graph->BaseLines()->Add(QStringLiteral("50"), bldcHorizontal, 1);
    EXPECT_EQ(redraws(), 5);
    events.clear();
    // Tooltip text and ItemData change without a redraw; Thickness redraws once.
    graph->BaseLines()->Item(1)->setToolTipText(QStringLiteral("x"));
    graph->BaseLines()->Item(1)->setItemData(3);
    EXPECT_EQ(redraws(), 0);
    graph->BaseLines()->Item(1)->setThickness(4);
    EXPECT_EQ(redraws(), 1);
    events.clear();
    graph->BaseLines()->Add(QStringLiteral("60"), bldcVertical, 1);
    graph->BaseLines()->Clear();
    EXPECT_EQ(redraws(), 6); // five for the Add, one for the Clear
}

TEST_F(Events, PlainValueChangesRaiseNothing)
{
    auto s = graph->Series()->Add(QStringLiteral("a"));
    auto p = s->Points()->Add(1, 1);
    graph->DefinedIncs()->Add(QStringLiteral("A"));
    events.clear();
    // Renaming, recolouring, changing the draw style, changing a point's Y and changing
    // DefinedIncs raise no events at all, not even draws.
    s->setName(QStringLiteral("b"));
    s->setColor(Colour{0xFF});
    s->setDrawStyle(2);
    p->setY(7);
    graph->DefinedIncs()->Add(QStringLiteral("B"));
    graph->DefinedIncs()->Remove(1);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace plotwell::test
