// Property assignment of the line graph: stored value, redraw, change notice, and
// the extra rules of single properties (validation, clamping, Unicode, DoUpdate).
#include "frame/unicode.h"
#include "print/print_options.h"
#include "line_graph_fixture.h"

namespace plotwell::test {
namespace {

using Properties = LineGraphTest;

struct AssignCase {
    const char* name;
    std::function<void(LineGraph&)> assign;
    std::function<bool(const LineGraph&)> stored;
    QStringList notices;
};

class Assignment : public LineGraphTest, public ::testing::WithParamInterface<AssignCase> {};

// Each row runs as its own test; the checks after the assignment must hold for every property in
// the table.
TEST_P(Assignment, StoresRedrawsOnceAndNotifies)
{
    // Clearing the host's notices and the recorded events first means the checks below see only
    // what this one assignment caused, not what SetUp did.
    host.notices.clear();
    events.clear();
    GetParam().assign(*graph);
    EXPECT_TRUE(GetParam().stored(*graph));
    // Exactly one redraw per assignment: a setter that redraws twice, or not at all, fails here.
    EXPECT_EQ(redraws(), 1);
    EXPECT_EQ(host.notices, GetParam().notices);
    // No message box may appear, because each value in the table is one the setter accepts.
    EXPECT_TRUE(boxes.boxes.empty());
}

#define CASE(prop, value, notice)                                                                 \
    AssignCase{#prop, [](LineGraph& g) { g.set##prop(value); },                                  \
               [](const LineGraph& g) { return g.prop() == (value); }, QStringList{notice}}

// The last row is written out by hand because BorderStyle stores its value and redraws but expects
// no notice. The name lambda turns each row's name into the test name, so every name must be an
// identifier that is unique in the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, Assignment,
    ::testing::Values(CASE(DrawWidth, 3, "DrawWidth"), CASE(MinX, -5.0, "MinX"), CASE(MaxX, 40.0, "MaxX"),
                      CASE(MinY, 1.0, "MinY"), CASE(MaxY, 2.0, "MaxY"), CASE(IncrementHorz, 0.5, "IncrementHorz"),
                      CASE(IncrementVert, 2.0, "IncrementVert"), CASE(DecimalPlacesX, 2, "DecimalPlacesX"),
                      CASE(DecimalPlacesY, 1, "DecimalPlacesY"), CASE(FillGraph, false, "FillGraph"),
                      CASE(FillColor, Colour{0xFF}, "FillColor"), CASE(Showmarkers, false, "Showmarkers"),
                      CASE(YAxisName, QStringLiteral("C"), "YAxisName"),
                      CASE(DefineIncrement, true, "DefineIncrement"), CASE(GraphTitle, QStringLiteral("T"), "GraphTitle"),
                      CASE(XAxisName, QStringLiteral("t"), "XAxisName"), CASE(ShowLegend, false, "ShowLegend"),
                      CASE(GridMode, 2, "GridMode"), CASE(GridColor, Colour{5}, "GridColor"),
                      CASE(TextColor, Colour{6}, "TextColor"), CASE(BackColor, Colour{0xFFFFFF}, "BackColor"),
                      CASE(PictureDisplay, 3, "PictureDisplay"),
                      CASE(Font, QFont(QStringLiteral("DejaVu Serif"), 20), "Font"),
                      AssignCase{"BorderStyleSendsNoNotice", [](LineGraph& g) { g.setBorderStyle(0); },
                                 [](const LineGraph& g) { return g.BorderStyle() == 0; }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins what a newly built graph reports before any property is set. Colours are compared as the
// raw numbers the getters return.
TEST_F(Properties, DefaultsOfAFreshControl)
{
    const LineGraph& g = *graph;
    EXPECT_EQ(g.MinX(), 0);
    EXPECT_EQ(g.MaxX(), 100);
    EXPECT_EQ(g.MinY(), 0);
    EXPECT_EQ(g.MaxY(), 100);
    EXPECT_EQ(g.IncrementHorz(), 10);
    EXPECT_EQ(g.IncrementVert(), 10);
    EXPECT_EQ(g.BackColor(), Colour{0x80000005});
    EXPECT_EQ(g.TextColor(), Colour{0x80000008});
    EXPECT_EQ(g.GridColor(), Colour{0x8000000F});
    EXPECT_EQ(g.FillColor(), Colour{0x0000FF00});
    EXPECT_EQ(g.GridMode(), grdLines);
    EXPECT_EQ(g.BorderStyle(), gbcFixedSingle);
    EXPECT_EQ(g.PictureDisplay(), pdcCenter);
    EXPECT_EQ(g.GraphTitle(), "Graph Title");
    EXPECT_EQ(g.XAxisName(), "X-Axis");
    EXPECT_EQ(g.YAxisName(), "Y-Axis");
    EXPECT_TRUE(g.ShowLegend() && g.Showmarkers() && g.FillGraph() && g.DoUpdate());
    // LastDoUpdate, read through flags(), starts false even though DoUpdate starts true.
    EXPECT_FALSE(g.DefineIncrement() || g.UseUnicode() || g.flags().LastDoUpdate);
    EXPECT_EQ(g.DrawWidth(), 1);
    EXPECT_TRUE(g.Picture().isNull());
    EXPECT_EQ(g.Series()->Count(), 0);
    EXPECT_EQ(g.BaseLines()->Count(), 0);
}

// Both properties go through the same checks in turn. Boxes and notices are cleared each round so
// that the second round cannot see the first round's error box.
TEST_F(Properties, NegativeDecimalPlacesAreRefusedButStillNotified)
{
    for (const char* name : {"DecimalPlacesX", "DecimalPlacesY"}) {
        // The name alone selects the setter and getter, so one loop body covers both properties.
        const bool x = QByteArray(name) == "DecimalPlacesX";
        boxes.clear();
        host.notices.clear();
        x ? graph->setDecimalPlacesX(-1) : graph->setDecimalPlacesY(-1);
        // After assigning -1, the getter still reads 0.
        EXPECT_EQ(x ? graph->DecimalPlacesX() : graph->DecimalPlacesY(), 0);
        // ASSERT rather than EXPECT, because errors()[0] below needs exactly one error box to
        // exist.
        ASSERT_EQ(boxes.errors().size(), 1u);
        EXPECT_EQ(boxes.errors()[0].number, 380);
        EXPECT_EQ(boxes.errors()[0].module, "LineGraph");
        EXPECT_EQ(boxes.errors()[0].procedure, QString::fromLatin1(name));
        // The description is built from the property's name, e.g. "DecimalPlacesX has to be zero
        // or greater."
        EXPECT_EQ(boxes.errors()[0].description, QString::fromLatin1(name) + " has to be zero or greater.");
        // The change notice is sent even though the value was refused.
        EXPECT_EQ(host.notices, QStringList{QString::fromLatin1(name)});
    }
}

TEST_F(Properties, PictureDisplayOutsideRangeIsStoredAsNone)
{
    // 3 is accepted in the assignment table, while each of 7, -1 and 4 reads back as pdcNone; the
    // value is streamed into the failure message.
    for (int v : {7, -1, 4}) {
        graph->setPictureDisplay(v);
        EXPECT_EQ(graph->PictureDisplay(), pdcNone) << v;
    }
}

TEST_F(Properties, SetMinMaxRedrawsWithoutNotice)
{
    host.notices.clear();
    // SetMinMaxX stores both ends as given, even with the minimum above the maximum; SetMinMaxY
    // accepts equal ends. Each call redraws once, giving 2 redraws, and neither sends a notice.
    graph->SetMinMaxX(100, 0);
    graph->SetMinMaxY(5, 5);
    EXPECT_EQ(graph->MinX(), 100);
    EXPECT_EQ(graph->MaxX(), 0);
    EXPECT_EQ(graph->MinY(), 5);
    EXPECT_EQ(redraws(), 2);
    EXPECT_TRUE(host.notices.isEmpty());
}

TEST_F(Properties, DirtyAndDoUpdateFalseDoNotRedraw)
{
    // Setting DoUpdate to false sends its own notice first, so the notices follow call order; the
    // title is still stored and notified but not drawn.
    graph->setDirty(true);
    graph->setDoUpdate(false);
    graph->setGraphTitle(QStringLiteral("x"));
    EXPECT_EQ(redraws(), 0);
    EXPECT_EQ(host.notices, (QStringList{"DoUpdate", "GraphTitle"}));
}

TEST_F(Properties, AmbientChangeRedrawsUnlessUIDead)
{
    // The ambient name is compared without case, so both spellings skip the redraw, while another
    // name such as Font redraws once.
    graph->AmbientChanged(QStringLiteral("uidead"));
    graph->AmbientChanged(QStringLiteral("UIDEAD"));
    EXPECT_EQ(redraws(), 0);
    graph->AmbientChanged(QStringLiteral("Font"));
    EXPECT_EQ(redraws(), 1);
}

// Resets the Unicode availability state on both SetUp and TearDown and drops the version probe, so
// one test's probe or result cannot reach the next.
class UnicodeFlag : public LineGraphTest {
protected:
    void SetUp() override
    {
        LineGraphTest::SetUp();
        resetUnicodeAvailable();
    }
    void TearDown() override
    {
        setOsVersionProbe({});
        resetUnicodeAvailable();
    }
    // Sets UseUnicode to true twice and records what the getter reads after each set, so a test
    // can tell the first attempt from the second.
    std::vector<bool> assignTrueTwice()
    {
        std::vector<bool> stored;
        for (int i = 0; i < 2; ++i) {
            graph->setUseUnicode(true);
            stored.push_back(graph->UseUnicode());
        }
        return stored;
    }
};

// Each row gives a version, the requested value (from) and the value unicodeForVersion must return
// (to). The two {6, 0, true} rows show that version returning the requested value unchanged.
TEST_F(UnicodeFlag, VersionTable)
{
    struct Row {
        OsVersion v;
        bool from, to;
    };
    const Row rows[] = {{{4, 0, true}, false, true},  {{4, 0, false}, true, false}, {{4, 10, true}, true, false},
                        {{4, 90, true}, true, false}, {{3, 51, false}, false, true}, {{5, 0, false}, false, true},
                        {{5, 1, true}, true, false},  {{6, 0, true}, true, true},   {{6, 0, true}, false, false}};
    for (const auto& r : rows)
        EXPECT_EQ(unicodeForVersion(r.v, r.from), r.to) << r.v.major << "." << r.v.minor;
}

// With no version probe, the first true is stored as false and the second as true. Each set still
// sends "UseUnicode [Let]" and redraws, so there are 2 of each.
TEST_F(UnicodeFlag, OnLinuxTheFirstTrueIsStoredFalseTheSecondTrue)
{
    EXPECT_EQ(assignTrueTwice(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(UnicodeAvailable());
    EXPECT_EQ(host.notices, (QStringList{"UseUnicode [Let]", "UseUnicode [Let]"}));
    EXPECT_EQ(redraws(), 2);
}

TEST_F(UnicodeFlag, OnVersion5_0LikeLinux)
{
    // A probe returning 5.0 gives the same false-then-true sequence as running with no probe.
    setOsVersionProbe([] { return std::optional<OsVersion>(OsVersion{5, 0, true}); });
    EXPECT_EQ(assignTrueTwice(), (std::vector<bool>{false, true}));
}

TEST_F(UnicodeFlag, OnVersion5_1AlwaysFalse)
{
    // With 5.1, both sets store false and Unicode stays unavailable.
    setOsVersionProbe([] { return std::optional<OsVersion>(OsVersion{5, 1, true}); });
    EXPECT_EQ(assignTrueTwice(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(UnicodeAvailable());
}

TEST_F(Properties, BaseLineValuesAreNormalised)
{
    // The string "12.5" is parsed to the number 12.5; with these arguments, Thickness reads 1,
    // Direction reads horizontal and Color reads 0.
    auto line = graph->BaseLines()->Add(QStringLiteral("12.5"), 5, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Thickness(), 1);
    EXPECT_EQ(line->Direction(), bldcHorizontal);
    EXPECT_EQ(line->XYValue(), 12.5);
    EXPECT_EQ(line->Color(), Colour{0});
    // Assigning 2 reads back as vertical.
    line->setDirection(2);
    EXPECT_EQ(line->Direction(), bldcVertical);
}

TEST_F(Properties, BaseLineIndexNewIndexAndBadValue)
{
    auto lines = graph->BaseLines();
    for (int i = 0; i < 3; ++i)
        lines->Add(QString::number(i), 1, 1);
    // NewIndex is the position of the last added line: 3 after three adds, and 0 after a Remove.
    EXPECT_EQ(lines->NewIndex(), 3);
    // A non-numeric key such as "a" and an out-of-range position such as 4 both give 0; the
    // numeric string "2" is read as position 2.
    EXPECT_EQ(lines->Index(QStringLiteral("a")), 0);
    EXPECT_EQ(lines->Index(1), 1);
    EXPECT_EQ(lines->Index(QStringLiteral("2")), 2);
    EXPECT_EQ(lines->Index(4), 0);
    lines->Remove(1);
    EXPECT_EQ(lines->NewIndex(), 0);
    events.clear();
    // A value that does not parse is refused: Add returns null, the count stays at 2, one error
    // box is shown and nothing redraws.
    EXPECT_FALSE(lines->Add(QStringLiteral("abc"), 1, 1));
    EXPECT_EQ(lines->Count(), 2);
    EXPECT_EQ(boxes.errorLabels(), QStringList{"lngrfBaseLineCol/Add"});
    EXPECT_EQ(redraws(), 0);
    // Clearing was reset: a Remove redraws again.
    lines->Remove(1);
    EXPECT_EQ(redraws(), 1);
}

TEST_F(Properties, DefinedCaptionsCompareWithoutCase)
{
    // DefinedIncs returns the same collection on every read, so incs stays the live object.
    auto incs = graph->DefinedIncs();
    EXPECT_EQ(graph->DefinedIncs(), incs); // created once
    incs->Add(QStringLiteral("Mon"));
    incs->Add(QStringLiteral("Tue"));
    // Exists and Index match captions regardless of case. A numeric string is taken as a position,
    // and positions start at 1.
    EXPECT_TRUE(incs->Exists(QStringLiteral("TUE")));
    EXPECT_EQ(incs->Index(QStringLiteral("tue")), 2);
    EXPECT_EQ(incs->Index(QStringLiteral("2")), 2);
    EXPECT_FALSE(incs->Exists(QStringLiteral("Wed")));
    EXPECT_EQ(incs->Item(2)->Index(), 2);
}

TEST_F(Properties, PrintOptionsAreCreatedOnFirstReadAndKeepTheirValues)
{
    // The first read creates the print options; later reads return the same object, so values set
    // through po are visible through graph.
    auto po = graph->PrintOptions();
    po->setPrinterName(QStringLiteral("Office"));
    po->setOrientation(PrintOptions::Landscape);
    EXPECT_EQ(graph->PrintOptions(), po);
    EXPECT_EQ(graph->PrintOptions()->PrinterName(), "Office");
}

class DesignSample : public LineGraphTest {
protected:
    void SetUp() override
    {
        // mode must be set before the base SetUp so that the graph is built as if inside a
        // designer.
        host.mode = false; // a designer
        LineGraphTest::SetUp();
    }
    // Both sample series must have one point per entry of xs, with matching X values and each Y
    // within MinY to MinY + YRange. Items are numbered from 1.
    void expectSample(const std::vector<double>& xs)
    {
        ASSERT_EQ(graph->Series()->Count(), 2);
        EXPECT_EQ(graph->Series()->Item(1)->Name(), "Series 1");
        EXPECT_EQ(graph->Series()->Item(1)->Color(), Colour{0x00FF0000});
        EXPECT_EQ(graph->Series()->Item(2)->Color(), Colour{0x000000FF});
        for (int s = 1; s <= 2; ++s) {
            auto points = graph->Series()->Item(s)->Points();
            ASSERT_EQ(points->Count(), int32_t(xs.size()));
            for (int i = 0; i < points->Count(); ++i) {
                EXPECT_EQ(points->Item(int16_t(i + 1))->X(), xs[size_t(i)]);
                EXPECT_GE(points->Item(int16_t(i + 1))->Y(), graph->MinY());
                EXPECT_LE(points->Item(int16_t(i + 1))->Y(), graph->MinY() + graph->props().YRange());
            }
        }
    }
};

TEST_F(DesignSample, NewInstanceInADesignerShowsTwoSampleSeries)
{
    // In a designer, InitProperties builds two sample series with X running from 0 to MaxX in
    // steps of MaxX/5: 100 gives 0, 20, …, 100. It also takes the font from the host's ambient
    // font.
    graph->InitProperties();
    expectSample({0, 20, 40, 60, 80, 100});
    EXPECT_EQ(graph->Font(), host.ambientFont);
    // Changing MaxX rebuilds the sample: 40/5 = 8 gives 0, 8, …, 40.
    graph->setMaxX(40);
    expectSample({0, 8, 16, 24, 32, 40});
    graph->setMaxX(4); // step rounds to 1 (0.8)
    expectSample({0, 1, 2, 3, 4});
    graph->setMaxX(2); // step 0: the sample stays as it was
    expectSample({0, 1, 2, 3, 4});
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(LineGraphTest, AtRunTimeThereIsNoSample)
{
    // Both a host reporting run time (true) and a host reporting no mode get no sample series,
    // even after MaxX changes.
    for (std::optional<bool> mode : {std::optional<bool>(true), std::optional<bool>()}) {
        host.mode = mode;
        graph->InitProperties();
        graph->setMaxX(50);
        EXPECT_EQ(graph->Series()->Count(), 0);
    }
}

} // namespace
} // namespace plotwell::test
