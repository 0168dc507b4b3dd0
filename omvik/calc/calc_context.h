// What every calculation works on: the program state, the person (through
// the Ui) and the report window.
#pragma once

#include <string>

namespace omvik {

class ReportView;
class Ui;
struct ProgramState;

struct CalcContext {
    ProgramState& state;
    Ui& ui;
    ReportView& report;

    // A refusal of an input: exclamation icon, application title. Both
    // refusals return false, so a calculation can stop with "return refuse(...)".
    bool refuse(const std::string& text);
    // A physically impossible result or input: ShowMessage.
    bool impossible(const std::string& text);
    void append(const std::string& text);
    std::string sci(double x);
    // A report line: label, number, one space, unit, line break.
    std::string line(const std::string& label, double value, const std::string& unit);
};

// The usual pair of checks on one input: a negative value is refused with
// negative, a value above 0 without a unit with missingUnit.
bool SignAndUnitOk(CalcContext& ctx, double value, const std::string& unit, const char* negative,
                   const char* missingUnit);

// A conversion that gave 0 for a non-zero input cannot enter a division.
std::string UnconvertibleMessage(const std::string& quantity, const std::string& unit);

bool IsParticulates(const std::string& contaminantName);

}  // namespace omvik
