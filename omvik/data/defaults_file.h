// DEFAULT.TXT, the user's start-up choices, and the combined load and save
// of DEFAULT.TXT and CONT.TXT.
#pragma once

#include <cstdint>
#include <string>

namespace omvik {

class ListControl;
class Ui;
struct ProgramState;

struct DefaultsRecord {
    std::string Contaminant;  // empty: none
    std::string VentUnit = "CFM";
    std::string FiltUnit = "CFM";
    std::string DurationUnit = "HOUR";
    std::string VolumeUnit = "CU FT";
    std::int16_t TransientPoints = 40;
    std::string UserName;
    std::int16_t SaveToReport = 1;

    bool operator==(const DefaultsRecord&) const = default;
};

// DEFAULT.TXT, then CONT.TXT; run by every load of the steady window.
void LoadDataFiles(ProgramState& state, Ui& ui, ListControl& masterList);
// The DEFAULT.TXT half: fields read before a failure keep their new values.
void LoadDefaults(ProgramState& state, Ui& ui);
// Writes DEFAULT.TXT and then CONT.TXT, each replaced whole or not at all.
// Returns true when both were written.
bool SaveDefaultsAndContaminants(ProgramState& state, Ui& ui);
// Deletes DEFAULT.TXT after the user confirms.
void DeleteDefaultFile(ProgramState& state, Ui& ui);

std::string DefaultsRecordText(const DefaultsRecord& d);

}  // namespace omvik
