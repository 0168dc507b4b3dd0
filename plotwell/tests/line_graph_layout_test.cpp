// The line graph's layout and drawing order on the recording canvas, whose
// fixed metrics (characters 8 pixels wide, lines 16 high, so TH = 16) make
// every coordinate checkable by hand.
#include "frame/canvas_recording.h"
#include "frame/color_value.h"
#include "frame/axis_label_format.h"
#include "line/base_line_collection.h"
#include "line/increment_collection.h"
#include "line/line_graph_renderer.h"
#include "line/series_collection.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plotwell::test {
namespace {

using Kind = CanvasCall::Kind;

// With the default texts and range, this size gives a 300 x 200 graph area:
// GT = 16 + 4 + 2 = 22, GL = 16 (Y-Axis) + 32 ("100" + 8) + 2 = 50,
// GW = 366 - 50 - 8 - 8 = 300, GH = 280 - 4 - 20 - 36 - 20 = 200.
constexpr int kW = 366;
constexpr int kH = 280;

class LineGraphLayoutTest : public ::testing::Test {
protected:
    LineGraphLayoutTest()
    {
        setDefaults(lineGraphPersistedProperties(), props, QFont());
        series = makeRef<lngrfSeriesCol>();
        baseLines = makeRef<lngrfBaseLineCol>();
        captions = makeRef<lngfIncCol>();
    }

    // Draws on a fresh recording canvas and returns its calls.
    const std::vector<CanvasCall>& draw(QSize size = {kW, kH})
    {
        canvas = std::make_unique<CanvasRecording>(size);
        paintLineGraph(*canvas, scene());
        return canvas->calls();
    }

    LineGraphLayout layout(QSize size = {kW, kH})
    {
        CanvasRecording c(size);
        return lineGraphLayout(c, scene());
    }

    LineGraphScene scene() { return {props, series.get(), baseLines.get(), captions.get(), point}; }

    std::vector<CanvasCall> callsOf(Kind kind) const
    {
        std::vector<CanvasCall> out;
        std::copy_if(canvas->calls().begin(), canvas->calls().end(), std::back_inserter(out),
                     [&](const CanvasCall& c) { return c.kind == kind; });
        return out;
    }

    // The text calls, as "text@left,top".
    QStringList texts() const
    {
        QStringList out;
        for (const auto& c : callsOf(Kind::Text))
            out << QStringLiteral("%1@%2,%3").arg(c.text).arg(c.left).arg(c.top);
        return out;
    }

    // Lines drawn in the grid colour.
    std::vector<CanvasCall> gridLines() const
    {
        auto lines = callsOf(Kind::Line);
        std::erase_if(lines, [&](const CanvasCall& c) { return c.state.penColor != props.GridColor.value; });
        return lines;
    }

    Ref<lngrfSeriesEl> addSeries(const QString& name, std::initializer_list<std::pair<double, double>> points,
                                 ColorValue color = 0x000000FF)
    {
        auto s = series->Add(name, Colour{color});
        for (auto [x, y] : points)
            s->Points()->Add(x, y);
        return s;
    }

