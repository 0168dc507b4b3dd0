// Cost of one steady-state calculation and of a 100-step transient table,
// each with its report block.
#include <benchmark/benchmark.h>

#include "calc/calc_context.h"
#include "calc/steady.h"
#include "calc/transient.h"
#include "data/list_control.h"
#include "data/program_state.h"
#include "report/report_view.h"
#include "testing/scripted_ui.h"

namespace {

// Builds a started program state from the tables under OMVIK_SHARE_DIR, with contaminant 0
// selected and one fixed set of inputs. ctx is declared after state, ui and report, so those
// members are constructed before ctx is given them.
struct Fixture {
    omvik::ScriptedUi ui;
    omvik::ProgramState state;
    omvik::ReportBuffer report;
    omvik::CalcContext ctx{state, ui, report};

    Fixture()
    {
        omvik::StartupInit(state, ui, OMVIK_SHARE_DIR);
        omvik::VectorList master;
        omvik::LoadDataFiles(state, ui, master);
        // CurrentContaminant is set before BuildConversionMatrix is called.
        state.CurrentContaminant = 0;
        omvik::BuildConversionMatrix(state);
        omvik::CalcInputs& in = state.Inputs;
        in.GenRate = 1;
        in.GenUnit = "G/HR";
        in.VentRate = 100;
        in.VentUnit = "CFM";
        in.OutdoorUnit = "PPM";
        in.FiltFlow = 20;
        in.FilterEfficiency = 80;
        in.FiltUnit = "CFM";
        in.IndoorUnit = "PPM";
        in.InitialConc = 50;
        in.InitialUnit = "PPM";
        in.Volume = 10000;
        in.VolumeUnit = "CU FT";
        in.Duration = 8;
        in.DurationUnit = "HOUR";
        // Set to 1 so the timed runs cover report output as well; resetReport trims what they
        // append.
        in.ReportFlag = 1;
    }
    // Keeps the report from growing across iterations.
    void resetReport() { report.content.resize(200); }
};

void BM_SteadyConcentration(benchmark::State& bs)
{
    Fixture f;
    // An untimed call before the loop, so the timed iterations start from the state a previous
    // calculation left.
    omvik::CalcSteadyConcentration(f.ctx);
    for (auto _ : bs) {
        // Trimming before each call lets every iteration append to a report of the same size.
        f.resetReport();
        benchmark::DoNotOptimize(omvik::CalcSteadyConcentration(f.ctx));
    }
}
BENCHMARK(BM_SteadyConcentration);

// A view that drops the heading and only touches the table text's buffer, so the table is built
// without being shown.
struct NullView : omvik::TransientView {
    void setTableText(const std::string& t) override { benchmark::DoNotOptimize(t.data()); }
    void setHeadingText(const std::string&) override {}
};

void BM_Transient100Steps(benchmark::State& bs)
{
    Fixture f;
    // Sets the 100 steps of the transient table.
    f.state.TransientPoints = 100;
    NullView view;
    omvik::CalcTransient(f.ctx, view, nullptr);
    for (auto _ : bs) {
        f.resetReport();
        benchmark::DoNotOptimize(omvik::CalcTransient(f.ctx, view, nullptr));
    }
}
BENCHMARK(BM_Transient100Steps);

}  // namespace

// Defines main for this file's benchmarks, so each bench file builds as its own program.
BENCHMARK_MAIN();
