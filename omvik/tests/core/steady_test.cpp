/*
 * Tests the three steady-state balances. CalcSteadyConcentration, CalcSteadyGeneration and
 * CalcSteadyVentilation each solve one quantity in state.Inputs from the others through ctx. Each
 * checks its inputs in a fixed order and stops at the first refusal with a single message;
 * otherwise it stores the result and, when ReportFlag is set, writes a report block. CalcSteady
 * runs the mode named by SteadyMode with an output unit. SetUp makes a base case of carbon
 * monoxide: 1 G/HR into 100 CFM with no filtration and no outdoor concentration, which each test
 * then varies.
 */
#include <functional>

#include "calc/number_range.h"
#include "calc/steady.h"
#include "calc/steady_mode.h"
#include "calc_fixture.h"

using namespace omvik;

namespace {

using Mode = bool (*)(CalcContext&);

class Steady : public test::CalcFixture {
protected:
    // The base SetUp runs first, then the inputs are overwritten. Tests that loop over cases call
    // SetUp again so each case starts from this base.
    void SetUp() override
    {
        CalcFixture::SetUp();
        CalcInputs& in = state.Inputs;
        in.GenRate = 1;
        in.GenUnit = "G/HR";
        in.VentRate = 100;
        in.VentUnit = "CFM";
        in.OutdoorConc = 0;
        in.OutdoorUnit = "PPM";
        in.FilterEfficiency = 0;
        in.FiltFlow = 0;
        in.FiltUnit = "CFM";
        in.IndoorConc = 0;
        in.IndoorUnit = "PPM";
        // ReportFlag 1 makes each successful call write its block to the report.
        in.ReportFlag = 1;
    }
};

// Independent arithmetic for carbon monoxide: 1 ppm = x 1E-6 kg/kg.
constexpr double kX = 28.01 / 28.97;
// 0.0004719474432 is the cubic metres per second in one CFM, and 1.208 is the air density in kg
// per cubic metre that the shipped-table conversions also use.
constexpr double kCfm = 0.0004719474432 * 1.208;  // kg of air per second per CFM

// One refusal: the mode to run, how to change the base inputs, and the text and icon of the single
// message expected.
struct Refusal {
    const char* name;
    Mode mode;
    std::function<void(CalcInputs&)> set;
    const char* message;
    Icon icon;
};

}  // namespace

