// The Gantt graph control: its setter rules, the X range in both modes, the axis
// texts, the redraws the model's events cause, persistence, the design-time
// sample and the deferred redraw.
#include "frame/property_bag.h"
#include "gantt_graph_fixture.h"

namespace plotwell::test {
namespace {

using Props = GanttGraphTest;

// A fresh graph at run time has no resources, and its ten axis texts come from the default range:
// (100 - 0 + 1) / 10 = 10.1, truncated to 10.
TEST_F(Props, ANewInstanceHasTenEmptyAxisTextsAndNoSampleAtRunTime)
{
    const auto labels = graph->AxisLabels();
    ASSERT_EQ(labels->Count(), 10);
    for (const auto& t : labels->items())
        EXPECT_TRUE(t->Text().isEmpty());
    EXPECT_EQ(graph->Resources()->Count(), 0);
    EXPECT_EQ(graph->MinX(), 0);
    EXPECT_EQ(graph->MaxX(), 100);
    EXPECT_EQ(graph->Mode(), graph3d);
    EXPECT_EQ(graph->GridColor(), Colour{0x80000010});
    EXPECT_EQ(graph->GraphTitle(), QStringLiteral("Graph Title"));
}

TEST_F(Props, RangeSettersCheckTheOtherEndAndNotifyInEveryCase)
{
    // Each step runs on the state the previous step left, so the order matters. MinX 150 is
    // rejected while MaxX is 100, but accepted once MaxX is 200. A rejected step leaves both ends
    // as they were.
    struct Step {
        const char* what;
        std::function<void()> act;
        double minX, maxX;
        int errors;
    };
    const Step steps[] = {
        {"MinX past MaxX", [&] { graph->setMinX(150); }, 0, 100, 1},
        {"MaxX first", [&] { graph->setMaxX(200); }, 0, 200, 0},
        {"then MinX", [&] { graph->setMinX(150); }, 150, 200, 0},
        {"MaxX below MinX", [&] { graph->setMaxX(150); }, 150, 200, 1},
        {"SetMinMaxX equal", [&] { graph->SetMinMaxX(5, 5); }, 150, 200, 1},
        {"SetMinMaxX", [&] { graph->SetMinMaxX(0, 50); }, 0, 50, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Clearing per step makes the error count cover only the boxes raised by that step.
        boxes.clear();
        s.act();
        EXPECT_EQ(graph->MinX(), s.minX);
        EXPECT_EQ(graph->MaxX(), s.maxX);
        ASSERT_EQ(int(boxes.errors().size()), s.errors);
        if (s.errors) {
            // Every rejection reports number 380 with the same text, whether it comes from either
            // setter or from SetMinMaxX. The SetMinMaxX(5, 5) step shows that equal ends are
            // rejected too.
            EXPECT_EQ(boxes.errors()[0].number, 380);
            EXPECT_EQ(boxes.errors()[0].description, QStringLiteral("MaxX must be greater than MinX"));
        }
    }
    // MinX and MaxX notify even after their error; SetMinMaxX never.
    EXPECT_EQ(host.notices, (QStringList{QStringLiteral("MinX"), QStringLiteral("MaxX"), QStringLiteral("MinX"),
                                         QStringLiteral("MaxX")}));
    // SetMinMaxX leaves the texts as they were: (200 - 150 + 1) / 10 = 5 after "then MinX".
    EXPECT_EQ(graph->AxisLabels()->Count(), 5);
}

TEST_F(Props, DateModeDerivesTheRangeFromTheDays)
{
    // Turning date mode on replaces the stored range with the one derived from the dates, here
    // 1..15.
    graph->setDateMode(true);
    EXPECT_EQ(graph->MinX(), 1);
    EXPECT_EQ(graph->MaxX(), 15);
    // Clearing here makes redraws() count only the calls below, which are both ignored in date
    // mode.
    events.clear();
    graph->setMinX(-5); // ignored in date mode: no redraw
    graph->SetMinMaxX(0, 50);
    EXPECT_EQ(graph->MinX(), 1);
    EXPECT_EQ(redraws(), 0);

    // A MinDate later than MaxDate leaves no days, so the derived range collapses to 0..0.
    graph->setMinDate(Date{36966}); // after MaxDate
    EXPECT_EQ(graph->MinX(), 0);
    EXPECT_EQ(graph->MaxX(), 0);

    boxes.clear();
    // Reversed dates raise error 9 from SetMinMaxDate and leave MinDate unchanged.
    graph->SetMinMaxDate(Date{36970}, Date{36960});
    ASSERT_EQ(boxes.errors().size(), 1u);
    EXPECT_EQ(boxes.errors()[0].number, 9);
    EXPECT_EQ(boxes.errors()[0].procedure, QStringLiteral("SetMinMaxDate"));
    EXPECT_EQ(graph->MinDate(), Date{36966});

    // The day count ignores the times, but the order check uses them. 36960.75 against 36960.25 is
    // rejected, while the swapped pair gives one day, so MinX = MaxX = 1.
    graph->SetMinMaxDate(Date{36960.75}, Date{36960.25}); // one day, times ignored
    EXPECT_EQ(boxes.errors().size(), 2u);                // the later time is still the smaller date
    graph->SetMinMaxDate(Date{36960.25}, Date{36960.75});
    EXPECT_EQ(graph->MinX(), 1);
    EXPECT_EQ(graph->MaxX(), 1);

    // Leaving date mode keeps the range that the dates last derived.
    graph->setDateMode(false); // the derived range stays
    EXPECT_EQ(graph->MaxX(), 1);
}

TEST_F(Props, ValidatedSettersKeepTheOldValue)
{
    // Out of range, PictureDisplay stays at pdcNone. The single box counted below shows that this
    // call raised none.
    graph->setPictureDisplay(7);
    EXPECT_EQ(graph->PictureDisplay(), pdcNone);

    // A zero step is refused with a message box rather than an error. The step and the text count
    // stay at their old values.
    graph->setIncrementHorz(0);
    EXPECT_EQ(graph->IncrementHorz(), 10);
    EXPECT_EQ(graph->AxisLabels()->Count(), 10);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("The property 'IncrementHorz' can not be zero!"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Exclamation);

    boxes.clear();
    // -1 gets the "zero or greater" error, and 40000 gets error 6. Only the third value is stored,
    // yet all three calls notify the host.
    graph->setDecimalPlaces(-1);
    graph->setDecimalPlaces(40000);
    graph->setDecimalPlaces(2);
    EXPECT_EQ(graph->DecimalPlaces(), 2);
    ASSERT_EQ(boxes.errors().size(), 2u);
    EXPECT_EQ(boxes.errors()[0].description, QStringLiteral("DecimalPlaces has to be zero or greater."));
    EXPECT_EQ(boxes.errors()[1].number, 6);
    EXPECT_EQ(host.notices.count(QStringLiteral("DecimalPlaces")), 3);
}

TEST_F(Props, AxisTextsFollowTheMarkerCountAndKeepTheirValues)
{
    // When the list is resized, existing texts keep their values. With step 5 the count is (100 -
    // 0 + 1) / 5 = 20.2, truncated to 20, and text 2 survives.
    graph->AxisLabels()->Item(Variant(int32_t{2}))->setText(QStringLiteral("two"));
    graph->setIncrementHorz(5); // 101 / 5 = 20.2
    EXPECT_EQ(graph->AxisLabels()->Count(), 20);
    EXPECT_EQ(graph->AxisLabels()->Item(Variant(int32_t{2}))->Text(), QStringLiteral("two"));
    graph->setIncrementHorz(50); // 2.02
    EXPECT_EQ(graph->AxisLabels()->Count(), 2);
    boxes.clear();
    // A negative step gives a negative count, which empties the list silently.
    graph->setIncrementHorz(-10); // a negative count empties them, without error boxes
    EXPECT_EQ(graph->AxisLabels()->Count(), 0);
    EXPECT_TRUE(boxes.boxes.empty());
    graph->setIncrementHorz(10);
    // A range of 1e9 with step 10 would ask for about 100 million texts; the count is capped at
    // 32767.
    graph->setMaxX(1e9); // no more texts than a 16-bit position reaches
    EXPECT_EQ(graph->AxisLabels()->Count(), 32767);
    graph->setMaxX(100);
    graph->Resources()->Add(QStringLiteral("a"));
    // The manual removal leaves 9 texts. Removing a resource recomputes the count from the range
    // and restores 10.
    graph->AxisLabels()->Remove(1); // removing a resource puts the count right again
    graph->Resources()->Remove(Variant(int32_t{1}));
    EXPECT_EQ(graph->AxisLabels()->Count(), 10);
}

TEST_F(Props, ModelEventsRedrawFirstThenReachTheHost)
{
    // Each addition redraws before the host sees its event, as the alternating trace shows.
    auto r1 = graph->Resources()->Add(QStringLiteral("a"));
    auto r2 = graph->Resources()->Add(QStringLiteral("b"));
    r2->Tasks()->Add(1, 2);
    r2->Tasks()->Add(3, 4);
    EXPECT_EQ(trace(), (QStringList{QStringLiteral("draw"), QStringLiteral("ResourceAdded(1)"), QStringLiteral("draw"),
                                    QStringLiteral("ResourceAdded(2)"), QStringLiteral("draw"),
                                    QStringLiteral("TaskAdded(2,1)"), QStringLiteral("draw"),
                                    QStringLiteral("TaskAdded(2,2)")}));
    events.clear();
    // Removing a resource that has two tasks first raises one TaskRemoved per task, then two
    // redraws, then ResourceRemoved with no index.
    graph->Resources()->Remove(Variant(int32_t{2}));
    EXPECT_EQ(trace(), (QStringList{QStringLiteral("TaskRemoved(2)"), QStringLiteral("TaskRemoved(2)"),
                                    QStringLiteral("draw"), QStringLiteral("draw"), QStringLiteral("ResourceRemoved()")}));
    graph->Resources()->Add(QStringLiteral("c"));
    graph->Resources()->Add(QStringLiteral("d"));
    events.clear();
    // Three resources give three ResourceRemoved events and four redraws.
    graph->Resources()->Clear(); // n + 1 redraws
    EXPECT_EQ(redraws(), 4);
    EXPECT_EQ(count(GanttGraph::evResourceRemoved), 3);
}

TEST_F(Props, NothingIsDrawnWhileDoUpdateIsFalse)
{
    // While DoUpdate is false, neither model changes, setters nor Refresh start a draw.
    graph->setDoUpdate(false);
    auto r = graph->Resources()->Add(QStringLiteral("a"));
    r->Tasks()->Add(1, 2);
    graph->setGraphTitle(QStringLiteral("quiet"));
    graph->Refresh();
    EXPECT_EQ(count(GanttGraph::evDrawStart), 0);
    EXPECT_EQ(count(GanttGraph::evDrawDone), 0);
    // Switching DoUpdate back on draws once; setting it to true a second time draws nothing more.
    graph->setDoUpdate(true);
    graph->setDoUpdate(true);
    EXPECT_EQ(redraws(), 1);
    EXPECT_EQ(count(GanttGraph::evDrawDone), 1);
}

TEST_F(Props, StoredPropertiesRoundTripAndOnlyNonDefaultsAreWritten)
{
    graph->setDateMode(true);
    graph->setMaxDate(Date{36980});
    graph->setShadowColor(Colour{0x00808080});
    graph->setDecimalPlaces(3);
    graph->setUseDescription(false);
    FilePropertyBag bag;
    // Only non-default values are written, in the table's order. MinX and MaxX appear because date
    // mode derived 1 and 30 from the dates.
    graph->WriteProperties(bag);
    QStringList keys;
    for (const auto& [key, value] : bag.entries())
        keys << key;
    // In the table's order; MinX = 1 and MaxX = 30 were derived from the dates.
    EXPECT_EQ(keys, (QStringList{QStringLiteral("DateMode"), QStringLiteral("MaxDate"), QStringLiteral("Font"),
                                 QStringLiteral("DecimalPlaces"), QStringLiteral("MinX"), QStringLiteral("MaxX"),
                                 QStringLiteral("ShadowColor"), QStringLiteral("UseDescription")}));

    GanttGraph other;
    // The new instance gets the host before reading. It reads from a bag rebuilt from the text
    // form, so both the text encoding and the parsing are exercised.
    other.setAmbientHost(&host);
    FilePropertyBag text;
    text.fromText(bag.toText());
    other.ReadProperties(text);
    EXPECT_TRUE(other.DateMode());
    EXPECT_EQ(other.MaxDate(), Date{36980});
    EXPECT_EQ(other.MaxX(), 30);
    EXPECT_EQ(other.DecimalPlaces(), 3);
    EXPECT_EQ(other.ShadowColor(), Colour{0x00808080});
    EXPECT_FALSE(other.UseDescription());
}

TEST_F(Props, LoadingEnablesTooltipsAtRunTimeAndDrawsASampleAtDesignTime)
{
    FilePropertyBag empty;
    // With host.mode true, loading starts the tooltip timer and neither draws nor adds sample
    // resources.
    host.mode = true;
    graph->ReadProperties(empty);
    EXPECT_TRUE(tipTimer->active);
    EXPECT_EQ(redraws(), 0); // loading draws nothing of its own
    EXPECT_EQ(graph->Resources()->Count(), 0);

    // With host.mode false, loading leaves the tooltip timer off and fills in three sample
    // resources, each with one to three tasks.
    host.mode = false;
    tipTimer->active = false;
    graph->ReadProperties(empty);
    EXPECT_FALSE(tipTimer->active);
    const auto resources = graph->Resources();
    ASSERT_EQ(resources->Count(), 3);
    const Colour colours[] = {Colour{0x00FF0000}, Colour{0x000000FF}, Colour{0x0000FFFF}};
    for (int i = 1; i <= 3; ++i) {
        const auto r = resources->Item(Variant(int32_t(i)));
        EXPECT_EQ(r->Name(), QStringLiteral("Resource %1").arg(i));
        EXPECT_EQ(r->Color(), colours[i - 1]);
        const auto tasks = r->Tasks();
        ASSERT_GE(tasks->Count(), 1);
        ASSERT_LE(tasks->Count(), 3);
        // Within a resource, tasks follow one another: each starts no earlier than the previous
        // one ends, and the first starts no earlier than MinX.
        double end = graph->MinX();
        for (int j = 1; j <= tasks->Count(); ++j) {
            const auto t = tasks->Item(Variant(int32_t(j)));
            EXPECT_EQ(t->Description(), QStringLiteral("Resource %1 -  Task %2").arg(i).arg(j));
            EXPECT_GE(t->XStart(), end);
            EXPECT_GE(t->XEnd(), t->XStart());
            end = t->XEnd();
        }
    }
    EXPECT_EQ(graph->DoUpdate(), true);
    EXPECT_GE(redraws(), 1);
}

TEST_F(Props, ABurstOfResizesEndsInOneRedrawAfterTheSecondChanges)
{
    graph->resize(200, 150);
    graph->show();
    events.clear();
    // Resizes within the same second only raise Resize and keep Drawing set; the timer fires
    // without redrawing.
    for (int w : {210, 220, 230}) {
        graph->resize(w, 150);
        redrawTimer->fire();
    }
    EXPECT_EQ(count(GanttGraph::evResize), 3);
    EXPECT_EQ(redraws(), 0);
    EXPECT_TRUE(graph->flags().Drawing);
    // Once the clock has moved on a second, the next firing redraws once and stops the timer. The
    // extra firing after that adds nothing.
    ++seconds;
    redrawTimer->fire();
    redrawTimer->fire();
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(redrawTimer->active);
    EXPECT_FALSE(graph->flags().Drawing);
}

} // namespace
} // namespace plotwell::test
