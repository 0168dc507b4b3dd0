/*
 * Computes the zone's concentration over time and fills the table, the optional graph and the
 * report block. CalcTransient refuses bad inputs in a fixed order and stops at the first refusal.
 * It then converts every input to the units named in the ConvertValue calls, works out all N + 1
 * values and checks that they are finite. Only after that does it write anything: the report
 * block's input lines, then the table rows and graph points in one loop, then the graph scale.
 * Duration units come from a fixed table of three, matched without regard to letter case.
 */
#include "calc/transient.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/hourglass.h"
#include "calc/calc_context.h"
#include "calc/number_range.h"
#include "data/conversion_matrix.h"
#include "data/number_text.h"
#include "data/program_state.h"
#include "data/text_util.h"
#include "data/ui.h"
#include "data/unit_table.h"
#include "report/report_text.h"

namespace omvik {

namespace {

// fromSeconds is the reciprocal of seconds, so multiplying a time in seconds by it gives the time
// in this unit.
struct DurationUnit {
    const char* name;
    double seconds;
    double fromSeconds;
};
constexpr DurationUnit kDurationUnits[] = {
    {"MINUTE", 60, 0.016666666666666666},
    {"HOUR", 3600, 0.0002777777777777778},
    {"DAY", 86400, 0.000011574074074074073},
};

// Matches ignore letter case, so "hour" finds HOUR; null for any other text.
const DurationUnit* FindDurationUnit(const std::string& name)
{
    for (const DurationUnit& u : kDurationUnits)
        if (EqualsNoCase(u.name, name))
            return &u;
    return nullptr;
}

constexpr double kMaxDurationHours = 2e9;

}  // namespace

// Unknown or empty names give 0 rather than a null lookup.
double SecondsPerDurationUnit(const std::string& unit)
{
    const DurationUnit* u = FindDurationUnit(unit);
    return u ? u->seconds : 0;
}

bool CalcTransient(CalcContext& ctx, TransientView& view, TransientGraph* graph)
{
    ProgramState& s = ctx.state;
    const CalcInputs& in = s.Inputs;
    const std::string& lb = s.LineBreak;
    // Cleared first, so any refusal below leaves the window with an empty table.
    view.setTableText("");

    // Checked before any unit, since k and Css both divide by the mass flow.
    if (in.VentRate == 0)
        return ctx.impossible("PLEASE ENTER NON-ZERO VALUE FOR VENTILATION.");
    if (in.Volume <= 0)
        return ctx.impossible("ENTER NON-ZERO VALUES FOR SPACE VOLUME.");
    if (in.Duration <= 0)
        return ctx.impossible("PLEASE ENTER NON-ZERO VALUE FOR SIMULATION DURATION.");
    const DurationUnit* durationUnit = FindDurationUnit(in.DurationUnit);
    // Compared in hours whatever the unit: 3e9 MINUTE is 5e7 hours and passes. An unknown unit
    // skips this check and is refused further down, once the other inputs have been checked.
    if (durationUnit && in.Duration * durationUnit->seconds / 3600 > kMaxDurationHours)
        return ctx.impossible("THE DURATION OF THE SIMULATION IS TOO LONG.  MAXIMUM IS 2,000,000,000 HOURS.");
    // With no generation, initial or outdoor concentration every value would be 0, so the run is
    // refused.
    if (in.GenRate == 0 && in.InitialConc == 0 && in.OutdoorConc == 0)
        return ctx.impossible("INDOOR CONCENTRATION STAYS ZERO DUE TO INPUTS CHOSEN. PLEASE CHECK INPUTS.");

    if (!SignAndUnitOk(ctx, in.VentRate, in.VentUnit, "Negative Ventilation Rate Not Possible",
                       "Please select units for Ventilation Rate"))
        return false;
    // The volume flow in cubic metres per second times kAirDensity. VentRate is known to be
    // non-zero here, so a zero means the unit could not be converted.
    const double qm = ConvertValue(s, in.VentUnit, "CU METER / SEC", in.VentRate) * kAirDensity;
    if (qm == 0)
        return ctx.refuse(UnconvertibleMessage("Ventilation Rate", in.VentUnit));
    if (!SignAndUnitOk(ctx, in.GenRate, in.GenUnit, "Negative Generation Rate Not Possible",
                       "Please select units for Generation Rate"))
        return false;
    const double g = ConvertValue(s, in.GenUnit, "KG/SEC", in.GenRate);
    if (!SignAndUnitOk(ctx, in.OutdoorConc, in.OutdoorUnit, "Negative Outdoor Concentration Not Possible",
                       "Please select units for Outdoor Concentration "))
        return false;
    const double co = ConvertValue(s, in.OutdoorUnit, "KG/KG", in.OutdoorConc);
    if (in.InitialConc < 0)
        return ctx.refuse("Negative Initial Indoor Concentration Not Possible");
    if (in.InitialUnit.empty())
        return ctx.refuse("Please select units for Initial Indoor Concentration");
    const double c0 = ConvertValue(s, in.InitialUnit, "KG/KG", in.InitialConc);
    // The factor from KG/KG back to the initial concentration's unit; every value is multiplied by
    // it, so the table is in the unit the user gave for C0.
    const double f = ConvertValue(s, "KG/KG", in.InitialUnit, 1);
    if (in.VolumeUnit.empty())
        return ctx.refuse("Please select units for Volume");
    // M, the zone's air: the volume in cubic metres times kAirDensity. The volume is already known
    // to be positive, so a zero again means an unconvertible unit.
    const double m = kAirDensity * ConvertValue(s, in.VolumeUnit, "CU METER", in.Volume);
    if (m == 0)
        return ctx.refuse(UnconvertibleMessage("Volume", in.VolumeUnit));
    if (!durationUnit)
        return ctx.refuse("Please select units for Duration");
    const double t = in.Duration * durationUnit->seconds;

    // The decay rate per second. For example, qm = 0.5 and m = 100 give k = 0.005, so after 200 s
    // the initial part has fallen to e^-1 of itself.
    const double k = qm / m;
    // Equal to co + g / qm. For example, qm = 2, co = 0.001 and g = 0.002 give (0.002 + 0.002) / 2
    // = 0.002.
    const double css = (qm * co + g) / qm;  // the steady value, -a / k
    const int n = s.TransientPoints;
    // For example, 2 HOUR is 7200 s, and with 20 points dt = 360 s; row 1 then reads 360 x
    // fromSeconds = 0.1 hour.
    const double dt = t / n;

    // C0 e^(-kt) + Css (1 - e^(-kt)) is the curve written without the
    // difference of two large numbers, which would lose C0 next to a large
    // Css. Every value is worked out, and checked, before anything is shown.
    std::vector<double> values;
    values.reserve(static_cast<size_t>(n) + 1);
    double largest = 0;
    for (int i = 0; i <= n; ++i) {
        const double decay = -k * i * dt;
        // expm1(decay) is e^decay - 1, so subtracting css times it adds Css (1 - e^-kt). At i = 0
        // the decay is 0 and the value is c0 x f, the initial concentration in its own unit.
        values.push_back((c0 * std::exp(decay) - css * std::expm1(decay)) * f);
        largest = std::max(largest, values.back());
    }
    // The graph is fed only when the inputs ask for it and a graph object was passed.
    const bool graphing = in.GraphFlag == 1 && graph;
    // Both values are in display units: the duration in its own unit and the highest concentration
    // in the initial unit.
    const GraphScale scale = ComputeGraphScale(in.Duration, std::max(in.InitialConc, largest));
    if (!FiniteOrRefuse(ctx, {qm, g, co, c0, f, m, k, css}) || !FiniteOrRefuse(ctx, values) ||
        (graphing && !FiniteOrRefuse(ctx, {scale.xMax, scale.yMax, scale.IncrementHorz, scale.IncrementVert})))
        return false;

    const ContaminantRecord* contaminant = s.currentContaminant();
    const std::string name = contaminant ? contaminant->Name : std::string();
    std::string block;
    if (in.ReportFlag == 1) {
        block = "                 CONTAMINANT CONCENTRATION" + lb + "CONTAMINANT:  " + name + lb;
        // Goes into the report at once, ahead of the block, which is appended only after the
        // table.
        if (IsParticulates(name))
            ctx.append("CONSULT MANUAL FOR CAUTIONS ABOUT CALCULATIONS FOR PARTICULATES." + lb + lb + lb);
        block += "INPUT:" + lb;
        block += ctx.line("  INITIAL INDOOR CONCENTRATION = ", in.InitialConc, in.InitialUnit);
        block += ctx.line("  GENERATION RATE =              ", in.GenRate, in.GenUnit);
        block += ctx.line("  VENTILATION RATE =             ", in.VentRate, in.VentUnit);
        block += ctx.line("  OUTDOOR CONCENTRATION =  ", in.OutdoorConc, in.OutdoorUnit);
        block += "RESULT:" + lb;
    }

    {
        // Held only while the table is built; it is destroyed before the graph is scaled and
        // redrawn.
        Hourglass hourglass(ctx.ui);
        // The duration unit, 11 spaces and the concentration unit head the two table columns.
        const std::string heading = in.DurationUnit + std::string(11, ' ') + in.InitialUnit;
        view.setHeadingText(heading);
        if (graphing)
            graph->prepare(in.DurationUnit, in.InitialUnit);

        std::string table;
        for (int i = 0; i <= n; ++i) {
            const double c = values[static_cast<size_t>(i)];
            // The row's time converted from seconds to the duration unit, then passed through
            // RoundSig3. The graph gets this same value.
            const double time = RoundSig3(i * dt * durationUnit->fromSeconds);
            std::string timeText = NumberText(time);
            // Padded to at least 10 characters so the columns line up; longer text is left whole.
            timeText.resize(std::max<size_t>(10, timeText.size()), ' ');
            if (graphing)
                graph->addPoint(time, c);
            table += timeText + "  " + s.TabChar + ctx.sci(c) + lb;
        }
        view.setTableText(table);

        if (in.ReportFlag == 1) {
            // The table is followed by four line breaks, and a "#" is appended after the block.
            block += heading + lb + table + lb + lb + lb + lb;
            ctx.append(block);
            ctx.append("#");
        }
    }

    if (graphing)
        graph->scaleAndRedraw(scale);
    return true;
}

}  // namespace omvik