TEST_F(Steady, RefusalsInTheirOrder)
{
    const auto C = &CalcSteadyConcentration;
    const auto G = &CalcSteadyGeneration;
    const auto V = &CalcSteadyVentilation;
    const Icon X = Icon::Exclamation, N = Icon::None;
    // Each case changes just enough to make its own check the first to fail, so the list fixes the
    // order. Zero total flow is refused before any missing unit. A negative generation rate is
    // refused before its missing unit, while a positive rate with no unit gets the unit message.
    // Ventilation mode asks for the outdoor unit before judging the outdoor sign, and its message
    // has no trailing space as concentration mode's has.
    const Refusal cases[] = {
        {"efficiency above 100", C, [](CalcInputs& i) { i.FilterEfficiency = 100.5; i.VentRate = 0; },
         "PLEASE ENTER FILTER EFFICIENCY BETWEEN 0% AND 100%.", X},
        {"no flow at all, before units", C, [](CalcInputs& i) { i.VentRate = 0; i.FiltFlow = 50; i.VentUnit = ""; i.GenUnit = ""; },
         "ENTER NON-ZERO VALUES FOR EITHER VENTILATION OR FILTRATION FLOW/EFFICIENCY.", X},
        {"negative ventilation", C, [](CalcInputs& i) { i.VentRate = -5; },
         "Negative Ventilation Rate Not Possible", X},
        {"ventilation unit", C, [](CalcInputs& i) { i.VentUnit = ""; },
         "Please select units for Ventilation Rate", X},
        {"generation unit before its sign", C, [](CalcInputs& i) { i.GenRate = 5; i.GenUnit = ""; },
         "Please select units for Generation Rate", X},
        {"negative generation without unit", C, [](CalcInputs& i) { i.GenRate = -5; i.GenUnit = ""; },
         "Negative Generation Rate Not Possible", X},
        {"negative filtration", C, [](CalcInputs& i) { i.FiltFlow = -1; },
         "Negative Filtration Flow Rate Not Possible", X},
        {"filtration unit", C, [](CalcInputs& i) { i.FiltFlow = 1; i.FiltUnit = ""; },
         "Please select units for Filtration Flow Rate", X},
        {"negative outdoor", C, [](CalcInputs& i) { i.OutdoorConc = -1; },
         "Negative Outdoor Concentration Not Possible", X},
        {"outdoor unit, with its trailing space", C, [](CalcInputs& i) { i.OutdoorConc = 1; i.OutdoorUnit = ""; },
         "Please select units for Outdoor Concentration ", X},
        {"gen: efficiency below 0", G, [](CalcInputs& i) { i.FilterEfficiency = -1; },
         "FILTER EFFICIENCY MUST BE BETWEEN 0% AND 100%.", X},
        {"gen: negative indoor", G, [](CalcInputs& i) { i.IndoorConc = -1; },
         "Negative Final Indoor Concentration Not Possible", X},
        {"gen: indoor unit", G, [](CalcInputs& i) { i.IndoorConc = 1; i.IndoorUnit = ""; },
         "Please select units for Final Indoor Concentration", X},
        {"gen: negative ventilation", G, [](CalcInputs& i) { i.IndoorConc = 1; i.VentRate = -1; },
         "Negative Ventilation Rate Not Possible", X},
        {"gen: filter flow wording", G, [](CalcInputs& i) { i.IndoorConc = 1; i.FiltFlow = -1; },
         "Negative Filter Flow Rate Not Possible", X},
        {"gen: filter flow unit", G, [](CalcInputs& i) { i.IndoorConc = 1; i.FiltFlow = 2; i.FiltUnit = ""; },
         "Please select units for Filter Flow Rate", X},
        {"gen: outdoor unit, no trailing space", G, [](CalcInputs& i) { i.IndoorConc = 1; i.OutdoorConc = 1; i.OutdoorUnit = ""; },
         "Please select units for Outdoor Concentration", X},
        {"gen: outdoor above indoor", G, [](CalcInputs& i) { i.IndoorConc = 1; i.OutdoorConc = 2; },
         "GENERATION RATE IS NEGATIVE (PHYSICALLY IMPOSSIBLE).  PLEASE CHECK INPUT.", N},
        {"vent: negative generation", V, [](CalcInputs& i) { i.IndoorConc = 1; i.GenRate = -1; },
         "Negative Generation Rate Not Possible", X},
        {"vent: both concentrations 0", V, [](CalcInputs& i) { i.IndoorConc = 0; i.OutdoorConc = 0; },
         "INDOOR/OUTDOOR CONCENTRATIONS CANNOT BE EQUAL, OR VENTILATION IS INFINITE.", N},
        {"vent: negative outdoor without unit", V, [](CalcInputs& i) { i.IndoorConc = 5; i.OutdoorConc = -1; i.OutdoorUnit = ""; },
         "Please select units for Outdoor Concentration", X},
        {"vent: indoor below outdoor with a source", V, [](CalcInputs& i) { i.IndoorConc = 1; i.OutdoorConc = 2; },
         "VENTILATION RATE IS NEGATIVE (PHYSICALLY IMPOSSIBLE).  PLEASE CHECK INPUT.", N},
        // Valid inputs whose balance or conversion leaves the range of a double.
        {"generation 1E308 MG/HR into a small flow", C, [](CalcInputs& i) { i.GenRate = 1E308; i.GenUnit = "MG/HR"; i.VentRate = 0.01; },
         kOutOfRangeResultMessage, N},
        {"subnormal ventilation", C, [](CalcInputs& i) { i.VentRate = 1E-320; }, kOutOfRangeResultMessage, N},
        {"ventilation overflows in kg/s", C, [](CalcInputs& i) { i.VentRate = 1.7976931348623157E308; i.VentUnit = "CU METER / SEC"; },
         kOutOfRangeResultMessage, N},
        {"filtered flow overflows the removal", C, [](CalcInputs& i) { i.FiltFlow = 1E308; i.FiltUnit = "CU METER / SEC"; i.FilterEfficiency = 100; },
         kOutOfRangeResultMessage, N},
        {"result overflows in its unit", C, [](CalcInputs& i) { i.OutdoorConc = 1E300; i.OutdoorUnit = "KG/KG"; i.IndoorUnit = "PPB"; },
         kOutOfRangeResultMessage, N},
        {"gen: overflows the balance", G, [](CalcInputs& i) { i.IndoorConc = 1E300; i.IndoorUnit = "KG/KG"; i.VentRate = 1E10; },
         kOutOfRangeResultMessage, N},
        {"gen: overflows its unit", G, [](CalcInputs& i) { i.IndoorConc = 1E300; i.IndoorUnit = "KG/KG"; i.GenUnit = "UG/HR"; },
         kOutOfRangeResultMessage, N},
        {"vent: almost equal concentrations", V, [](CalcInputs& i) { i.IndoorConc = 1E-300; i.GenRate = 1E300; i.GenUnit = "KG/HR"; },
         kOutOfRangeResultMessage, N},
        {"vent: outdoor far below indoor", V, [](CalcInputs& i) { i.IndoorConc = 1E308; i.IndoorUnit = "KG/KG"; i.OutdoorConc = -1E308; i.OutdoorUnit = "KG/KG"; i.GenRate = 1; },
         kOutOfRangeResultMessage, N},
    };
    for (const Refusal& r : cases) {
        // Each case restores the base inputs first. Messages are cleared after the change so only
        // the refusal's message is counted.
        SetUp();
        r.set(state.Inputs);
        // The copy taken after the change lets the checks below show that a refusal leaves all
        // three solvable quantities as they were and loads no report.
        const CalcInputs before = state.Inputs;
        ui.messages.clear();
        EXPECT_FALSE(r.mode(ctx)) << r.name;
        ASSERT_EQ(ui.messages.size(), 1u) << r.name;
        EXPECT_EQ(ui.messages[0].text, r.message) << r.name;
        EXPECT_EQ(ui.messages[0].icon, r.icon) << r.name;
        EXPECT_EQ(ui.messages[0].title, "Omvik Tools") << r.name;
        EXPECT_EQ(state.Inputs.IndoorConc, before.IndoorConc) << r.name;
        EXPECT_EQ(state.Inputs.GenRate, before.GenRate) << r.name;
        EXPECT_EQ(state.Inputs.VentRate, before.VentRate) << r.name;
        EXPECT_FALSE(report.loaded) << r.name;
    }
}

