// Opening the group factors dialog for the 500-pile benchmark group under "Program-Generated":
// the multipliers of every pile from every other (250 000 pair factors), then both grids of 500
// rows written cell by cell.
#include <benchmark/benchmark.h>

#include "bench/benchapplication.h"
#include "bench/benchmodel.h"
#include "input/load/groupfactorsdialog.h"
#include "model/inputpara.h"
#include "toolkit/core/windowcloseall.h"
#include "toolkit/core/windowopen.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/table/dialoglayer.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

void BM_OPENGROUPFACTORSDIALOG500(benchmark::State& state) {
    startBenchApplication("bench_groupfactors");
    bindDialogLayer();
    WInitialise();
    WindowOpen({.flags = 7, .width = 1366, .height = 768, .title = "Main"});
    makeBenchmarkModel();
    PMOPTION = 3;
    WDialogLoad(groupfactors::GroupFactorsDialog);
    for (auto _ : state) OPENGROUPFACTORSDIALOG();
    WindowCloseAll();
}
BENCHMARK(BM_OPENGROUPFACTORSDIALOG500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
