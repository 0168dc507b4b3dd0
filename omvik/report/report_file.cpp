/*
 * Saves the report. AutoReportFileName builds the proposed name from the clock, and
 * WriteReportFile replaces the file whole. SaveReport either replaces the remembered file after a
 * confirmation or asks through the dialog. Only a written file marks the report clean and, after
 * the dialog, becomes the remembered path.
 */
#include "report/report_file.h"

#include <filesystem>

#include "data/atomic_file.h"
#include "data/program_state.h"
#include "data/text_util.h"

namespace omvik {

std::string AutoReportFileName(const DateTime& when)
{
    static const char* const kMonths[] = {"JA", "FE", "MR", "AP", "MY", "JN",
                                          "JL", "AU", "SE", "OC", "NO", "DE"};
    // An out-of-range month falls back to JA; the day is reduced to its last two digits, so day 5
    // gives 05.
    const int month = when.month >= 1 && when.month <= 12 ? when.month : 1;
    char day[3] = {static_cast<char>('0' + when.day / 10 % 10), static_cast<char>('0' + when.day % 10), 0};
    // floor(10000 x (h + m/60 + s/3600) / 24), in whole seconds so that
    // exact boundaries are not lost to floating point.
    const long seconds = when.hour * 3600L + when.minute * 60L + when.second;
    // 14:30:00 is 52200 s, and 52200 × 10000 / 86400 truncates to 6041. The code runs from 0 to
    // 9999 and is not zero-padded: 00:01:00 gives 6.
    const long code = seconds * 10000L / 86400L;
    return std::string(kMonths[month - 1]) + day + std::to_string(code) + ".REP";
}

bool WriteReportFile(const std::string& path, const std::string& text, const std::string& lineBreak)
{
    return WriteFileAtomically(path, text + lineBreak);
}

namespace {
bool ReportWriteFailure(Ui& ui, const std::string& path, const std::string& lb)
{
    ui.messageBox("Can't Write Report File" + lb + "  " + path + lb + "The report has not been saved.",
                  "Omvik Tools Error", Icon::Exclamation, Buttons::Ok);
    return false;
}
}  // namespace

bool SaveReport(ProgramState& state, Ui& ui, SaveDialog& dialog, const std::string& mode,
                const std::string& text)
{
    const std::string& lb = state.LineBreak;
    // The full path is remembered: a plain Save writes where the user chose.
    if (!EqualsNoCase(mode, "SaveAs") && !state.LastSavedReportName.empty()) {
        const std::string& path = state.LastSavedReportName;
        const Answer a = ui.messageBox("Report Saved as " + lb + "  " + path + lb + lb +
                                           "Replace Saved Report" + lb + "with Current Text ?",
                                       "Omvik Report", Icon::Exclamation, Buttons::OkCancel);
        // Cancel writes nothing and keeps the report dirty.
        if (a != Answer::Ok)
            return false;
        if (!WriteReportFile(path, text, lb))
            return ReportWriteFailure(ui, path, lb);
        state.ReportDirty = false;
        return true;
    }

    std::string folder = dialog.documentsFolder();
    if (!state.LastSavedReportName.empty())
        folder = std::filesystem::path(state.LastSavedReportName).parent_path().string() + "/";
    const std::string proposed = folder + AutoReportFileName(ui.now());
    // Cleared before asking, so a cancelled or failed Save As leaves no remembered file and the
    // next plain Save opens the dialog again.
    state.LastSavedReportName.clear();
    const std::optional<std::string> chosen = dialog.askSaveFileName(proposed, folder);
    if (!chosen || chosen->empty())
        return false;
    // A cancelled dialog stops silently; a file that could not be written
    // must not look saved.
    if (!WriteReportFile(*chosen, text, lb))
        return ReportWriteFailure(ui, *chosen, lb);
    state.LastSavedReportName = *chosen;
    state.ReportDirty = false;
    return true;
}

}  // namespace omvik
