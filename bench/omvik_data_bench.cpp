// Cost of a unit conversion and of reading the shipped tables.
#include <benchmark/benchmark.h>

#include <string>

#include "data/atomic_file.h"
#include "data/contaminant_table.h"
#include "data/list_control.h"
#include "data/program_state.h"
#include "data/unit_table.h"
#include "testing/scripted_ui.h"

namespace {

// File names are appended directly, as in kShare + "UNIT.TXT", so this folder must end with a
// separator.
const std::string kShare = OMVIK_SHARE_DIR;

// Runs the same start-up steps as the calculation fixture; the ui and the list are locals, so only
// the state outlives the call.
omvik::ProgramState StartedState()
{
    omvik::ScriptedUi ui;
    omvik::ProgramState state;
    omvik::StartupInit(state, ui, kShare);
    omvik::VectorList master;
    omvik::LoadDataFiles(state, ui, master);
    state.CurrentContaminant = 0;
    omvik::BuildConversionMatrix(state);
    return state;
}

void BM_ConvertValue(benchmark::State& bs)
{
    // Declared const, so the timed conversion runs against an unchanged state.
    const omvik::ProgramState state = StartedState();
    double v = 1;
    for (auto _ : bs) {
        benchmark::DoNotOptimize(omvik::ConvertValue(state, "PPM", "MG/CU METER", v));
        // Each call gets a new input value, so no result can be reused from an earlier iteration.
        v += 1;
    }
}
BENCHMARK(BM_ConvertValue);

void BM_ParseUnitTable(benchmark::State& bs)
{
    std::string text;
    // After SkipWithError the loop runs no iteration, so units stays empty and the counter reports
    // 0.
    if (!omvik::ReadWholeFile(kShare + "UNIT.TXT", text))
        bs.SkipWithError("UNIT.TXT not found");
    std::vector<omvik::UnitRecord> units;
    for (auto _ : bs) {
        benchmark::DoNotOptimize(omvik::ParseUnitTable(text, units));
    }
    // Reads the record count left by the last parse.
    bs.counters["units"] = static_cast<double>(units.size());
}
BENCHMARK(BM_ParseUnitTable);

void BM_LoadDataFiles(benchmark::State& bs)
{
    omvik::ScriptedUi ui;
    omvik::ProgramState state;
    omvik::StartupInit(state, ui, kShare);
    omvik::VectorList master;
    // The same state and list are loaded into again on every pass, with no reset between passes.
    for (auto _ : bs) {
        omvik::LoadDataFiles(state, ui, master);
        benchmark::DoNotOptimize(state.Contaminants.data());
    }
}
BENCHMARK(BM_LoadDataFiles);

}  // namespace

// A separate main, so this file builds as its own benchmark program.
BENCHMARK_MAIN();
