// The 500-pile benchmark group saved as a project and opened from the command line, from the
// program's start until its 3D view is drawn and the windows painted. Each open is a process of
// its own, started afresh as the engineer starts the program (loading the libraries, Qt, the
// windows, the OpenGL driver): the benchmark starts itself again as that program, once per
// iteration, and times it from the start until it says the view is drawn: seven processes, their
// median among the aggregates. The ratio is to the aim of 0.25 s.
//
// Under a real X display (`BM_OpenTheProjectUnderX`): the program itself, started with the project
// on the display DISPLAY names or on a virtual X server the benchmark starts, timed from its
// start until the screen, read back from the X server, shows the drawn 3D view and then stays
// as it is. The ratio is to the aim of 0.3 s.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ruderi.h"
#include "bench/benchapplication.h"
#include "bench/benchmodel.h"
#include "bench/xscreen.h"
#include "platform/windows/userinput.h"
#include "toolkit/base/osservices.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

// Set in the started program: the project to open and the pipe that hears when it is drawn.
constexpr const char* kProjectVariable = "VL_BENCH_OPEN_PROJECT";
constexpr const char* kPipeVariable = "VL_BENCH_OPEN_PIPE";

// The started program: opens the project as `main` does and writes, once the view is drawn and
// the windows painted, how long that took inside the process.
[[noreturn]] void openAsTheProgram(const char* project, int pipe) {
    const auto start = Clock::now();
    vl::setCommandLine({"vellisont", project});
    startBenchApplication("bench_projectopen");
    startVellisont();
    plat::processPendingEvents();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::string answer = std::to_string(seconds) + "\n";
    if (::write(pipe, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) std::_Exit(1);
    // What the program does at its end is not timed; the process goes as it stands.
    std::_Exit(0);
}

struct Open {
    double wholeSeconds = 0;  // from starting the process to hearing it drew
    double inProcessSeconds = 0;  // from its main to the drawn view
};

Open openInAFreshProcess(const fs::path& project) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kProjectVariable) + "=" + project.string());
    env.push_back(std::string(kPipeVariable) + "=" + std::to_string(fds[1]));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);

    const auto start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        throw std::runtime_error("cannot start " + self);
    }
    char text[64] = {};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof text) - 1) {
        const ssize_t n = ::read(fds[0], text + got, sizeof text - 1 - got);
        if (n <= 0 || text[got + n - 1] == '\n') {
            got += n > 0 ? n : 0;
            break;
        }
        got += n;
    }
    Open o;
    o.wholeSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the opening program failed");
    o.inProcessSeconds = std::strtod(text, nullptr);
    return o;
}

void BM_OpenTheProjectInAFreshProgram(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("vl_bench_" + std::to_string(::getpid()));
    const fs::path project = writeBenchmarkProject(dir);
    Open open;
    for (auto _ : state) {
        open = openInAFreshProcess(project);
        state.SetIterationTime(open.wholeSeconds);
    }
    state.counters["open_s"] = open.wholeSeconds;
    state.counters["in_process_s"] = open.inProcessSeconds;
    state.counters["of_0.25s"] = open.wholeSeconds / 0.25;
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenTheProjectInAFreshProgram)
    ->Iterations(1)
    ->Repetitions(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The program as the engineer starts it, on the X display: the process's start to the screen
// showing the drawn view, and the CPU time the process took by then (all its threads).
struct ShownOpen {
    double seconds = 0;
    double cpuSeconds = 0;
};

ShownOpen openOnTheScreen(XScreen& screen, const fs::path& project) {
    std::vector<std::string> env = screen.environment();
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // VL_BENCH_PROGRAM names another build's program to time instead of this build's.
    const char* other = std::getenv("VL_BENCH_PROGRAM");
    std::string program = other && *other ? other : VL_PROGRAM, file = project.string();
    char* argv[] = {program.data(), file.data(), nullptr};

    const auto start = XScreen::Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("cannot start " + program);
    ShownOpen o;
    try {
        o.seconds = screen.secondsToSettledPicture(start, std::chrono::milliseconds(1000), std::chrono::seconds(10));
    } catch (...) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        throw;
    }
    // The program waits for the engineer now; its end is not timed. What it spent after drawing
    // (a second of waiting) is next to nothing.
    ::kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    o.cpuSeconds = cpuSecondsOf(usage);
    return o;
}

void BM_OpenTheProjectUnderX(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("vl_bench_" + std::to_string(::getpid()));
    const fs::path project = writeBenchmarkProject(dir);
    XScreen screen;
    ShownOpen open;
    for (auto _ : state) {
        open = openOnTheScreen(screen, project);
        state.SetIterationTime(open.seconds);
    }
    state.counters["open_s"] = open.seconds;
    state.counters["cpu_s"] = open.cpuSeconds;
    state.counters["of_0.3s"] = open.seconds / 0.3;
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenTheProjectUnderX)->Iterations(1)->Repetitions(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const char* project = std::getenv(kProjectVariable);
    const char* pipe = std::getenv(kPipeVariable);
    if (project && pipe) openAsTheProgram(project, std::atoi(pipe));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
