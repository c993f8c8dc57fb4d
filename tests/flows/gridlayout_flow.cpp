// A table in a dialog the engineer stretches: the grid lays itself out again, so a larger
// dialog shows more whole rows and more columns, and a smaller one keeps the current cell in view.
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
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
