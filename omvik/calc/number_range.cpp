/*
 * Holds the range checks the calculations share. Each refusal goes through
 * CalcContext::impossible, so each gives false after its message.
 */
#include "calc/number_range.h"

#include <cmath>

#include "calc/calc_context.h"
#include "data/number_text.h"
#include "data/text_util.h"

namespace omvik {

const char* const kOutOfRangeResultMessage =
    "RESULT IS OUTSIDE THE RANGE OF NUMBERS THE PROGRAM CAN HANDLE.  PLEASE CHECK INPUT.";

std::string TooLargeMessage(const std::string& field)
{
    // The field is upper-cased: "Generation Rate" gives "VALUE FOR GENERATION RATE IS LARGER THAN
    // ALLOWABLE BY THE PROGRAM."
    const std::string what = field.empty() ? "VALUE" : "VALUE FOR " + ToUpper(field);
    return what + " IS LARGER THAN ALLOWABLE BY THE PROGRAM.";
}

double InputNumbers::read(const std::string& field, std::string_view text)
{
    const TypedNumber n = ReadTypedNumber(text);
    // Only the first too-large field is kept. Later ones are read but do not replace it, and the
    // value is returned either way.
    if (n.tooLarge && !tooLarge_)
        tooLarge_ = field;
    return n.value;
}

bool InputNumbers::inRange(CalcContext& ctx) const
{
    // With no too-large field this returns true with no message; otherwise impossible shows the
    // message and gives false.
    return !tooLarge_ || ctx.impossible(TooLargeMessage(*tooLarge_));
}

bool FiniteOrRefuse(CalcContext& ctx, std::initializer_list<double> values)
{
    return FiniteOrRefuse(ctx, std::span<const double>(values.begin(), values.size()));
}

bool FiniteOrRefuse(CalcContext& ctx, std::span<const double> values)
{
    // The loop stops at the first value that is not finite, so one message is shown however many
    // values fail.
    for (double v : values)
        if (!std::isfinite(v))
            return ctx.impossible(kOutOfRangeResultMessage);
    return true;
}

}  // namespace omvik
