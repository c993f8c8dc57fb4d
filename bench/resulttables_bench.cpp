// The table along the piles at the capacity of the result arrays: 500 marked piles of 51 and
// of 101 nodes (25 500 and 50 500 rows of 16 cells) filled by LOADRESULTSTABLE, and the first
// paint of the filled grid into its backing image, the picture the user waits for.
//
// Under a real X display (`BM_TableCommandUnderX`), as the engineer meets it: the program started
// on the display DISPLAY names (or on a virtual X server the benchmark starts) with the benchmark
// group open, analysed as Run Analysis does it (500 piles of 101 nodes) and every pile marked; the
// command chosen
// as its menu entry chooses it, and the time until the screen, read back from the X server, shows
// the table and then stays as it is. Each such command is a process of its own (the first table
// of a session), five of them.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/commands/analysiscommands.h"
#include "app/resid.h"
#include "app/ruderi.h"
#include "bench/benchapplication.h"
#include "bench/benchmodel.h"
#include "bench/benchprogram.h"
#include "bench/xscreen.h"
#include "platform/windows/menus.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/windows/windowtable.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "platform/windows/userinput.h"
#include "results/tables/loadresultstable.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/dialogs/grid/view/gridpaint.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int Dialog174 = 174, Grid1104 = 1104, TableCommand = 40090;

// Results along every pile of the model in memory, every pile marked.
void resultsOfThePiles(int elements) {
    NE = elements;
    for (int i = 1; i <= PILEN; ++i) {
        PILE3DSELECT(i) = 1;
        PILELG(i) = 20 + i % 7;
        for (int n = 1; n <= NE + 1; ++n) {
            const double decay = std::exp(-0.05 * n);
            DISPUW(i, n) = 0.012 * decay, DISPUV(i, n) = 0.004 * decay;
            BMUV(i, n) = 150 * std::sin(0.1 * n) * decay, BMUW(i, n) = 40 * std::cos(0.1 * n) * decay;
            SFUW(i, n) = 80 * decay, SFUV(i, n) = -25 * decay;
            SRUW(i, n) = -60 * decay, SRUV(i, n) = 20 * decay, PAFORCE(i, n) = -900 + 4.0 * n;
        }
    }
}

void resultsOf500Piles(int elements) {
    DEFAULTNEWINPUTFILE();
    PILEN = MAXPILES;
    resultsOfThePiles(elements);
}

void hideTable() {
    WDialogSelect(Dialog174);
    WDialogHide();
}

void BM_LoadResultsTableOf500Piles(benchmark::State& state) {
    startBenchProgram("bench_resulttables");
    resultsOf500Piles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LOADRESULTSTABLE();
        state.PauseTiming();
        hideTable();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * PILEN * (NE + 1));
    WDialogUnload();
    WindowCloseAll();
}
BENCHMARK(BM_LoadResultsTableOf500Piles)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_FirstPaintOfTheTable(benchmark::State& state) {
    startBenchProgram("bench_resulttables");
    resultsOf500Piles(100);
    LOADRESULTSTABLE();
    const GridRecord& g = *gridOf(*findDialogById(Dialog174)->field(Grid1104));
    plat::Surface image(1040, 440);
    plat::Canvas canvas(image);
    for (auto _ : state) YYGridPaint(g, canvas, {0, 0, image.width(), image.height()});
    hideTable();
    WDialogUnload();
    WindowCloseAll();
}
BENCHMARK(BM_FirstPaintOfTheTable)->Unit(benchmark::kMillisecond);

// The command as the engineer waits for it: the table of 500 piles of 101 nodes (50 500 rows)
// filled, shown and painted; the ratio is to the 0.1 s it may take.
void BM_TableCommand(benchmark::State& state) {
    startBenchProgram("bench_resulttables");
    resultsOf500Piles(100);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        LOADRESULTSTABLE();
        plat::processPendingEvents();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        hideTable();
        plat::processPendingEvents();
        state.ResumeTiming();
    }
    state.counters["command_s"] = seconds;
    state.counters["of_0.1s"] = seconds / 0.1;
    WDialogUnload();
    WindowCloseAll();
}
BENCHMARK(BM_TableCommand)->UseRealTime()->Unit(benchmark::kMillisecond);

