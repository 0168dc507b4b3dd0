// Filling a drop-down list with the units of a list code: "CONC", "GEN",
// "VENT", "FILT", "VOL" or "PRES" (letter case ignored).
#pragma once

#include <string>
#include <vector>

namespace omvik {

class ListControl;
class Ui;
struct ProgramState;

// The unit classes a list code shows; empty for an unknown code.
std::vector<int> ListClasses(const std::string& listCode);

void FillUnitList(ProgramState& state, Ui& ui, const std::string& listCode, ListControl& list);

}  // namespace omvik
