// The bar graph's layout and drawing calls on the recording canvas (every
// character 8 pixels wide, every line 16 high), worked out by hand.
#include "bar/bar_graph_renderer.h"
#include "bar/series_collection.h"
#include "frame/canvas_recording.h"

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

using Kind = CanvasCall::Kind;

struct Box {
    int l, t, r, b;
    friend bool operator==(const Box&, const Box&) = default;
};
std::ostream& operator<<(std::ostream& o, const Box& b)
{
    return o << "(" << b.l << "," << b.t << "," << b.r << "," << b.b << ")";
}

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;

class BarLayout : public ::testing::Test {
public:
    BarLayout() { reset(); }

    // The control's defaults and no series.
    void reset()
    {
        setDefaults(barGraphPersistedProperties(), props, QFont(QStringLiteral("DejaVu Sans"), 9));
        series = makeRef<brgrfSeriesCol>();
    }

    // Series "A" with 10, 50, 120 and "B" with -5 (below MinY 0).
    void threeAndOne()
    {
        const auto a = series->Add(QStringLiteral("A"), Colour{kRed}, QStringLiteral("A text"));
        for (double v : {10.0, 50.0, 120.0})
            a->Points()->Add(v);
        series->Add(QStringLiteral("B"), Colour{kGreen}, QStringLiteral("B text"))->Points()->Add(-5);
        const auto d = series->PointDescriptions();
        for (int k = 1; k <= 3; ++k)
            d->Item(Variant(int32_t(k)))->setDescription(QStringLiteral("P%1").arg(k));
    }

    // 400 x 286 gives a plot 200 pixels high when there are series, a title and 3D.
    BarGraphLayout paint(QSize size = {400, 286})
    {
        canvas = std::make_unique<CanvasRecording>(size);
        return paintBarGraph(*canvas, BarGraphScene{props, series.get(), QLatin1Char('.')});
    }

    // The first `n` rectangles filled with the colour (bars come before the legend).
    std::vector<Box> firstFilled(uint32_t fill, size_t n) const
    {
        std::vector<Box> all = filled(fill);
        all.resize(std::min(n, all.size()));
        return all;
    }
    std::vector<Box> filled(uint32_t fill) const
    {
        std::vector<Box> out;
        for (const auto& c : canvas->calls())
            if (c.kind == Kind::Rectangle && c.state.fillStyle == FillStyle::Solid && c.state.fillColor == fill)
                out.push_back({c.left, c.top, c.right, c.bottom});
        return out;
    }
    std::vector<std::pair<QString, Box>> texts() const
    {
        std::vector<std::pair<QString, Box>> out;
        for (const auto& c : canvas->calls())
            if (c.kind == Kind::Text)
                out.push_back({c.text, {c.left, c.top, c.right, c.bottom}});
        return out;
    }
    Box textBox(const QString& s) const
    {
        for (const auto& [t, b] : texts())
            if (t == s)
                return b;
        ADD_FAILURE() << "no text " << s.toStdString();
        return {};
    }
    bool hasText(const QString& s) const
    {
        const auto all = texts();
        return std::any_of(all.begin(), all.end(), [&](const auto& t) { return t.first == s; });
    }
    std::vector<std::pair<QPoint, QPoint>> lines(uint32_t pen) const
    {
        std::vector<std::pair<QPoint, QPoint>> out;
        for (const auto& c : canvas->calls())
            if (c.kind == Kind::Line && c.state.penColor == pen)
                out.push_back({c.points[0], c.points[1]});
        return out;
    }
    QStringList yLabels(const BarGraphLayout& l) const
    {
        QStringList out;
        for (const auto& [t, b] : texts())
            if (b.l == l.yAxisTextWidth + 2 && b.r == b.l + l.yAxisMarkerWidth)
                out << t;
        return out;
    }
    Box bar(int s, int p) const
    {
        const DrawnRect r = series->Item(Variant(int32_t(s)))->Points()->Item(Variant(int32_t(p)))->Bar();
        return {r.left, r.top, r.right, r.bottom};
    }

    BarGraphProperties props;
    Ref<brgrfSeriesCol> series;
    std::unique_ptr<CanvasRecording> canvas;
};

