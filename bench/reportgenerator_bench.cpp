// The Report Generator as the engineer meets it: the results report of the 500-pile benchmark
// group with 101 nodes per pile (about 152,000 lines) composed and written, its window showing
// the first page with the whole text in and styled (`first_page_s`, the command's own time), then
// whatever the program still waits for (`whole_s` from the click), then one Find through it all
// (`find_s`, for a text near the end). Beside the times, how far the process grew at its peak by
// each point, the Find included. The ratios are to what the whole report may take: 0.35 s and
// 40 MiB of growth.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/benchmodel.h"
#include "bench/benchprogram.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/userinput.h"
#include "results/report/savevellisontresultsintortf.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/editor/editorrecord.h"
#include "toolkit/editor/editorsearch.h"

namespace {

// The process's CPU time in seconds, every thread's.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
    // The main window shown and painted before, as the engineer chooses the command in it: its
    // first picture is no part of the report's growth.
    plat::processPendingEvents();
    YYWindowsPaintNow();
    double firstPage = 0, firstPageCpu = 0, wholeCpu = 0, whole = 0, find = 0, growth = 0, pageGrowth = 0, wholeGrowth = 0;
    for (auto _ : state) {
        const double before = statusKiB("VmRSS");
        resetPeak();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuSeconds();
        const auto since = [](auto from) {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        };
        SAVEVELLISONTRESULTSINTORTF();
        firstPage = since(start);
        firstPageCpu = cpuSeconds() - cpuStart;
        pageGrowth = (statusKiB("VmHWM") - before) / 1024.0;
        plat::processPendingEvents();  // the report window painted
        whole = since(start);
        wholeCpu = cpuSeconds() - cpuStart;
        wholeGrowth = (statusKiB("VmHWM") - before) / 1024.0;
        EditorRecord* r = editorRecord(WindowTable.currentWindow);
        const auto findStart = std::chrono::steady_clock::now();
        if (r) {
            r->findText = "Rot-z(rad)";  // the head table's header, some 1,000 lines from the end
            YYEditorSearch(*r, true);
        }
        find = since(findStart);
        growth = (statusKiB("VmHWM") - before) / 1024.0;
        state.PauseTiming();
        WindowCloseChild(WindowTable.currentWindow);
        plat::processPendingEvents();
        state.ResumeTiming();
    }
    state.counters["first_page_s"] = firstPage;
    state.counters["first_page_cpu_s"] = firstPageCpu;
    state.counters["whole_s"] = whole;
    state.counters["whole_cpu_s"] = wholeCpu;
    state.counters["of_0.35s"] = whole / 0.35;
    state.counters["find_s"] = find;
    state.counters["first_page_MiB"] = pageGrowth;
    state.counters["whole_MiB"] = wholeGrowth;
    state.counters["peak_growth_MiB"] = growth;
    state.counters["of_40MiB"] = wholeGrowth / 40.0;
    WindowCloseAll();
    fs::current_path(caller);
    fs::remove_all(dir);
}
BENCHMARK(BM_ReportGenerator)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