// Set in the program started under X: the project, and the pipes to and from the benchmark.
constexpr const char* kProjectVariable = "VL_BENCH_TABLE_PROJECT";
constexpr const char* kPipesVariable = "VL_BENCH_TABLE_PIPES";

// The started program: opens the project, analyses it, marks every pile and, once the benchmark
// says the screen is still, chooses the command as its menu entry does and waits for the
// engineer. It tells the benchmark the moment of the choice and the CPU time spent before it.
[[noreturn]] void tableAsTheProgram(const char* project, int fromBench, int toBench) {
    vl::setCommandLine({"vellisont", project});
    startBenchApplication("vellisont");
    startVellisont();
    WDialogLoad(IDD_ANALYZE);
    runAnalysisCommand();
    analyzeDialogOk();
    for (int i = 1; i <= PILEN; ++i) PILE3DSELECT(i) = 1;
    plat::processPendingEvents();
    char go = 0;
    if (::write(toBench, "\n", 1) != 1 || ::read(fromBench, &go, 1) != 1) std::_Exit(1);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto chosen = std::chrono::steady_clock::now().time_since_epoch();
    const std::string answer = std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(chosen).count()) +
                               " " + std::to_string(cpuSecondsOf(usage)) + "\n";
    plat::postCommand(*WindowTable.client(ROOTWINDOW), TableCommand);
    if (::write(toBench, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) std::_Exit(1);
    runMessageLoop();
    std::_Exit(0);
}

std::string readLine(int fd) {
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

struct ShownTable {
    double seconds = 0;
    double cpuSeconds = 0;
};

ShownTable tableOnTheScreen(XScreen& screen, const std::filesystem::path& project) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> env = screen.environment();
    // A fresh copy each time: the analysis writes its results into the project.
    const std::filesystem::path copy = project.parent_path() / "analysed.grp";
    std::filesystem::copy_file(project, copy, std::filesystem::copy_options::overwrite_existing);
    env.push_back(std::string(kProjectVariable) + "=" + copy.string());
    env.push_back(std::string(kPipesVariable) + "=" + std::to_string(toChild[0]) + " " + std::to_string(fromChild[1]));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    ShownTable t;
    double cpuBefore = 0;
    bool ok = spawned == 0;
    try {
        if (ok && readLine(fromChild[0]).empty()) {
            // The project is drawn; the command waits until the screen is still.
            screen.waitUntilStill(std::chrono::milliseconds(500));
            ok = ::write(toChild[1], "\n", 1) == 1;
            const std::string chosen = ok ? readLine(fromChild[0]) : std::string();
            ok = !chosen.empty();
            if (ok) {
                char* rest = nullptr;
                const XScreen::Clock::time_point at{std::chrono::nanoseconds(std::strtoll(chosen.c_str(), &rest, 10))};
                cpuBefore = std::strtod(rest, nullptr);
                t.seconds = screen.secondsToSettledPicture(at, std::chrono::milliseconds(1000), std::chrono::seconds(10));
            }
        } else {
            ok = false;
        }
    } catch (...) {
        ok = false;
    }
    ::close(toChild[1]);
    ::close(fromChild[0]);
    if (spawned == 0) {
        ::kill(child, SIGKILL);
        rusage usage{};
        ::wait4(child, nullptr, 0, &usage);
        t.cpuSeconds = cpuSecondsOf(usage) - cpuBefore;
    }
    if (!ok) throw std::runtime_error("the program under X failed");
    return t;
}

void BM_TableCommandUnderX(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vl_bench_table_" + std::to_string(::getpid()));
    const std::filesystem::path project = writeBenchmarkProject(dir);
    XScreen screen;
    ShownTable table;
    for (auto _ : state) {
        table = tableOnTheScreen(screen, project);
        state.SetIterationTime(table.seconds);
    }
    state.counters["command_s"] = table.seconds;
    state.counters["cpu_s"] = table.cpuSeconds;
    state.counters["of_0.1s"] = table.seconds / 0.1;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TableCommandUnderX)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const char* project = std::getenv(kProjectVariable);
    const char* pipes = std::getenv(kPipesVariable);
    if (project && pipes) {
        int fromBench = -1, toBench = -1;
        if (std::sscanf(pipes, "%d %d", &fromBench, &toBench) != 2) return 1;
        tableAsTheProgram(project, fromBench, toBench);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
