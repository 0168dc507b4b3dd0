/*
 * Tests CalcTransient and ComputeGraphScale. The fixture resets a fixed set of inputs before every
 * case. It passes a RecordingView and a RecordingGraph to CalcTransient, which capture the table
 * text, the heading and the order of graph calls. The tests change only the inputs they need. They
 * then check for either a refusal (one message and no other output) or the table rows, report body
 * and graph calls that a valid run produces.
 */
#include <cmath>
#include <functional>
#include <sstream>

#include "calc/graph_scale.h"
#include "calc/number_range.h"
#include "calc/transient.h"
#include "calc_fixture.h"

using namespace omvik;

namespace {

// Both text fields start as "untouched", so a test can tell a call that wrote an empty string
// apart from no call at all. tableWrites counts every table write.
struct RecordingView : TransientView {
    std::string table = "untouched";
    std::string heading = "untouched";
    int tableWrites = 0;
    void setTableText(const std::string& t) override { table = t; ++tableWrites; }
    void setHeadingText(const std::string& h) override { heading = h; }
};

// Logs the graph calls in order, and keeps the plotted points and the last scale for checks on
// their values.
struct RecordingGraph : TransientGraph {
    std::vector<std::string> calls;
    std::vector<std::pair<double, double>> points;
    GraphScale scale;
    void prepare(const std::string& x, const std::string& y) override { calls.push_back("prepare " + x + " " + y); }
    void addPoint(double x, double y) override
    {
        // Only the first point adds "points" to the log, so the log shows the call sequence
        // however many points arrive.
        if (points.empty())
            calls.push_back("points");
        points.emplace_back(x, y);
    }
    void scaleAndRedraw(const GraphScale& s) override
    {
        calls.push_back("scale");
        scale = s;
    }
};

class Transient : public test::CalcFixture {
protected:
    // The baseline is 100 PPM initially, 100 CFM into 10000 CU FT, over 10 hours, with report and
    // graph on and 20 points. Tests that loop call SetUp again before each case so that no change
    // carries over.
    void SetUp() override
    {
        CalcFixture::SetUp();
        CalcInputs& in = state.Inputs;
        in = CalcInputs{};
        in.InitialConc = 100;
        in.InitialUnit = "PPM";
        in.VentRate = 100;
        in.VentUnit = "CFM";
        in.GenUnit = "G/HR";
        in.OutdoorUnit = "PPM";
        in.Volume = 10000;
        in.VolumeUnit = "CU FT";
        in.Duration = 10;
        in.DurationUnit = "HOUR";
        in.ReportFlag = 1;
        in.GraphFlag = 1;
        state.TransientPoints = 20;
    }
    bool run() { return CalcTransient(ctx, view, &graph); }
    // Runs with the inputs as set and expects one message and nothing else:
    // no table, no heading, no graph call, no report.
    void expectRefused(const std::string& name, const std::string& message, Icon icon)
    {
        // Clears the recorders and messages so that output from an earlier run in the same test
        // cannot satisfy or break these checks.
        view = RecordingView{};
        graph = RecordingGraph{};
        ui.messages.clear();
        EXPECT_FALSE(run()) << name;
        ASSERT_EQ(ui.messages.size(), 1u) << name;
        EXPECT_EQ(ui.messages[0].text, message) << name;
        EXPECT_EQ(ui.messages[0].icon, icon) << name;
        // A refusal still writes the table once, with an empty string, but never the heading; that
        // is why one is checked against "" and the other against "untouched".
        EXPECT_EQ(view.table, "") << name;
        EXPECT_EQ(view.heading, "untouched") << name;
        EXPECT_TRUE(graph.calls.empty()) << name;
        EXPECT_FALSE(report.loaded) << name;
    }
    // Splits the table on CRLF and keeps only the pieces a CRLF ends, so every row is expected to
    // end with one.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t e; (e = view.table.find("\r\n", start)) != std::string::npos; start = e + 2)
            out.push_back(view.table.substr(start, e - start));
        return out;
    }
    RecordingView view;
    RecordingGraph graph;
};

}  // namespace