    MessageCapture boxes;
    LineGraphProperties props;
    Ref<lngrfSeriesCol> series;
    Ref<lngrfBaseLineCol> baseLines;
    Ref<lngfIncCol> captions;
    QChar point = QLatin1Char('.');
    std::unique_ptr<CanvasRecording> canvas;
};

// With the fixture defaults, the layout numbers match the sizes worked out above the constants,
// and the drawing is checked against them pixel by pixel.
TEST_F(LineGraphLayoutTest, DefaultsOnA300By200GraphArea)
{
    const LineGraphLayout l = layout();
    EXPECT_EQ(l.TH, 16);
    EXPECT_EQ(l.GT, 22);
    EXPECT_EQ(l.yAxisTextWidth, 16);
    EXPECT_EQ(l.yAxisMarkerWidth, 32);
    EXPECT_EQ(l.GL, 50);
    EXPECT_EQ(l.GW, 300);
    EXPECT_EQ(l.GH, 200);

    draw();
    const auto grid = gridLines();
    // 11 horizontal lines 20 apart, 11 vertical lines 30 apart, then the top and right edges.
    ASSERT_EQ(grid.size(), 24u);
    for (int i = 0; i <= 10; ++i) {
        // Ten steps over the 0 to 100 range give 20 pixels per row and 30 per column, so for i = 3
        // the horizontal line runs at y = 222 - 60 = 162 and the vertical one at x = 50 + 90 =
        // 140.
        EXPECT_EQ(grid[i].points, (std::vector<QPoint>{{50, 222 - 20 * i}, {350, 222 - 20 * i}})) << i;
        EXPECT_EQ(grid[11 + i].points, (std::vector<QPoint>{{50 + 30 * i, 22}, {50 + 30 * i, 222}})) << i;
    }
    // The top and right edges are the last two lines in the grid colour, after both sets of grid
    // lines.
    EXPECT_EQ(grid[22].points, (std::vector<QPoint>{{50, 22}, {350, 22}}));
    EXPECT_EQ(grid[23].points, (std::vector<QPoint>{{350, 22}, {350, 222}}));

    // Y labels at GT + GH - f - TH / 2 in the column after the axis name; with
    // TH + 4 = 20 not below the 20-pixel step, only every other one fits.
    const QStringList t = texts();
    // One Y unit is 2 pixels, so v = 40 is expected as "40@22,134" (222 - 80 - 8), while v = 30
    // must be absent because only multiples of 20 fit.
    for (int v = 0; v <= 100; v += 10)
        EXPECT_EQ(t.contains(QStringLiteral("%1@22,%2").arg(v).arg(222 - 2 * v - 8)), v % 20 == 0) << v;
    // The X labels alternate rows: "0" lower, "10" upper.
    EXPECT_TRUE(t.contains(QStringLiteral("0@46,240")));
    EXPECT_TRUE(t.contains(QStringLiteral("10@72,224")));
    EXPECT_TRUE(t.contains(QStringLiteral("100@338,240")));
    EXPECT_TRUE(t.contains(QStringLiteral("Graph Title@50,4")));
    EXPECT_TRUE(t.contains(QStringLiteral("X-Axis@50,260")));
    // "Y-Axis" stands one character per line, centred on (GT + GH - 6 TH) / 2.
    EXPECT_TRUE(t.contains(QStringLiteral("Y@2,63")));
    EXPECT_TRUE(t.contains(QStringLiteral("s@2,143")));
}

// The canvas is built with 8-pixel characters and 15-pixel lines, so the label step of 20 exceeds
// TH + 4 and every label is drawn.
TEST_F(LineGraphLayoutTest, EveryYLabelWhenTheTextIsLowerThanTheStep)
{
    // TH = 15: GT = 21, GH = 276 - 4 - 19 - 34 - 19 = 200, and TH + 4 = 19 < 20.
    canvas = std::make_unique<CanvasRecording>(QSize(kW, 276), 8, 15);
    paintLineGraph(*canvas, scene());
    const QStringList t = texts();
    for (int v = 0; v <= 100; v += 10)
        EXPECT_TRUE(t.contains(QStringLiteral("%1@22,%2").arg(v).arg(221 - 2 * v - 7))) << v;
}

TEST_F(LineGraphLayoutTest, ElementsAreDrawnInTheirOrder)
{
    // With two series the default fill is not used, so each series is its own Polyline call.
    addSeries(QStringLiteral("a"), {{0, 0}, {50, 50}});
    addSeries(QStringLiteral("b"), {{0, 10}});
    // A horizontal base line at Y = 50, one pixel thick, is drawn as a rectangle after the series.
    baseLines->Add(QStringLiteral("50"), bldcHorizontal, 1);
    props.GridMode = grdNone;
    props.BorderStyle = gbcNone;
    props.ShowLegend = false;
    draw();
    // Runs of the same kind are collapsed, so the list records phases of drawing rather than
    // single calls.
    std::vector<Kind> kinds;
    for (const auto& c : canvas->calls())
        if (kinds.empty() || kinds.back() != c.kind)
            kinds.push_back(c.kind);
    // clear; grid edges; two series; base line; legend erase, shadow, box, then entries; axes.
    const std::vector<Kind> expectedStart{Kind::Clear, Kind::Line, Kind::Polyline, Kind::Rectangle, Kind::Text,
                                          Kind::Rectangle, Kind::Text};
    ASSERT_GE(kinds.size(), expectedStart.size());
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), kinds.begin()));
    const auto polylines = callsOf(Kind::Polyline);
    ASSERT_EQ(polylines.size(), 2u);
    // Three pixels per X unit and two per Y unit: (0, 0) maps to (50, 222) and (50, 50) to (200,
    // 122).
    EXPECT_EQ(polylines[0].points, (std::vector<QPoint>{{50, 222}, {200, 122}}));
    EXPECT_EQ(polylines[0].markerPoints, polylines[0].points);
    // Series "b" has one point but is still drawn with a Polyline, in the default colour that
    // addSeries gives it.
    EXPECT_EQ(polylines[1].state.penColor, 0x000000FFu);
}

