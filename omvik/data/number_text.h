// Reading typed numbers and writing results as the user sees them.
#pragma once

#include <string>
#include <string_view>

namespace omvik {

// The number at the start of the text, leniently: spaces, tabs and line
// feeds are ignored anywhere; a sign, digits, a decimal point (always a
// point), an exponent with "E" or "D"; reading stops at the first other
// character. "&H"/"&O" prefixes read hexadecimal/octal integers. A text that
// does not begin with a number gives 0. Never an infinity: a number too large
// for a double gives the largest double of its sign (see ReadTypedNumber),
// one too small for a double gives 0.
double ReadNumber(std::string_view text);

// ReadNumber, telling also whether the text held a number too large for a
// double. Callers that hand the value to a calculation refuse such a text.
struct TypedNumber {
    double value = 0;
    bool tooLarge = false;
};
[[nodiscard]] TypedNumber ReadTypedNumber(std::string_view text);

// Five significant digits in the pattern "0.0000E+000", written with the
// given decimal separator. Halfway cases round away from zero.
std::string FormatSci(double x, char decimalSeparator = '.');

// x rounded to three significant digits (halfway cases away from zero).
double RoundSig3(double x);

// The general text of a number: up to 15 significant digits, no trailing
// zeros, no leading zero before the point (".5"), exponent form with a sign
// and at least two digits for very small or large magnitudes ("1E-05").
std::string NumberText(double x);

// One-digit roundings used for graph scales; x must be greater than 0.
double RoundDownOneDigit(double x);
double RoundUpOneDigit(double x);

}  // namespace omvik
