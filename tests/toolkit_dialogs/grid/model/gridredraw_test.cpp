// The redraw switch of grids nests: a routine that switches drawing off and on again inside a
// caller's quiet section leaves the drawing to the caller's end, once.
#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit_dialogs/grid/gridfixture.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/view/gridview.h"

namespace {

constexpr int kPiles = 1484;

TEST_F(Grids, AFillInsideAQuietSectionIsDrawnOnceAtItsEnd) {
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
    WGridPutDouble(kPiles, DoubleCol + 1, values, 150);
    WGridPutCellDouble(kPiles, DoubleCol + 1, 1, 1.0, "(F9.4)");
    WGridColourRow(kPiles, 1, -1, 255);
    EXPECT_FALSE(gridRedrawOn());
    EXPECT_EQ(updates + cells, 0);
    YYGridRedrawOn(g);
    EXPECT_TRUE(gridRedrawOn());
    EXPECT_EQ(updates, 1);
    WGridPutCellDouble(kPiles, DoubleCol + 1, 1, 2.0);
    EXPECT_GT(cells, 0) << "drawn at once again";
    bindGridView();
}

}  // namespace