TEST_F(LineGraphLayoutTest, EqualMinAndMaxYPutEverythingOnTheBottomRow)
{
    // A zero-height Y range is the case under test.
    props.MinY = props.MaxY = 40;
    props.FillGraph = false;
    addSeries(QStringLiteral("a"), {{0, 40}, {50, 90}, {100, -5}});
    baseLines->Add(QStringLiteral("40"), bldcHorizontal, 3);
    const LineGraphLayout l = layout();
    draw();
    const auto polyline = callsOf(Kind::Polyline).at(0);
    // The values 40, 90 and -5 all land on the canvas bottom row, kH, not on the bottom of the
    // graph area.
    for (const QPoint& p : polyline.points)
        EXPECT_EQ(p.y(), kH);
    EXPECT_EQ(baseLines->Item(1)->Drawn().top, kH);
    EXPECT_EQ(l.yAxisMarkerWidth, 0);
    // A horizontal grid line on every row of the graph area.
    const auto grid = gridLines();
    // Only lines whose two ends share a y count as horizontal.
    const auto horizontal = std::count_if(grid.begin(), grid.end(), [](auto& c) { return c.points[0].y() == c.points[1].y(); });
    EXPECT_EQ(horizontal, l.GH + 1 + 1); // every row, plus the top edge
    // No Y labels: the only texts left of the graph area are the axis name's letters.
    for (const auto& c : callsOf(Kind::Text)) {
        if (c.left < l.GL) {
            EXPECT_EQ(c.text.size(), 1) << c.text.toStdString();
        }
    }
}

TEST_F(LineGraphLayoutTest, OnlyASingleSeriesIsFilled)
{
    props.ShowLegend = false;
    addSeries(QStringLiteral("a"), {{0, 0}, {50, 50}, {100, 0}});
    draw();
    const auto polygons = callsOf(Kind::Polygon);
    // One series with the default FillGraph is drawn as a polygon in the solid fill colour, and no
    // Polyline is drawn.
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].points, (std::vector<QPoint>{{50, 222}, {50, 222}, {200, 222}, {200, 122}}));
    EXPECT_EQ(polygons[0].state.fillColor, props.FillColor.value);
    EXPECT_EQ(polygons[0].state.fillStyle, FillStyle::Solid);
    EXPECT_TRUE(callsOf(Kind::Polyline).empty());

    // draw replaces the canvas, so the counts below come only from the two-series picture.
    addSeries(QStringLiteral("b"), {{0, 10}, {10, 20}});
    draw();
    EXPECT_TRUE(callsOf(Kind::Polygon).empty());
    EXPECT_EQ(callsOf(Kind::Polyline).size(), 2u);
}