TEST_F(Steady, ConcentrationFromTheBalanceAndItsReportBlock)
{
    ASSERT_TRUE(CalcSteadyConcentration(ctx));
    // g is 1 G/HR in kg/s, 2.778e-7. Dividing by the 0.05701 kg/s of air in 100 CFM gives 4.872e-6
    // kg/kg. Dividing by kX and scaling by 1E6 gives about 5.04 ppm.
    const double g = 1e-3 / 3600;
    const double expected = g / (100 * kCfm) / kX * 1e6;
    EXPECT_NEAR(state.Inputs.IndoorConc, expected, 1e-4 * expected);
    EXPECT_TRUE(ui.messages.empty());
    // The inputs are listed in FormatSci form with their units, then the result line built from
    // the computed value, then three blank lines.
    EXPECT_EQ(reportBody(),
              "                 CONTAMINANT CONCENTRATION\r\n"
              "CONTAMINANT:  CARBON MONOXIDE\r\n"
              "INPUT:\r\n"
              "  VENTILATION RATE =       1.0000E+002 CFM\r\n"
              "  GENERATION RATE =        1.0000E+000 G/HR\r\n"
              "  FILTRATION EFFICIENCY =  0.0000E+000 %\r\n"
              "  FILTRATION FLOW RATE =   0.0000E+000 CFM\r\n"
              "  OUTDOOR CONCENTRATION =  0.0000E+000 PPM\r\n"
              "RESULT:\r\n"
              "  INDOOR CONCENTRATION =    " + FormatSci(state.Inputs.IndoorConc) + " PPM\r\n"
              "\r\n\r\n\r\n");
    EXPECT_TRUE(state.ReportDirty);
    EXPECT_TRUE(state.PendingReportText.empty());
}

