/*
 * Solves a room's steady-state balance, qm·(c − co) + qf·e/100·c = g, for one unknown: indoor
 * concentration, generation rate or ventilation rate. Each solver checks its inputs in a fixed
 * order. It then converts flows to CU METER / SEC times kAirDensity, generation to KG/SEC and
 * concentrations to KG/KG. After solving, it refuses results that are not finite or are negative,
 * converts the unknown back to its chosen unit and stores it in CalcInputs. With ReportFlag set,
 * WriteSteadyBlock then appends a block laid out the same way in all three modes.
 */
#include "calc/steady.h"

#include "calc/calc_context.h"
#include "calc/number_range.h"
#include "data/conversion_matrix.h"
#include "data/program_state.h"
#include "data/unit_table.h"

namespace omvik {

namespace {

// These are the internal units that all three solvers convert to and from.
constexpr const char* kFlowUnit = "CU METER / SEC";
constexpr const char* kGenUnit = "KG/SEC";
constexpr const char* kConcUnit = "KG/KG";

// A value above 0 needs a unit; 0 and negative values are checked elsewhere.
bool MissingUnit(double value, const std::string& unit) { return value > 0 && unit.empty(); }

// Efficiency is a percent, and 0 and 100 themselves pass.
bool BadEfficiency(double e) { return e > 100 || e < 0; }

// An input label of the report block: two spaces, the label, padded to 27.
std::string Label(const std::string& text, size_t width = 27)
{
    // resize only pads and never cuts, so a 30-character label stays 30 wide.
    std::string s = "  " + text;
    s.resize(std::max(width, s.size()), ' ');
    return s;
}

struct SteadyBlock {
    const char* title;
    std::string lines[5];  // the five input lines in their order
    std::string result;
};

void WriteSteadyBlock(CalcContext& ctx, const SteadyBlock& b)
{
    const ProgramState& s = ctx.state;
    const std::string& lb = s.LineBreak;
    const std::string name = s.currentContaminant() ? s.currentContaminant()->Name : std::string();
    ctx.append(std::string("                 ") + b.title + lb);
    ctx.append("CONTAMINANT:  " + name + lb);
    ctx.append("INPUT:" + lb);
    for (const std::string& l : b.lines)
        ctx.append(l);
    ctx.append("RESULT:" + lb);
    ctx.append(b.result);
    // Any spelling of PARTICULATES gets the caution line in place of the plain blank lines.
    if (IsParticulates(name))
        ctx.append("CONSULT MANUAL FOR CAUTIONS ABOUT CALCULATIONS FOR PARTICULATES." + lb + lb + lb);
    else
        ctx.append(lb + lb + lb);
    // "#" closes the block, as it does in the unit conversion report.
    ctx.append("#");
}

// The lines every mode writes in the same words.
std::string EfficiencyLine(CalcContext& ctx)
{
    // Efficiency is printed with a fixed " %" and not with a unit from the inputs.
    return Label("FILTRATION EFFICIENCY =") + ctx.sci(ctx.state.Inputs.FilterEfficiency) + " %" +
           ctx.state.LineBreak;
}
std::string FiltFlowLine(CalcContext& ctx)
{
    const CalcInputs& in = ctx.state.Inputs;
    return ctx.line(Label("FILTRATION FLOW RATE ="), in.FiltFlow, in.FiltUnit);
}
std::string OutdoorLine(CalcContext& ctx)
{
    const CalcInputs& in = ctx.state.Inputs;
    return ctx.line(Label("OUTDOOR CONCENTRATION ="), in.OutdoorConc, in.OutdoorUnit);
}

}  // namespace

bool CalcSteadyConcentration(CalcContext& ctx)
{
    ProgramState& s = ctx.state;
    CalcInputs& in = s.Inputs;
    const double e = in.FilterEfficiency;

    if (BadEfficiency(e))
        return ctx.refuse("PLEASE ENTER FILTER EFFICIENCY BETWEEN 0% AND 100%.");
    // This tests the typed values before any unit check. No ventilation, with either no filter
    // flow or 0% efficiency, would leave the removal term at 0.
    if (in.VentRate + e * in.FiltFlow == 0)
        return ctx.refuse("ENTER NON-ZERO VALUES FOR EITHER VENTILATION OR FILTRATION FLOW/EFFICIENCY.");
    if (!SignAndUnitOk(ctx, in.VentRate, in.VentUnit, "Negative Ventilation Rate Not Possible",
                       "Please select units for Ventilation Rate"))
        return false;
    // With no unit, the rate is 0 at this point (a positive rate without a unit was refused just
    // above), so qm is 0 without any conversion.
    const double qm = in.VentUnit.empty() ? 0 : ConvertValue(s, in.VentUnit, kFlowUnit, in.VentRate) * kAirDensity;
    // A conversion that gives 0 for a non-zero rate would silently drop ventilation out of the
    // removal term.
    if (in.VentRate != 0 && qm == 0)
        return ctx.refuse(UnconvertibleMessage("Ventilation Rate", in.VentUnit));
    if (MissingUnit(in.GenRate, in.GenUnit))
        return ctx.refuse("Please select units for Generation Rate");
    if (in.GenRate < 0)
        return ctx.refuse("Negative Generation Rate Not Possible");
    const double g = ConvertValue(s, in.GenUnit, kGenUnit, in.GenRate);
    if (!SignAndUnitOk(ctx, in.FiltFlow, in.FiltUnit, "Negative Filtration Flow Rate Not Possible",
                       "Please select units for Filtration Flow Rate"))
        return false;
    const double qf = in.FiltUnit.empty() ? 0 : ConvertValue(s, in.FiltUnit, kFlowUnit, in.FiltFlow) * kAirDensity;
    // A filter flow that cannot be converted matters only when efficiency is not 0; otherwise qf
    // drops out of the removal term anyway.
    if (in.FiltFlow != 0 && e != 0 && qf == 0)
        return ctx.refuse(UnconvertibleMessage("Filtration Flow Rate", in.FiltUnit));
    if (!SignAndUnitOk(ctx, in.OutdoorConc, in.OutdoorUnit, "Negative Outdoor Concentration Not Possible",
                       "Please select units for Outdoor Concentration "))
        return false;
    const double co = ConvertValue(s, in.OutdoorUnit, kConcUnit, in.OutdoorConc);

    const double removal = qm + qf * e / 100;
    // Example: qm = 2, co = 0, g = 0.01, qf = 1 and e = 100 give removal = 3 and c = 0.01 / 3 ≈
    // 3.33E-3 KG/KG.
    const double c = (co * qm + g) / removal;
    // Intermediate values are checked too. An infinite removal would make c come out as 0, a
    // finite number, and that is refused here.
    if (!FiniteOrRefuse(ctx, {qm, g, qf, co, removal, c}))
        return false;
    // This test comes after the finite check, so a NaN never reaches the comparison.
    if (c < 0)
        return ctx.impossible("CONCENTRATION IS NEGATIVE (PHYSICALLY IMPOSSIBLE).  PLEASE CHECK INPUT.");
    // The result is converted to the chosen indoor unit and overwrites IndoorConc, which the
    // report then prints.
    const double result = ConvertValue(s, kConcUnit, in.IndoorUnit, c);
    if (!FiniteOrRefuse(ctx, {result}))
        return false;
    in.IndoorConc = result;

    // With ReportFlag 0 no report is written, but the result has already been stored.
    if (in.ReportFlag == 0)
        return true;
    WriteSteadyBlock(ctx, {"CONTAMINANT CONCENTRATION",
                           {ctx.line(Label("VENTILATION RATE ="), in.VentRate, in.VentUnit),
                            ctx.line(Label("GENERATION RATE ="), in.GenRate, in.GenUnit),
                            EfficiencyLine(ctx), FiltFlowLine(ctx), OutdoorLine(ctx)},
                           ctx.line(Label("INDOOR CONCENTRATION =", 28), in.IndoorConc, in.IndoorUnit)});
    return true;
}

bool CalcSteadyGeneration(CalcContext& ctx)
{
    ProgramState& s = ctx.state;
    CalcInputs& in = s.Inputs;
    const double e = in.FilterEfficiency;

    if (BadEfficiency(e))
        return ctx.refuse("FILTER EFFICIENCY MUST BE BETWEEN 0% AND 100%.");
    if (!SignAndUnitOk(ctx, in.IndoorConc, in.IndoorUnit, "Negative Final Indoor Concentration Not Possible",
                       "Please select units for Final Indoor Concentration"))
        return false;
    // In this mode conversions enter only products and sums, so none is tested for turning a
    // non-zero value into 0.
    const double c = ConvertValue(s, in.IndoorUnit, kConcUnit, in.IndoorConc);
    if (!SignAndUnitOk(ctx, in.VentRate, in.VentUnit, "Negative Ventilation Rate Not Possible",
                       "Please select units for Ventilation Rate"))
        return false;
    // The rate is converted even with an empty unit; by the check above, the rate is then 0.
    const double qm = ConvertValue(s, in.VentUnit, kFlowUnit, in.VentRate) * kAirDensity;
    if (!SignAndUnitOk(ctx, in.FiltFlow, in.FiltUnit, "Negative Filter Flow Rate Not Possible",
                       "Please select units for Filter Flow Rate"))
        return false;
    const double qf = ConvertValue(s, in.FiltUnit, kFlowUnit, in.FiltFlow) * kAirDensity;
    if (!SignAndUnitOk(ctx, in.OutdoorConc, in.OutdoorUnit, "Negative Outdoor Concentration Not Possible",
                       "Please select units for Outdoor Concentration"))
        return false;
    const double co = ConvertValue(s, in.OutdoorUnit, kConcUnit, in.OutdoorConc);

    // Example: c = 0.01, co = 0, qm = 2, qf = 1 and e = 100 give g = 0.02 + 0.01 = 0.03.
    const double g = -qm * co + qm * c + qf * e / 100 * c;
    if (!FiniteOrRefuse(ctx, {c, qm, qf, co, g}))
        return false;
    // With no filter flow, g is negative whenever the outdoor concentration is above c.
    if (g < 0)
        return ctx.impossible("GENERATION RATE IS NEGATIVE (PHYSICALLY IMPOSSIBLE).  PLEASE CHECK INPUT.");
    // The result is written back into GenRate in its chosen unit, and the report prints it from
    // there.
    const double result = ConvertValue(s, kGenUnit, in.GenUnit, g);
    if (!FiniteOrRefuse(ctx, {result}))
        return false;
    in.GenRate = result;

    if (in.ReportFlag == 0)
        return true;
    WriteSteadyBlock(ctx, {"GENERATION RATE",
                           {ctx.line(Label("INDOOR CONCENTRATION ="), in.IndoorConc, in.IndoorUnit),
                            ctx.line(Label("VENTILATION RATE ="), in.VentRate, in.VentUnit),
                            EfficiencyLine(ctx), FiltFlowLine(ctx), OutdoorLine(ctx)},
                           ctx.line(Label("GENERATION RATE =", 29), in.GenRate, in.GenUnit)});
    return true;
}

bool CalcSteadyVentilation(CalcContext& ctx)
{
    ProgramState& s = ctx.state;
    CalcInputs& in = s.Inputs;
    const double e = in.FilterEfficiency;

    if (BadEfficiency(e))
        return ctx.refuse("FILTER EFFICIENCY MUST BE BETWEEN 0% AND 100%.");
    if (!SignAndUnitOk(ctx, in.IndoorConc, in.IndoorUnit, "Negative Final Indoor Concentration Not Possible",
                       "Please select units for Final Indoor Concentration"))
        return false;
    const double c = ConvertValue(s, in.IndoorUnit, kConcUnit, in.IndoorConc);
    // A concentration lost in conversion would change co − c, the divisor below, and c's share in
    // the filter term.
    if (in.IndoorConc != 0 && c == 0)
        return ctx.refuse(UnconvertibleMessage("Final Indoor Concentration", in.IndoorUnit));
    if (!SignAndUnitOk(ctx, in.GenRate, in.GenUnit, "Negative Generation Rate Not Possible",
                       "Please select units for Generation Rate"))
        return false;
    const double g = ConvertValue(s, in.GenUnit, kGenUnit, in.GenRate);
    if (!SignAndUnitOk(ctx, in.FiltFlow, in.FiltUnit, "Negative Filter Flow Rate Not Possible",
                       "Please select units for Filter Flow Rate"))
        return false;
    const double qf = ConvertValue(s, in.FiltUnit, kFlowUnit, in.FiltFlow) * kAirDensity;
    // A negative outdoor concentration is allowed here, but like a positive
    // one it cannot be converted without a unit.
    if (in.OutdoorConc != 0 && in.OutdoorUnit.empty())
        return ctx.refuse("Please select units for Outdoor Concentration");
    const double co = ConvertValue(s, in.OutdoorUnit, kConcUnit, in.OutdoorConc);
    if (in.OutdoorConc != 0 && co == 0)
        return ctx.refuse(UnconvertibleMessage("Outdoor Concentration", in.OutdoorUnit));

    // This is tested before dividing. Equal values, including both 0, make co − c zero.
    if (c == co)
        return ctx.impossible("INDOOR/OUTDOOR CONCENTRATIONS CANNOT BE EQUAL, OR VENTILATION IS INFINITE.");
    // Example: g = 0.01, c = 0.01, co = 0 and qf = 0 give qm = (0 − 0.01) / (0 − 0.01) = 1.
    const double qm = (qf * e / 100 * c - g) / (co - c);
    if (!FiniteOrRefuse(ctx, {c, g, qf, co, co - c, qm}))
        return false;
    // With co below c, qm is negative exactly when the filter term qf·e/100·c is larger than g.
    if (qm < 0)
        return ctx.impossible("VENTILATION RATE IS NEGATIVE (PHYSICALLY IMPOSSIBLE).  PLEASE CHECK INPUT.");
    // Dividing by kAirDensity undoes the multiplication applied to the other flows, before
    // converting to the ventilation unit.
    const double result = ConvertValue(s, kFlowUnit, in.VentUnit, qm / kAirDensity);
    if (!FiniteOrRefuse(ctx, {result}))
        return false;
    in.VentRate = result;

    if (in.ReportFlag == 0)
        return true;
    WriteSteadyBlock(ctx, {"VENTILATION RATE",
                           {ctx.line(Label("GENERATION RATE ="), in.GenRate, in.GenUnit),
                            ctx.line(Label("INDOOR CONCENTRATION ="), in.IndoorConc, in.IndoorUnit),
                            EfficiencyLine(ctx), FiltFlowLine(ctx), OutdoorLine(ctx)},
                           ctx.line(Label("VENTILATION RATE =", 29), in.VentRate, in.VentUnit)});
    return true;
}

}  // namespace omvik
