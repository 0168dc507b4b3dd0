// Numbers out of the range of a double, in inputs and in results. A typed
// number too large for a double never enters a calculation, and a result
// that is not a finite number is never shown or written to the report:
// both are refused with a message instead.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace omvik {

struct CalcContext;

// The refusal of a typed number too large for the program; field names the
// input box ("Generation Rate"), or is empty where there is only one value.
std::string TooLargeMessage(const std::string& field);

// The refusal of a result, or of a value met on the way to it, that is not
// a finite number.
extern const char* const kOutOfRangeResultMessage;

// Reads the input boxes of one calculation and remembers the first whose
// number is too large for a double.
class InputNumbers {
public:
    double read(const std::string& field, std::string_view text);
    // True when every number read was in range; otherwise refuses, naming
    // the first field that was not.
    [[nodiscard]] bool inRange(CalcContext& ctx) const;

private:
    std::optional<std::string> tooLarge_;
};

// True when every value is a finite number; otherwise refuses the result.
[[nodiscard]] bool FiniteOrRefuse(CalcContext& ctx, std::span<const double> values);
[[nodiscard]] bool FiniteOrRefuse(CalcContext& ctx, std::initializer_list<double> values);

}  // namespace omvik