TEST_F(LineGraphLayoutTest, PointsAreConnectedInTheOrderAdded)
{
    props.FillGraph = false;
    props.ShowLegend = false;
    addSeries(QStringLiteral("a"), {{10, 0}, {5, 0}, {20, 0}});
    draw();
    // X = 10, 5 and 20 map to 80, 65 and 110 in the order they were added; the points are not
    // sorted by X.
    EXPECT_EQ(callsOf(Kind::Polyline).at(0).points, (std::vector<QPoint>{{80, 222}, {65, 222}, {110, 222}}));
}

TEST_F(LineGraphLayoutTest, HiddenLegendStillClearsTheRightMargin)
{
    addSeries(QStringLiteral("a long name"), {{0, 0}});
    props.ShowLegend = true;
    // "a long name" has 11 characters: 88 + 16 + 11 = 115 pixels.
    EXPECT_EQ(layout().legendWidth, 11 * 8 + 16 + 11);
    props.ShowLegend = false;
    const LineGraphLayout l = layout();
    EXPECT_EQ(l.legendWidth, 8);
    draw();
    const auto rects = callsOf(Kind::Rectangle);
    // The erase rectangle starts 3 pixels right of the graph area (350 + 3 = 353) and runs to the
    // canvas corner, even with the legend hidden.
    const auto erase = std::find_if(rects.begin(), rects.end(), [&](auto& c) { return c.left == l.GL + l.GW + 3; });
    ASSERT_NE(erase, rects.end());
    EXPECT_EQ(std::make_tuple(erase->top, erase->right, erase->bottom), std::make_tuple(l.GT, kW, kH));
    EXPECT_EQ(erase->state.fillColor, props.BackColor.value);
    // No rectangle is filled with the shadow colour, so a hidden legend draws neither shadow nor
    // box.
    EXPECT_TRUE(std::none_of(rects.begin(), rects.end(),
                             [](auto& c) { return c.state.fillColor == SystemColor::ButtonText; }));
}

TEST_F(LineGraphLayoutTest, LegendBoxShadowAndEntries)
{
    addSeries(QStringLiteral("ab"), {{0, 0}}, 0x00112233);
    addSeries(QStringLiteral("abcd"), {{0, 0}}, 0x00445566);
    const LineGraphLayout l = layout();
    // The longest name, "abcd", gives 4 * 8 = 32.
    ASSERT_EQ(l.legendWidth, 32 + 16 + 11);
    draw();
    const int a = l.GL + l.GW;
    std::vector<std::tuple<int, int, int, int, ColorValue>> rects;
    for (const auto& c : callsOf(Kind::Rectangle))
        if (c.left > a)
            rects.emplace_back(c.left, c.top, c.right, c.bottom, c.state.fillColor);
    // n is the number of entries; the box is 16 pixels per entry plus 8 high.
    const int n = 2;
    // The expected order is erase, shadow (offset 2 right and 2 down), box, then one 12-pixel
    // swatch per entry, with rows 16 apart starting at GT + 4.
    EXPECT_EQ(rects, (std::vector<std::tuple<int, int, int, int, ColorValue>>{
                         {a + 3, l.GT, kW, kH, props.BackColor.value},
                         {a + 5, l.GT + 2, a + 3 + l.legendWidth + 2, l.GT + 16 * n + 10, SystemColor::ButtonText},
                         {a + 3, l.GT, a + 3 + l.legendWidth, l.GT + 16 * n + 8, props.BackColor.value},
                         {a + 7, l.GT + 4, a + 12 + 7, l.GT + 4 + 12, 0x00112233},
                         {a + 7, l.GT + 20, a + 12 + 7, l.GT + 20 + 12, 0x00445566},
                     }));
    // The name starts 15 pixels right of its swatch's right edge: a + 27, here 377, on the second
    // row.
    EXPECT_TRUE(texts().contains(QStringLiteral("abcd@%1,%2").arg(a + 12 + 15).arg(l.GT + 20)));
}

