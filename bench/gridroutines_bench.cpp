// A result table of 10,000 rows and 7 columns through the public grid routines, as the program
// fills, sorts, exports and reads it back: filled column by column, sorted by a double column,
// saved as comma-separated text and loaded again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/benchapplication.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"

namespace {

constexpr int kRows = 10000, kColumns = 7;

// The main window made a grid window over a grid of a text, an integer, a real and four double
// columns, so that the routines reach it as field 0.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    startBenchApplication("bench_gridroutines");
    WInitialise();
    WindowOpen({.flags = 7, .width = 1366, .height = 768, .title = "Main"});
    auto record = std::make_unique<GridWindowRecord>();
    record->grid = std::make_unique<Field>();
    record->grid->cls = FieldClass::Grid;
    auto g = std::make_shared<GridRecord>();
    const GridCellType types[kColumns] = {GridCellText, GridCellInteger, GridCellReal, GridCellDouble,
                                          GridCellDouble, GridCellDouble, GridCellDouble};
    g->columns.resize(kColumns);
    for (int c = 0; c < kColumns; ++c) {
        g->columns[static_cast<std::size_t>(c)].type = types[c];
        g->columns[static_cast<std::size_t>(c)].textLength = 1024;
        g->columns[static_cast<std::size_t>(c)].width = 80;
    }
    g->pageRows = 20;
    YYGridSetSize(*g, kRows, kColumns);
    record->grid->grid = g;
    WindowTable.record(WindowTable.currentWindow) = std::move(record);
}

void fill() {
    std::vector<double> values(kRows);
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) values[static_cast<std::size_t>(r)] = double((r * 7919 + c * 104729) % 10007) / 8;
        WGridPutDouble(0, c, values, kRows);
    }
}

void BM_GridPutDouble(benchmark::State& state) {
    setUp();
    for (auto _ : state) fill();
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_GridPutDouble)->Unit(benchmark::kMillisecond);

void BM_GridSort(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        state.PauseTiming();
        fill();
        state.ResumeTiming();
        WGridSort(0, 4);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GridSort)->Unit(benchmark::kMillisecond);

const std::string& file() {
    static const std::string name = (std::filesystem::temp_directory_path() / "vl_bench_grid.csv").string();
    return name;
}

void BM_GridSave(benchmark::State& state) {
    setUp();
    fill();
    for (auto _ : state) WGridSave(0, file());
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_GridSave)->Unit(benchmark::kMillisecond);

void BM_GridLoad(benchmark::State& state) {
    setUp();
    fill();
    WGridSave(0, file());
    for (auto _ : state) WGridLoad(0, file());
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
    std::filesystem::remove(file());
}
BENCHMARK(BM_GridLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
