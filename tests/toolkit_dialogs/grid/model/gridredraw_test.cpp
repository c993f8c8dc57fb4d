// The redraw switch of grids is one flag: while it is off changes are only marked, and the first
// switch on, also that of a routine filling a grid inside a caller's quiet section, draws at once.
#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "toolkit/dialogs/grid/model/gridfill.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"
#include "toolkit/dialogs/grid/view/gridview.h"

namespace {

constexpr int kPiles = 1484;

TEST_F(Grids, TheFirstSwitchOnDrawsAtOnceAndEndsTheQuietSection) {
    GridRecord& g = piles();
    int updates = 0, cells = 0;
    GridViewHooks h;
    h.updateClient = [&](GridRecord&) { ++updates; };
    h.repaintCell = [&](GridRecord&, int, int) { ++cells; };
    h.repaintColumn = [&](GridRecord&, int) { ++cells; };
    setGridViewHooks(h);
    const std::vector<double> values(150, 2.5);

    WGridPutDouble(kPiles, DoubleCol + 1, values, 150);
    EXPECT_EQ(updates, 1) << "alone, the routine draws at its end";
    updates = cells = 0;
    YYGridRedrawOff();
    YYGridRedrawOff();
    WGridPutCellDouble(kPiles, DoubleCol + 1, 1, 1.0, "(F9.4)");
    WGridColourRow(kPiles, 1, -1, 255);
    EXPECT_FALSE(gridRedrawOn());
    EXPECT_EQ(updates + cells, 0) << "while off, changes are only marked";
    EXPECT_TRUE(g.clientInvalid);
    // The fill's own switch on draws the grid at once, whatever the caller switched off.
    WGridPutDouble(kPiles, DoubleCol + 1, values, 150);
    EXPECT_TRUE(gridRedrawOn());
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(g.clientInvalid);
    WGridPutCellDouble(kPiles, DoubleCol + 1, 1, 2.0);
    EXPECT_GT(cells, 0) << "drawn at once again";
    YYGridRedrawOn(g);
    EXPECT_EQ(updates, 2);
    // The fill helpers of long tables leave the drawing to their caller's switch.
    updates = cells = 0;
    YYGridRedrawOff();
    gridPutIntegers(kPiles, IntegerCol + 1, std::vector<int>(150, 3));
    gridPutDoubles(kPiles, DoubleCol + 1, values, "(F9.4)");
    EXPECT_EQ(updates + cells, 0);
    YYGridRedrawOn(g);
    EXPECT_EQ(updates, 1);
    bindGridView();
}

// Only a cell on screen is painted: its row among the row slots in view, its column from the first
// visible one to the one seen in part after the last; without an update asked for at once it is
// painted all the same, for the next time the window system shows the grid.
TEST_F(Grids, OnlyACellOnScreenIsPaintedWithOrWithoutAnUpdateAskedFor) {
    GridRecord& g = piles();
    std::vector<std::pair<int, int>> painted;
    GridViewHooks h;
    h.repaintCell = [&](GridRecord&, int column, int row) { painted.emplace_back(column, row); };
    setGridViewHooks(h);
    YYGridVScroll(g, GridLineDown, 0);
    g.lastVisibleColumn = 3;
    const int lastRow = g.topRow + g.rowSlotsInView - 1;
    const struct {
        int column, row;
        bool shown;
    } cases[] = {{0, g.topRow, true}, {4, lastRow, true}, {0, g.topRow - 1, false}, {0, lastRow + 1, false},
                 {5, g.topRow, false}, {-1, g.topRow, false}};
    for (const auto& c : cases) {
        painted.clear();
        g.clientInvalid = false;
        YYGridInvalidateCell(g, c.column, c.row, true);
        EXPECT_EQ(painted.size(), c.shown ? 1u : 0u) << c.column << ", " << c.row;
        EXPECT_FALSE(g.clientInvalid);
    }
    painted.clear();
    YYGridInvalidateCell(g, 1, g.topRow, false);
    EXPECT_EQ(painted.size(), 1u);
    EXPECT_FALSE(g.clientInvalid);
    bindGridView();
}

}  // namespace
