// The two pile grids of a 500-pile group (the benchmark model, 20 x 25 piles) filled as their
// dialogs open: the layout table (500 rows of six numbers and a section menu, then the layout
// plot) and the connection grid (500 rows of numbers, menus and locked or unlocked springs).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/benchmodel.h"
#include "input/layout/pilelayouttable.h"
#include "input/layout/pilepositiondialog.h"
#include "input/layout/piletopconnection.h"
#include "platform/application.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/core/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/dialoglayer.h"
#include "toolkit/dialogs/wdialog.h"
#include "toolkit/graphics/graphicsstate.h"

namespace {

void startProgram() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_pilegrids";
    static char* argv[] = {name, nullptr};
    if (!plat::applicationStarted()) plat::startApplication(argc, argv);
    bindDialogLayer();
    WInitialise();
    YYGraphicsBind();
    WindowOpen({.flags = 7, .width = 1366, .height = 768, .title = "Main"});
    makeBenchmarkModel();
    for (int dialog : {133, 185}) WDialogLoad(dialog);
    LOADPILEPOSLIST();
}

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
