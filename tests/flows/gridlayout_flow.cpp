// A table in a dialog the engineer stretches: the grid lays itself out again, so a larger
// dialog shows more whole rows and more columns, and a smaller one keeps the current cell in view.
// A table whose columns fit its dialog shows them all, whichever cell the keys go to.
#include <string>
#include <utility>
#include <vector>

#include "input/load/loadids.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int kPileInformation = 160, kPileGrid = 1115;

struct Layout {
    int pageRows, lastVisibleColumn, clientWidth, clientHeight;
};

Layout layoutOf(flows::Program& p) {
    return p.read([] {
        Dialog* d = findDialogById(kPileInformation);
        const Field* f = d ? d->field(kPileGrid) : nullptr;
        const GridRecord* g = f ? f->grid.get() : nullptr;
        return g ? Layout{g->pageRows, g->lastVisibleColumn, g->clientWidth, g->clientHeight} : Layout{};
    });
}

// Where the keys stand in a grid and which of its columns are in view (from 0).
struct ColumnsInView {
    int currentColumn, currentRow, first, last;
    bool operator==(const ColumnsInView&) const = default;
};

ColumnsInView columnsInView(flows::Program& p, int dialog, int grid) {
    return p.read([=] {
        const GridRecord& g = *gridOf(*findDialogById(dialog)->field(grid));
        return ColumnsInView{g.currentColumn, g.currentRow, g.firstVisibleColumn, g.lastVisibleColumn};
    });
}

void sizeDialog(flows::Program& p, int width, int height) {
    p.onGui([width, height] {
        WDialogSelect(kPileInformation);
        WDialogSizePos(width, height);
    });
    p.settle();
}

}  // namespace

FLOW(GridLayout, AStretchedTableShowsMoreRowsAndColumns) {
    flows::newProject(p);
    p.menu({"Project", "Pile Information"});
    ASSERT_TRUE(p.dialogShown(kPileInformation));
    const Layout before = layoutOf(p);
    ASSERT_GT(before.pageRows, 0);

    sizeDialog(p, 700, 450);
    const Layout larger = layoutOf(p);
    EXPECT_GT(larger.clientWidth, before.clientWidth);
    EXPECT_GT(larger.clientHeight, before.clientHeight);
    EXPECT_GT(larger.pageRows, before.pageRows);
    EXPECT_GT(larger.lastVisibleColumn, before.lastVisibleColumn);

    sizeDialog(p, 475, 329);
    const Layout back = layoutOf(p);
    EXPECT_EQ(back.pageRows, before.pageRows);
    EXPECT_EQ(back.lastVisibleColumn, before.lastVisibleColumn);
}

// The distributed loads' five columns fit beside their picture: Tab from the moment into the
// displacement scrolls none of them away, and the node stays where the mouse reaches it.
DESKTOP_FLOW(GridLayout, TheDistributedLoadsKeepEveryColumnInView) {
    using namespace loads;
    constexpr int kMomentColumn = 4;
    flows::newProject(p);
    flows::openDistributedLoadTable(p);
    p.click(DistributedTable, AddLoad);
    p.clickCell(DistributedTable, DistributedGrid, 1, kMomentColumn);
    p.keysOnScreen({"Tab"});
    EXPECT_EQ(columnsInView(p, DistributedTable, DistributedGrid), (ColumnsInView{4, 0, 0, 4}))
        << "the displacement is the current cell, all five columns in view";
    const std::vector<std::string> headings{"Node", "Depth (m)", "Shear (kN)", "Moment (kN.m)", "Displacement (mm)"};
    EXPECT_EQ(flows::shownGrid(p, DistributedTable, DistributedGrid).headings, headings);

    // The second row's node, clicked through the X server.
    const auto [x, y] = p.read([] {
        const GridRecord& g = *gridOf(*findDialogById(DistributedTable)->field(DistributedGrid));
        const int left = g.rowLabelWidth + gridColumnLeft(g, 0), top = g.headerHeight + (1 - g.topRow) * (g.rowHeight - 1);
        return std::pair{left + g.columns[0].width / 2, top + g.rowHeight / 2};
    });
    p.clickOnScreen(flows::Target::dialogField(DistributedTable, DistributedGrid), x, y);
    const ColumnsInView clicked = columnsInView(p, DistributedTable, DistributedGrid);
    EXPECT_EQ(clicked.currentColumn, 0);
    EXPECT_EQ(clicked.currentRow, 1);
}
