// The 3D pane of a 500-pile group (20 x 25 piles, NE 50 and 100), fifty soil layers and fifty
// load cases with all six components, every display flag on: the undeformed scene built, and
// the picture made as the shell makes it after a rebuild (new 1366 x 768 bitmap, rendering,
// caption overlay, copy into the pane's field). The same group with results: the deformed
// scene with the Mx diagram built and shown.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/benchprogram.h"
#include "benchmodel.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "toolkit/base/colour.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "view3d/buildvellisont3dview.h"
#include "view3d/deformed/builddeformedvellisont3dview.h"
#include "view3d/vellisont3dview.h"
#include "view3d/view3dpresets.h"

namespace {

void startPane() {
    startBenchProgram("bench_view3dscene");
    for (int n = 1; n <= 2; ++n) {
        int number = -1;
        WindowOpenChild(number, {.flags = FlagInsideParent + FlagNoCaption, .x = 0, .y = 0, .width = 9999,
                                 .height = 9999, .parent = 0});
    }
    WindowSelect(VIEW3DWINDOW);
    WindowDialog(view3d::Pane);
}

void largestScene(int NE_) {
    makeBenchmarkModel(20, 25, NE_);
    PILE3DSELECT.fill(1);
    LAYERNO = 50;
    for (int k = 1; k <= LAYERNO; ++k) {
        LAYERTHK(k) = 0.8;
        LAYERCOLOR(k) = IGrRGB(120 + 2 * k, 180, 200);
    }
    LOADNUM = 50;
    for (int k = 1; k <= LOADNUM; ++k) {
        FX(k) = 100.0 * k, FY(k) = -2000, FZ(k) = 50.0 * k;
        MX(k) = 300, MY(k) = -40, MZ(k) = 500;
        XCOORD(k) = 0.3 * k, ZCOORD(k) = 0.4 * k;
    }
    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.SHOWGLOBALAXES = o.SHOWLOCALAXES = o.SHOWPILECAP = o.SHOWPILENUMBERS = o.SHOWPILELOADS = 1;
    o.CONTOUROPTION = 2;
    o.PILETHICKNESS = 2;
}

void BM_BuildUndeformedScene(benchmark::State& state) {
    largestScene(static_cast<int>(state.range(0)));
    for (auto _ : state) BUILDVELLISONT3DVIEW();
    state.counters["vertices"] = W3dInfo(Info3d::VertexCount);
    state.counters["facets"] = W3dInfo(Info3d::FacetCount);
    state.counters["polylines"] = W3dInfo(Info3d::LineCount);
}
BENCHMARK(BM_BuildUndeformedScene)->Arg(50)->Arg(100)->ArgName("NE")->Unit(benchmark::kMillisecond);

void BM_BuildAndShowUndeformedScene(benchmark::State& state) {
    startPane();
    largestScene(static_cast<int>(state.range(0)));
    BUILDVELLISONT3DVIEW();
    RESETVELLISONT3DVIEW();
    for (auto _ : state) {
        BUILDVELLISONT3DVIEW();
        VELLISONT3DVIEW();
    }
    WindowCloseAll();
}
BENCHMARK(BM_BuildAndShowUndeformedScene)->Arg(50)->Arg(100)->ArgName("NE")->Unit(benchmark::kMillisecond);

// Results that change sign along every pile, with a swaying and settling cap.
void analysedLargestScene(int NE_) {
    largestScene(NE_);
    for (int i = 1; i <= PILEN; ++i) {
        DISPPILEGC(i, 1) = 0.002;
        for (int k = 1; k <= NE + 1; ++k) {
            BMUV(i, k) = 400 * std::sin(0.1 * k + i);
            BMUW(i, k) = 300 * std::cos(0.1 * k);
            DISPUV(i, k) = 0.01 * std::cos(0.05 * k);
            DISPUW(i, k) = 0.005 * std::cos(0.05 * k);
        }
    }
    DISPTPILECAPGC(1) = 0.01;
    DISPTPILECAPGC(3) = 0.005;
    RESULTSDISPLAY = 1;
    VIEW3DQUANTITY = 4;
}

void BM_BuildAndShowDeformedScene(benchmark::State& state) {
    startPane();
    analysedLargestScene(static_cast<int>(state.range(0)));
    BUILDDEFORMEDVELLISONT3DVIEW();
    RESETVELLISONT3DVIEW();
    for (auto _ : state) {
        BUILDDEFORMEDVELLISONT3DVIEW();
        VELLISONT3DVIEW();
    }
    state.counters["vertices"] = W3dInfo(Info3d::VertexCount);
    state.counters["polylines"] = W3dInfo(Info3d::LineCount);
    WindowCloseAll();
}
BENCHMARK(BM_BuildAndShowDeformedScene)->Arg(50)->Arg(100)->ArgName("NE")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
