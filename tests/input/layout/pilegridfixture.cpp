/*
 * Reads grid fields as the user sees them: every cell reader reaches its record through gridOf and
 * turns the tests' columns and rows, counted from 1, into the grid calls' own, counted from 0.
 */
#include "tests/input/layout/pilegridfixture.h"

#include <limits>

#include "input/layout/calculatevellisontlayout.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

void PileGrids::SetUp() {
    LayoutDialogs::SetUp();
    // The counts outlive a dialog, so without this a test would start from those an earlier one
    // typed.
    resetLayoutWizardCounts();
}

GridRecord& PileGrids::gridOf(int dialog, int field) { return *fieldOf(dialog, field).grid; }

int PileGrids::rows(int dialog, int field) { return gridOf(dialog, field).rowCount; }

// An empty cell gives NaN, which equals nothing, so EXPECT_EQ on it fails; test for emptiness with
// std::isnan.
double PileGrids::cell(int dialog, int field, int column, int row) {
    double v = 0;
    bool undefined = true;
    YYGridGetDouble(gridOf(dialog, field), column - 1, row - 1, v, undefined);
    return undefined ? std::numeric_limits<double>::quiet_NaN() : v;
}

std::string PileGrids::cellText(int dialog, int field, int column, int row) {
    std::string t;
    YYGridGetString(gridOf(dialog, field), column - 1, row - 1, t);
    return std::string(gridTrimRight(t));
}

int PileGrids::option(int dialog, int field, int column, int row) {
    return YYGridGetMenu(gridOf(dialog, field), column - 1, row - 1);
}

bool PileGrids::locked(int dialog, int field, int column, int row) {
    return gridCellLocked(gridOf(dialog, field), column - 1, row - 1);
}

bool PileGrids::shown(int dialog) { return findDialogById(dialog)->record.shown; }
