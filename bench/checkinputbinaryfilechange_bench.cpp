// The comparison of the model with its project files that follows every stored change while the
// project holds results: the 500-pile benchmark group with its results (101 nodes per pile),
// saved with its companion, unchanged (the project file's input read, what the companion keeps
// compared as remembered from the save) and with a changed title (the first item differs); and
// the same project opened with a companion of 60 MB, one title line (the open's time a counter).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/benchmodel.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "solver/group/pilegroupengine.h"
#include "solver/group/runtarnwik.h"
#include "toolkit/base/messagebox.h"

namespace {

namespace fs = std::filesystem;

struct AnalysedProject {
    fs::path dir = fs::temp_directory_path() / ("vl_bench_check_" + std::to_string(::getpid()));
    std::string error;
    std::string ownCompanion;  // as the run wrote it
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
        std::ifstream written(dir / "benchmark.DAT", std::ios::binary);
        ownCompanion.assign(std::istreambuf_iterator<char>(written), {});
    }
    ~AnalysedProject() { fs::remove_all(dir); }
};

AnalysedProject& analysedProject() {
    static AnalysedProject project;
    return project;
}

void BM_ChangeCheck(benchmark::State& state) {
    const AnalysedProject& project = analysedProject();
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

void BM_ChangeCheckLargeCompanion(benchmark::State& state) {
    const AnalysedProject& project = analysedProject();
    if (!project.error.empty()) return state.SkipWithError(project.error.c_str());
    // The open with the project's own companion, then with one of 60 MB, which it tells it does
    // not read.
    const auto timedOpen = [] {
        const auto start = std::chrono::steady_clock::now();
        const bool opened = OPENINPUTBINARYFILE(INPUTFILENAME.trimmed()).ok;
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        return opened ? took.count() : -1.0;
    };
    vl::setMessageBoxHandler([](int, int, int, std::string_view, std::string_view) { return 1; });
    const std::string companion = (project.dir / "benchmark.DAT").string();
    std::ofstream(companion, std::ios::binary) << project.ownCompanion;
    const double ownOpen = timedOpen();
    std::ofstream(companion, std::ios::binary) << "Tarnwik 2015.06.22\r\nTitle\r\n"
                                               << std::string(60'000'000, 't') << "\r\n";
    const double open = timedOpen();
    vl::setMessageBoxHandler(nullptr);
    if (ownOpen < 0 || open < 0) return state.SkipWithError("the project did not open");
    int code = 0;
    for (auto _ : state) {
        RESULTSFLAG = 1;
        CHECKINPUTBINARYFILECHANGE(INPUTFILENAME.trimmed(), code);
        benchmark::DoNotOptimize(code);
    }
    state.counters["open_ms"] = open;
    state.counters["own_open_ms"] = ownOpen;
    state.counters["companion_MB"] = static_cast<double>(fs::file_size(companion)) / 1e6;
    if (code != FILEUNCHANGED) state.SkipWithError("unexpected change code");
}
BENCHMARK(BM_ChangeCheckLargeCompanion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
