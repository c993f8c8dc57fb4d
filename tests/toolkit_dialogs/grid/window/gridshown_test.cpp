// What a grid shows follows its content and its scroll, whatever happened while it was out of
// sight: scrolled, hidden, filled again (new columns, the rows set again, fewer rows, new labels)
// and shown again, or copied into a grid window, each row's name stands beside the row's own
// cells, the picture is the one the grid paints now and the bars stand where it is scrolled.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "tests/harness/dialogreads.h"
#include "tests/toolkit_dialogs/grid/window/grideditwindowfixture.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/grid/view/gridscroll.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int kDialog = 175, kGrid = 1491, kRows = 18;
constexpr std::array<const char*, 3> kHeadings = {"Left", "Centre", "Right"};

// Every cell holds the names it stands under: "Length / Centre".
void fill(int rows) {
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 3; ++c) {
            const std::string name = YYGridGetRowLabel(harness::dialogGrid(kDialog, kGrid), r - 1);
            if (name.find_first_not_of(' ') != std::string::npos) WGridPutCellString(kGrid, c, r, name + " / " + kHeadings[c - 1]);
        }
}

// Four rows down and a column to the right, as the bars scroll it.
void scroll(GridRecord& g) {
    for (int k = 0; k < 4; ++k) YYGridVScroll(g, GridLineDown, 0);
    YYGridHScroll(g, GridLineDown, 0);
    ASSERT_EQ(g.topRow, 4);
    ASSERT_EQ(g.firstVisibleColumn, 1);
}

void expectEachNameBesideItsCells(const Field& grid, const std::string& when) {
    const harness::ShownGrid shown = harness::shownGrid(grid);
    EXPECT_TRUE(shown.pictureCurrent) << when << ": the picture is left from before";
    EXPECT_TRUE(shown.barsFollow) << when << ": the bars stand elsewhere";
    int read = 0;
    for (const harness::ShownGrid::Row& row : shown.rows)
        for (std::size_t c = 0; c < shown.headings.size(); ++c) {
            if (row.cells[c].empty() && row.label.find_first_not_of(' ') == std::string::npos) continue;
            EXPECT_EQ(row.cells[c], row.label + " / " + shown.headings[c]) << when;
            ++read;
        }
    EXPECT_GE(read, 8) << when;
}

}  // namespace

TEST_F(GridEditWindows, AGridScrolledAndFilledOutOfSightShowsEachNameBesideItsCells) {
    const struct {
        const char* name;
        std::function<void()> again;
    } refills[] = {
        {"its columns made again", [] {
             const int controls[] = {1, 2, 3};
             WGridColumns(kGrid, 3, controls);
             fill(kRows);
         }},
        {"its rows set again", [] {
             WGridRows(kGrid, kRows);
             fill(kRows);
         }},
        {"fewer rows", [] {
             WGridRows(kGrid, 8);
             fill(8);
         }},
        {"its labels given again", [] {
             GridRecord& g = harness::dialogGrid(kDialog, kGrid);
             for (int r = 1; r <= kRows; ++r) WGridLabelRow(kGrid, r, YYGridGetRowLabel(g, r - 1));
             fill(kRows);
         }},
    };
    for (const auto& refill : refills) {
        WDialogLoad(kDialog);
        WDialogShow();
        fill(kRows);
        scroll(harness::dialogGrid(kDialog, kGrid));
        EXPECT_TRUE(harness::shownGrid(harness::dialogField(kDialog, kGrid)).pictureCurrent) << "scrolled";
        WDialogHide();
        refill.again();
        WDialogShow();
        expectEachNameBesideItsCells(harness::dialogField(kDialog, kGrid), refill.name);
        WDialogUnload();
    }

    // Copied into a grid window (as small as the dialog's grid, so that it scrolls too): the copy
    // shows its grid from the top, and follows its own scroll.
    open(kDialog, kGrid, 0, [](GridRecord& g) {
        fill(kRows);
        scroll(g);
    }, 220, 200);
    EXPECT_EQ(grid().topRow, 0);
    expectEachNameBesideItsCells(*window().grid, "a grid window's copy");
    scroll(grid());
    expectEachNameBesideItsCells(*window().grid, "a grid window's copy scrolled");
}
