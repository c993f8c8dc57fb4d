// The comparison of the model with its project files that follows every stored change while the
// project holds results: the 500-pile benchmark group with its results (101 nodes per pile),
// saved with its companion, unchanged (the project file's input and the whole companion read)
// and with a changed title (the first item differs).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/benchmodel.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "solver/group/pilegroupengine.h"
#include "solver/group/runtarnwik.h"

namespace {

namespace fs = std::filesystem;

struct AnalysedProject {
    fs::path dir = fs::temp_directory_path() / ("vl_bench_check_" + std::to_string(::getpid()));
    std::string error;
    AnalysedProject() {
        fs::create_directories(dir);
        makeBenchmarkModel();
        INPUTFILENAME = (dir / "benchmark.grp").string();
        // What only the companion keeps, at the dialogs' most: 50 distributed-load rows and a
        // p-multiplier for every layer.
        DEFAULTDISTRIBUTEDLOAD = 0;
        DISTRILOADNUM = 50;
        for (int m = 1; m <= DISTRILOADNUM; ++m) {
            DISTRILOADNODEARRAY(m) = m;
            DISTRIHORLOADARRAY(m) = 0.1 * m;
            DISTRIBMARRAY(m) = -0.3 * m;
        }
        DEFAULTGROUPEFFECTS = 0;
        PMARRAY.fill(0.9);
        PileGroupEngine engine;
        // The run writes the project file and its companion.
        if (const AnalysisOutcome outcome = runAnalysis(engine); outcome.flag != FLAGCONVERGED) error = outcome.message;
        else if (!outcome.save.message.empty()) error = outcome.save.message;
    }
    ~AnalysedProject() { fs::remove_all(dir); }
};

void BM_ChangeCheck(benchmark::State& state) {
    static AnalysedProject project;
    if (!project.error.empty()) return state.SkipWithError(project.error.c_str());
    const bool changed = state.range(0) != 0;
    const auto title = PROJECTTITLE;
    if (changed) PROJECTTITLE = "Another title";
    int code = 0;
    for (auto _ : state) {
        RESULTSFLAG = 1;
        CHECKINPUTBINARYFILECHANGE(INPUTFILENAME.trimmed(), code);
        benchmark::DoNotOptimize(code);
    }
    PROJECTTITLE = title;
    state.counters["file_MB"] = static_cast<double>(fs::file_size(INPUTFILENAME.trimmed())) / 1e6;
    if ((code != FILEUNCHANGED) != changed) state.SkipWithError("unexpected change code");
}
BENCHMARK(BM_ChangeCheck)->Arg(0)->Arg(1)->ArgName("changed")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
