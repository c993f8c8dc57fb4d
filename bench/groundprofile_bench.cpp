// One drawing of the ground profile at the model's capacities, 50 layers and 500 battered piles,
// into the memory bitmap of its dialog's picture field and copied into the field.
#include <benchmark/benchmark.h>

#include "bench/benchprogram.h"
#include "input/inputstate.h"
#include "input/soil/pilegroundprofile.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "toolkit/base/colour.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"

namespace {

void BM_GroundProfileOf50LayersAnd500Piles(benchmark::State& state) {
    startBenchProgram("bench_groundprofile");
    DEFAULTNEWINPUTFILE();
    LAYERNO = MAXLAYERS;
    for (int k = 1; k <= LAYERNO; ++k) {
        LAYERNAME(k) = "Layer";
        LAYERTHK(k) = 1.0;
        // Types run through 2, 3 and 4; every third layer has type 2 and gets 32 in parameter row
        // 6, the others 21.
        LAYERTYPE(k) = 2 + k % 3;
        WATERTABLE(k) = k > 5;
        PYPARA(2, k) = 35;
        PYPARA(6, k) = k % 3 == 0 ? 32 : 21;
        LAYERCOLOR(k) = IGrRGB(100 + k, 200, 150);
    }
    PILEN = MAXPILES;
    for (int i = 1; i <= PILEN; ++i) {
        // The piles share 20 positions from 0 to 34.2 m, 25 piles at each.
        PILEXG(i) = 1.8 * ((i - 1) % 20);
        PILELG(i) = 30 + (i % 7);
        // Piles 1, 2 and 3 get 0, 8 and -8, and the pattern repeats.
        PILEALPHAG(i) = (i % 3 - 1) * 8.0;
    }
    WDialogLoad(130);
    WDialogSelect(130);
    int n = 0;
    // The bitmap takes its size from field 1369, so dialog 130 must be loaded and selected by now.
    WBitmapCreate(n, WInfoDialogField(1369, 3), WInfoDialogField(1369, 4));
    GROUNDPROFILEBITMAP = n;
    for (auto _ : state) PILEGROUNDPROFILE(0);
    WBitmapDestroy(n);
    // WDialogUnload names no dialog, so 130 is made the current one again first.
    WDialogSelect(130);
    WDialogUnload();
    WindowCloseAll();
}
BENCHMARK(BM_GroundProfileOf50LayersAnd500Piles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
