// ReadNumber on any text: never NaN, and what it reads survives the two ways
// the program writes numbers back (FormatSci for results, NumberText for the
// time column and prompts).
#include "data/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// "0.0000E+000": an optional minus, one digit, the point, four digits, E, a
// sign and at least three exponent digits.
bool IsSciPattern(const std::string& s)
{
    size_t i = s[0] == '-' ? 1 : 0;
    auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    if (!digit(i) || s.size() < i + 11 || s[i + 1] != '.')
        return false;
    for (size_t k = i + 2; k < i + 6; ++k)
        if (!digit(k))
            return false;
    if (s[i + 6] != 'E' || (s[i + 7] != '+' && s[i + 7] != '-'))
        return false;
    for (size_t k = i + 8; k < s.size(); ++k)
        if (!digit(k))
            return false;
    return s.size() - (i + 8) >= 3;
}

// Reading back a number written with `digits` significant digits gives it
// within half a unit of the last digit. Rounding up next to the largest
// double may leave the range (that reads as too large), and subnormals carry
// fewer digits than are written; both are left out.
void RequireReadsBack(const std::string& written, double x, double tolerance, const char* writer)
{
    const double back = omvik::ReadNumber(written);
    if (std::fabs(x) < DBL_MIN || !std::isfinite(back))
        return;
    if (std::fabs(back - x) > tolerance * std::fabs(x)) {
        std::fprintf(stderr, "%s(%.17g) = \"%s\" reads back as %.17g\n", writer, x, written.c_str(), back);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double x = omvik::ReadNumber(text);
    if (std::isnan(x))
        std::abort();
    if (!std::isfinite(x) || x == 0)
        return 0;

    const std::string sci = omvik::FormatSci(x);
    if (!IsSciPattern(sci)) {
        std::fprintf(stderr, "FormatSci(%.17g) = \"%s\"\n", x, sci.c_str());
        std::abort();
    }
    RequireReadsBack(sci, x, 5.0001e-5, "FormatSci");
    RequireReadsBack(omvik::NumberText(x), x, 1e-14, "NumberText");
    return 0;
}
