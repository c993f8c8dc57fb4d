// One drawing of the results plot at the model's pile capacity: 500 piles of 101 nodes, all
// ticked, over ten soil layers, into a memory bitmap of 900 x 700 pixels.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/benchprogram.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "results/dialog/openresultsplotdialog.h"
#include "results/dialog/resultsplot.h"
#include "toolkit/base/colour.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

void BM_ResultsPlotOf500PilesOf101Nodes(benchmark::State& state) {
    startBenchProgram("bench_resultsplot");
    DEFAULTNEWINPUTFILE();
    LAYERNO = 10;
    for (int k = 1; k <= LAYERNO; ++k) {
        LAYERTHK(k) = 2.5;
        // The types cycle through 3, 4 and 2: layer 1 gets 3, layer 2 gets 4, layer 3 gets 2.
        LAYERTYPE(k) = 2 + k % 3;
        LAYERCOLOR(k) = IGrRGB(100 + 10 * k, 200, 150);
    }
    PILEN = MAXPILES;
    NE = 100;
    for (int i = 1; i <= PILEN; ++i) {
        // Lengths cycle through 24, 26 and 22, while the ten layers add up to 25, so some piles
        // end below the last layer and others within it.
        PILELG(i) = 22 + 2 * (i % 3);
        // The last factor grows with the pile number, so no two piles share the same curve.
        for (int n = 1; n <= NE + 1; ++n) DISPUW(i, n) = 0.02 * std::exp(-0.1 * n) * (1 + 0.001 * i);
    }
    WDialogLoad(140);
    OPENRESULTSPLOTDIALOG();
    int bitmap = 0;
    WBitmapCreate(bitmap, 900, 700);
    for (auto _ : state) {
        // Selected again in each pass, so every drawing starts on the bitmap whatever target the
        // one before left selected.
        IGrSelect(DrawableBitmap, bitmap);
        RESULTSPLOT(1);
    }
    WBitmapDestroy(bitmap);
    // WDialogUnload acts on the current dialog, so 140 is made current first.
    WDialogSelect(140);
    WDialogUnload();
    WindowCloseAll();
}
BENCHMARK(BM_ResultsPlotOf500PilesOf101Nodes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
