// The one program-wide state record. Windows copy their controls into it,
// the calculations read and write it, and the windows show what it holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/contaminant_table.h"
#include "data/conversion_matrix.h"
#include "data/defaults_file.h"
#include "data/unit_table.h"

namespace omvik {

class Ui;

// The values and unit names of the calculation in progress; a unit name is
// empty when no unit is chosen.
struct CalcInputs {
    double GenRate = 0;
    std::string GenUnit;
    double VentRate = 0;
    std::string VentUnit;
    double OutdoorConc = 0;
    std::string OutdoorUnit;
    double FilterEfficiency = 0;  // percent
    double FiltFlow = 0;
    std::string FiltUnit;
    double InitialConc = 0;
    std::string InitialUnit;
    double IndoorConc = 0;
    std::string IndoorUnit;
    double Volume = 0;
    std::string VolumeUnit;
    double Duration = 0;
    std::string DurationUnit;  // "MINUTE", "HOUR" or "DAY"
    std::int16_t ReportFlag = 0;
    std::int16_t GraphFlag = 0;
};

struct ProgramState {
    std::string LineBreak = "\r\n";
    std::string TabChar = "\t";
    std::string ProgramFolder;  // ends with a folder separator

    std::vector<UnitRecord> Units;  // UnitCount is Units.size()
    std::vector<ContaminantRecord> Contaminants;
    // True once CONT.TXT has been read to its end; the table is only written
    // back then, so a partial read never loses records.
    bool ContaminantsComplete = false;
    ConversionMatrix Matrix;

    std::int16_t CurrentContaminant = -1;
    DefaultsRecord Defaults;
    std::int16_t SaveToReport = 1;
    std::int16_t TransientPoints = 40;
    std::string SteadyMode = "CONC";
    CalcInputs Inputs;

    bool ReportDirty = false;
    std::string LastSavedReportName;  // full path of the report file saved through the dialog
    std::string PendingReportText;
    std::int16_t Busy = 0;
    std::int16_t ExitRefused = 0;

    int UnitCount() const { return static_cast<int>(Units.size()); }
    int ContaminantCount() const { return static_cast<int>(Contaminants.size()); }
    const ContaminantRecord* currentContaminant() const
    {
        return CurrentContaminant >= 0 && CurrentContaminant < ContaminantCount()
                   ? &Contaminants[static_cast<size_t>(CurrentContaminant)]
                   : nullptr;
    }
};

// Sets the constants and built-in defaults and reads UNIT.TXT from
// programFolder (which must end with a separator). When the unit table
// cannot be read it says so and returns false: the program cannot run.
bool StartupInit(ProgramState& state, Ui& ui, const std::string& programFolder);

}  // namespace omvik