TEST_F(LineGraphLayoutTest, EmptyTitleMovesTheGraphUp)
{
    props.GraphTitle.clear();
    // Without a title, GT drops by one text line (22 - 16 = 6), and GH gains the same 16 pixels.
    EXPECT_EQ(layout().GT, 6);
    EXPECT_EQ(layout().GH, 200 + 16);
}

TEST_F(LineGraphLayoutTest, BaseLinesStoreTheirRectangles)
{
    struct Case {
        const char* name;
        int direction, thickness;
        double value;
        DrawnRect expected;
    };
    // Y = 50 maps to 122 and Y = 25 to 172, and each rectangle is as tall as its thickness. X = 10
    // maps to 80 and runs 3 wide across the whole graph height.
    const Case cases[] = {
        {"thin horizontal", bldcHorizontal, 1, 50, {50, 122, 350, 123}},
        {"thick horizontal", bldcHorizontal, 5, 25, {50, 172, 350, 177}},
        {"vertical", bldcVertical, 3, 10, {80, 22, 83, 222}},
    };
    for (const Case& c : cases)
        baseLines->Add(QString::number(c.value), c.direction, c.thickness, Colour{0x00ABCDEF});
    draw();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Base line items are numbered from 1, with an int16_t index.
        const DrawnRect r = baseLines->Item(int16_t(i + 1))->Drawn();
        const DrawnRect e = cases[i].expected;
        EXPECT_EQ(std::make_tuple(r.left, r.top, r.right, r.bottom), std::make_tuple(e.left, e.top, e.right, e.bottom))
            << cases[i].name;
        const auto rects = callsOf(Kind::Rectangle);
        const auto drawn = std::find_if(rects.begin(), rects.end(), [&](auto& c) {
            return c.left == e.left && c.top == e.top && c.right == e.right && c.bottom == e.bottom;
        });
        ASSERT_NE(drawn, rects.end()) << cases[i].name;
        EXPECT_EQ(drawn->state.fillColor, 0x00ABCDEFu);
        // The outline is drawn in the text colour and the inside in the base line's own colour.
        EXPECT_EQ(drawn->state.penColor, props.TextColor.value);
        EXPECT_EQ(drawn->state.fillStyle, FillStyle::Solid);
    }
}

TEST_F(LineGraphLayoutTest, TooSmallDrawsOnlyTheNotice)
{
    addSeries(QStringLiteral("a"), {{0, 0}, {10, 10}});
    const QSize small(200, 70);
    ASSERT_TRUE(layout(small).tooSmall());
    draw(small);
    const QString message = QStringLiteral("The graph area is too small to display the graph!");
    // The message has 49 characters, so w = 396, and on a 200-wide canvas left = -196 / 2 = -98.
    // The box is 20 high, so top = 25.
    const int w = int(message.size()) * 8 + 4;
    const int left = (200 - w) / 2;
    const int top = (70 - 20) / 2;
    // The box and the text are the second and third of exactly three calls, so no series or axis
    // is drawn.
    ASSERT_EQ(canvas->calls().size(), 3u);
    const auto& box = canvas->calls()[1];
    EXPECT_EQ(box.kind, Kind::Rectangle);
    EXPECT_EQ(std::make_tuple(box.left, box.top, box.right, box.bottom), std::make_tuple(left, top, left + w, top + 20));
    EXPECT_EQ(box.state.fillColor, SystemColor::InfoBackground);
    EXPECT_EQ(box.state.penColor, props.TextColor.value);
    const auto& text = canvas->calls()[2];
    EXPECT_EQ(text.text, message);
    EXPECT_EQ(std::make_tuple(text.left, text.top), std::make_tuple(left + 2, top + 2));
    EXPECT_EQ(text.state.penColor, SystemColor::InfoText);
    // After the notice, the canvas pen is back to the text colour.
    EXPECT_EQ(canvas->state().penColor, props.TextColor.value);
}

