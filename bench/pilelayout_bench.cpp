// The two plans of a 500-pile group (the benchmark model, 20 x 25 piles): the layout plot
// (presentation graph with 500 markers and labels, into picture 1141 of dialog 185) and the
// plan of dialog 133 (the nearest-neighbour search over every pair, 500 symbols, numbers and
// batter lines into the picture's bitmap, then put into the picture); and the two pile grids
// filled as their dialogs open: the layout table (500 rows of six numbers and a section menu,
// then the layout plot) and the connection grid (500 rows of numbers, menus and springs).
#include <benchmark/benchmark.h>

#include "bench/benchmodel.h"
#include "bench/benchprogram.h"
#include "input/inputstate.h"
#include "input/layout/drawpilelayout.h"
#include "input/layout/pilelayouttable.h"
#include "input/layout/pilepositiondialog.h"
#include "input/layout/piletopconnection.h"
#include "input/layout/plotpilelayout.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

void startProgram() {
    startBenchProgram("bench_pilelayout");
    makeBenchmarkModel();
    for (int dialog : {133, 185}) WDialogLoad(dialog);
    LOADPILEPOSLIST();
}

void BM_PLOTPILELAYOUT500(benchmark::State& state) {
    startProgram();
    for (auto _ : state) PLOTPILELAYOUT();
    WindowCloseAll();
}
BENCHMARK(BM_PLOTPILELAYOUT500)->Unit(benchmark::kMillisecond);

void BM_DRAWPILELAYOUT500(benchmark::State& state) {
    startProgram();
    for (auto _ : state) DRAWPILELAYOUT(250);
    WindowCloseAll();
    PILEPICTUREBITMAP = -1;
}
BENCHMARK(BM_DRAWPILELAYOUT500)->Unit(benchmark::kMillisecond);

void BM_LOADPILELAYOUTTABLEINPUT500(benchmark::State& state) {
    startProgram();
    for (auto _ : state) LOADPILELAYOUTTABLEINPUT();
    WindowCloseAll();
}
BENCHMARK(BM_LOADPILELAYOUTTABLEINPUT500)->Unit(benchmark::kMillisecond);

void BM_LOADPILETOPCONNECTIONINPUT500(benchmark::State& state) {
    startProgram();
    for (auto _ : state) LOADPILETOPCONNECTIONINPUT();
    WindowCloseAll();
}
BENCHMARK(BM_LOADPILETOPCONNECTIONINPUT500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
