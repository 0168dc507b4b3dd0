// The bar graph's properties: checks, notices, redraws, the stored keys in their
// orders, and the design-time sample.
#include "bar_graph_fixture.h"
#include "frame/property_bag.h"

namespace plotwell::test {
namespace {

using BarProperties = BarGraphTest;

// Records the keys in the order they are read or written.
class OrderBag final : public PropertyBag {
public:
    // Logs each key before passing the read on to the stored bag, so the list shows the order in
    // which ReadProperties asks for keys, including keys the stored bag does not hold.
    Variant ReadProperty(const QString& key, const Variant& def) const override
    {
        reads << key;
        return stored.ReadProperty(key, def);
    }
    // Logs every key that WriteProperties offers, even when the stored bag then leaves it out
    // because the value equals its default.
    void WriteProperty(const QString& key, const Variant& value, const Variant& def) override
    {
        writes << key;
        stored.WriteProperty(key, value, def);
    }
    // Mutable because ReadProperty is const but still has to log the key.
    mutable QStringList reads;
    QStringList writes;
    // Holds the values that were actually written, so the same OrderBag can then be loaded into a
    // second graph.
    FilePropertyBag stored;
};

// Each case sets a value the graph refuses. The case expects one error from module BarGraph, named
// after the property, and the old value kept (the fixture starts at MinY 0, MaxY 100,
// DecimalPlaces 0). The host is still notified once under the property name. For example,
// setMaxY(0) equals MinY and is refused with the range message.
TEST_F(BarProperties, RefusedValuesKeepTheOldOneAndStillNotify)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        QString procedure, message;
        std::function<bool()> unchanged;
    };
    const QString range = QStringLiteral("MaxY must be greater than MinY");
    const std::vector<Case> cases = {
        {"MaxY = MinY", [&] { graph->setMaxY(0); }, "MaxY", range, [&] { return graph->MaxY() == 100; }},
        {"MinY above MaxY", [&] { graph->setMinY(150); }, "MinY", range, [&] { return graph->MinY() == 0; }},
        {"negative decimals", [&] { graph->setDecimalPlaces(-1); }, "DecimalPlaces",
         "DecimalPlaces has to be zero or greater.", [&] { return graph->DecimalPlaces() == 0; }},
        {"decimals past 16 bits", [&] { graph->setDecimalPlaces(40000); }, "DecimalPlaces", "Overflow",
         [&] { return graph->DecimalPlaces() == 0; }},
    };
    // Boxes and notices are cleared before each case, so the count of one applies to that case
    // alone.
    for (const Case& c : cases) {
        boxes.clear();
        host.notices.clear();
        c.set();
        ASSERT_EQ(boxes.errors().size(), 1u) << c.what;
        EXPECT_EQ(boxes.errors()[0].module, QStringLiteral("BarGraph"));
        EXPECT_EQ(boxes.errors()[0].procedure, c.procedure) << c.what;
        EXPECT_EQ(boxes.errors()[0].description, c.message) << c.what;
        EXPECT_TRUE(c.unchanged()) << c.what;
        EXPECT_EQ(host.notices, QStringList{c.procedure}) << c.what;
    }
    // SetMinMaxY reports under its own name and notifies nothing.
    boxes.clear();
    host.notices.clear();
    // An equal pair is refused under the label BarGraph/SetMinMaxY, and unlike the setters it
    // sends no notice.
    graph->SetMinMaxY(10, 10);
    EXPECT_EQ(boxes.errorLabels(), QStringList{"BarGraph/SetMinMaxY"});
    EXPECT_TRUE(host.notices.isEmpty());
    graph->SetMinMaxY(-5, 20);
    EXPECT_EQ(graph->MinY(), -5.0);
    EXPECT_EQ(graph->MaxY(), 20.0);
}