// Each case also sets inputs that later checks would refuse, so only the earliest check's message
// may appear. For example, the first case has ventilation 0, volume -1 and no ventilation unit,
// yet only the zero-ventilation message shows. The zero and duration checks use Icon::None; the
// later checks use Icon::Exclamation.
TEST_F(Transient, RefusalsInTheirOrder)
{
    const Icon X = Icon::Exclamation, N = Icon::None;
    // "duration too long" is 83333334 days times 24, which is 2,000,000,016 hours, just above the
    // limit. "all zero" shows that the zero-result check comes before the negative-ventilation
    // check even when VentRate is -1.
    const struct {
        const char* name;
        std::function<void(CalcInputs&)> set;
        const char* message;
        Icon icon;
    } cases[] = {
        {"ventilation 0 before anything", [](CalcInputs& i) { i.VentRate = 0; i.Volume = -1; i.VentUnit = ""; },
         "PLEASE ENTER NON-ZERO VALUE FOR VENTILATION.", N},
        {"volume", [](CalcInputs& i) { i.VentRate = -1; i.Volume = 0; }, "ENTER NON-ZERO VALUES FOR SPACE VOLUME.", N},
        {"duration", [](CalcInputs& i) { i.VentRate = -1; i.Duration = -2; },
         "PLEASE ENTER NON-ZERO VALUE FOR SIMULATION DURATION.", N},
        {"duration too long", [](CalcInputs& i) { i.Duration = 83333334; i.DurationUnit = "DAY"; },
         "THE DURATION OF THE SIMULATION IS TOO LONG.  MAXIMUM IS 2,000,000,000 HOURS.", N},
        {"all zero, even without units",
         [](CalcInputs& i) { i.VentRate = -1; i.InitialConc = 0; i.InitialUnit = ""; i.GenUnit = ""; },
         "INDOOR CONCENTRATION STAYS ZERO DUE TO INPUTS CHOSEN. PLEASE CHECK INPUTS.", N},
        {"negative ventilation after the zero checks", [](CalcInputs& i) { i.VentRate = -1; },
         "Negative Ventilation Rate Not Possible", X},
        {"ventilation unit", [](CalcInputs& i) { i.VentUnit = ""; }, "Please select units for Ventilation Rate", X},
        {"negative generation", [](CalcInputs& i) { i.GenRate = -1; }, "Negative Generation Rate Not Possible", X},
        {"generation unit", [](CalcInputs& i) { i.GenRate = 1; i.GenUnit = ""; },
         "Please select units for Generation Rate", X},
        {"negative outdoor", [](CalcInputs& i) { i.OutdoorConc = -1; }, "Negative Outdoor Concentration Not Possible", X},
        {"outdoor unit", [](CalcInputs& i) { i.OutdoorConc = 1; i.OutdoorUnit = ""; },
         "Please select units for Outdoor Concentration ", X},
        {"negative initial", [](CalcInputs& i) { i.InitialConc = -1; },
         "Negative Initial Indoor Concentration Not Possible", X},
        {"initial unit even for 0", [](CalcInputs& i) { i.InitialConc = 0; i.GenRate = 1; i.InitialUnit = ""; },
         "Please select units for Initial Indoor Concentration", X},
        {"volume unit", [](CalcInputs& i) { i.VolumeUnit = ""; }, "Please select units for Volume", X},
        {"duration unit", [](CalcInputs& i) { i.DurationUnit = "WEEK"; }, "Please select units for Duration", X},
    };
    for (const auto& c : cases) {
        SetUp();
        c.set(state.Inputs);
        expectRefused(c.name, c.message, c.icon);
    }
    // The duration bound: 2,000,000,000 hours is still accepted.
    SetUp();
    // Exactly 2e9 hours passes, so the upper bound is inclusive.
    state.Inputs.Duration = 2e9;
    EXPECT_TRUE(run());
}

// Inputs the program can hold whose curve, or whose graph scale, cannot be:
// one message and nothing else, as for the refusals above.
TEST_F(Transient, ValuesBeyondTheRangeOfADoubleAreRefused)
{
    // Every case ends in kOutOfRangeResultMessage with no icon. The particulates case also shows
    // that the contaminant caution is not written to the report when the result is refused.
    const struct {
        const char* name;
        const char* contaminant;
        std::function<void(CalcInputs&)> set;
    } cases[] = {
        {"subnormal ventilation", "CARBON MONOXIDE", [](CalcInputs& i) { i.VentRate = 1E-320; i.GenRate = 1; }},
        {"generation overflows kg/s", "CARBON MONOXIDE", [](CalcInputs& i) { i.GenRate = 1E308; i.GenUnit = "KG/SEC"; }},
        {"steady value overflows", "CARBON MONOXIDE",
         [](CalcInputs& i) { i.GenRate = 1E300; i.GenUnit = "KG/HR"; i.VentRate = 1E-10; }},
        {"shown unit overflows", "CARBON MONOXIDE",
         [](CalcInputs& i) { i.InitialUnit = "NG/CU METER"; i.OutdoorConc = 1E300; i.OutdoorUnit = "KG/KG"; i.GraphFlag = 0; }},
        {"graph scale overflows", "CARBON MONOXIDE", [](CalcInputs& i) { i.InitialConc = 1.7976931348623157E308; }},
        {"particulate caution held back", "PARTICULATES",
         [](CalcInputs& i) { i.VentRate = 1E-320; i.GenRate = 1; i.InitialUnit = i.OutdoorUnit = "UG/CU METER"; }},
    };
    for (const auto& c : cases) {
        SetUp();
        // The contaminant is chosen before the inputs are set, because the concentration units
        // shown depend on it.
        choose(c.contaminant);
        c.set(state.Inputs);
        expectRefused(c.name, kOutOfRangeResultMessage, Icon::None);
    }
    // Without the graph the same initial value gives a table.
    SetUp();
    // With the graph off, the largest double goes through, and row 0 shows it. This means the
    // "graph scale overflows" refusal comes from the scale step, not from the curve.
    state.Inputs.InitialConc = 1.7976931348623157E308;
    state.Inputs.GraphFlag = 0;
    EXPECT_TRUE(run());
    // Each row is a 12-character time column and a tab, so the value starts at character 13.
    EXPECT_EQ(rows()[0].substr(13), "1.7977E+308");
}

