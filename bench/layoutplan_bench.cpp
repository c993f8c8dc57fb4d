// The pile-layout plan of a 500-pile group (20 x 25 piles at 1.8 m): a presentation graph with
// numbered axes, grid lines and titles, marker 14 at every pile and a label beside each, drawn by
// the screen back end into a 1,200 x 900 memory bitmap.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/benchapplication.h"
#include "tests/toolkit_graphics/charts/layoutplanfixture.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/graphicsbind.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

void BM_LayoutPlanOf500Piles(benchmark::State& state) {
    startBenchApplication("bench_layoutplan");
    WInitialise();
    bindGraphicsLayer();
    WindowOpen({.flags = 7, .width = 1366, .height = 768, .title = "Main"});
    std::vector<float> x, z;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 25; ++j) x.push_back(1.8f * static_cast<float>(i)), z.push_back(1.8f * static_cast<float>(j));
    int n = 0;
    WBitmapCreate(n, 1200, 900);
    const bool labels = state.range(0) != 0;
    for (auto _ : state) {
        IGrSelect(DrawableBitmap, n);
        IGrAreaClear();
        IGrUnits(0, 0, 1, 1);
        fixture::drawLayoutPlan(x, z, -2, 36, -2, 45, labels);
    }
    WBitmapDestroy(n);
    WindowCloseAll();
}
BENCHMARK(BM_LayoutPlanOf500Piles)->Arg(1)->Arg(0)->ArgName("labels")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