// A zero increment shows a plain message box, not an error entry, keeps the default of 10 and
// notifies nothing. A negative increment is accepted and notified.
TEST_F(BarProperties, IncrementZeroHasItsOwnBoxAndNoNotice)
{
    graph->setIncrementVert(0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("The property 'IncrementVert' can not be zero!"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Error!"));
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Exclamation);
    EXPECT_EQ(graph->IncrementVert(), 10.0);
    EXPECT_TRUE(host.notices.isEmpty());
    graph->setIncrementVert(-5);
    EXPECT_EQ(graph->IncrementVert(), -5.0);
    EXPECT_EQ(host.notices, QStringList{"IncrementVert"});
}

// Interlace is already true here, so setting true redraws nothing and raises no event, yet the
// host is notified both times. Only the real change redraws and raises InterlaceChange with the
// new value.
TEST_F(BarProperties, InterlaceRedrawsAndTellsOnlyOnAChange)
{
    events.clear();
    graph->setInterlace(true);
    EXPECT_TRUE(trace().isEmpty());
    graph->setInterlace(false);
    EXPECT_EQ(trace(), (QStringList{"draw", "InterlaceChange"}));
    EXPECT_EQ(events.back().args[0], Variant(false));
    EXPECT_EQ(host.notices, (QStringList{"Interlace", "Interlace"}));
    graph->setPictureDisplay(7);
    EXPECT_EQ(graph->PictureDisplay(), int32_t{pdcNone});
}

// Expected redraws are 2: the first true, then the true that follows false. The repeated true, the
// false and the mode change made while updates are off add none.
TEST_F(BarProperties, DoUpdateRedrawsOnlyWhenItTurnsTrue)
{
    events.clear();
    graph->setDoUpdate(true); // the first True given through the setter redraws
    graph->setDoUpdate(true);
    graph->setDoUpdate(false);
    graph->setMode(graph2d);
    graph->setDoUpdate(true);
    EXPECT_EQ(redraws(), 2);
}

// Both key lists are compared in full and in order, repeats included, so a reordered write or read
// sequence fails this test.
TEST_F(BarProperties, StoredKeysInTheirOrders)
{
    graph->setGraphTitle(QStringLiteral("Sales"));
    graph->setMinY(-20);
    graph->setInterlace(false);
    OrderBag bag;
    graph->WriteProperties(bag);
    EXPECT_EQ(bag.writes, (QStringList{"BackColor", "Font", "ShowLegend", "DoUpdate", "DecimalPlaces", "GridMode",
                                       "GridColor", "TextColor", "IncrementVert", "ShowLegend", "DoUpdate",
                                       "DecimalPlaces", "MinY", "MaxY", "XAxisName", "YAxisName", "Interlace",
                                       "GraphTitle", "Mode", "ShadowColor", "BorderStyle", "PictureDisplay",
                                       "Picture", "UseUnicode"}));
    // Values equal to their defaults are left out of the stored bag.
    EXPECT_FALSE(bag.stored.contains(QStringLiteral("GridColor")));

    // A second graph on the same host and event sink, so any redraw, event or notice caused by
    // loading would show up in the lists cleared below.
    BarGraph other;
    other.setAmbientHost(&host);
    other.setEventSink(&BarGraphTest::record, this);
    events.clear();
    host.notices.clear();
    other.ReadProperties(bag);
    EXPECT_EQ(bag.reads, (QStringList{"BackColor", "BorderStyle", "Font", "DecimalPlaces", "DoUpdate", "GraphTitle",
                                      "GridMode", "GridColor", "IncrementVert", "Interlace", "ShowLegend", "MaxY",
                                      "MinY", "Mode", "ShadowColor", "ShowLegend", "PictureDisplay", "Picture",
                                      "UseUnicode", "TextColor", "XAxisName", "YAxisName"}));
    EXPECT_EQ(other.GraphTitle(), QStringLiteral("Sales"));
    EXPECT_EQ(other.MinY(), -20.0);
    EXPECT_FALSE(other.Interlace());
    // GridColor was not stored, so this value comes from the read's default.
    EXPECT_EQ(other.GridColor(), Colour{0x80000010});
    // Loading neither redraws nor notifies.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(host.notices.isEmpty());
}

// The bag is empty, so with the host in run mode loading starts the tooltip timer and creates no
// series.
TEST_F(BarProperties, LoadingInRunModeStartsTheTooltipTimerOnly)
{
    FilePropertyBag bag;
    host.mode = true;
    graph->ReadProperties(bag);
    EXPECT_TRUE(tip->active);
    EXPECT_EQ(graph->Series()->Count(), 0);

    // A new instance never starts it.
    tip->active = false;
    graph->InitProperties();
    EXPECT_FALSE(tip->active);
}

// In design mode InitProperties fills three sample series with fixed names and colours and two
// points each. The colours are compared as raw values.
TEST_F(BarProperties, DesignerShowsThreeRandomSampleSeriesWithinTheRange)
{
    host.mode = false;
    graph->InitProperties();
    const Ref<brgrfSeriesCol> col = graph->Series();
    ASSERT_EQ(col->Count(), 3);
    const QStringList names{"Series 1", "Series 2", "Series 3"};
    const std::vector<uint32_t> colors{16711680, 255, 65280};
    for (int k = 1; k <= 3; ++k) {
        const auto s = col->Item(Variant(int32_t(k)));
        EXPECT_EQ(s->Name(), names[k - 1]);
        EXPECT_EQ(s->Color().value, colors[size_t(k - 1)]);
        ASSERT_EQ(s->Points()->Count(), 2);
    }
    EXPECT_EQ(col->Item(Variant(int32_t{2}))->Description(), QStringLiteral("Second Series"));
    // A new range gives new samples inside it.
    graph->setMaxY(300);
    graph->setMinY(200);
    for (const auto& s : col->series())
        for (const auto& p : s->Points()->points())
            EXPECT_TRUE(p->Value() >= 200 && p->Value() < 300) << p->Value();
    // Regenerating the samples leaves DoUpdate on and raises no boxes.
    EXPECT_TRUE(graph->DoUpdate());
    EXPECT_TRUE(boxes.boxes.empty());
}

} // namespace
} // namespace plotwell::test
