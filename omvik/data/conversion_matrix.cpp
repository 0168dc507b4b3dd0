#include "data/conversion_matrix.h"

#include "data/program_state.h"

namespace omvik {

void BuildConversionMatrix(ProgramState& state)
{
    ConversionMatrix& m = state.Matrix;
    for (int i = 1; i <= kClassCount; ++i)
        m(i, i) = 1;

    const ContaminantRecord* c = state.currentContaminant();
    if (!c)
        return;
    const double x = c->DensityRatio;

    // Volume fraction (28) to and from mass concentration (18) and mass fraction (30).
    m(18, 28) = kAirDensity * x;
    m(30, 28) = x;
    m(28, 18) = kInverseAirDensity / x;
    m(28, 30) = 1 / x;
    // Mass-per-volume classes to and from mass fraction.
    for (int k : {18, 29, 31, 34, 36}) {
        m(30, k) = kInverseAirDensity;
        m(k, 30) = kAirDensity;
    }
    // Volume flow of the pure contaminant (8) to and from mass flow (9);
    // these two factors are used as they stand, not derived from 1.208.
    m(8, 9) = 0.00022994 / x;
    m(9, 8) = 4348.9 * x;
    // Mass flow classes in thousands of kg/h.
    for (int k : {32, 33, 35, 37}) {
        m(k, 9) = 0.001;
        m(9, k) = 1000;
    }
}

}  // namespace omvik
