/*
 * StartupInit resets the state's fields to built-in values, then loads the unit table and reports
 * a failure through the Ui.
 */
#include "data/program_state.h"

#include "data/ui.h"

namespace omvik {

void ShowMessage(Ui& ui, const std::string& text)
{
    ui.messageBox(text, kAppTitle, Icon::None, Buttons::Ok);
}

bool StartupInit(ProgramState& state, Ui& ui, const std::string& programFolder)
{
    state.LineBreak = "\r\n";
    state.TabChar = "\t";
    state.ProgramFolder = programFolder;
    state.CurrentContaminant = -1;
    state.Defaults = DefaultsRecord{};
    state.SaveToReport = 1;
    state.TransientPoints = 40;

    const TableReadResult r = LoadUnitTable(state);
    if (r.ok)
        return true;
    // An opened file is located by its failing line; a file that could not be opened has no line,
    // so only the reason shows.
    std::string where = r.opened ? "Line " + std::to_string(r.line) + ": " + r.reason : r.reason;
    ui.messageBox("Can't Read File " + programFolder + "UNIT.TXT\n" + where +
                      "\nOmvik Tools cannot run without its unit table.",
                  "Omvik-Tools Error", Icon::Critical, Buttons::Ok);
    return false;
}

}  // namespace omvik
