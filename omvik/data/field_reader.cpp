/*
 * Splits a data file's text into fields on demand. pos_ advances over the text while currentLine_
 * counts the line ends passed, including those inside quoted fields. fieldLine_ records where the
 * latest field or record began, so load errors can name a line. rawField does the splitting, and
 * the typed readers parse its result, recording a reason through fail.
 */
#include "data/field_reader.h"

#include <charconv>
#include <cmath>

#include "data/text_util.h"

namespace omvik {

FieldReader::FieldReader(std::string text) : text_(std::move(text)) {}

bool FieldReader::atLineEnd() const
{
    return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

void FieldReader::skipLineEnd()
{
    // A CR LF pair counts as one line end, as does a lone CR or LF. The only callers reach this
    // with pos_ on a line-end character or inside the text.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
        ++pos_;
    ++pos_;
    ++currentLine_;
}

bool FieldReader::atEnd()
{
    for (;;) {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
        if (!atLineEnd())
            break;
        skipLineEnd();
    }
    // Set here too, so a record's line is the one its first field is on, after any skipped blank
    // lines.
    fieldLine_ = currentLine_;
    return pos_ >= text_.size();
}

bool FieldReader::fail(std::string why)
{
    error_ = std::move(why);
    return false;
}

bool FieldReader::rawField(std::string& out, bool& quoted)
{
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
        ++pos_;
    fieldLine_ = currentLine_;
    if (pos_ >= text_.size())
        return fail("the record ends before all its fields");

    out.clear();
    quoted = text_[pos_] == '"';
    if (quoted) {
        const size_t close = text_.find('"', pos_ + 1);
        if (close == std::string::npos)
            return fail("a quoted field is not closed");
        out.assign(text_, pos_ + 1, close - pos_ - 1);
        for (char c : out)
            if (c == '\n')
                ++currentLine_;
        pos_ = close + 1;
        // Text after the closing quote up to the separator is dropped: "ab"x, yields ab.
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd())
            ++pos_;
    } else {
        const size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd())
            ++pos_;
        out = Trim(std::string_view(text_).substr(start, pos_ - start));
    }
    if (pos_ < text_.size()) {
        if (text_[pos_] == ',')
            ++pos_;
        else
            skipLineEnd();
    }
    return true;
}

bool FieldReader::readText(std::string& out)
{
    bool quoted = false;
    return rawField(out, quoted);
}

bool FieldReader::readNumber(double& out)
{
    std::string field;
    bool quoted = false;
    if (!rawField(field, quoted))
        return false;
    // A quoted field is never a number, even "5"; an empty unquoted field fails in
    // ParseFieldNumber.
    if (quoted || !ParseFieldNumber(field, out))
        return fail("\"" + field + "\" is not a number");
    return true;
}

bool FieldReader::readInt16(std::int16_t& out)
{
    double value = 0;
    if (!readNumber(value))
        return false;
    // 2.5 and 32768 both fail here; -32768 passes.
    if (value != std::floor(value) || value < -32768 || value > 32767)
        return fail("a whole number from -32768 to 32767 was expected");
    out = static_cast<std::int16_t>(value);
    return true;
}

bool ParseFieldNumber(std::string_view field, double& out)
{
    if (field.empty())
        return false;
    // from_chars takes no leading '+' and no missing leading zero before '.'.
    std::string text(field);
    size_t signEnd = 0;
    if (text[0] == '+') {
        text.erase(0, 1);
    } else if (text[0] == '-') {
        signEnd = 1;
    }
    // For example, "+.5" becomes ".5" and then "0.5", and "-.5" becomes "-0.5".
    if (signEnd < text.size() && text[signEnd] == '.')
        text.insert(signEnd, "0");
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, out, std::chars_format::general);
    // The whole text must be consumed. from_chars also accepts inf and nan, which isfinite
    // rejects.
    return ec == std::errc() && end == last && std::isfinite(out);
}

}  // namespace omvik
