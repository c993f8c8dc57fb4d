/*
 * Loads the two dialogs on top of the base fixture's setup, then lets tests read a grid cell's
 * text, lock and background through one grid lookup, with columns and rows counted from 1.
 */
#include "tests/input/load/groupfactorsfixture.h"

#include <stdexcept>

#include "model/inputpara.h"
#include "tests/harness/dialogreads.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/table/wdialog.h"

void GroupEffectDialogs::SetUp() {
    LayoutDialogs::SetUp();
    // The debug file of this test's own directory: the next line creates it there.
    YYDebugFileName("debug");
    WDialogLoad(151);
    WDialogLoad(103);
    // A fatal failure here makes googletest skip the test body, so no test reads grids after a
    // reported load error.
    ASSERT_EQ(WInfoError(1), 0);
}

GridRecord& GroupEffectDialogs::gridOf(int dialog, int grid) { return harness::dialogGrid(dialog, grid); }

std::string GroupEffectDialogs::cell(int dialog, int grid, int column, int row) {
    return harness::cellText(gridOf(dialog, grid), column, row);
}

bool GroupEffectDialogs::locked(int dialog, int grid, int column, int row) {
    // The toolkit counts cells from 0: column 2, row 1 is passed as 1, 0.
    return gridCellLocked(gridOf(dialog, grid), column - 1, row - 1);
}

int GroupEffectDialogs::background(int dialog, int grid, int column, int row) {
    int foreground = 0, back = 0;
    YYGridGetColours(gridOf(dialog, grid), column - 1, row - 1, foreground, back);
    return back;
}
