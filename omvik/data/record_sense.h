// Values of a data-file record that no real unit or contaminant has. Such
// a record loads without complaint as a number, then gives infinities or
// negative concentrations in every conversion it takes part in, so the
// tables refuse it when they are read.
#pragma once

#include <string>

namespace omvik {

struct UnitRecord;

// Empty when the unit's factor, exponent and offset make sense; otherwise
// what is wrong, naming the unit ("unit "X" has the factor 0, outside ...").
std::string UnitRecordProblem(const UnitRecord& unit);

// Empty when a contaminant's density ratio makes sense; otherwise what is
// wrong, to follow the contaminant's name ("has the density ratio -1, ...").
std::string DensityRatioProblem(double ratio);

}  // namespace omvik
