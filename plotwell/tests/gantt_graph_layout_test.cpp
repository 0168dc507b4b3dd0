// The Gantt graph's layout and drawing on the recording canvas, whose fixed
// metrics (characters 8 pixels wide, lines 16 high, so TH = 16) make every
// coordinate checkable by hand.
#include "frame/canvas_recording.h"
#include "frame/color_value.h"
#include "frame/to_pixel.h"
#include "gantt/category_collection.h"
#include "gantt/gantt_graph_renderer.h"
#include "gantt/resource_collection.h"
#include "gantt/text_collection.h"
#include "message_capture_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace plotwell {
// Stored bar rectangles compared field by field (found by argument lookup).
static bool operator==(const DrawnRect& a, const DrawnRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace plotwell

namespace plotwell::test {
namespace {

using Kind = CanvasCall::Kind;

// With one resource named "Pump" (32 px), the default texts and 3D, this size
// gives a 300 x 200 plot area:
//   legendWidth = 32 + 16 + 11 = 59, GL = 61; titleHeight = 2 + 4 + 16 = 22, GT = 24;
//   GW = 375 - 61 - 4 - 2 - 8 = 300; GH = 302 - 4 - 36 - 20 - 0 - 22 - 18 - 2 = 200.
constexpr int kW = 375;
constexpr int kH = 302;

class GanttLayoutTest : public ::testing::Test {
protected:
    GanttLayoutTest()
    {
        setDefaults(ganttGraphPersistedProperties(), props, QFont());
        resources = makeRef<gntgrfRsrcCol>();
        categories = makeRef<gntgrfCategoryCol>();
        labels = makeRef<gntgrfTextCol>();
    }

    GanttGraphScene scene() { return {props, resources.get(), categories.get(), labels.get()}; }

    const std::vector<CanvasCall>& draw(QSize size = {kW, kH})
    {
        canvas = std::make_unique<CanvasRecording>(size);
        paintGanttGraph(*canvas, scene());
        return canvas->calls();
    }

    GanttLayout layout(QSize size = {kW, kH})
    {
        CanvasRecording c(size);
        return ganttGraphLayout(c, scene());
    }

    std::vector<CanvasCall> callsOf(Kind kind) const
    {
        std::vector<CanvasCall> out;
        std::copy_if(canvas->calls().begin(), canvas->calls().end(), std::back_inserter(out),
                     [&](const CanvasCall& c) { return c.kind == kind; });
        return out;
    }

    // Text calls as "text@left,top", optionally only those with the given top.
    QStringList texts(std::optional<int> top = std::nullopt) const
    {
        QStringList out;
        for (const auto& c : callsOf(Kind::Text))
            if (!top || c.top == *top)
                out << QStringLiteral("%1@%2,%3").arg(c.text).arg(c.left).arg(c.top);
        return out;
    }

    // Filled rectangles in a colour, as (left, top, right, bottom).
    std::vector<QRect> filledIn(ColorValue colour) const
    {
        std::vector<QRect> out;
        for (const auto& c : callsOf(Kind::Rectangle))
            if (c.state.fillStyle == FillStyle::Solid && c.state.fillColor == colour)
                out.emplace_back(QPoint(c.left, c.top), QPoint(c.right, c.bottom));
        return out;
    }

    Ref<gntgrfRsrcEl> addResource(const QString& name, std::initializer_list<std::pair<double, double>> tasks,
                                  ColorValue colour = 0x000000FF)
    {
        auto r = resources->Add(name, Colour{colour});
        for (auto [from, to] : tasks)
            r->Tasks()->Add(from, to, QStringLiteral("t"));
        return r;
    }

    MessageCapture boxes;
    GanttGraphProperties props;
    Ref<gntgrfRsrcCol> resources;
    Ref<gntgrfCategoryCol> categories;
    Ref<gntgrfTextCol> labels;
    std::unique_ptr<CanvasRecording> canvas;
};

TEST_F(GanttLayoutTest, DefaultsGiveA300By200PlotWithElevenAlternatingMarkers)
{
    addResource(QStringLiteral("Pump"), {{10, 30}});
    const GanttLayout l = layout();
    EXPECT_EQ(l.TH, 16);
    EXPECT_EQ(l.legendWidth, 59);
    EXPECT_EQ(l.GL, 61);
    EXPECT_EQ(l.GT, 24);
    EXPECT_EQ(l.GW, 300);
    EXPECT_EQ(l.GH, 200);
    EXPECT_EQ(l.xAxisMarkerHeight, 36);
    EXPECT_DOUBLE_EQ(l.barWidth, 192);
    EXPECT_EQ(l.legendTop(1), 24 + 8 + 96 - 8 - 4);

    draw();
    const int B = 224;
    // Markers every 30 pixels, labelled 0..100: first on the lower row, then alternating.
    QStringList expected;
    for (int v = 0; v <= 100; v += 10) {
        const QString text = QString::number(v);
        const int tw = 8 * int(text.size());
        const int top = (v / 10) % 2 == 0 ? B + 2 + 16 : B + 2;
        expected << QStringLiteral("%1@%2,%3").arg(text).arg(61 + 3 * v - tw / 2).arg(top);
    }
    QStringList markers = texts(B + 2) + texts(B + 18);
    std::sort(markers.begin(), markers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(markers, expected);
    EXPECT_TRUE(texts().contains(QStringLiteral("Graph Title@61,4")));
    EXPECT_TRUE(texts().contains(QStringLiteral("X-Axis@61,262")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Pump@14,116")));
}

TEST_F(GanttLayoutTest, LabelsTooCloseToTheLastOfTheirRowAreLeftOut)
{
    struct Case {
        const char* name;
        int decimals;
        bool axisText;
        int width;
        QStringList expected;
    };
    const QStringList tenTexts{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                               QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"),
                               QStringLiteral("i"), QStringLiteral("j")};
    const Case cases[] = {
        // A 200-pixel plot: markers 20 apart; labels 32..48 wide skip every third marker.
        {"two decimals", 2, false, kW - 100,
         {QStringLiteral("0.00"), QStringLiteral("10.00"), QStringLiteral("30.00"), QStringLiteral("40.00"),
          QStringLiteral("60.00"), QStringLiteral("70.00"), QStringLiteral("90.00"), QStringLiteral("100.00")}},
        // Ten texts for eleven markers: the eleventh is drawn empty.
        {"axis texts", 0, true, kW, tenTexts + QStringList{QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resources->Clear();
        addResource(QStringLiteral("Pump"), {});
        props.DecimalPlaces = int16_t(c.decimals);
        props.UseAxisText = c.axisText;
        labels->Clear();
        for (const QString& t : tenTexts)
            labels->Add(t);
        draw({c.width, kH});
        QStringList drawn;
        for (const auto& call : callsOf(Kind::Text))
            if (call.top == 226 || call.top == 242)
                drawn << call.text;
        EXPECT_EQ(drawn, c.expected);
    }
}

TEST_F(GanttLayoutTest, TitleLegendAndModeMoveThePlotArea)
{
    addResource(QStringLiteral("A much longer name"), {});
    struct Case {
        const char* name;
        QString title;
        bool legend;
        int mode;
        int GL, GT, GW, GH;
    };
    const Case cases[] = {
        {"defaults", QStringLiteral("Graph Title"), true, graph3d, 2 + 144 + 27, 24, kW - 173 - 14, 200},
        {"empty title: up by TH", QString(), true, graph3d, 173, 8, kW - 173 - 14, 216},
        {"hidden legend: GL is 10", QStringLiteral("Graph Title"), false, graph3d, 10, 24, kW - 10 - 14, 200},
        {"2D: no depth", QStringLiteral("Graph Title"), true, graph2d, 173, 22, kW - 173 - 12, 204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        props.GraphTitle = c.title;
        props.ShowLegend = c.legend;
        props.Mode = c.mode;
        const GanttLayout l = layout();
        EXPECT_EQ(l.GL, c.GL);
        EXPECT_EQ(l.GT, c.GT);
        EXPECT_EQ(l.GW, c.GW);
        EXPECT_EQ(l.GH, c.GH);
    }
}

TEST_F(GanttLayoutTest, ThreeDimensionalOffsetsOfFrameShadowAndCorners)
{
    addResource(QStringLiteral("Pump"), {{10, 30}}, 0x0000FF00);
    props.ShadowColor = Colour{0x00404040};
    props.GridMode = grdNone;
    for (const int mode : {graph2d, graph3d}) {
        SCOPED_TRACE(mode);
        props.Mode = mode;
        const GanttLayout l = layout();
        const int d = mode == graph3d ? 2 : 0;
        draw();
        const int L = l.GL, T = l.GT, B = l.B();
        // 10 to 30 of 0..100 on GW pixels (302 in 2D, 300 in 3D).
        const int left = L + int(std::nearbyint(l.GW * 0.1)), right = L + int(std::nearbyint(l.GW * 0.3));
        const int top = T + 4, bottom = top + int(l.barWidth);
        EXPECT_EQ(resources->Item(Variant(int32_t{1}))->Tasks()->Item(1)->Bar(), (DrawnRect{left, top, right, bottom}));
        // The shadow sits d right and d up; the bar in its own colour over it.
        const auto shadows = filledIn(0x00404040);
        ASSERT_EQ(shadows.size(), 1u);
        EXPECT_EQ(shadows[0], QRect(QPoint(left + d, top - d), QPoint(right + d, bottom - d)));
        EXPECT_EQ(filledIn(0x0000FF00), std::vector<QRect>{QRect(QPoint(left, top), QPoint(right, bottom))});
        // Corner faces: shadow-coloured rows that shorten, then the edge in the text colour.
        std::vector<std::vector<QPoint>> faces;
        for (const auto& c : callsOf(Kind::Line))
            if (c.state.penColor == 0x00404040)
                faces.push_back(c.points);
        if (d == 0) {
            EXPECT_TRUE(faces.empty());
        } else {
            const std::vector<std::vector<QPoint>> expected{
                {{left, top}, {left + 3, top}},
                {{left + 1, top - 1}, {left + 3, top - 1}},
                {{right, bottom - 3}, {right + 2, bottom - 3}},
                {{right, bottom - 2}, {right + 1, bottom - 2}},
            };
            EXPECT_EQ(faces, expected);
        }
        // The frame: back plane d right and up; in 2D the plain rectangle.
        std::vector<std::vector<QPoint>> frame;
        for (const auto& c : callsOf(Kind::Line))
            if (c.state.penColor == props.TextColor.value && frame.size() < 9)
                frame.push_back(c.points);
        ASSERT_EQ(frame.size(), 9u);
        EXPECT_EQ(frame[0], (std::vector<QPoint>{{L, B}, {L + l.GW, B}}));
        EXPECT_EQ(frame[4], (std::vector<QPoint>{{L + d, T - d}, {L + l.GW + d, T - d}}));
        EXPECT_EQ(frame[5], (std::vector<QPoint>{{L + l.GW + d, T - d}, {L + l.GW + d, B - d}}));
    }
}

TEST_F(GanttLayoutTest, FifteenDaysInTwentyPixelCellsAndATaskFromDayThreeToFive)
{
    props.DateMode = true;
    props.MinX = 1;
    props.MaxX = 15;
    props.GridMode = grdNone;
    addResource(QStringLiteral("Pump"), {{3, 5}});
    // Date mode: no marker band (36 less), a day band of TH + 4 (20 more).
    const int height = kH - 16;
    const GanttLayout l = layout({kW, height});
    ASSERT_EQ(l.GW, 300);
    EXPECT_EQ(l.dateHeight, 20);
    EXPECT_EQ(l.GT, 44);
    EXPECT_EQ(l.GH, 200);
    draw({kW, height});
    const int L = l.GL, d = 2, top = l.GT - d - 20;
    const auto bar = resources->Item(Variant(int32_t{1}))->Tasks()->Item(1)->Bar();
    EXPECT_EQ(bar.left, L + 40);
    EXPECT_EQ(bar.right, L + 100);
    // The band on the back plane, each cell 20 wide with its separator and its day.
    EXPECT_EQ(filledIn(SystemColor::ButtonFace),
              std::vector<QRect>{QRect(QPoint(L + d, top), QPoint(L + 300 + d, top + 21))});
    const QStringList days = texts(top + 2);
    ASSERT_EQ(days.size(), 15);
    EXPECT_EQ(days[0], QStringLiteral("1@%1,%2").arg(L + d).arg(top + 2));
    EXPECT_EQ(days[2], QStringLiteral("3@%1,%2").arg(L + d + 40).arg(top + 2));
    EXPECT_EQ(days[14], QStringLiteral("15@%1,%2").arg(L + d + 280).arg(top + 2));
    int separators = 0;
    for (const auto& c : callsOf(Kind::Rectangle))
        if (c.top == top && c.right == c.left + 1 && c.bottom == top + 19 && (c.left - L - d) % 20 == 0)
            ++separators;
    EXPECT_EQ(separators, 15);
}

TEST_F(GanttLayoutTest, DaysAcrossAMonthEndAndADayCountOfZero)
{
    props.DateMode = true;
    props.MinDate = Date{36949}; // 27 February 2001
    props.MaxDate = Date{36952}; // 2 March 2001
    props.MinX = 1;
    props.MaxX = 4;
    addResource(QStringLiteral("Pump"), {});
    draw();
    const GanttLayout l = layout();
    QStringList days;
    for (const auto& c : callsOf(Kind::Text))
        if (c.top == l.GT - 2 - 20 + 2)
            days << c.text;
    EXPECT_EQ(days, (QStringList{QStringLiteral("27"), QStringLiteral("28"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_TRUE(boxes.boxes.empty());

    props.MinDate = Date{36953}; // one day after MaxDate: no days at all
    draw();
    draw();
    EXPECT_EQ(boxes.errorLabels(), (QStringList{QStringLiteral("GanttGraph/DrawDates"), QStringLiteral("GanttGraph/DrawDates")}));
}

TEST_F(GanttLayoutTest, MoreDaysThanPixelsDrawOneSeparatorPerColumnAndNoLabels)
{
    props.DateMode = true;
    props.MinDate = Date{1};       // 31 December 1899
    props.MaxDate = Date{2958465}; // 31 December 9999
    props.MinX = 1;
    props.MaxX = 2958465;
    addResource(QStringLiteral("Pump"), {{1, 2958465}});
    draw();
    const GanttLayout l = layout();
    const int top = l.GT - 2 - 20;
    int separators = 0;
    for (const auto& c : callsOf(Kind::Rectangle))
        separators += c.top == top && c.right == c.left + 1;
    EXPECT_EQ(separators, l.GW);
    EXPECT_TRUE(texts(top + 2).isEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(GanttLayoutTest, AHugeRangeWalksOnlyTheMarkersThatCanShow)
{
    props.MaxX = 1e9;
    props.IncrementHorz = 1; // a marker every pixel, a billion of them
    addResource(QStringLiteral("Pump"), {});
    draw();
    const int markers = int(texts(226).size() + texts(242).size());
    EXPECT_GT(markers, 10);
    EXPECT_LT(markers, kW);
    EXPECT_TRUE(texts(242).contains(QStringLiteral("0@57,242")));
}

TEST_F(GanttLayoutTest, CategoriesRecolourTasksWithoutRegardToCase)
{
    auto r = addResource(QStringLiteral("Pump"), {}, 0x000000FF);
    r->Tasks()->Add(0, 10, QString(), QStringLiteral("LATE"));
    r->Tasks()->Add(20, 30, QString(), QStringLiteral("none"));
    props.UseDescription = false;
    draw();
    EXPECT_EQ(filledIn(0x000000FF).size(), 2u); // no categories: own colours
    categories->Add(QStringLiteral("late"), Colour{0x0000FF00});
    draw();
    const GanttLayout l = layout();
    EXPECT_EQ(filledIn(0x0000FF00).size(), 1u);
    EXPECT_EQ(filledIn(0x0000FF00)[0].left(), l.GL);
    EXPECT_EQ(filledIn(0x000000FF).size(), 1u);
}

TEST_F(GanttLayoutTest, DescriptionsAreWrappedInsideTheirBars)
{
    auto r = addResource(QStringLiteral("Pump"), {});
    r->Tasks()->Add(10, 30, QStringLiteral("Replace the filter"));
    draw();
    const auto bar = r->Tasks()->Item(1)->Bar();
    const auto inside = std::find_if(canvas->calls().begin(), canvas->calls().end(), [](const CanvasCall& c) {
        return c.kind == Kind::Text && c.text == QLatin1String("Replace the filter");
    });
    ASSERT_NE(inside, canvas->calls().end());
    EXPECT_EQ(QRect(QPoint(inside->left, inside->top), QPoint(inside->right, inside->bottom)),
              QRect(QPoint(bar.left, bar.top), QPoint(bar.right, bar.bottom)));
    EXPECT_EQ(inside->format, TextFormat::Center | TextFormat::WordBreak | TextFormat::NoPrefix);
    EXPECT_EQ(inside->state.penColor, props.TextColor.value);
}

TEST_F(GanttLayoutTest, RowsAndBarEndsFollowTheRules)
{
    // Three rows in 200 pixels: b = round(200 / 3 - 8) = 59, rows 67 apart.
    addResource(QStringLiteral("a"), {{-10, 20}});  // starts left of the plot
    addResource(QStringLiteral("b"), {{90, 150}});  // ends beyond MaxX
    addResource(QStringLiteral("c"), {{120, 130}}); // wholly beyond MaxX
    const GanttLayout l = layout({kW - 24, kH});
    draw({kW - 24, kH});
    ASSERT_EQ(l.GW, 300);
    auto bar = [&](int r) { return resources->Item(Variant(int32_t(r)))->Tasks()->Item(1)->Bar(); };
    EXPECT_EQ(bar(1), (DrawnRect{l.GL - 30, l.GT + 4, l.GL + 60, l.GT + 4 + 59}));
    EXPECT_EQ(bar(2), (DrawnRect{l.GL + 270, l.GT + 71, l.GL + 300, l.GT + 71 + 59}));
    EXPECT_EQ(bar(3), (DrawnRect{l.GL + 300, l.GT + 138, l.GL + 300, l.GT + 138 + 59}));
    EXPECT_EQ(l.legendTop(2), l.GT + 59 + 16 + 29 - 8 - 4);

    // More rows than fit: bars keep 2 pixels and run on below the plot.
    for (int i = 0; i < 30; ++i)
        addResource(QStringLiteral("r%1").arg(i), {{0, 10}});
    const GanttLayout many = layout();
    EXPECT_DOUBLE_EQ(many.barWidth, 2);
    // Rows wholly below the window draw nothing, yet keep their bars for the hit tests.
    draw();
    const int last = resources->Count();
    ASSERT_GT(many.rowTop(last), kH);
    EXPECT_EQ(bar(last), (DrawnRect{toPixel(many.xPosition(0)), many.rowTop(last), toPixel(many.xPosition(10)),
                                    many.rowTop(last) + 2}));
    for (const auto& c : callsOf(Kind::Rectangle))
        EXPECT_LT(c.top, kH + 4);
}

// Rows below the window are not drawn, yet each of their tasks answers with the
// bar of the last redraw, as a drawn task does: changed, added or removed tasks
// included, and a task that cannot be placed still reports its error.
TEST_F(GanttLayoutTest, HiddenRowsAnswerWithTheBarsOfTheLastRedraw)
{
    for (int i = 0; i < 33; ++i)
        addResource(QStringLiteral("r%1").arg(i), {{0, 10}, {20, 30}});
    const int last = resources->Count();
    const auto row = resources->Item(Variant(int32_t(last)))->Tasks();
    auto placed = [&](const GanttLayout& l, double from, double to) {
        return DrawnRect{toPixel(l.xPosition(from)), l.rowTop(last), toPixel(l.xPosition(to)),
                         toPixel(l.rowTop(last) + l.barWidth)};
    };

    // Drawn in a tall window, then hidden in a short one: the new place counts.
    draw({kW, 2000});
    EXPECT_EQ(row->Item(1)->Bar(), placed(layout({kW, 2000}), 0, 10));
    draw();
    const GanttLayout l = layout();
    ASSERT_GT(l.rowTop(last), kH);
    const auto first = row->Item(1), second = row->Item(2);
    EXPECT_EQ(first->Bar(), placed(l, 0, 10));
    EXPECT_EQ(second->Bar(), placed(l, 20, 30));

    // Until the next redraw: a moved task keeps its bar, a removed one too, an added
    // one has none.
    first->setXStart(5);
    row->Remove(2);
    const auto added = row->Add(40, 50);
    EXPECT_EQ(first->Bar(), placed(l, 0, 10));
    EXPECT_EQ(second->Bar(), placed(l, 20, 30));
    EXPECT_EQ(added->Bar(), DrawnRect{});
    draw();
    EXPECT_EQ(first->Bar(), placed(l, 5, 10));
    EXPECT_EQ(added->Bar(), placed(l, 40, 50));
    EXPECT_EQ(second->Bar(), placed(l, 20, 30));

    // One task beyond any pixel: it alone fails, with its error box, and keeps the
    // bar it had; the others are placed.
    added->setXEnd(1e300);
    first->setXStart(0);
    boxes.clear();
    draw();
    EXPECT_EQ(boxes.errorLabels(), QStringList{QStringLiteral("GanttGraph/DrawBar")});
    EXPECT_EQ(added->Bar(), placed(l, 40, 50));
    EXPECT_EQ(first->Bar(), placed(l, 0, 10));
}

TEST_F(GanttLayoutTest, TooSmallDrawsFrameAndNoticeButNoBars)
{
    addResource(QStringLiteral("Pump"), {{10, 30}});
    draw({120, 90});
    EXPECT_TRUE(layout({120, 90}).tooSmall());
    const QString notice = QStringLiteral("The graph area is too small to display the entire graph!");
    const auto t = callsOf(Kind::Text);
    const auto it = std::find_if(t.begin(), t.end(), [&](auto& c) { return c.text == notice; });
    ASSERT_NE(it, t.end());
    const int bw = 8 * int(notice.size()) + 4;
    EXPECT_EQ(it->left, (120 - bw) / 2 + 2);
    EXPECT_EQ(it->top, (90 - 20) / 2 + 2);
    EXPECT_EQ(it->state.penColor, SystemColor::InfoText);
    EXPECT_EQ(filledIn(SystemColor::InfoBackground).size(), 1u);
    EXPECT_TRUE(filledIn(0x000000FF).empty());
    EXPECT_EQ(resources->Item(Variant(int32_t{1}))->Tasks()->Item(1)->Bar(), DrawnRect{});
}

TEST_F(GanttLayoutTest, GridLinesOnTheBackPlaneWithTheirFloorConnectors)
{
    addResource(QStringLiteral("Pump"), {});
    const GanttLayout l = layout();
    draw();
    std::vector<std::vector<QPoint>> grid;
    for (const auto& c : callsOf(Kind::Line))
        if (c.state.penColor == props.GridColor.value)
            grid.push_back(c.points);
    // Ten lines 30 apart (x < L + W), each with its connector to the floor.
    ASSERT_EQ(grid.size(), 20u);
    const int T = l.GT, B = l.B();
    for (int i = 0; i < 10; ++i) {
        const int x = l.GL + 30 * i;
        EXPECT_EQ(grid[2 * i], (std::vector<QPoint>{{x + 2, T - 2}, {x + 2, B - 2}}));
        EXPECT_EQ(grid[2 * i + 1], (std::vector<QPoint>{{x, B}, {x + 2, B - 2}}));
    }
    // A step that does not advance draws no grid.
    props.IncrementHorz = -10;
    draw();
    for (const auto& c : callsOf(Kind::Line))
        EXPECT_NE(c.state.penColor, props.GridColor.value);
}

} // namespace
} // namespace plotwell::test
