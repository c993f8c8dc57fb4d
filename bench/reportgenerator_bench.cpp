// The Report Generator as the engineer meets it: the results report of the 500-pile benchmark
// group with 101 nodes per pile (about 152,000 lines) composed, written, put into its read-only
// editor window with every range styled, and the window's first paint; beside the time, how
// far the process grew for it at its peak. The ratios are to what the report may take: 1 s to
// the first page and 100 MiB of growth.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/benchmodel.h"
#include "bench/benchprogram.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/userinput.h"
#include "results/report/savevellisontresultsintortf.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/core/windowopenchild.h"
#include "toolkit/core/windowtable.h"

namespace {

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM").
double statusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1));
    return 0;
}

// The peak resident size starts again from the present one.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_ReportGenerator(benchmark::State& state) {
    // The report file goes into the current folder: a scratch one, not the caller's.
    namespace fs = std::filesystem;
    const fs::path caller = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("vl_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    startBenchProgram("bench_reportgenerator");
    makeBenchmarkModel(20, 25, 100);
    // Results that need every digit of their fields.
    for (int i = 1; i <= 500; ++i)
        for (int j = 1; j <= 101; ++j) DISPUV(i, j) = DISPUW(i, j) = BMUV(i, j) = -1.2345e-3 * i * j;
    double seconds = 0, growth = 0;
    for (auto _ : state) {
        const double before = statusKiB("VmRSS");
        resetPeak();
        const auto start = std::chrono::steady_clock::now();
        SAVEVELLISONTRESULTSINTORTF();
        plat::processPendingEvents();  // the first page painted
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        growth = (statusKiB("VmHWM") - before) / 1024.0;
        state.PauseTiming();
        WindowCloseChild(WindowTable.currentWindow);
        plat::processPendingEvents();
        state.ResumeTiming();
    }
    state.counters["first_page_s"] = seconds;
    state.counters["of_1s"] = seconds / 1.0;
    state.counters["peak_growth_MiB"] = growth;
    state.counters["of_100MiB"] = growth / 100.0;
    WindowCloseAll();
    fs::current_path(caller);
    fs::remove_all(dir);
}
BENCHMARK(BM_ReportGenerator)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
