// The report: a header, then blocks that calculations gather line by line
// and commit whole with "#".
#pragma once

#include <cstddef>
#include <string>

namespace omvik {

class ReportView;
class SaveDialog;
class Ui;
struct ProgramState;

inline constexpr std::size_t kReportSizeLimit = 25000;

// Loads the report window hidden when it is not loaded: the user name is
// taken from the defaults and a fresh header is written.
void EnsureReportLoaded(ProgramState& state, Ui& ui, ReportView& view);

// Replaces the whole report text with a fresh, dated header.
void BuildReportHeader(ProgramState& state, Ui& ui, ReportView& view);

// Adds one piece (a line with its line break) to the pending block, or
// commits the pending block when text is "#".
void AppendReport(ProgramState& state, Ui& ui, ReportView& view, const std::string& text);

// The close questions of the report window. Returns true when the window
// may close (its text is then to be discarded); false when the user kept it,
// or asked to save it and it was not saved.
bool ConfirmReportClose(ProgramState& state, Ui& ui, ReportView& view, SaveDialog& dialog);

}  // namespace omvik
