// Reads the comma-separated fields of the data files (UNIT.TXT, CONT.TXT,
// DEFAULT.TXT) one after another:
//   - fields are separated by a comma or a line end; spaces and tabs before
//     a field are skipped;
//   - a field beginning with a double quote runs to the next double quote and
//     may hold commas; anything after the closing quote up to the next comma
//     or line end is ignored;
//   - an unquoted field runs to the next comma or line end, trimmed;
//   - a number is decimal with a point and an optional exponent (1.5E-03,
//     .5); a field that does not hold one is a read failure, as is reading
//     past the end of the text in the middle of a record.
// Blank lines between records are skipped. Any bytes are safe to read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace omvik {

class FieldReader {
public:
    explicit FieldReader(std::string text);

    // True when only blank lines and spaces are left; moves to the next record.
    [[nodiscard]] bool atEnd();

    [[nodiscard]] bool readText(std::string& out);
    [[nodiscard]] bool readNumber(double& out);
    // A number that must be whole and fit 16 bits.
    [[nodiscard]] bool readInt16(std::int16_t& out);

    // The 1-based line on which the last field read (or attempted) begins.
    int line() const { return fieldLine_; }
    // Why the last read failed, for messages.
    const std::string& error() const { return error_; }

private:
    bool rawField(std::string& out, bool& quoted);
    bool fail(std::string why);
    bool atLineEnd() const;
    void skipLineEnd();

    std::string text_;
    size_t pos_ = 0;
    int currentLine_ = 1;
    int fieldLine_ = 1;
    std::string error_;
};

// Parses a whole field as a data-file number; false when it is not one.
[[nodiscard]] bool ParseFieldNumber(std::string_view field, double& out);

}  // namespace omvik
