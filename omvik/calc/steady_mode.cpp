/*
 * Maps each steady mode code to the CalcInputs fields it solves for and to its calculation, and
 * runs the mode named in the program state.
 */
#include "calc/steady_mode.h"

#include "calc/calc_context.h"
#include "calc/steady.h"

namespace omvik {

namespace {
constexpr SteadyMode kModes[] = {
    {"CONC", &CalcInputs::IndoorConc, &CalcInputs::IndoorUnit, CalcSteadyConcentration},
    {"GEN", &CalcInputs::GenRate, &CalcInputs::GenUnit, CalcSteadyGeneration},
    {"VENT", &CalcInputs::VentRate, &CalcInputs::VentUnit, CalcSteadyVentilation},
};
}  // namespace

const SteadyMode* FindSteadyMode(const std::string& code)
{
    for (const SteadyMode& m : kModes)
        if (code == m.code)
            return &m;
    return nullptr;
}

SteadyResult CalcSteady(CalcContext& ctx, const std::string& outputUnit)
{
    const SteadyMode* found = FindSteadyMode(ctx.state.SteadyMode);
    const SteadyMode& mode = found ? *found : kModes[0];
    CalcInputs& in = ctx.state.Inputs;
    // The unit is set before calculating, so the calculation writes its result in the output unit.
    in.*mode.unit = outputUnit;
    const bool produced = mode.calculate(ctx);
    return {produced, in.*mode.value};
}

}  // namespace omvik
