// Saving the report: the automatic dated file name, the save dialog as the
// core sees it, and the plain-Save / Save-As rules.
#pragma once

#include <optional>
#include <string>

#include "data/ui.h"

namespace omvik {

struct ProgramState;

// The platform's save-file dialog: proposes initialPath in folder with the
// ".REP" filter and default extension, asks before overwriting, requires an
// existing folder. Returns the chosen path, or nullopt when cancelled.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    virtual std::optional<std::string> askSaveFileName(const std::string& initialPath,
                                                       const std::string& folder) = 0;
    // Where a first report is proposed: the user's documents folder, ending
    // with a separator.
    virtual std::string documentsFolder() = 0;
};

// Month code, two-digit day, the elapsed part of the day in ten-thousandths,
// ".REP": 5 March at 14:30:00 gives "MR056041.REP".
std::string AutoReportFileName(const DateTime& when);

// Writes the report text and one line break, replacing the file whole.
[[nodiscard]] bool WriteReportFile(const std::string& path, const std::string& text,
                                   const std::string& lineBreak);

// mode "SaveAs" (any case) always asks for a name; otherwise the file saved
// earlier in this run (ProgramState::LastSavedReportName, its full path) is
// replaced after a confirmation. The dialog proposes the automatic name in
// the folder of that file, or in the documents folder when there is none.
// Returns true when a file was written.
bool SaveReport(ProgramState& state, Ui& ui, SaveDialog& dialog, const std::string& mode,
                const std::string& text);

}  // namespace omvik
