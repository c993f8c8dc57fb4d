/*
 * Puts a pile group into the shared model arrays and reads table grids back as text, colours and
 * counts. The readers all find their grid through one lookup by dialog and field. Callers count
 * rows and columns from 1.
 */
#include "tests/results/tables/tablesfixture.h"

#include <stdexcept>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "tests/harness/dialogreads.h"
#include "tests/harness/programtoolkit.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/table/dialogtable.h"

void Tables::TearDown() {
    stopProgramToolkit();
    YYDebugFileName("");  // numbers that did not fit were reported into this test's debug file
    harness::GuiTest::TearDown();
}

void Tables::group(int piles, double length, int elements) {
    PILEN = piles;
    NE = elements;
    // Marks reach MAXPILES, past the group's own piles, whose lengths and results alone are set
    // below.
    for (int i = 1; i <= MAXPILES; ++i) PILE3DSELECT(i) = 1;
    for (int i = 1; i <= piles; ++i) {
        PILELG(i) = length;
        // Clears up to MAXNODES, not just the NE + 1 nodes in use, so raising NE later exposes no
        // old values.
        for (int n = 1; n <= MAXNODES; ++n)
            for (auto* a : {&DISPUV, &DISPUW, &BMUV, &BMUW, &SFUV, &SFUW, &SRUV, &SRUW, &PAFORCE}) (*a)(i, n) = 0;
    }
}

GridRecord& Tables::grid(int dialog, int field) { return harness::dialogGrid(dialog, field); }

std::string Tables::cell(int dialog, int field, int column, int row) {
    std::string text;
    // Cell indices start at 0 here: column 1, row 1 is read as 0, 0.
    YYGridCellText(grid(dialog, field), column - 1, row - 1, text, 0);
    return text;
}

// The column goes through unshifted, unlike the row in rowLabel.
std::string Tables::heading(int dialog, int field, int column) { return YYGridGetColumnLabel(grid(dialog, field), column); }

std::string Tables::rowLabel(int dialog, int field, int row) { return YYGridGetRowLabel(grid(dialog, field), row - 1); }

int Tables::background(int dialog, int field, int column, int row) {
    int foreground = 0, back = 0;
    YYGridGetColours(grid(dialog, field), column - 1, row - 1, foreground, back);
    return back;
}

int Tables::rows(int dialog, int field) { return grid(dialog, field).rowCount; }

int Tables::columns(int dialog, int field) { return grid(dialog, field).columnCount; }
