#include "data/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace omvik {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An integer in base 16 or 8; digits beyond what a double can hold make it
// an infinity, which the caller turns into "too large".
double ReadRadixInteger(std::string_view digits, int radix)
{
    double value = 0;
    for (char c : digits) {
        int d = -1;
        if (IsDigit(c))
            d = c - '0';
        else if (radix == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            d = (c | 0x20) - 'a' + 10;
        if (d < 0 || d >= radix)
            break;
        value = value * radix + d;
    }
    return value;
}

// The decimal exponent of the first significant digit of a well-formed
// "[-]0digits[.digits][e[sign]digits]" text whose digits are not all zero.
// The written exponent is saturated far beyond the range of a double, so
// thousands of exponent digits cannot overflow it.
long DecimalMagnitude(std::string_view number)
{
    constexpr long kFar = 1000000;
    const size_t e = std::min(number.find('e'), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    long magnitude = 0;
    if (first != std::string_view::npos)
        magnitude = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);

    long written = 0;
    if (e < number.size()) {
        size_t j = e + 1;
        const bool negative = j < number.size() && number[j] == '-';
        if (j < number.size() && (number[j] == '-' || number[j] == '+'))
            ++j;
        for (; j < number.size(); ++j)
            written = std::min(kFar, written * 10 + (number[j] - '0'));
        if (negative)
            written = -written;
    }
    return magnitude + written;
}

TypedNumber TooLarge(bool negative)
{
    const double largest = std::numeric_limits<double>::max();
    return {negative ? -largest : largest, true};
}

// Decimal digits of |x| rounded to `digits` significant digits, halfway
// cases away from zero, and the decimal exponent of the first digit. The
// value is first taken to 15 significant digits - the precision a typed
// number carries - so that 1.23455 counts as a tie, as a user reads it.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal RoundDecimal(double x, int digits)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    // buf: d.dddddddddddddde[+-]XX
    std::string mantissa;
    mantissa += buf[0];
    mantissa.append(buf + 2, 14);
    int exponent = std::atoi(buf + 17);

    std::string kept = mantissa.substr(0, static_cast<size_t>(digits));
    if (mantissa[static_cast<size_t>(digits)] >= '5') {
        int i = digits - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') {
            kept[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        }
    }
    return {kept, exponent};
}

}  // namespace

double ReadNumber(std::string_view text) { return ReadTypedNumber(text).value; }

TypedNumber ReadTypedNumber(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!IsSkipped(c))
            s += c;

    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(s[1] | 0x20);
        double value = 0;
        if (kind == 'h')
            value = ReadRadixInteger(std::string_view(s).substr(2), 16);
        else if (kind == 'o')
            value = ReadRadixInteger(std::string_view(s).substr(2), 8);
        return std::isinf(value) ? TooLarge(false) : TypedNumber{value};
    }

    // Collect the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    std::string number;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            number += '-';
        ++i;
    }
    number += '0';  // a leading zero makes ".5" and "5." well formed
    bool anyDigit = false;
    while (i < s.size() && IsDigit(s[i])) {
        number += s[i++];
        anyDigit = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::string fraction;
        while (i < s.size() && IsDigit(s[i])) {
            fraction += s[i++];
            anyDigit = true;
        }
        if (!fraction.empty())
            number += '.' + fraction;
    }
    if (!anyDigit)
        return {};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        bool expDigit = false;
        while (j < s.size() && IsDigit(s[j])) {
            exponent += s[j++];
            expDigit = true;
        }
        if (expDigit)
            number += exponent;
    }

    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Out of range one way or the other; the place of the first
        // significant digit says which. Too small reads as 0.
        if (DecimalMagnitude(number) > 0)
            return TooLarge(number[0] == '-');
        return {0.0};
    }
    return {value};
}

std::string FormatSci(double x, char decimalSeparator)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Infinity" : "Infinity";
    if (x == 0)
        return std::string("0") + decimalSeparator + "0000E+000";

    const Decimal d = RoundDecimal(x, 5);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%03d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    std::string out = x < 0 ? "-" : "";
    out += d.digits[0];
    out += decimalSeparator;
    out += d.digits.substr(1);
    out += exponent;
    return out;
}

double RoundSig3(double x)
{
    if (x == 0 || !std::isfinite(x))
        return x;
    const Decimal d = RoundDecimal(x, 3);
    std::string text = (x < 0 ? "-" : "") + d.digits + "e" + std::to_string(d.exponent - 2);
    return std::strtod(text.c_str(), nullptr);
}

std::string NumberText(double x)
{
    if (x == 0)
        return "0";
    if (!std::isfinite(x))
        return std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity");

    // 15 significant digits, trailing zeros dropped.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + e;
    }
    if (exponent < 0)
        return out + "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t intLen = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intLen)
        return out + digits + std::string(intLen - digits.size(), '0');
    return out + digits.substr(0, intLen) + "." + digits.substr(intLen);
}

namespace {
// 10 ^ floor(ln x / ln 10), computed from natural logarithms as the scale
// rules are defined; for exact powers of ten the quotient may fall just
// below the whole number, and the result follows from it.
double OneDigitPower(double x)
{
    return std::pow(10.0, std::floor(std::log(x) / std::log(10.0)));
}
}  // namespace

double RoundDownOneDigit(double x)
{
    const double p = OneDigitPower(x);
    return p * std::floor(x / p);
}

double RoundUpOneDigit(double x)
{
    const double p = OneDigitPower(x);
    return p * (std::floor(x / p) + 1);
}

}  // namespace omvik
