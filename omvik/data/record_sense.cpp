/*
 * Range checks for loaded unit and contaminant records: an empty text for sensible values,
 * otherwise the first problem found.
 */
#include "data/record_sense.h"

#include <cmath>

#include "data/field_writer.h"
#include "data/unit_table.h"

namespace omvik {

namespace {

// Generous bounds: the shipped factors lie between 1E-24 and 1E+5, the
// exponents are 1, and the density ratios (molar mass over that of air)
// between 0.5 and 8.
constexpr double kFactorMin = 1E-100, kFactorMax = 1E+100;
constexpr double kOffsetMax = 1E+100;
constexpr double kExponentMin = 0.01, kExponentMax = 100;
constexpr double kRatioMin = 1E-4, kRatioMax = 1E+4;

std::string Outside(const std::string& what, double value, const char* range)
{
    return "has " + what + " " + ShortestNumberText(value) + ", outside " + range;
}

}  // namespace

std::string UnitRecordProblem(const UnitRecord& u)
{
    // Each test is written as !(in range), so a NaN, which fails every comparison, is refused too;
    // the else-if chain reports only the first problem.
    std::string problem;
    // The factor must be positive: 0 and negatives fall below 1E-100.
    if (!(u.Factor >= kFactorMin && u.Factor <= kFactorMax))
        problem = Outside("the factor", u.Factor, "1E-100 to 1E+100");
    else if (u.Exponent == 0)
        problem = "has the exponent 0";
    else if (!(std::fabs(u.Exponent) >= kExponentMin && std::fabs(u.Exponent) <= kExponentMax))
        problem = Outside("the exponent", u.Exponent, "0.01 to 100 (or -0.01 to -100)");
    else if (!(std::fabs(u.Offset) <= kOffsetMax))
        problem = Outside("the offset", u.Offset, "-1E+100 to 1E+100");
    // The unit name is added only to a non-empty problem, so a sound unit still gives an empty
    // text.
    return problem.empty() ? problem : "unit \"" + u.Name + "\" " + problem;
}

std::string DensityRatioProblem(double ratio)
{
    if (ratio == 0)
        return "has the density ratio 0";
    // Negative ratios fail here too, since the lower bound is positive.
    if (!(ratio >= kRatioMin && ratio <= kRatioMax))
        return Outside("the density ratio", ratio, "1E-04 to 1E+04");
    return {};
}

}  // namespace omvik
