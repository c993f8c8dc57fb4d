// A result table of 10,000 rows and 7 columns on the screen: one page painted into the grid's
// backing image, and the table scrolled through from top to bottom a row at a time, each step
// moving the pixels and painting the uncovered row.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/benchapplication.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/drawing/surface.h"
#include "platform/windows/application.h"
#include "toolkit/dialogs/grid/model/gridbuild.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridpaint.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"

namespace {

constexpr int kRows = 10000, kColumns = 7;
constexpr int kWidth = 640, kHeight = 420;

GridRecord& grid() {
    static std::unique_ptr<GridRecord> g;
    // The grid is built once and shared, so each benchmark starts from the scroll position the
    // previous one left.
    if (g) return *g;
    // The application has to run before the row height is taken from the font below.
    startBenchApplication("bench_gridview");
    g = std::make_unique<GridRecord>();
    g->style = GridColumnHeader | GridRowLabels | GridVScroll;
    g->rowHeight = plat::dropDownListHeight(g->font) - 1;
    g->headerHeight = g->rowHeight + 1;
    g->rowLabelWidth = 60;
    g->clientWidth = kWidth;
    // Rows advance by one pixel less than their height, and the division drops a partly visible
    // row. With a row height of 20 and a header of 21, (420 - 21 - 1) / 19 gives 20 rows.
    g->pageRows = (kHeight - g->headerHeight - 1) / (g->rowHeight - 1);
    const GridCellType types[kColumns] = {GridCellText, GridCellInteger, GridCellReal, GridCellDouble,
                                          GridCellDouble, GridCellDouble, GridCellDouble};
    g->columns.resize(kColumns);
    // Header entry 0 stands over the row labels, so column c has its title in entry c + 1.
    g->columnHeader.push_back({g->rowLabelWidth + 1, {}});
    for (int c = 0; c < kColumns; ++c) {
        GridColumn& col = g->columns[static_cast<std::size_t>(c)];
        col.type = types[c];
        col.textLength = 1024;
        col.width = 80;
        col.control.record.format = "(F10.3)";
        g->columnHeader.push_back({79, "Column " + std::to_string(c + 1)});
    }
    YYGridSetSize(*g, kRows, kColumns);
    g->rowLabels.assign(kRows, {});
    for (int r = 0; r < kRows; ++r) {
        g->rowLabels[static_cast<std::size_t>(r)] = "Node " + std::to_string(r + 1);
        YYGridStoreCell(*g, 0, r, 0, "Pile " + std::to_string(r % 500 + 1), {});
        // The remainder is taken in integers before the division by 8.0: row 0, column 1 gives
        // 4659 / 8.0 = 582.375. Values stay at or below 1250.75, which fits F10.3.
        for (int c = 1; c < kColumns; ++c) YYGridStoreCell(*g, c, r, (r * 7919 + c * 104729) % 10007 / 8.0, {}, {});
    }
    YYGridLayout(*g);
    return *g;
}

void BM_GridPaintPage(benchmark::State& state) {
    GridRecord& g = grid();
    plat::Surface image(kWidth, kHeight);
    plat::Canvas canvas(image);
    for (auto _ : state) YYGridPaint(g, canvas, {0, 0, kWidth, kHeight});
    state.SetItemsProcessed(state.iterations() * g.rowSlotsInView * kColumns);
}
BENCHMARK(BM_GridPaintPage)->Unit(benchmark::kMillisecond);

void BM_GridScrollThrough(benchmark::State& state) {
    GridRecord& g = grid();
    plat::Surface image(kWidth, kHeight);
    plat::Canvas canvas(image);
    // The view's part: the rows' pixels moved with their labels, the uncovered row painted.
    GridViewHooks hooks;
    // dy is negative when the rows move up. With dy = -19 and a row height of 20, the pixels from
    // 19 below the header are copied up to it, then the lowest 39 are painted: the 19 uncovered
    // and a row's height above them.
    hooks.scrolled = [&](GridRecord& r, int, int dy) {
        const plat::Rect area{0, r.headerHeight, kWidth, kHeight - r.headerHeight};
        canvas.blit(image, {area.x, area.y - dy, area.width, area.height + dy}, {area.x, area.y});
        YYGridPaint(r, canvas, {area.x, area.bottom() + dy - r.rowHeight, area.width, r.rowHeight - dy});
    };
    setGridViewHooks(hooks);
    for (auto _ : state) {
        // The jump to the top is followed by a full paint, so the line steps start from a complete
        // page whatever the hook drew for the jump.
        YYGridVScroll(g, GridThumbTrack, 0);
        YYGridPaint(g, canvas, {0, 0, kWidth, kHeight});
        // From the top, this many steps bring the last page into view: 9980 for a page of 20 rows.
        for (int k = 0; k < kRows - g.pageRows; ++k) YYGridVScroll(g, GridLineDown, 0);
    }
    // The hook holds references to the local image and canvas, so it must be removed before they
    // go out of scope.
    setGridViewHooks({});
    state.SetItemsProcessed(state.iterations() * (kRows - g.pageRows));
}
BENCHMARK(BM_GridScrollThrough)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