TEST_F(Steady, FiltrationAloneNeedsNoVentilationUnit)
{
    CalcInputs& in = state.Inputs;
    // With no ventilation, only filtration removes the contaminant, at flow times efficiency. 200
    // CFM at 50% acts like the base case's 100 CFM, so the result is again about 5.04 ppm.
    in.VentRate = 0;
    in.VentUnit = "";
    in.FiltFlow = 200;
    in.FilterEfficiency = 50;
    ASSERT_TRUE(CalcSteadyConcentration(ctx));
    const double expected = (1e-3 / 3600) / (200 * kCfm * 0.5) / kX * 1e6;
    EXPECT_NEAR(in.IndoorConc, expected, 1e-4 * expected);
}

TEST_F(Steady, ThreeModesAgreeOnOneBalance)
{
    CalcInputs& in = state.Inputs;
    in.OutdoorConc = 0.5;
    in.FiltFlow = 40;
    in.FilterEfficiency = 100;  // exactly 100 is accepted
    in.ReportFlag = 0;
    // The concentration found here is fed back: generation solved from it must return 1 G/HR, and
    // ventilation solved from that must return 100 CFM.
    ASSERT_TRUE(CalcSteadyConcentration(ctx));
    const double c = in.IndoorConc;

    // The unknown is zeroed first, so a correct value proves it was computed.
    in.GenRate = 0;
    ASSERT_TRUE(CalcSteadyGeneration(ctx));
    EXPECT_NEAR(in.GenRate, 1, 1e-9);

    in.VentRate = 0;
    ASSERT_TRUE(CalcSteadyVentilation(ctx));
    EXPECT_NEAR(in.VentRate, 100, 1e-7);
    // Tolerance 0: ventilation mode treats IndoorConc as an input and leaves it exactly as it was.
    EXPECT_NEAR(in.IndoorConc, c, 0);
    EXPECT_FALSE(report.loaded);  // report flag 0: nothing written
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Steady, ResultBlocksOfGenerationAndVentilation)
{
    CalcInputs& in = state.Inputs;
    // Generation is solved from 9 ppm indoors and 1 ppm outdoors, then ventilation from that
    // generation, which must return the base 100 CFM.
    in.IndoorConc = 9;
    in.OutdoorConc = 1;
    ASSERT_TRUE(CalcSteadyGeneration(ctx));
    ASSERT_TRUE(CalcSteadyVentilation(ctx));
    const std::string body = reportBody();
    // The blocks are found by substring, so only the parts shown are fixed. Each result line is
    // followed by three blank lines and then the next block's title.
    EXPECT_NE(body.find("                 GENERATION RATE\r\nCONTAMINANT:  CARBON MONOXIDE\r\nINPUT:\r\n"
                        "  INDOOR CONCENTRATION =   9.0000E+000 PPM\r\n"
                        "  VENTILATION RATE =       1.0000E+002 CFM\r\n"),
              std::string::npos);
    EXPECT_NE(body.find("RESULT:\r\n  GENERATION RATE =          " + FormatSci(in.GenRate) + " G/HR\r\n\r\n\r\n\r\n"
                        "                 VENTILATION RATE\r\n"),
              std::string::npos);
    EXPECT_NE(body.find("INPUT:\r\n  GENERATION RATE =        " + FormatSci(in.GenRate) +
                        " G/HR\r\n  INDOOR CONCENTRATION =   9.0000E+000 PPM\r\n"),
              std::string::npos);
    EXPECT_NE(body.find("RESULT:\r\n  VENTILATION RATE =         1.0000E+002 CFM\r\n\r\n\r\n\r\n"),
              std::string::npos);
}

