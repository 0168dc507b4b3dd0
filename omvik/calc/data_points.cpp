/*
 * Asks for the transient point count and clamps it into 20..100, rounding to a whole number.
 */
#include "calc/data_points.h"

#include <cmath>

#include "data/number_text.h"
#include "data/program_state.h"
#include "data/ui.h"

namespace omvik {

std::int16_t PointsFromAnswer(const std::string& answer)
{
    const double v = ReadNumber(answer);
    // Clamping comes first, so 250 gives 100 and 3 gives 20 before any rounding.
    if (v > 100)
        return 100;
    if (v < 20)
        return 20;
    // Rounding is done by hand: 47.6 gives 48; 47.5 gives 48, because 47 is odd; 48.5 gives 48,
    // because 48 is even.
    const double down = std::floor(v);
    const double frac = v - down;
    double r = frac > 0.5 ? down + 1 : down;
    if (frac == 0.5)
        r = std::fmod(down, 2) == 0 ? down : down + 1;
    return static_cast<std::int16_t>(r);
}

void SetDataPoints(ProgramState& state, Ui& ui)
{
    // The prompt's default shows the current count after a leading space.
    const auto answer = ui.inputBox("Please Enter Number of Data Points for the Transient Calculation" +
                                        state.LineBreak + "Range is 20 to 100",
                                    "SET DATA POINTS", " " + NumberText(state.TransientPoints));
    if (!answer || answer->empty())
        return;
    state.TransientPoints = PointsFromAnswer(*answer);
}

}  // namespace omvik
