/*
 * Builds and closes the report. Calculations pass lines to AppendReport, which gathers them in
 * state.PendingReportText and moves them to the view only when "#" arrives, marking the report
 * dirty. The view is loaded and given a header on first use. ConfirmReportClose asks the user and,
 * if wanted, saves through SaveReport before the text is dropped.
 */
#include "report/report_text.h"

#include "data/program_state.h"
#include "data/ui.h"
#include "report/report_file.h"
#include "report/report_view.h"

namespace omvik {

void EnsureReportLoaded(ProgramState& state, Ui& ui, ReportView& view)
{
    if (view.isLoaded())
        return;
    view.load();
    // The user name is set before the header, which reads it back from the view.
    view.setUserName(state.Defaults.UserName);
    BuildReportHeader(state, ui, view);
}

void BuildReportHeader(ProgramState& state, Ui& ui, ReportView& view)
{
    const std::string& lb = state.LineBreak;
    std::string header = lb + lb + lb;
    header += "               OMVIK-TOOLS REPORT" + lb + lb;
    header += "Date:  " + ui.longDateText(ui.now()) + lb;
    if (!view.userName().empty())
        header += "User:  " + view.userName() + lb;
    header += lb + lb;
    view.setText(header);
    view.hideHeaderArea();
}

void AppendReport(ProgramState& state, Ui& ui, ReportView& view, const std::string& text)
{
    EnsureReportLoaded(state, ui, view);
    // A report the user has emptied gets a fresh header before more text goes in.
    if (view.text().empty()) {
        BuildReportHeader(state, ui, view);
        view.sendToBack();
    }
    if (text == "#") {
        view.appendText(state.PendingReportText);
        state.PendingReportText.clear();
        state.ReportDirty = true;
        view.moveCaretToEnd();
    } else {
        // Until a "#" commits them, the pending pieces stay out of the view, yet they count
        // towards the size limit below.
        state.PendingReportText += text;
    }
    // The limit only warns: nothing is refused or cut.
    if (view.text().size() + state.PendingReportText.size() > kReportSizeLimit)
        ui.messageBox("Out of memory for report.  Please delete all or part of the report before "
                      "proceeding.  You may save the report first, then start a new report file "
                      "with the Save As menu item.",
                      "Omvik Tools Error", Icon::Critical, Buttons::Ok);
}

bool ConfirmReportClose(ProgramState& state, Ui& ui, ReportView& view, SaveDialog& dialog)
{
    const Answer close = ui.messageBox(
        "Once this report is closed, it cannot be re-opened through Omvik-Tools.\n"
        "Saved reports can be opened, edited and printed from almost all text-reading "
        "and word-processing applications.\n\nDo you want to close this report ?",
        kAppTitle, Icon::None, Buttons::OkCancel);
    if (close != Answer::Ok) {
        state.ExitRefused = 1;
        return false;
    }
    if (state.ReportDirty) {
        const Answer save = ui.messageBox("Save report before closing?", kAppTitle, Icon::Exclamation,
                                          Buttons::YesNo);
        // A report the user asked to save is not thrown away unsaved: a
        // cancelled dialog, a declined replacement or a failed write keep it.
        if (save == Answer::Yes && !SaveReport(state, ui, dialog, "", view.text())) {
            state.ExitRefused = 1;
            return false;
        }
    }
    // Forgetting the saved file makes the next report's first plain Save open the dialog rather
    // than replace this report's file.
    state.LastSavedReportName.clear();
    return true;
}

}  // namespace omvik
