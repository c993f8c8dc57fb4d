// A grid of 10,000 rows as the result tables fill it: every cell of a double column stored and
// read back, every cell's text of five columns, and the whole grid as clipboard text.
#include <benchmark/benchmark.h>

#include <string>

#include "toolkit/dialogs/grid/model/gridblock.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/gridcells.h"

namespace {

constexpr int kRows = 10000;
// The enumerators double as column indices, and kColumns, coming last, is their count of 5.
enum { Text, Integer, Double, Check, Menu, kColumns };

// The columns as a template would give them, without a dialog.
GridRecord& grid() {
    // Built on the first call and then shared by every benchmark here, so what one of them stores
    // is what the next one finds.
    static GridRecord g = [] {
        GridRecord r;
        const GridCellType types[kColumns] = {GridCellText, GridCellInteger, GridCellDouble, GridCellCheckBox, GridCellMenu};
        r.columns.resize(kColumns);
        for (int c = 0; c < kColumns; ++c) {
            r.columns[static_cast<std::size_t>(c)].type = types[c];
            r.columns[static_cast<std::size_t>(c)].textLength = 1024;
            r.columns[static_cast<std::size_t>(c)].width = 80;
        }
        r.columns[Menu].control.options = {"Pinned Pile Head", "Rigid Pile Head"};
        // The column types and the menu's options are set before the grid is sized and filled, as
        // the stores below work on typed columns.
        YYGridSetSize(r, kRows, kColumns);
        for (int row = 0; row < kRows; ++row) {
            const std::string n = std::to_string(row);
            YYGridStoreCell(r, Text, row, 0, "Pile " + n, {});
            YYGridStoreCell(r, Integer, row, row, n, {});
            // Multiples of 0.125 are exact in binary, so row 3 holds exactly 0.375.
            YYGridStoreCell(r, Double, row, row * 0.125, n, {});
            YYGridPutCheckBox(r, Check, row, row % 2);
            // Options are numbered from 1, so even rows take option 1 and odd rows option 2.
            YYGridPutOption(r, Menu, row, 1 + row % 2);
        }
        return r;
    }();
    return g;
}

void BM_GridStoreDoubles(benchmark::State& state) {
    GridRecord& g = grid();
    // Stores the numbers the grid already holds, so the values read by the other benchmarks stay
    // the same; only the text passed with them differs.
    for (auto _ : state)
        for (int row = 0; row < kRows; ++row) YYGridStoreCell(g, Double, row, row * 0.125, "0.125", {});
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GridStoreDoubles);

void BM_GridReadDoubles(benchmark::State& state) {
    const GridRecord& g = grid();
    for (auto _ : state) {
        double sum = 0, v = 0;
        bool undefined = false;
        for (int row = 0; row < kRows; ++row) {
            YYGridGetDouble(g, Double, row, v, undefined);
            sum += v;
        }
        // The sum is used here so that the compiler cannot drop the reads as dead code.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GridReadDoubles);

void BM_GridCellTexts(benchmark::State& state) {
    const GridRecord& g = grid();
    // Kept outside the loops so that the string's capacity can be reused from cell to cell.
    std::string text;
    for (auto _ : state)
        for (int row = 0; row < kRows; ++row)
            for (int c = 0; c < kColumns; ++c) {
                YYGridCellText(g, c, row, text, 0);
                benchmark::DoNotOptimize(text.data());
            }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_GridCellTexts);

void BM_GridBlockText(benchmark::State& state) {
    GridRecord& g = grid();
    // The block to copy is given by the selection, whose last row and column are inclusive: 0 to
    // 9999 and 0 to 4 cover the whole grid. It stays set in the shared grid afterwards.
    g.selectionFirstRow = g.selectionFirstColumn = 0;
    g.selectionLastRow = kRows - 1;
    g.selectionLastColumn = kColumns - 1;
    std::string text;
    for (auto _ : state) {
        gridBlockText(g, text);
        benchmark::DoNotOptimize(text.data());
    }
    // One pass counts as 50,000 items, so the rate reported is in cells and compares with that of
    // the cell texts.
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_GridBlockText);

}  // namespace

BENCHMARK_MAIN();
