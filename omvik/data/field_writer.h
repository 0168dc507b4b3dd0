// Writes data-file records: fields separated by commas, texts in double
// quotes, numbers unquoted in their shortest decimal form with a point,
// each record ended by carriage return and line feed.
#pragma once

#include <string>
#include <string_view>

namespace omvik {

class FieldWriter {
public:
    FieldWriter& text(std::string_view value);
    FieldWriter& number(double value);
    void endRecord();

    const std::string& result() const { return out_; }

private:
    void separate();
    std::string out_;
    bool atRecordStart_ = true;
};

// The shortest decimal text that reads back as the same double.
std::string ShortestNumberText(double value);

}  // namespace omvik
