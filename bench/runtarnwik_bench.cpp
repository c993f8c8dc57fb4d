// One whole analysis of the 500-pile benchmark group, as Run Analysis does it: the model
// checked and copied, soil resistance and head curves of both passes, the group iterations,
// the final pass, the results stored and the project file written. On one thread and on every
// core; the largest memory the process has held is reported beside the time.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "bench/benchmodel.h"
#include "model/vellisontunit.h"
#include "soil/engineprogress.h"
#include "solver/group/pilegroupengine.h"
#include "solver/group/runtarnwik.h"
#include "toolkit/base/threadpool.h"

namespace {

namespace fs = std::filesystem;

// Counts what the analysis dialog would be told.
struct Progress : EngineProgress {
    int steps = 0, iterations = 0;
    void stepInfo(int, int, int, double, double) override { ++steps; }
    void resultsInfo(double, double) override { ++iterations; }
};

void BM_Analysis(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("vl_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    vl::setThreadCount(static_cast<int>(state.range(0)));
    // The first large block a process takes costs page faults a later run no longer pays:
    // every measured run starts from memory the process has held before.
    {
        auto warm = std::make_unique<GroupWorkArrays>();
        benchmark::DoNotOptimize(warm.get());
    }
    Progress progress;
    AnalysisOutcome outcome;
    for (auto _ : state) {
        state.PauseTiming();
        makeBenchmarkModel();
        INPUTFILENAME = (dir / "benchmark.grp").string();
        progress = Progress();
        setEngineProgress(&progress);
        state.ResumeTiming();
        PileGroupEngine engine;
        outcome = runAnalysis(engine);
        setEngineProgress(nullptr);
    }
    vl::setThreadCount(0);
    fs::remove_all(dir);
    if (outcome.flag != FLAGCONVERGED) state.SkipWithError(("the analysis did not converge: " + outcome.message).c_str());

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["group_iterations"] = progress.iterations;
    state.counters["max_rss_MiB"] = usage.ru_maxrss / 1024.0;
    state.counters["cap_UX_mm"] = 1000.0 * DISPTPILECAPGC(1);
}

void threadCounts(benchmark::internal::Benchmark* b) {
    b->ArgName("threads")->Arg(1);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores > 1) b->Arg(cores);
}

BENCHMARK(BM_Analysis)->Apply(threadCounts)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