TEST_F(LineGraphLayoutTest, TwoDecimalPlacesWithTheLocaleSeparator)
{
    props.DecimalPlacesY = 2;
    props.MaxY = 2;
    props.IncrementVert = 0.5;
    point = QLatin1Char(',');
    draw();
    const QStringList t = texts();
    // Each label is matched only by its text before '@', whatever its position.
    for (const char* label : {"0,00", "0,50", "1,00", "1,50", "2,00"})
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const QString& s) { return s.startsWith(QLatin1String(label) + '@'); }))
            << label;
    // "0,00" and "2,00" are 4 characters: 32 + 8 = 40.
    EXPECT_EQ(layout().yAxisMarkerWidth, 4 * 8 + 8);
}

TEST_F(LineGraphLayoutTest, DefinedCaptionsSpreadEvenlyInTwoRows)
{
    props.DefineIncrement = true;
    for (const char* c : {"A", "B", "C"})
        captions->Add(QString::fromLatin1(c));
    // 200 wide: W = GL + 200 + 8 + 8.
    const QSize size(50 + 216, kH);
    ASSERT_EQ(layout(size).GW, 200);
    draw(size);
    const QStringList t = texts();
    EXPECT_TRUE(t.contains(QStringLiteral("A@46,240")));  // centred at GL, lower row
    // The one-letter caption at x = 150 is centred at 150 - 4 = 146, on the upper row.
    EXPECT_TRUE(t.contains(QStringLiteral("B@146,224"))); // GL + 100, upper row
    EXPECT_TRUE(t.contains(QStringLiteral("C@246,240"))); // GL + 200, lower row
}

TEST_F(LineGraphLayoutTest, ASingleDefinedCaptionDrawsNoLabel)
{
    props.DefineIncrement = true;
    captions->Add(QStringLiteral("only"));
    draw();
    // No text in the picture contains the caption, whatever its position.
    EXPECT_FALSE(texts().join(' ').contains(QLatin1String("only")));
}

TEST_F(LineGraphLayoutTest, ReversedXAxisCountsDown)
{
    props.MinX = 10;
    props.MaxX = 0;
    props.IncrementHorz = 5;
    props.FillGraph = false;
    props.ShowLegend = false;
    addSeries(QStringLiteral("a"), {{10, 0}, {0, 0}});
    draw();
    const QStringList t = texts();
    // MinX = 10 is at the left edge: "10" is centred at 50 - 8 = 42, "5" at 200 - 4 = 196 on the
    // upper row, and "0" at 350 - 4 = 346.
    EXPECT_TRUE(t.contains(QStringLiteral("10@42,240")));
    EXPECT_TRUE(t.contains(QStringLiteral("5@196,224")));
    EXPECT_TRUE(t.contains(QStringLiteral("0@346,240")));
    // X = 10 maps to the left edge and X = 0 to the right edge.
    EXPECT_EQ(callsOf(Kind::Polyline).at(0).points, (std::vector<QPoint>{{50, 222}, {350, 222}}));
}

TEST_F(LineGraphLayoutTest, ZeroHorizontalIncrementReportsAndDrawsTheRest)
{
    props.IncrementHorz = 0;
    draw();
    // Exactly one error is captured, under the X marker step, and the later title text is still
    // drawn.
    EXPECT_EQ(boxes.errorLabels(), QStringList{QStringLiteral("LineGraph/DrawXAxisMarkers")});
    EXPECT_EQ(boxes.errors().at(0).number, 11);
    EXPECT_TRUE(texts().contains(QStringLiteral("Graph Title@50,4")));
}

