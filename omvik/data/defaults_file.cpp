/*
 * Loads and saves DEFAULT.TXT, the single record of start-up choices, and saves it together with
 * the contaminant table. LoadDefaults stores each field in state.Defaults as soon as it is read,
 * so a truncated file leaves the later fields unchanged. Saving writes DEFAULT.TXT first and
 * CONT.TXT second, each atomically; a failure on CONT.TXT leaves the new DEFAULT.TXT in place
 * while still returning false.
 */
#include "data/defaults_file.h"

#include <cstdio>
#include <filesystem>

#include "data/atomic_file.h"
#include "data/field_reader.h"
#include "data/field_writer.h"
#include "data/list_control.h"
#include "data/program_state.h"
#include "data/ui.h"

namespace omvik {

namespace {
constexpr const char* kLoadErrorTitle = "Omvik-Tools Error";
constexpr const char* kSaveErrorTitle = "Omvik-Tools File Error";
}  // namespace

void LoadDefaults(ProgramState& state, Ui& ui)
{
    const std::string path = state.ProgramFolder + "DEFAULT.TXT";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        ui.messageBox("File \\OMVIK\\DEFAULT.TXT is corrupted\n"
                      "Please Replace Using the Options|Defaults Menu Item",
                      kLoadErrorTitle, Icon::Critical, Buttons::Ok);
        return;
    }
    std::string text;
    // An unreadable file, unlike a missing one, returns without a message.
    if (!ReadWholeFile(path, text))
        return;

    // Each field is stored as soon as it is read, so a short file keeps
    // what it has and leaves the rest as before.
    DefaultsRecord& d = state.Defaults;
    FieldReader in(std::move(text));
    std::string s;
    std::int16_t n = 0;
    // An empty or blank file changes nothing.
    if (in.atEnd() || !in.readText(s)) return;
    d.Contaminant = s;
    if (!in.readText(s)) return;
    d.VentUnit = s;
    if (!in.readText(s)) return;
    d.FiltUnit = s;
    if (!in.readText(s)) return;
    d.DurationUnit = s;
    if (!in.readText(s)) return;
    d.VolumeUnit = s;
    // readInt16 rejects fractions and values outside -32768..32767, which stops the load at
    // TransientPoints.
    if (!in.readInt16(n)) return;
    d.TransientPoints = n;
    if (!in.readText(s)) return;
    d.UserName = s;
    if (!in.readInt16(n)) return;
    d.SaveToReport = n;
    // The saved choice is the one the calculation windows start with.
    state.SaveToReport = n != 0 ? 1 : 0;
}

void LoadDataFiles(ProgramState& state, Ui& ui, ListControl& masterList)
{
    LoadDefaults(state, ui);
    // Defaults come first because LoadContaminants selects the current contaminant by
    // Defaults.Contaminant.
    LoadContaminants(state, ui, masterList);
}

std::string DefaultsRecordText(const DefaultsRecord& d)
{
    FieldWriter w;
    w.text(d.Contaminant)
        .text(d.VentUnit)
        .text(d.FiltUnit)
        .text(d.DurationUnit)
        .text(d.VolumeUnit)
        .number(d.TransientPoints)
        .text(d.UserName)
        .number(d.SaveToReport);
    w.endRecord();
    return w.result();
}

bool SaveDefaultsAndContaminants(ProgramState& state, Ui& ui)
{
    // When this write fails, nothing is written and CONT.TXT is not attempted.
    if (!WriteFileAtomically(state.ProgramFolder + "DEFAULT.TXT", DefaultsRecordText(state.Defaults))) {
        ui.messageBox("Can't Open File DEFAULT.TXT\nDefaults Will Not Be Saved",
                      kSaveErrorTitle, Icon::Exclamation, Buttons::Ok);
        return false;
    }
    // Rewriting CONT.TXT from a table that was not read to its end would
    // drop the records that were never read.
    if (!state.ContaminantsComplete) {
        ui.messageBox("CONT.TXT was not read completely\n"
                      "Contaminant Default Units Will Not Be Saved",
                      kSaveErrorTitle, Icon::Exclamation, Buttons::Ok);
        return false;
    }
    std::string text;
    for (const ContaminantRecord& c : state.Contaminants)
        text += ContaminantRecordText(c);
    // Records are joined in table order, each ending with CR LF, so the file holds exactly the
    // records now in state.Contaminants.
    if (!WriteFileAtomically(state.ProgramFolder + "CONT.TXT", text)) {
        ui.messageBox("Can't Open File CONT.TXT\nDefaults Will Not Be Saved",
                      kSaveErrorTitle, Icon::Exclamation, Buttons::Ok);
        return false;
    }
    return true;
}

void DeleteDefaultFile(ProgramState& state, Ui& ui)
{
    const Answer a = ui.messageBox("Are you sure you want to delete the current default file ?",
                                   kAppTitle, Icon::Exclamation, Buttons::OkCancel);
    // Only Ok proceeds. The command-line Ui answers OkCancel with Ok, so there the file is deleted
    // without a question.
    if (a != Answer::Ok)
        return;
    std::error_code ec;
    // Errors are ignored: a file that is already gone or cannot be removed gives no message.
    std::filesystem::remove(state.ProgramFolder + "DEFAULT.TXT", ec);
}

}  // namespace omvik
