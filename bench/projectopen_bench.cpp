// The 500-pile benchmark group saved as a project and opened from the command line, from the
// program's start until its 3D view is drawn and the windows painted. A process starts the
// program once, so each run is a process of its own; the ratio is to the 0.48 s the opening
// took before its work done twice was removed (the aim: 0.50 or less).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/ruderi.h"
#include "bench/benchapplication.h"
#include "bench/benchmodel.h"
#include "model/defaultnewinputfile.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "platform/windows/userinput.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/windows/windowcloseall.h"

namespace {

namespace fs = std::filesystem;

void BM_OpenTheProjectFromTheCommandLine(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("vl_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path project = dir / "benchmark.grp";
    makeBenchmarkModel();
    if (!SAVEINPUTBINARYFILE(project.string()).ok) throw std::runtime_error("cannot write " + project.string());
    DEFAULTNEWINPUTFILE();
    startBenchApplication("bench_projectopen");
    vl::setCommandLine({"vellisont", project.string()});
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        startVellisont();
        plat::processPendingEvents();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["open_s"] = seconds;
    state.counters["of_0.48s"] = seconds / 0.48;
    WindowCloseAll();
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenTheProjectFromTheCommandLine)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