TEST_F(LineGraphLayoutTest, MarkersAtAnExactHalfFollowTheirOwnRounding)
{
    // X = 0.5 maps to 51.5: the line's point rounds to 52, the marker box
    // (50.5, ..., 52.5, ...) to columns 50..51, centred on 51.
    props.FillGraph = false;
    props.ShowLegend = false;
    addSeries(QStringLiteral("a"), {{0.5, 0}});
    draw();
    const auto polyline = callsOf(Kind::Polyline).at(0);
    // The line point and the marker point are rounded separately, so they differ by one column
    // here.
    EXPECT_EQ(polyline.points.at(0), QPoint(52, 222));
    EXPECT_EQ(polyline.markerPoints.at(0), QPoint(51, 222));
}

TEST_F(LineGraphLayoutTest, AThicknessBeyond32BitsReportsAndTheRestIsDrawn)
{
    // A thickness of INT32_MAX is reported once under the base lines step, and drawing goes on to
    // the title.
    baseLines->Add(QStringLiteral("50"), bldcHorizontal, INT32_MAX);
    draw();
    EXPECT_EQ(boxes.errorLabels(), QStringList{QStringLiteral("LineGraph/DrawBaseLines")});
    EXPECT_EQ(boxes.errors().at(0).number, 6);
    EXPECT_TRUE(texts().contains(QStringLiteral("Graph Title@50,4")));
}

TEST_F(LineGraphLayoutTest, PointsBeyondAnyDrawableCoordinateReportAnOverflow)
{
    // X = 1e300 lies far outside any int coordinate, and here the Error escapes paintLineGraph
    // instead of only being captured.
    addSeries(QStringLiteral("a"), {{1e300, 0}});
    canvas = std::make_unique<CanvasRecording>(QSize(kW, kH));
    EXPECT_THROW(paintLineGraph(*canvas, scene()), Error);
}

TEST(AxisLabelFormat, PatternsAndRounding)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Halves round away from zero (2.5 to 3, -2.5 to -3, 0.125 to 0.13), a negative value that
    // rounds to zero loses its minus sign, and 1e20 is written in full digits without an exponent.
    const Case cases[] = {
        {0, 0, "0"},          {10, 0, "10"},          {2.5, 0, "3"},        {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},   {0.5, 2, "0.50"},       {-0.001, 2, "0.00"},  {1234567, 0, "1234567"},
        {0.1 + 0.2, 1, "0.3"}, {9.995, 2, "10.00"},   {-12.345, 1, "-12.3"}, {1e20, 0, "100000000000000000000"},
        {0.000123, 5, "0.00012"}, {99.96, 1, "100.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatAxisLabel(c.value, c.decimals, QLatin1Char('.')), QString::fromLatin1(c.expected))
            << c.value << " with " << c.decimals;
    // The separator argument replaces the point.
    EXPECT_EQ(formatAxisLabel(1.5, 1, QLatin1Char(',')), QStringLiteral("1,5"));
}

// The texts are kept from call to call: the same value with other places or
// another point is another text, and zero and minus zero are both "0".
TEST(AxisLabelFormat, AKeptTextIsOnlyForItsPlacesAndPoint)
{
    const QChar dot = QLatin1Char('.'), comma = QLatin1Char(',');
    // The second round reads the texts kept from the first and must give the same results.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(formatAxisLabel(2.25, 1, dot), QStringLiteral("2.3"));
        EXPECT_EQ(formatAxisLabel(2.25, 1, comma), QStringLiteral("2,3"));
        EXPECT_EQ(formatAxisLabel(2.25, 0, dot), QStringLiteral("2"));
        EXPECT_EQ(formatAxisLabel(2.25, 2, dot), QStringLiteral("2.25"));
        EXPECT_EQ(formatAxisLabel(0.0, 1, dot), QStringLiteral("0.0"));
        EXPECT_EQ(formatAxisLabel(-0.0, 1, dot), QStringLiteral("0.0"));
    }
}

} // namespace
} // namespace plotwell::test