TEST_F(BarLayout, GroupedByPosition)
{
    threeAndOne();
    const BarGraphLayout l = paint();
    // Title band 2 + 4 + 16, value labels up to "100" (24 + 8), legend names 8 wide.
    EXPECT_EQ(l.GT, 24);
    EXPECT_EQ(l.GH, 200);
    EXPECT_EQ(l.GL, 16 + 32 + 2);
    EXPECT_EQ(l.GW, 400 - 50 - 35 - 8);
    // (307 - 3 * 1 * 4 - 3 * 8) / 6 = 45.17
    EXPECT_EQ(l.barWidth, 45);
    // Groups of two slots; B has no points 2 and 3, so its slots stay empty. 120 is cut
    // at the top of the plot, -5 is raised to MinY: a bar of no height.
    EXPECT_EQ(firstFilled(kRed, 3), (std::vector<Box>{{54, 204, 99, 224}, {156, 124, 201, 224}, {258, 24, 303, 224}}));
    EXPECT_EQ(filled(kGreen).front(), (Box{103, 224, 148, 224}));
    EXPECT_EQ(bar(1, 3), (Box{258, 24, 303, 224}));
    EXPECT_EQ(bar(2, 1), (Box{103, 224, 148, 224}));
    // Category labels: the descriptions, lower row, upper row, lower row.
    EXPECT_EQ(textBox("P1"), (Box{32, 246, 175, 262}));
    EXPECT_EQ(textBox("P2"), (Box{132, 226, 275, 242}));
    EXPECT_EQ(textBox("P3"), (Box{234, 246, 377, 262}));
    EXPECT_FALSE(hasText("A text"));
    // A tick every 20 pixels; a label only more than TH + 4 = 20 pixels above the last
    // labelled one, so every other tick; a grid line at every tick from Yb - T upward.
    EXPECT_EQ(l.step, 20);
    EXPECT_EQ(yLabels(l), (QStringList{"0", "20", "40", "60", "80", "100"}));
    const auto grid = lines(props.GridColor.value);
    ASSERT_EQ(grid.size(), 5u + 22u); // the frame's five, then two per tick
    EXPECT_EQ(grid[5], (std::pair{QPoint(52, 222), QPoint(357, 222)}));
    EXPECT_EQ(grid[6], (std::pair{QPoint(50, 224), QPoint(52, 222)}));
    EXPECT_EQ(grid.back(), (std::pair{QPoint(50, 24), QPoint(52, 22)}));
}

TEST_F(BarLayout, GroupedBySeries)
{
    threeAndOne();
    props.Interlace = false;
    const BarGraphLayout l = paint();
    // (307 - 3 * 2 * 4 - 2 * 8) / 6 = 44.5, halves to even.
    EXPECT_EQ(l.barWidth, 44);
    // Bars 4 apart; the second series starts 12 after the first one's last bar.
    EXPECT_EQ(firstFilled(kRed, 3), (std::vector<Box>{{54, 204, 98, 224}, {102, 124, 146, 224}, {150, 24, 194, 224}}));
    EXPECT_EQ(filled(kGreen).front(), (Box{206, 224, 250, 224}));
    // The labels are the series' descriptions.
    EXPECT_EQ(textBox("A text"), (Box{-24, 246, 272, 262}));
    EXPECT_EQ(textBox("B text"), (Box{128, 226, 424, 242}));
    EXPECT_FALSE(hasText("P1"));
}

TEST_F(BarLayout, ThreeDFacesAndTheirAbsenceIn2D)
{
    series->Add(QStringLiteral("A"), Colour{kRed})->Points()->Add(50);
    props.ShadowColor = Colour{0x123456};
    paint();
    const Box b = filled(kRed).front();
    // The shadow two pixels right and up, then the triangles that join it to the bar.
    EXPECT_EQ(filled(0x123456), (std::vector<Box>{{b.l + 2, b.t - 2, b.r + 2, b.b - 2}}));
    const auto faces = lines(0x123456);
    ASSERT_EQ(faces.size(), 4u);
    EXPECT_EQ(faces[0], (std::pair{QPoint(b.l, b.t), QPoint(b.l + 2, b.t)}));
    EXPECT_EQ(faces[1], (std::pair{QPoint(b.l + 1, b.t - 1), QPoint(b.l + 2, b.t - 1)}));
    EXPECT_EQ(faces[2], (std::pair{QPoint(b.r, b.b - 2), QPoint(b.r + 3, b.b - 2)}));
    EXPECT_EQ(faces[3], (std::pair{QPoint(b.r, b.b - 1), QPoint(b.r + 2, b.b - 1)}));

    props.Mode = graph2d;
    const BarGraphLayout flat = paint();
    EXPECT_EQ(flat.T, 0);
    EXPECT_TRUE(filled(0x123456).empty());
    EXPECT_TRUE(lines(0x123456).empty());
    // No slanted frame lines: every line is horizontal or vertical.
    for (const auto& [from, to] : lines(props.GridColor.value))
        EXPECT_TRUE(from.x() == to.x() || from.y() == to.y());
}

