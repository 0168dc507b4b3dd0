#include "data/field_writer.h"

#include <charconv>

namespace omvik {

void FieldWriter::separate()
{
    if (!atRecordStart_)
        out_ += ',';
    atRecordStart_ = false;
}

FieldWriter& FieldWriter::text(std::string_view value)
{
    separate();
    // A quote cannot be escaped in this format; it would end the field early
    // on reading, so it is written as an apostrophe.
    out_ += '"';
    for (char c : value)
        out_ += c == '"' ? '\'' : c;
    out_ += '"';
    return *this;
}

FieldWriter& FieldWriter::number(double value)
{
    separate();
    out_ += ShortestNumberText(value);
    return *this;
}

void FieldWriter::endRecord()
{
    out_ += "\r\n";
    atRecordStart_ = true;
}

std::string ShortestNumberText(double value)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, ec == std::errc() ? end : buf);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return s;
}

}  // namespace omvik