TEST_F(Steady, ParticulatesCautionWhateverTheCase)
{
    // The contaminant's name is changed to mixed case and the caution still appears.
    state.Contaminants[static_cast<size_t>(test::ContaminantIndex(state, "PARTICULATES"))].Name = "Particulates";
    choose("Particulates");
    state.Inputs.GenUnit = "MG/HR";
    state.Inputs.IndoorUnit = "UG/CU METER";
    state.Inputs.OutdoorUnit = "UG/CU METER";
    ASSERT_TRUE(CalcSteadyConcentration(ctx));
    const std::string body = reportBody();
    EXPECT_NE(body.find(" UG/CU METER\r\nCONSULT MANUAL FOR CAUTIONS ABOUT CALCULATIONS FOR PARTICULATES.\r\n\r\n\r\n"),
              std::string::npos);
    // The caution is the last line of the body, followed only by the block's closing line breaks.
    EXPECT_EQ(body.size() - body.rfind("PARTICULATES.") , std::string("PARTICULATES.\r\n\r\n\r\n").size());
}

TEST_F(Steady, VentilationModeTakesANegativeOutdoorConcentrationWithItsUnit)
{
    CalcInputs& in = state.Inputs;
    // Ventilation mode accepts -1 ppm outdoors once its unit is set. Dividing the air mass flow by
    // kCfm turns it back into CFM.
    in.IndoorConc = 5;
    in.OutdoorConc = -1;
    ASSERT_TRUE(CalcSteadyVentilation(ctx));
    // Qm = G / (C - Co) with C - Co = 6 ppm
    const double expected = (1e-3 / 3600) / (6e-6 * kX) / kCfm;
    EXPECT_NEAR(in.VentRate, expected, 1e-4 * expected);
}

// The one call the window and omvik-cli make: the mode in SteadyMode picks
// the quantity, which takes the output unit; the value to show is the result
// or, after a refusal, what the quantity held (the disabled box's 0).
TEST_F(Steady, CalcSteadyRunsTheModeAndReturnsTheValueToShow)
{
    const struct {
        const char* mode;
        // Member pointers pick, for each mode, the quantity it solves and that quantity's unit.
        double CalcInputs::*value;
        std::string CalcInputs::*unit;
        const char* output;
    } cases[] = {
        {"CONC", &CalcInputs::IndoorConc, &CalcInputs::IndoorUnit, "MG/CU METER"},
        {"GEN", &CalcInputs::GenRate, &CalcInputs::GenUnit, "MG/HR"},
        {"VENT", &CalcInputs::VentRate, &CalcInputs::VentUnit, "L/SEC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        CalcInputs& in = state.Inputs;
        in.IndoorConc = 20;  // GEN and VENT need an indoor concentration
        // The solved quantity is zeroed, so a positive shown value proves it was computed.
        in.*c.value = 0;
        state.SteadyMode = c.mode;
        // FindSteadyMode must map the mode name to the same member the case uses.
        ASSERT_EQ(FindSteadyMode(c.mode)->value, c.value);
        const SteadyResult r = CalcSteady(ctx, c.output);
        EXPECT_TRUE(r.produced) << lastMessage();
        // The output unit passed to CalcSteady becomes the solved quantity's unit.
        EXPECT_EQ(in.*c.unit, c.output);
        EXPECT_GT(r.shown, 0);
        EXPECT_EQ(r.shown, in.*c.value);

        in.*c.value = 0;
        // 101% efficiency is refused in every mode, so shown falls back to the 0 the quantity
        // held.
        in.FilterEfficiency = 101;
        const SteadyResult refused = CalcSteady(ctx, c.output);
        EXPECT_FALSE(refused.produced);
        EXPECT_EQ(refused.shown, 0);
    }
    // The lookup is case-sensitive: the upper-case names are found, "conc" is not.
    EXPECT_EQ(FindSteadyMode("conc"), nullptr);
}
