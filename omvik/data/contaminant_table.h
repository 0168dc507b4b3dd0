// The contaminant table (CONT.TXT): names, default units, the density
// ratio that links volume- and mass-based units, and the class flags.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/unit_table.h"

namespace omvik {

class ListControl;
class Ui;

inline constexpr int kFlagCount = 13;
// The class each flag position governs, in file order.
inline constexpr std::array<int, kFlagCount> kFlagClasses = {18, 30, 9,  28, 8,  29, 33,
                                                             31, 32, 34, 35, 36, 37};

struct ContaminantRecord {
    std::string Name;
    double ExtraValue = 0;
    std::string DefaultConcUnit;
    std::string DefaultGenUnit;
    double DensityRatio = 1;  // never 0
    std::array<std::string, kFlagCount> ClassFlags;

    // False when the flag for unitClass is "N": that class's units are not listed.
    bool allowsClass(int unitClass) const;
};

inline constexpr int kMaxContaminants = 51;

// Reads ProgramFolder + "CONT.TXT" into state.Contaminants and refills the
// master contaminant list, selecting Defaults.Contaminant as the current
// contaminant. Shows the failure messages itself; returns false on failure.
bool LoadContaminants(ProgramState& state, Ui& ui, ListControl& masterList);

// One CONT.TXT record as written back by the defaults window.
std::string ContaminantRecordText(const ContaminantRecord& c);

}  // namespace omvik
