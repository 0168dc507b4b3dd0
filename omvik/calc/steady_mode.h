// The quantity each steady mode solves for, and the one call the steady
// window and omvik-cli make to run the mode in ProgramState::SteadyMode.
#pragma once

#include <string>

#include "data/program_state.h"

namespace omvik {

struct CalcContext;

struct SteadyMode {
    const char* code;  // "CONC", "GEN" or "VENT"
    double CalcInputs::*value;
    std::string CalcInputs::*unit;
    bool (*calculate)(CalcContext&);
};

// The mode of a code (exact, upper case); null for any other text.
const SteadyMode* FindSteadyMode(const std::string& code);

struct SteadyResult {
    bool produced = false;  // false: the calculation refused its inputs
    double shown = 0;       // the value the result field shows
};

// Gives the quantity solved for the output unit, runs the mode's
// calculation and returns the value to show. After a refusal that is what
// the quantity already held (the window's disabled box, normally 0), so a
// refusal shows 0.0000E+000. An unknown mode is taken as "CONC".
SteadyResult CalcSteady(CalcContext& ctx, const std::string& outputUnit);

}  // namespace omvik
