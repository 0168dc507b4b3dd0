/*
 * Reads UNIT.TXT into the state and converts between named units: a unit maps a value to its class
 * base as Factor × v^Exponent + Offset, and the matrix links one class base to another.
 */
#include "data/unit_table.h"

#include <cmath>

#include "data/atomic_file.h"
#include "data/conversion_matrix.h"
#include "data/field_reader.h"
#include "data/program_state.h"
#include "data/record_sense.h"
#include "data/text_util.h"

namespace omvik {

namespace {

TableReadResult Failure(int line, std::string reason)
{
    return {false, true, line, std::move(reason)};
}

}  // namespace

TableReadResult ParseUnitTable(const std::string& text, std::vector<UnitRecord>& units)
{
    // On failure the records read before the bad one stay in units.
    units.clear();
    FieldReader in(text);
    while (!in.atEnd()) {
        const int line = in.line();
        // Checked before each record is read, so 251 records load and the 252nd fails on its own
        // line.
        if (static_cast<int>(units.size()) >= kMaxUnits)
            return Failure(line, "more than 251 units");
        UnitRecord u;
        if (!in.readText(u.Name) || !in.readInt16(u.UnitClass) || !in.readNumber(u.Factor) ||
            !in.readNumber(u.Exponent) || !in.readNumber(u.Offset) || !in.readText(u.Note))
            return Failure(line, in.error());
        if (!ConversionMatrix::ValidClass(u.UnitClass))
            return Failure(line, "unit \"" + u.Name + "\" has class " +
                                     std::to_string(u.UnitClass) + ", outside 1 to 50");
        if (std::string problem = UnitRecordProblem(u); !problem.empty())
            return Failure(line, problem);
        units.push_back(std::move(u));
    }
    if (units.empty())
        return Failure(1, "the file holds no units");
    return {};
}

TableReadResult LoadUnitTable(ProgramState& state)
{
    std::string text;
    if (!ReadWholeFile(state.ProgramFolder + "UNIT.TXT", text))
        return {false, false, 0, "the file cannot be opened"};
    return ParseUnitTable(text, state.Units);
}

std::int16_t FindUnit(const ProgramState& state, const std::string& name)
{
    // Position 0 is never compared, so it is reached only as the fallback.
    for (int i = 1; i < state.UnitCount(); ++i)
        if (EqualsNoCase(state.Units[static_cast<size_t>(i)].Name, name))
            return static_cast<std::int16_t>(i);
    return 0;
}

double ConvertValue(const ProgramState& state, const std::string& fromName,
                    const std::string& toName, double value)
{
    // Caught before indexing an empty table; a zero value gives 0 whatever the offsets.
    if (value == 0 || state.Units.empty())
        return 0;
    const UnitRecord& a = state.Units[static_cast<size_t>(FindUnit(state, fromName))];
    const UnitRecord& b = state.Units[static_cast<size_t>(FindUnit(state, toName))];
    if (!state.Matrix.links(b.UnitClass, a.UnitClass))
        return 0;
    const double link = state.Matrix(b.UnitClass, a.UnitClass);
    const double s = a.Factor * std::pow(value, a.Exponent) + a.Offset;
    const double t = link * s;
    // Inverts the target's mapping; its exponent is never 0 after loading. Example: a source
    // factor of 2 takes the value 3 to 6, and a link of 1 with a target factor of 3 gives 2.
    return std::pow((t - b.Offset) / b.Factor, 1 / b.Exponent);
}

}  // namespace omvik
