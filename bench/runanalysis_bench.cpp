// Run Analysis of the 500-pile benchmark group in the program's process, with its "Analyze" dialog
// showing the progress over the main window, against the analysis alone: the same analysis in a
// process of its own that shows no window (as bench_analysis runs it), and in another such
// process after one wide vector instruction on its main thread left the upper halves of the
// vector registers in use, as a library in the program's process may. On one thread and on every
// core, the four turn about in each round and the best of each counts: other work on the machine
// slows a run, never speeds it. The ratios are to the analysis alone (aim 1.0 to 1.1);
// `display_ratio` is Run Analysis to the same analysis in the program's process with a sink that
// only counts, what the display costs; `display_left_in_use` the share of the display's calls
// that left the upper halves in use on the main thread; `display_calls` and `display_cpu_s` the
// display's calls in one run and the processor time they took (read in a further run, untimed),
// which other work on the machine does not lengthen as it lengthens a run. BM_AnalyzeDialogStep
// times one step of the display alone.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/commands/analysisprogress.h"
#include "app/resid.h"
#include "bench/benchmodel.h"
#include "bench/benchprogram.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/windows/userinput.h"
#include "soil/engineprogress.h"
#include "solver/group/pilegroupengine.h"
#include "solver/group/runtarnwik.h"
#include "toolkit/base/threadpool.h"
#include "toolkit/base/vectorstate.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/dialogs/table/wdialog.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Counter : EngineProgress {
    int steps = 0;
    void stepInfo(int, int, int, double, double) override { ++steps; }
};

// The main thread's processor time in seconds: what a display call costs, whatever else runs on
// the machine.
double mainThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The program's display, with a look at what each of its calls leaves on the main thread and,
// while timing, the processor time of each. Reading the thread's processor clock is a system call
// (some microseconds on a virtual machine, some 15 % of a step): the runs timed as Run Analysis
// leave it out, and another run reads it.
struct WatchedDisplay : EngineProgress {
    bool timing = false;
    int calls = 0, leftInUse = 0;
    double seconds = 0;
    void stepInfo(int pile, int iteration, int column, double value1, double value2) override {
        const double start = timing ? mainThreadSeconds() : 0;
        analysisDisplay().stepInfo(pile, iteration, column, value1, value2);
        look(start);
    }
    void resultsInfo(double maxDisplacement, double forceError) override {
        const double start = timing ? mainThreadSeconds() : 0;
        analysisDisplay().resultsInfo(maxDisplacement, forceError);
        look(start);
    }
    void summaryInfo(int inputCheckCode, int outcome) override {
        const double start = timing ? mainThreadSeconds() : 0;
        analysisDisplay().summaryInfo(inputCheckCode, outcome);
        look(start);
    }
    void look(double start) {
        if (timing) {
            seconds += mainThreadSeconds() - start;
            return;
        }
        ++calls;
        if (vl::upperVectorStateInUse() == 1) ++leftInUse;
    }
};

