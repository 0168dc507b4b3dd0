// The unit table (UNIT.TXT): every unit with its class and the factor,
// exponent and offset that take a value to its class's base.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace omvik {

struct ProgramState;

struct UnitRecord {
    std::string Name;
    std::int16_t UnitClass = 0;  // 1..50
    double Factor = 1;
    double Exponent = 1;  // never 0
    double Offset = 0;
    std::string Note;
};

inline constexpr int kMaxUnits = 251;

// Outcome of reading a data table: ok, or why and where it failed.
struct TableReadResult {
    bool ok = true;
    bool opened = true;  // false when the file could not be opened at all
    int line = 0;        // line of the record that failed
    std::string reason;
};

// Reads ProgramFolder + "UNIT.TXT" into state.Units.
TableReadResult LoadUnitTable(ProgramState& state);
// Parses the text of a unit table; stops at the first bad record.
TableReadResult ParseUnitTable(const std::string& text, std::vector<UnitRecord>& units);

// Position of the unit of this name (case ignored) among positions
// 1..UnitCount-1; 0 when none matches, so unknown names resolve to the
// first unit of the file.
std::int16_t FindUnit(const ProgramState& state, const std::string& name);

// Converts value from one named unit to another through the conversion
// matrix; 0 stays 0 and classes the matrix does not link give 0.
double ConvertValue(const ProgramState& state, const std::string& fromName,
                    const std::string& toName, double value);

}  // namespace omvik