// A very small ventilation makes the steady value huge next to the initial
// one; the curve keeps the initial value and the growth G t / M, which a
// difference of the two large terms would lose.
TEST_F(Transient, TinyVentilationKeepsTheInitialValue)
{
    CalcInputs& in = state.Inputs;
    in.VentRate = 1E-250;
    in.GenRate = 1;  // G/HR
    ASSERT_TRUE(run());
    const auto r = rows();
    ASSERT_EQ(r.size(), 21u);
    EXPECT_EQ(r[0].substr(13), "1.0000E+002");
    // The air mass is 10000 cu ft times 0.028316846592 m3 per cu ft times 1.208 kg/m3, which is
    // about 342.07 kg.
    const double airMass = 10000 * 0.028316846592 * 1.208;           // kg
    // 1 g/hr over 36000 s is 0.01 kg. Divided by 342.07 kg and by the 28.01/28.97 molar-mass
    // ratio, then times 1E6, this gives about 30.24 ppm, so row 20 is about 130.24.
    const double growth = 1E-3 / 3600 * 36000 / airMass / (28.01 / 28.97) * 1E6;  // ppm over 10 hours
    EXPECT_EQ(r[20].substr(13), FormatSci(100 + growth));
}

// The time step is 10 hours / 20 points = 0.5 h, which gives 21 rows from 0 to 10.
TEST_F(Transient, TableDecaysFromTheInitialValue)
{
    ASSERT_TRUE(run());
    EXPECT_EQ(view.heading, "HOUR           PPM");
    const auto r = rows();
    ASSERT_EQ(r.size(), 21u);
    EXPECT_EQ(r[0], "0           \t1.0000E+002");
    // Times are written without a leading zero and padded to 12 characters, so 0.5 appears as
    // ".5".
    EXPECT_EQ(r[1].substr(0, 13), ".5          \t");
    EXPECT_EQ(r[20].substr(0, 13), "10          \t");
    // k = Qm / M = 100 CFM / 10000 CU FT = 0.6 per hour
    for (int i = 0; i <= 20; ++i) {
        // Row i is at 0.5·i hours. For example, row 20 is 100·e^-6, about 0.2479.
        const double expected = 100 * std::exp(-0.6 * 0.5 * i);
        EXPECT_EQ(r[static_cast<size_t>(i)].substr(13), FormatSci(expected)) << i;
    }
}

// Half an hour over 20 points gives a step of 0.025 h, so the time column shows three decimals and
// pads them to the same width.
TEST_F(Transient, RisesTowardsTheSteadyValueAndTimesKeepThreeDigits)
{
    CalcInputs& in = state.Inputs;
    in.InitialConc = 0;
    in.GenRate = 10;
    in.Duration = 0.5;
    ASSERT_TRUE(run());
    const auto r = rows();
    EXPECT_EQ(r[1].substr(0, 10), ".025      ");
    EXPECT_EQ(r[2].substr(0, 10), ".05       ");
    EXPECT_EQ(r[20].substr(0, 10), ".5        ");
    EXPECT_EQ(r[0].substr(13), "0.0000E+000");
    // Css = G / Qm in kg/kg, shown in ppm of CO
    const double css = (10e-3 / 3600) / (100 * 0.0004719474432 * 1.208) / (28.01 / 28.97) * 1e6;
    // After 0.5 h with k = 0.6, the curve reaches 1 - e^-0.3, about 25.9 % of the steady value, so
    // about 13.06 ppm.
    EXPECT_EQ(r[20].substr(13), FormatSci(css * (1 - std::exp(-0.6 * 0.5))));

    state.TransientPoints = 100;
    in.Duration = 1;
    // The lowercase unit name is accepted. 100 points over 1 minute gives a step of 0.01, so row 3
    // shows ".03".
    in.DurationUnit = "minute";
    ASSERT_TRUE(run());
    EXPECT_EQ(rows().size(), 101u);
    EXPECT_EQ(rows()[3].substr(0, 10), ".03       ");
}

