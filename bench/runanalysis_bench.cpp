// Run Analysis of the 500-pile benchmark group with its "Analyze" dialog showing the progress
// (over the program's main window), against the same analysis with a sink that only counts, in
// the same process: the ratio is what the display costs (at most 1.10).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/commands/analysisprogress.h"
#include "app/resid.h"
#include "bench/benchmodel.h"
#include "bench/benchprogram.h"
#include "model/vellisontunit.h"
#include "platform/userinput.h"
#include "soil/engineprogress.h"
#include "solver/group/pilegroupengine.h"
#include "solver/group/runtarnwik.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

namespace fs = std::filesystem;

struct Counter : EngineProgress {
    int steps = 0;
    void stepInfo(int, int, int, double, double) override { ++steps; }
};

// One analysis into a new model; its seconds.
template <class Run>
double timed(const fs::path& project, Run run) {
    makeBenchmarkModel();
    DISPLAYFILENAME = project.string();
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RunAnalysisAgainstTheBareAnalysis(benchmark::State& state) {
    startBenchProgram("bench_runanalysis");
    WDialogLoad(IDD_ANALYZE);
    const fs::path dir = fs::temp_directory_path() / ("vl_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path project = dir / "benchmark.grp";
    Counter counter;
    double bare = 1e30, shown = 1e30;
    int flag = 0;
    // Turn about, the best of each: other work on the machine slows a run, never speeds it.
    for (auto _ : state) {
        bare = std::min(bare, timed(project, [&] {
            setEngineProgress(&counter);
            PileGroupEngine engine;
            runAnalysis(engine);
        }));
        shown = std::min(shown, timed(project, [&] {
            resetAnalysisDisplay();
            setEngineProgress(&analysisDisplay());
            flag = RUNTARNWIK().flag;
        }));
        plat::processPendingEvents();
    }
    setEngineProgress(nullptr);
    fs::remove_all(dir);
    if (flag != FLAGCONVERGED) state.SkipWithError("the analysis did not converge");
    state.counters["bare_s"] = bare;
    state.counters["run_analysis_s"] = shown;
    state.counters["ratio"] = shown / bare;
    state.counters["engine_steps"] = counter.steps;
    WDialogSelect(IDD_ANALYZE);
    WDialogUnload();
    WindowCloseAll();
}
BENCHMARK(BM_RunAnalysisAgainstTheBareAnalysis)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