TEST_F(BarLayout, QuantitiesAtTheEdges)
{
    struct Case {
        const char* what;
        std::function<void(BarLayout&)> setUp;
        std::function<void(const BarLayout&, const BarGraphLayout&)> check;
    };
    const QString notice = QString::fromUtf16(kTooSmallNotice);
    const std::vector<Case> cases = {
        {"no series: no category band, no bars, no legend",
         [](BarLayout&) {},
         [&](const BarLayout& t, const BarGraphLayout& l) {
             EXPECT_EQ(l.xAxisMarkerHeight, 0);
             EXPECT_EQ(l.GH, 286 - 4 - 22 - 18 - 2);
             EXPECT_EQ(l.legendWidth, 5);
             EXPECT_FALSE(t.hasText(notice));
             EXPECT_TRUE(t.filled(0x80000012).empty()); // the legend's shadow
         }},
        {"series without points: the notice instead of bars and legend",
         [](BarLayout& t) { t.series->Add(QStringLiteral("A"), Colour{kRed}); },
         [&](const BarLayout& t, const BarGraphLayout& l) {
             EXPECT_EQ(l.barWidth, 0);
             EXPECT_TRUE(t.hasText(notice));
             EXPECT_TRUE(t.filled(0x80000012).empty());
             EXPECT_EQ(t.textBox(notice), (Box{(400 - 452) / 2, (286 - 20) / 2, (400 - 452) / 2 + 452, 133 + 20}));
         }},
        {"empty title: the band shrinks by the text height",
         [](BarLayout& t) { t.props.GraphTitle.clear(); },
         [](const BarLayout&, const BarGraphLayout& l) {
             EXPECT_EQ(l.GT, 8);
             EXPECT_EQ(l.titleHeight, 6);
         }},
        {"negative increment: no grid, no labels, an 8-pixel label column",
         [](BarLayout& t) { t.props.IncrementVert = -10; },
         [](const BarLayout& t, const BarGraphLayout& l) {
             EXPECT_EQ(l.yAxisMarkerWidth, 8);
             EXPECT_TRUE(t.yLabels(l).isEmpty());
             EXPECT_EQ(t.lines(t.props.GridColor.value).size(), 5u);
         }},
        {"increment whose step rounds to 0: no grid, no label column",
         [](BarLayout& t) { t.props.IncrementVert = 0.2; },
         [](const BarLayout& t, const BarGraphLayout& l) {
             EXPECT_EQ(l.step, 0);
             EXPECT_EQ(l.yAxisMarkerWidth, 0);
             EXPECT_EQ(l.GL, 18);
             EXPECT_EQ(t.lines(t.props.GridColor.value).size(), 5u);
         }},
        {"step below the text height: labels only every 30 pixels, every grid line",
         [](BarLayout& t) {
             t.threeAndOne();
             t.props.IncrementVert = 5;
         },
         [](const BarLayout& t, const BarGraphLayout& l) {
             EXPECT_EQ(l.step, 10);
             EXPECT_EQ(t.yLabels(l), (QStringList{"0", "15", "30", "45", "60", "75", "90"}));
             EXPECT_EQ(t.lines(t.props.GridColor.value).size(), 5u + 2u * 21u);
         }},
        {"decimal places: every label with two decimals",
         [](BarLayout& t) { t.props.DecimalPlaces = 2; },
         [](const BarLayout& t, const BarGraphLayout& l) {
             const QStringList labels = t.yLabels(l);
             ASSERT_EQ(labels.size(), 11);
             EXPECT_EQ(labels.front(), QStringLiteral("0.00"));
             EXPECT_EQ(labels.back(), QStringLiteral("100.00"));
             EXPECT_EQ(l.yAxisMarkerWidth, 8 + 6 * 8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.setUp(*this);
        const BarGraphLayout l = paint();
        c.check(*this, l);
    }
}

TEST_F(BarLayout, CentredPictureLargerThanThePlotSpillsAndIsPaintedOver)
{
    threeAndOne();
    props.Picture = QImage(500, 400, QImage::Format_RGB32);
    const BarGraphLayout l = paint();
    const auto& calls = canvas->calls();
    const auto pic = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.kind == Kind::Picture; });
    ASSERT_NE(pic, calls.end());
    // (307 - 500) \ 2 = -96 and (200 - 400) \ 2 = -100, truncated toward zero.
    EXPECT_EQ((Box{pic->left, pic->top, pic->right, pic->bottom}), (Box{50 - 96, 24 - 100, 50 - 96 + 500, 24 - 100 + 400}));
    // Drawn before the bands that clear the labels' and the legend's columns.
    const auto bands = filled(props.BackColor.value);
    EXPECT_NE(std::find(bands.begin(), bands.end(), Box{2, 2, l.yAxisTextWidth + 2, l.Yb()}), bands.end());
    EXPECT_NE(std::find(bands.begin(), bands.end(), Box{l.GL + l.GW + 3, l.GT, 400 - 2, 286 - 3}), bands.end());
    EXPECT_LT(pic - calls.begin(), 2);
}

} // namespace
} // namespace plotwell::test
