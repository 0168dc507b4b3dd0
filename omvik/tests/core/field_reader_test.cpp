/*
 * Checks FieldReader and FieldWriter. FieldReader pulls comma-separated fields from a text buffer
 * one at a time, as quoted text, trimmed plain text, doubles or 16-bit integers; a failed read
 * returns false and leaves a message in error(). FieldWriter builds records that the reader must
 * read back unchanged.
 */
#include <gtest/gtest.h>

#include "data/field_reader.h"
#include "data/field_writer.h"

using namespace omvik;

TEST(FieldReader, ReadsQuotedUnquotedAndNumericFields)
{
    // The input mixes the cases the reader must handle. Text after a closing quote up to the comma
    // is dropped ("junk"), spaces around unquoted text are trimmed, and a number may start with a
    // point or carry a signed exponent. The blank line after the first CR LF is skipped, so line()
    // is 3 once the second record starts.
    FieldReader in("\"A, B\" junk ,  plain text  ,.5,-1.5E-03\r\n\n  \"next\",7\n");
    std::string s;
    double d = 0;
    std::int16_t n = 0;
    ASSERT_FALSE(in.atEnd());
    ASSERT_TRUE(in.readText(s));
    EXPECT_EQ(s, "A, B");
    ASSERT_TRUE(in.readText(s));
    EXPECT_EQ(s, "plain text");
    ASSERT_TRUE(in.readNumber(d));
    EXPECT_DOUBLE_EQ(d, 0.5);
    ASSERT_TRUE(in.readNumber(d));
    EXPECT_DOUBLE_EQ(d, -1.5e-3);
    ASSERT_FALSE(in.atEnd());
    EXPECT_EQ(in.line(), 3);
    ASSERT_TRUE(in.readText(s));
    EXPECT_EQ(s, "next");
    ASSERT_TRUE(in.readInt16(n));
    EXPECT_EQ(n, 7);
    EXPECT_TRUE(in.atEnd());
}

TEST(FieldReader, FailuresNameTheProblem)
{
    // Each case reads a number from a fresh reader. The message quotes the field as read, so an
    // empty field shows as "" and a quoted 5 is not a number. Reading past the record's fields has
    // its own message.
    const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"not a number", "abc", "\"abc\" is not a number"},
        {"empty number", ",", "\"\" is not a number"},
        {"quoted number", "\"5\"", "\"5\" is not a number"},
        {"past the end", "", "the record ends before all its fields"},
        {"trailing garbage", "5x", "\"5x\" is not a number"},
    };
    for (const auto& c : cases) {
        FieldReader in(c.text);
        double d = 0;
        EXPECT_FALSE(in.readNumber(d)) << c.name;
        EXPECT_EQ(in.error(), c.error) << c.name;
    }
    // 40000 is above the int16 maximum of 32767, so readInt16 must fail.
    FieldReader big("40000");
    std::int16_t n = 0;
    EXPECT_FALSE(big.readInt16(n));
    FieldReader unclosed("\"open");
    std::string s;
    EXPECT_FALSE(unclosed.readText(s));
}

TEST(FieldWriter, RoundTripsThroughTheReader)
{
    FieldWriter w;
    // Every text field is quoted, even an empty one, so the comma stays inside one field. 40 is
    // written with no point and 1e-10 as 1E-10.
    w.text("CARBON, MONOXIDE").number(0.9668622713151537).number(1e-10).number(40).text("");
    w.endRecord();
    EXPECT_EQ(w.result(), "\"CARBON, MONOXIDE\",0.9668622713151537,1E-10,40,\"\"\r\n");

    FieldReader in(w.result());
    std::string s;
    double a = 0, b = 0, c = 0;
    ASSERT_TRUE(in.readText(s) && in.readNumber(a) && in.readNumber(b) && in.readNumber(c));
    EXPECT_EQ(s, "CARBON, MONOXIDE");
    // Exact equality: the written digits must give back the same double.
    EXPECT_EQ(a, 0.9668622713151537);
    EXPECT_EQ(b, 1e-10);
    ASSERT_TRUE(in.readText(s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(in.atEnd());
}