TEST_F(Transient, ReportBlockWithTheCautionAhead)
{
    // The stored name is made lowercase. The caution still appears in capitals, while the
    // CONTAMINANT line keeps the stored spelling.
    state.Contaminants[static_cast<size_t>(test::ContaminantIndex(state, "PARTICULATES"))].Name = "particulates";
    choose("particulates");
    state.Inputs.InitialUnit = "UG/CU METER";
    state.Inputs.OutdoorUnit = "UG/CU METER";
    ASSERT_TRUE(run());
    EXPECT_EQ(reportBody(),
              "CONSULT MANUAL FOR CAUTIONS ABOUT CALCULATIONS FOR PARTICULATES.\r\n\r\n\r\n"
              "                 CONTAMINANT CONCENTRATION\r\n"
              "CONTAMINANT:  particulates\r\n"
              "INPUT:\r\n"
              "  INITIAL INDOOR CONCENTRATION = 1.0000E+002 UG/CU METER\r\n"
              "  GENERATION RATE =              0.0000E+000 G/HR\r\n"
              "  VENTILATION RATE =             1.0000E+002 CFM\r\n"
              "  OUTDOOR CONCENTRATION =  0.0000E+000 UG/CU METER\r\n"
              "RESULT:\r\n"
              "HOUR           UG/CU METER\r\n" +
                  view.table + "\r\n\r\n\r\n\r\n");
    // The depth is back to 0 after the run, so every hourglass shown during the calculation was
    // taken down again.
    EXPECT_EQ(ui.hourglassDepth, 0);
}

TEST_F(Transient, FeedsTheGraphInOrder)
{
    state.Inputs.InitialConc = 47;
    ASSERT_TRUE(run());
    // prepare receives the same axis captions as the table heading, and it comes before any point.
    // The scale is sent only after all 21 points.
    EXPECT_EQ(graph.calls, (std::vector<std::string>{"prepare HOUR PPM", "points", "scale"}));
    ASSERT_EQ(graph.points.size(), 21u);
    EXPECT_EQ(graph.points[1].first, 0.5);
    EXPECT_EQ(graph.points[0].second, 47);
    // These are the scale values for 10 hours and a largest value of 47.
    EXPECT_EQ(graph.scale.xMax, 20);
    EXPECT_EQ(graph.scale.IncrementHorz, 2);
    EXPECT_EQ(graph.scale.yMax, 50);
    EXPECT_EQ(graph.scale.IncrementVert, 6);

    // With the graph flag off, the table is still built but the graph gets no calls at all.
    state.Inputs.GraphFlag = 0;
    graph = RecordingGraph{};
    ASSERT_TRUE(run());
    EXPECT_TRUE(graph.calls.empty());
}

// For example, 24 hours gives an x axis of 30 in steps of 3, and 47 gives a y axis of 50 in steps
// of 6. A largest value of 0 still gives a y axis of 1. DecimalPlacesX is 1 only when the
// horizontal step is fractional, and DecimalPlacesY is 0 in every case here.
TEST(GraphScale, AxesFromDurationAndLargestValue)
{
    const struct {
        double duration, largest;
        double xMax, incH;
        int dpx;
        double yMax, incV;
    } cases[] = {
        {24, 47, 30, 3, 0, 50, 6},   {0.5, 3.2, 0.6, 0.1, 1, 4, 1}, {8, 1, 9, 1, 0, 2, 1},
        {0.05, 0, 0.06, 0.1, 1, 1, 1}, {1000, 95, 1100, 100, 0, 100, 20},
    };
    for (const auto& c : cases) {
        const GraphScale g = ComputeGraphScale(c.duration, c.largest);
        EXPECT_NEAR(g.xMax, c.xMax, 1e-12) << c.duration;
        EXPECT_NEAR(g.IncrementHorz, c.incH, 1e-12) << c.duration;
        EXPECT_EQ(g.DecimalPlacesX, c.dpx) << c.duration;
        EXPECT_EQ(g.DecimalPlacesY, 0);
        EXPECT_NEAR(g.yMax, c.yMax, 1e-12) << c.largest;
        EXPECT_NEAR(g.IncrementVert, c.incV, 1e-12) << c.largest;
    }
}
