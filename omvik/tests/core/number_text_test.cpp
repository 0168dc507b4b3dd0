/*
 * Tests the number-text helpers. ReadNumber and ReadTypedNumber take the leading number out of
 * free text and never return an infinity. FormatSci writes a fixed five-digit scientific form,
 * NumberText a short general form, RoundSig3 three significant digits, and the one-digit rounders
 * step a value down or up on its own decimal scale. The format and read checks also show the
 * results don't follow the process's numeric locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "data/number_text.h"

using namespace omvik;

struct ReadCase {
    const char* name;
    const char* text;
    double expected;
};

TEST(ReadNumber, LenientPrefixRule)
{
    // The cases pin the rule. Blanks, tabs and line feeds are skipped even between sign and
    // digits, D works like E, and &H and &o read hexadecimal and octal. The number ends at the
    // first character that can't extend it, such as a comma, a second point or a letter, and an
    // exponent marker with no digits is ignored. Text with no number, or a sign alone, reads as 0.
    const ReadCase cases[] = {
        {"unit after number", "12.5 CFM", 12.5},
        {"space inside digits", "1 000", 1000},
        {"letters", "abc", 0},
        {"empty", "", 0},
        {"negative", "-3", -3},
        {"exponent E", "2E3", 2000},
        {"exponent D", "2d-3", 0.002},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5},
        {"comma ends number", "1,5", 1},
        {"tabs and line feeds skipped", "\t-\n4 .2", -4.2},
        {"exponent without digits", "3E", 3},
        {"second point ends number", "1.2.3", 1.2},
        {"hexadecimal", "&H1F", 31},
        {"octal", "&o17", 15},
        {"sign alone", "-", 0},
        {"plus sign", "+7.25", 7.25},
        {"underflow", "1E-999", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.expected) << c.name;
}

// A number beyond the range of a double is never an infinity: it reads as
// the largest double of its sign and says so; one too small reads as 0 (or
// the nearest subnormal), however it is written.
TEST(ReadNumber, OutOfRangeIsReportedNeverInfinite)
{
    const double largest = std::numeric_limits<double>::max();
    // A point followed by 320 zeros and a 1 puts the digit at the 321st decimal place, 1E-321, a
    // subnormal double.
    const std::string zeros320(320, '0');
    const struct {
        const char* name;
        std::string text;
        double expected;
        bool tooLarge;
    } cases[] = {
        {"exponent too large", "1E400", largest, true},
        {"negative, exponent too large", "-1E400", -largest, true},
        {"D exponent too large", "2D999", largest, true},
        {"ten thousand digits", std::string(10000, '9'), largest, true},
        {"huge exponent digits", "1E" + std::string(10000, '9'), largest, true},
        {"hexadecimal too large", "&H" + std::string(300, 'F'), largest, true},
        {"largest double", "1.7976931348623157E308", largest, false},
        {"subnormal written without exponent", "." + zeros320 + "1", 1E-321, false},
        {"below every double, no exponent", "." + std::string(400, '0') + "1", 0, false},
        {"negative below every double", "-1E-400", 0, false},
        {"huge negative exponent digits", "5E-" + std::string(10000, '9'), 0, false},
        {"zero with huge exponent", "0E999", 0, false},
        {"in range", "1E300", 1E300, false},
    };
    for (const auto& c : cases) {
        // tooLarge is set only when the magnitude passes the largest double, not when it
        // underflows to 0. ReadNumber must give a finite value for every case.
        const TypedNumber n = ReadTypedNumber(c.text);
        EXPECT_EQ(n.value, c.expected) << c.name;
        EXPECT_EQ(n.tooLarge, c.tooLarge) << c.name;
        EXPECT_TRUE(std::isfinite(ReadNumber(c.text))) << c.name;
    }
}

TEST(FormatSci, PatternAndRounding)
{
    // The expected form is a mantissa with four decimals and a signed three-digit exponent.
    // Rounding carries into the exponent, so 99999.6 becomes 1.0000E+005 and 9.99995E99 becomes
    // 1.0000E+100, and negative zero prints without a sign.
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {123.456, "1.2346E+002"},   {0.00001234, "1.2340E-005"}, {0, "0.0000E+000"},
        {-5, "-5.0000E+000"},       {1, "1.0000E+000"},          {99999.4, "9.9999E+004"},
        {99999.6, "1.0000E+005"},   {1E-300, "1.0000E-300"},     {1.23455, "1.2346E+000"},
        {-1.23455, "-1.2346E+000"}, {9.99995E99, "1.0000E+100"}, {-0.0, "0.0000E+000"},
        {1.7976931348623157E308, "1.7977E+308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSci(c.x), c.expected) << c.x;
}

TEST(FormatSci, UsesTheGivenDecimalSeparatorWhateverTheProcessLocale)
{
    // The locale name is copied into a string because the pointer setlocale returns may be
    // overwritten by the next setlocale call. It is restored at the end so later tests run under
    // the old locale.
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may be missing; the result must not depend on it
    EXPECT_EQ(FormatSci(123.456, ','), "1,2346E+002");
    EXPECT_EQ(FormatSci(123.456), "1.2346E+002");
    EXPECT_DOUBLE_EQ(ReadNumber("2.5"), 2.5);
    EXPECT_EQ(NumberText(0.5), ".5");
    std::setlocale(LC_NUMERIC, old.c_str());
}

TEST(RoundSig3, ThreeSignificantDigits)
{
    const struct {
        double x, expected;
    } cases[] = {{1.2345, 1.23}, {0.016666, 0.0167}, {2400, 2400}, {0, 0}, {-1.2345, -1.23},
                 {0.0125, 0.0125}, {9.996, 10}, {1.235, 1.24}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundSig3(c.x), c.expected) << c.x;
}

TEST(NumberText, GeneralForm)
{
    const struct {
        double x;
        const char* expected;
    } cases[] = {{0.5, ".5"},           {40, "40"},       {0.00001, "1E-05"}, {1e15, "1E+15"},
                 {-0.25, "-.25"},       {1.5, "1.5"},     {0, "0"},           {0.0167, ".0167"},
                 {2400, "2400"},        {0.0001, ".0001"}, {1.5e-7, "1.5E-07"}, {123456789012345, "123456789012345"},
                 {0.1 + 0.2, ".3"},     {1e100, "1E+100"}, {-3, "-3"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.x), c.expected) << c.x;
}

TEST(OneDigitRounding, ScaleSteps)
{
    const struct {
        double x, down, up;
    } cases[] = {{37, 30, 40},   {0.37, 0.3, 0.4}, {5, 5, 6},     {3.2, 3, 4},     {10, 10, 20},
                 {0.05, 0.05, 0.06}, {95, 90, 100}, {24, 20, 30}, {100, 100, 200}};
    for (const auto& c : cases) {
        // The tolerance scales with the expected value, because results such as 0.3 and 0.06 are
        // not exact doubles.
        EXPECT_NEAR(RoundDownOneDigit(c.x), c.down, 1e-12 * c.down) << c.x;
        EXPECT_NEAR(RoundUpOneDigit(c.x), c.up, 1e-12 * c.up) << c.x;
    }
    // ln(1000)/ln(10) falls just below 3, so the step is 100, not 1000.
    EXPECT_DOUBLE_EQ(RoundUpOneDigit(1000), 1100);
}
