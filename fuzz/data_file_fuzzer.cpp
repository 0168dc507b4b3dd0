// The data-file readers on any bytes: the input is read as UNIT.TXT, as
// CONT.TXT and as DEFAULT.TXT. Whatever loads must be written back by the
// defaults window's save and read again unchanged.
#include "data/contaminant_table.h"
#include "data/defaults_file.h"
#include "data/list_control.h"
#include "data/program_state.h"
#include "data/unit_table.h"
#include "testing/scripted_ui.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of this process's own (in memory where the machine has /dev/shm).
std::string MakeFolder(const char* name)
{
    // Uses /dev/shm when it exists and falls back to the system temporary folder otherwise.
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    // Static, so it is computed once per process; the process id in the name keeps fuzzing
    // processes that run in parallel from sharing a folder.
    static const fs::path root = base / ("omvik-fuzz-" + std::to_string(::getpid()));
    // The exit handler that removes the whole root is registered only on the first call, however
    // many folders are made.
    static const bool cleanUp = [] {
        return std::atexit([] {
            std::error_code ec;
            fs::remove_all(root, ec);
        }) == 0;
    }();
    (void)cleanUp;
    const fs::path dir = root / name;
    fs::create_directories(dir);
    // Ends with a slash because callers append file names directly.
    return dir.string() + "/";
}

void WriteFile(const std::string& path, const std::string& content)
{
    // Truncating means a shorter input leaves no tail of the one before it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// The writer turns a double quote inside a text into an apostrophe, since
// the format cannot hold it inside a quoted field.
std::string AsWritten(std::string s)
{
    std::replace(s.begin(), s.end(), '"', '\'');
    return s;
}

// Text fields are compared after the writer's quote replacement, numeric fields as they are.
bool SameAfterWriting(const omvik::DefaultsRecord& a, const omvik::DefaultsRecord& b)
{
    return AsWritten(a.Contaminant) == b.Contaminant && AsWritten(a.VentUnit) == b.VentUnit &&
           AsWritten(a.FiltUnit) == b.FiltUnit && AsWritten(a.DurationUnit) == b.DurationUnit &&
           AsWritten(a.VolumeUnit) == b.VolumeUnit && a.TransientPoints == b.TransientPoints &&
           AsWritten(a.UserName) == b.UserName && a.SaveToReport == b.SaveToReport;
}

bool SameAfterWriting(const omvik::ContaminantRecord& a, const omvik::ContaminantRecord& b)
{
    if (AsWritten(a.Name) != b.Name || a.ExtraValue != b.ExtraValue ||
        AsWritten(a.DefaultConcUnit) != b.DefaultConcUnit ||
        AsWritten(a.DefaultGenUnit) != b.DefaultGenUnit || a.DensityRatio != b.DensityRatio)
        return false;
    // Each class flag is compared with the one at the same index after writing.
    for (size_t i = 0; i < a.ClassFlags.size(); ++i)
        if (AsWritten(a.ClassFlags[i]) != b.ClassFlags[i])
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Separate read and write folders, so saving does not overwrite the input the reload is
    // compared against.
    static const std::string readFolder = MakeFolder("read");
    static const std::string writeFolder = MakeFolder("write");
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<omvik::UnitRecord> units;
    // The unit table is parsed from memory; when it reports success it must hold at least one and
    // at most kMaxUnits records, and anything else aborts so the fuzzer records the input.
    const omvik::TableReadResult unitResult = omvik::ParseUnitTable(text, units);
    if (unitResult.ok && (units.empty() || units.size() > omvik::kMaxUnits))
        std::abort();

    // The same bytes serve as both CONT.TXT and DEFAULT.TXT.
    WriteFile(readFolder + "CONT.TXT", text);
    WriteFile(readFolder + "DEFAULT.TXT", text);
    omvik::ProgramState state;
    state.ProgramFolder = readFolder;
    omvik::ScriptedUi ui;
    omvik::VectorList master;
    omvik::LoadDataFiles(state, ui, master);
    // The loaded count stays within kMaxContaminants, and the master list holds exactly one entry
    // per contaminant.
    if (state.Contaminants.size() > omvik::kMaxContaminants ||
        master.count() != static_cast<int>(state.Contaminants.size()))
        std::abort();
    // The round trip is checked only when the contaminant table loaded completely.
    if (!state.ContaminantsComplete)
        return 0;

    // ProgramFolder is switched before saving, so the save writes into the write folder, and the
    // save must succeed.
    state.ProgramFolder = writeFolder;
    if (!omvik::SaveDefaultsAndContaminants(state, ui))
        std::abort();
    // A fresh state and list, so nothing from the first load carries into the reread.
    omvik::ProgramState reread;
    reread.ProgramFolder = writeFolder;
    omvik::VectorList rereadList;
    omvik::LoadDataFiles(reread, ui, rereadList);
    // The reread must be complete, with the same defaults after quote replacement and the same
    // number of contaminants.
    if (!reread.ContaminantsComplete || !SameAfterWriting(state.Defaults, reread.Defaults) ||
        reread.Contaminants.size() != state.Contaminants.size())
        std::abort();
    for (size_t i = 0; i < state.Contaminants.size(); ++i)
        if (!SameAfterWriting(state.Contaminants[i], reread.Contaminants[i]))
            std::abort();
    return 0;
}
