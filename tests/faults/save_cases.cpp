/*
 * Builds the three SaveCase values that the fault tests replay. Each case fixes the bytes its
 * files hold before the save and computes the bytes the save must leave. It also wraps the save in
 * a function the test runs in a child against a given folder. Messages the save shows come back
 * through Report() as "title|text" lines. Where a case reports its outcome, it adds a last
 * "saved", "refused" or "dirty" line.
 */
#include "save_cases.h"

#include "child_process.h"
#include "data/atomic_file.h"
#include "data/contaminant_table.h"
#include "data/defaults_file.h"
#include "data/list_control.h"
#include "data/program_state.h"
#include "frame/dispatch_object.h"
#include "frame/plotwell_api.h"
#include "frame/variant.h"
#include "frame/report_error.h"
#include "report/report_file.h"
#include "testing/scripted_ui.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

// The exported entry points, linked directly here.
extern "C" {
PlotwellControl* plotwell_create(const char* progIdOrClassId, QWidget* parent);
void plotwell_destroy(PlotwellControl* control);
int32_t plotwell_read_properties(PlotwellControl* control, const char* utf8Path);
int32_t plotwell_write_properties(PlotwellControl* control, const char* utf8Path);
}

namespace faults {

namespace {

std::string Shipped(const std::string& name)
{
    std::string text;
    // The path is made by plain concatenation, so OMVIK_SHARE_DIR has to end in a separator; a
    // missing shipped file ends the test process.
    if (!omvik::ReadWholeFile(std::string(OMVIK_SHARE_DIR) + name, text))
        std::abort();
    return text;
}

void ReportMessages(const omvik::ScriptedUi& ui)
{
    for (const auto& m : ui.messages)
        Report(m.title + "|" + m.text + "\n");
}

class FixedDialog : public omvik::SaveDialog {
public:
    explicit FixedDialog(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> askSaveFileName(const std::string&, const std::string&) override
    {
        return path_;
    }
    std::string documentsFolder() override
    {
        // The folder part of the fixed path, keeping its trailing slash: "/tmp/x/MR056041.REP"
        // gives "/tmp/x/". A path without a slash gives an empty string.
        const auto slash = path_.rfind('/');
        return slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
    }

private:
    std::string path_;
};

}  // namespace

SaveCase DefaultsSave()
{
    // The tables as the program holds them after reading the shipped files,
    // then changed as the defaults window changes them.
    omvik::ProgramState state;
    omvik::ScriptedUi ui;
    omvik::VectorList list;
    state.ProgramFolder = OMVIK_SHARE_DIR;
    omvik::LoadDataFiles(state, ui, list);
    // Index 1 is changed below, so at least two contaminants are needed.
    if (!state.ContaminantsComplete || state.Contaminants.size() < 2)
        std::abort();
    state.Defaults.UserName = "A. Engineer";
    state.Defaults.VentUnit = "L/SEC";
    state.Contaminants[1].DefaultConcUnit = "MG/CU METER";

    std::string contaminants;
    for (const auto& c : state.Contaminants)
        contaminants += omvik::ContaminantRecordText(c);

    SaveCase c;
    c.name = "DefaultsAndContaminants";
    c.oldFiles = {{"DEFAULT.TXT", Shipped("DEFAULT.TXT")}, {"CONT.TXT", Shipped("CONT.TXT")}};
    // The expected bytes come from the record-text functions applied to the changed state, one
    // record after another for the contaminant table.
    c.newFiles = {{"DEFAULT.TXT", omvik::DefaultsRecordText(state.Defaults)},
                  {"CONT.TXT", contaminants}};
    // The state is copied into a mutable lambda so each run can point ProgramFolder at its own
    // folder; each forked child changes only its own copy.
    c.save = [state](const std::string& folder) mutable {
        omvik::ScriptedUi childUi;
        state.ProgramFolder = folder;
        omvik::SaveDefaultsAndContaminants(state, childUi);
        ReportMessages(childUi);
    };
    return c;
}

SaveCase ReportSave()
{
    std::string text = "Omvik Tools Report\r\n";
    for (int i = 0; i < 200; ++i)
        text += "INDOOR CONCENTRATION = " + std::to_string(i) + ".0000E+000 PPM\r\n";

    SaveCase c;
    c.name = "Report";
    c.oldFiles = {{"MR056041.REP", "An earlier report\r\n"}};
    // The save is expected to leave the text followed by one more "\r\n".
    c.newFiles = {{"MR056041.REP", text + "\r\n"}};
    // A plain Save over the report saved earlier in the run, confirmed.
    c.save = [text](const std::string& folder) {
        omvik::ProgramState state;
        omvik::ScriptedUi ui;
        state.ProgramFolder = folder;
        state.LastSavedReportName = folder + "MR056041.REP"; // the full path the user chose
        // Unsaved changes are marked here; the last reported line tells whether the save cleared
        // the mark, and the refusal cases expect "dirty".
        state.ReportDirty = true;
        // The dialog always answers with this path, the same name as the earlier save.
        FixedDialog dialog(folder + "MR056041.REP");
        omvik::SaveReport(state, ui, dialog, "", text);
        // The confirmation is not a failure; only what follows it is.
        ui.messages.erase(ui.messages.begin());
        ReportMessages(ui);
        Report(state.ReportDirty ? "dirty\n" : "saved\n");
    };
    return c;
}

SaveCase PropertyFileSave()
{
    // A host's graph whose title changed since its design was last written.
    static PlotwellControl* const graph = plotwell_create("Plotwell.LineGraph", nullptr);
    // One scratch folder per process, made on first call. Its removal is registered with atexit,
    // which runs only in the parent because children leave with _exit. made is static so that the
    // capture-less atexit callback can reach it.
    static const std::string scratch = [] {
        char dir[] = "/tmp/faults-props-XXXXXX";
        if (!::mkdtemp(dir))
            std::abort();
        static std::string made = dir;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return made + "/";
    }();
    // Sets the graph's title through its dispatch interface, writes the property file into the
    // scratch folder and returns the file's bytes; any failure aborts.
    auto written = [](const char* title) {
        plotwell::Variant args[] = {plotwell::Variant(QString::fromUtf8(title))};
        const int32_t graphTitle = graph->dispatch->memberId(u"GraphTitle");
        if (graph->dispatch->invoke(graphTitle, plotwell::CallKind::Let, args, nullptr) != plotwell::InvokeStatus::Ok)
            std::abort();
        const std::string path = scratch + "graph.props";
        if (plotwell_write_properties(graph, path.c_str()) != 0)
            std::abort();
        std::string bytes;
        if (!omvik::ReadWholeFile(path, bytes))
            std::abort();
        return bytes;
    };

    SaveCase c;
    c.name = "PropertyFile";
    // The old bytes are made first and the new ones last, so the one shared graph is left holding
    // the new title, and that is what save writes.
    c.oldFiles = {{"graph.props", written("Design of last week")}};
    c.newFiles = {{"graph.props", written("Transient Calculation Graph")}};
    c.save = [](const std::string& folder) {
        // Message boxes raised by the library become report lines in the same "title|text" form as
        // the other cases.
        plotwell::setMessageSink([](const plotwell::MessageBoxRequest& box) {
            Report(box.title.toStdString() + "|" + box.text.toStdString() + "\n");
        });
        const int32_t result = plotwell_write_properties(graph, (folder + "graph.props").c_str());
        // A result of 0 counts as saved and any other result as refused.
        Report(result == 0 ? "saved\n" : "refused\n");
    };
    return c;
}

}  // namespace faults
