// One rebuild of the input tree for a full model: 100 H sections, 50 soil layers of several
// p-y models and 50 load cases, about 2,000 items, as the shell does after every stored change.
#include <benchmark/benchmark.h>

#include <string>

#include "app/inputtree/loadvellisontinputtreeview.h"
#include "app/resid.h"
#include "bench/benchapplication.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// Google Benchmark may call the benchmark function several times while it settles the iteration
// count, so the static flag lets the window, the dialog and the model be set up on the first call
// only; later calls reuse them.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    startBenchApplication("bench_inputtree");
    bindDialogLayer();
    WInitialise();
    WErrorReportMode(2);
    WindowOpen({.flags = 7, .width = 1366, .height = 768, .title = "Main"});
    WDialogLoad(IDD_INPUTTREE);

    DEFAULTNEWINPUTFILE();
    // The model's own values go in after the defaults, and each count is set before the loop that
    // it bounds.
    PILESECNUM = 100;
    for (int s = 1; s <= PILESECNUM; ++s) {
        STSECTION(s) = s % 2 ? 4 : 8;
        P1SECTION(s) = 0.3; P2SECTION(s) = 0.5; P3SECTION(s) = 0.02; P4SECTION(s) = 0.03;
        PILELSSECTION(s) = 1.9; PILEASSECTION(s) = 0.0276; PILEIXXSECTION(s) = 1.1e-3; PILEIZZSECTION(s) = 9.0e-5;
        PILEESECTION(s) = 2.0e8;
    }
    const double codes[] = {21, 24, 31, 41, 43, 44, 51, 52, 11, 33};
    LAYERNO = 50;
    for (int j = 1; j <= LAYERNO; ++j) {
        LAYERNAME(j) = "Layer " + std::to_string(j);
        LAYERTHK(j) = 2.0;
        for (int r = 1; r <= 8; ++r) PYPARA(r, j) = 10.0 * r;
        // Row 6 holds the model code and must be written after the loop above, which fills all
        // eight rows and would overwrite it. Layer 1 takes codes[1], 24, and layer 10 wraps to
        // codes[0], 21, so each code serves five of the 50 layers.
        PYPARA(6, j) = codes[j % 10];
    }
    LOADNUM = 50;
    for (int i = 1; i <= LOADNUM; ++i) {
        LOADCASENAME(i) = "Load case " + std::to_string(i);
        FX(i) = 100.0 * i; FY(i) = -50.0 * i; FZ(i) = 20.0; MX(i) = 5.0; MY(i) = 0; MZ(i) = 12.5;
        XCOORD(i) = 0.5; ZCOORD(i) = -0.5;
    }
}

void BM_InputTreeRebuild(benchmark::State& state) {
    setUp();
    // Only the rebuild is timed, since setUp has returned before the loop starts.
    for (auto _ : state) LOADVELLISONTINPUTTREEVIEW();
}
BENCHMARK(BM_InputTreeRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