// One analysis of the benchmark group into a new model, written under dir; its seconds.
template <class Run>
double timed(const fs::path& dir, Run run) {
    makeBenchmarkModel();
    const std::string project = (dir / "benchmark.grp").string();
    INPUTFILENAME = project;
    DISPLAYFILENAME = project;
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double bareAnalysis(const fs::path& dir, Counter& counter, int& flag) {
    return timed(dir, [&] {
        setEngineProgress(&counter);
        PileGroupEngine engine;
        flag = runAnalysis(engine).flag;
        setEngineProgress(nullptr);
    });
}

fs::path scratchDirectory() {
    const fs::path dir = fs::temp_directory_path() / ("vl_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// The analysis alone, as the process started by AloneProcess runs it: one analysis for each
// line read, its seconds written back (negative when it did not converge).
[[noreturn]] void runAlone(int threads, bool dirtied) {
    vl::setThreadCount(threads);
    // The state a fresh process has, whatever its libraries did while they were loaded; or one
    // wide instruction on the main thread before the pool's threads are started from it.
    if (dirtied) vl::dirtyUpperVectorState();
    else vl::clearUpperVectorState();
    const fs::path dir = scratchDirectory();
    Counter counter;
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
        int flag = 0;
        const double seconds = bareAnalysis(dir, counter, flag);
        std::printf("%.6f\n", flag == FLAGCONVERGED ? seconds : -1.0);
        std::fflush(stdout);
        if (dirtied) vl::dirtyUpperVectorState();
    }
    fs::remove_all(dir);
    std::exit(0);
}

// This program started again as the analysis alone, kept for every round of one thread count.
class AloneProcess {
public:
    AloneProcess(int threads, bool dirtied) {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("no pipe");
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string mode = "--alone", count = std::to_string(threads), kind = dirtied ? "dirtied" : "clean";
        char* argv[] = {self.data(), mode.data(), count.data(), kind.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toChild[0]);
        ::close(fromChild[1]);
        to = ::fdopen(toChild[1], "w");
        from = ::fdopen(fromChild[0], "r");
        if (spawned != 0) throw std::runtime_error("the analysis alone did not start");
    }
    ~AloneProcess() {
        std::fclose(to);
        std::fclose(from);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    AloneProcess(const AloneProcess&) = delete;
    AloneProcess& operator=(const AloneProcess&) = delete;

    // One analysis there; its seconds, negative when it failed.
    double run() {
        double seconds = -1;
        if (std::fputs("run\n", to) < 0 || std::fflush(to) != 0 || std::fscanf(from, "%lf", &seconds) != 1) return -1;
        return seconds;
    }

private:
    pid_t child = 0;
    std::FILE* to = nullptr;
    std::FILE* from = nullptr;
};

void BM_RunAnalysisAgainstTheAnalysisAlone(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const fs::path dir = scratchDirectory();
    AloneProcess alone(threads, false), dirtied(threads, true);
    vl::setThreadCount(threads);
    Counter counter;
    double aloneBest = 1e30, dirtiedBest = 1e30, bareBest = 1e30, shownBest = 1e30;
    WatchedDisplay display;
    int bareFlag = 0, shownFlag = 0;
    bool aloneFailed = false;
    for (auto _ : state) {
        const double a = alone.run(), d = dirtied.run();
        aloneFailed = aloneFailed || a < 0 || d < 0;
        aloneBest = std::min(aloneBest, a);
        dirtiedBest = std::min(dirtiedBest, d);
        bareBest = std::min(bareBest, bareAnalysis(dir, counter, bareFlag));
        const auto runAnalysis = [&] {
            resetAnalysisDisplay();
            setEngineProgress(&display);
            shownFlag = RUNTARNWIK().flag;
            setEngineProgress(nullptr);
        };
        shownBest = std::min(shownBest, timed(dir, runAnalysis));
        plat::processPendingEvents();
        display.timing = true;
        timed(dir, runAnalysis);
        display.timing = false;
        plat::processPendingEvents();
    }
    vl::setThreadCount(0);
    fs::remove_all(dir);
    if (aloneFailed || bareFlag != FLAGCONVERGED || shownFlag != FLAGCONVERGED)
        state.SkipWithError("the analysis did not converge");
    state.counters["alone_s"] = aloneBest;
    state.counters["dirtied_s"] = dirtiedBest;
    state.counters["run_analysis_s"] = shownBest;
    state.counters["dirtied_of_alone"] = dirtiedBest / aloneBest;
    state.counters["run_analysis_of_alone"] = shownBest / aloneBest;
    state.counters["display_ratio"] = shownBest / bareBest;
    // The display's calls in one run and the processor time they took on the main thread.
    state.counters["display_calls"] = static_cast<double>(display.calls) / static_cast<double>(state.iterations());
    state.counters["display_cpu_s"] = display.seconds / static_cast<double>(state.iterations());
    // The share of the display's calls after which the upper halves were in use (-1: the
    // processor does not tell).
    state.counters["display_left_in_use"] =
        vl::upperVectorStateInUse() < 0 ? -1.0 : static_cast<double>(display.leftInUse) / std::max(display.calls, 1);
}

// One step of the display as the engine reports it, the dialog up over the main window: a pile
// of the soil stage of 500 piles (stage -1: its text, and the bar at every fifth pile) or a
// tangent column of an iteration (stage 3: its text and the bar), drawn and handed to the window
// system. A run of the benchmark group shows some three thousand of them.
void BM_AnalyzeDialogStep(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    resetAnalysisDisplay();
    PILEN = 500;
    analysisDisplay().stepInfo(1, -1, -1, 0.1, 0.1);
    plat::processPendingEvents();
    int pile = 1, column = 0;
    for (auto _ : state) {
        if (stage < 0) analysisDisplay().stepInfo(pile = pile % PILEN + 1, stage, -1, 0.1, 0.1);
        else analysisDisplay().stepInfo(PILEN, stage, column = (column + 1) % 7, 0.1, 0.1);
    }
    plat::processPendingEvents();
}
BENCHMARK(BM_AnalyzeDialogStep)->ArgName("stage")->Arg(-1)->Arg(3)->Unit(benchmark::kMicrosecond);

void threadCounts(benchmark::internal::Benchmark* b) {
    b->ArgName("threads")->Arg(1);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores > 1) b->Arg(cores);
}

BENCHMARK(BM_RunAnalysisAgainstTheAnalysisAlone)
    ->Apply(threadCounts)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--alone") == 0) runAlone(std::atoi(argv[2]), std::strcmp(argv[3], "dirtied") == 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    startBenchProgram("bench_runanalysis");
    WDialogLoad(IDD_ANALYZE);
    benchmark::RunSpecifiedBenchmarks();
    WDialogSelect(IDD_ANALYZE);
    WDialogUnload();
    WindowCloseAll();
    benchmark::Shutdown();
    return 0;
}
