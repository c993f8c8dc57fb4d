// The table along the piles at the capacity of the result arrays: 500 marked piles of 51 and
// of 101 nodes (25 500 and 50 500 rows of 16 cells) filled by LOADRESULTSTABLE, and the first
// paint of the filled grid into its backing image, the picture the user waits for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/benchprogram.h"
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

constexpr int Dialog174 = 174, Grid1104 = 1104;

void resultsOf500Piles(int elements) {
    DEFAULTNEWINPUTFILE();
    PILEN = MAXPILES;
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

}  // namespace

BENCHMARK_MAIN();
