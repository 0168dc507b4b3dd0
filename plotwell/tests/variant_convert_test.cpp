// Conversions of Variants to member types: rounding half to even, overflow and type
// mismatch, numeric text.
#include "frame/error.h"
#include "frame/variant_convert.h"

#include <gtest/gtest.h>

namespace plotwell::test {
namespace {

TEST(VariantConvert, RoundHalfToEven)
{
    const std::pair<double, double> rows[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                                              {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {1e15 + 0.5, 1e15}};
    for (const auto& [in, out] : rows)
        EXPECT_EQ(roundHalfEven(in), out) << in;
}

TEST(VariantConvert, IntegersFromEveryKind)
{
    struct Row {
        Variant in;
        int32_t out;
    };
    const Row rows[] = {{true, -1}, {false, 0}, {int16_t{-4}, -4}, {2.5, 2}, {QStringLiteral(" 7.5 "), 8},
                        {Colour{5}, 5}, {Variant(), 0}};
    for (const auto& r : rows)
        EXPECT_EQ(toInt32(r.in), r.out) << toText(r.in).toStdString();
}

TEST(VariantConvert, FailuresAreOverflowOrTypeMismatch)
{
    auto number = [](auto f) {
        try {
            f();
        } catch (const Error& e) {
            return e.number;
        }
        return 0;
    };
    EXPECT_EQ(number([] { toInt16(Variant(int32_t{32768})); }), 6);
    EXPECT_EQ(number([] { toInt16(Variant(-32768.6)); }), 6);
    EXPECT_EQ(number([] { toInt32(Variant(3e9)); }), 6);
    EXPECT_EQ(number([] { toInt32(Variant(QStringLiteral("abc"))); }), 13);
    EXPECT_EQ(number([] { toDouble(Variant(QImage())); }), 13);
    EXPECT_EQ(number([] { toBool(Variant(QStringLiteral("maybe"))); }), 13);
    EXPECT_EQ(toInt16(Variant(-32768.4)), -32768);
}

TEST(VariantConvert, ColoursAcceptBothSpellingsOfSystemColours)
{
    EXPECT_EQ(toColour(Variant(int32_t(0x80000005))), Colour{0x80000005});
    EXPECT_EQ(toColour(Variant(2147483653.0)), Colour{0x80000005});
    EXPECT_EQ(toColour(Variant(int32_t{65280})), Colour{0xFF00});
}

TEST(VariantConvert, NumericText)
{
    EXPECT_TRUE(isNumeric(Variant(QStringLiteral("3"))));
    EXPECT_TRUE(isNumeric(Variant(QStringLiteral("-2.5e3"))));
    EXPECT_FALSE(isNumeric(Variant(QStringLiteral(""))));
    EXPECT_FALSE(isNumeric(Variant(QStringLiteral("3a"))));
    EXPECT_FALSE(isNumeric(Variant(QStringLiteral("inf"))));
    EXPECT_EQ(toText(Variant(0.1)), "0.1");
    EXPECT_EQ(toText(Variant(true)), "True");
    EXPECT_TRUE(toBool(Variant(QStringLiteral("true"))));
}

} // namespace
} // namespace plotwell::test
