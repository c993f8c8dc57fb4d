#include "input/layout/pilelayouttable.h"

#include <vector>

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilecore.h"
#include "input/layout/pilelayoutdialog.h"
#include "input/layout/plotpilelayout.h"
#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilelayout;

namespace {

constexpr int NumberColumn = 1, SectionColumn = 7;

// Rows 1..PILEN of the section column, each with its pile's stored section chosen.
void putSectionColumn() {
    std::vector<int> choices;
    for (int i = 1; i <= PILEN; ++i) choices.push_back(PILETYPEG(i));
    WGridPutMenu(LayoutGrid, SectionColumn, sectionEntries(), PILESECNUM, choices, PILEN);
}

void putRow(int i) {
    WGridPutCellInteger(LayoutGrid, NumberColumn, i, i);
    showGridNumber(LayoutGrid, 2, i, PILEXG(i));
    showGridNumber(LayoutGrid, 3, i, PILEZG(i));
    showGridNumber(LayoutGrid, 4, i, PILELG(i));
    showGridNumber(LayoutGrid, 5, i, PILEXBG(i));
    showGridNumber(LayoutGrid, 6, i, PILEZBG(i));
}

// Row i of the grid into pile i: head, length, batters with their angles, and the section chosen.
// A section cell without a choice keeps the pile's section: there is no section 0.
void readRow(int i) {
    PILEXG(i) = gridNumber(LayoutGrid, 2, i);
    PILEZG(i) = gridNumber(LayoutGrid, 3, i);
    PILELG(i) = gridNumber(LayoutGrid, 4, i);
    PILEXBG(i) = gridNumber(LayoutGrid, 5, i);
    PILEZBG(i) = gridNumber(LayoutGrid, 6, i);
    if (const int section = chosenGridOption(LayoutGrid, SectionColumn, i); section >= 1 && section <= PILESECNUM)
        PILETYPEG(i) = section;
    storeBatterAngles(i);
}

void sizeGrid() {
    WGridRows(LayoutGrid, PILEN);
    WGridColourLines(LayoutGrid, GridLineGrey);
}

}  // namespace

void LOADPILELAYOUTTABLEINPUT() {
    WDialogLoad(LayoutTableDialog);
    WDialogSelect(LayoutTableDialog);
    WDialogTitle(std::nullopt, DialogIcon);
    sizeGrid();
    for (int i = 1; i <= PILEN; ++i) {
        WDebugInteger("IOption =", PILETYPEG(i));
        WDebugInteger("PileTypeG =", PILETYPEG(i));
    }
    putSectionColumn();
    setAddDeleteButtons(TableAddButton, TableDeleteButton);
    for (int i = 1; i <= PILEN; ++i) putRow(i);
    PLOTPILELAYOUT();
}

void ADDPILELAYOUTTABLEINPUT() {
    WDialogSelect(LayoutTableDialog);
    const int n = appendPile();
    if (n == 0) return;
    sizeGrid();
    // Every row's section from the layout: a choice not yet saved goes back to the stored one,
    // while the numbers typed into the rows stay for the save.
    putSectionColumn();
    setAddDeleteButtons(TableAddButton, TableDeleteButton);
    putRow(n);
    WGridSetCell(LayoutGrid, SectionColumn, n);
    CURRENTITEMNUM = n;
}

void DELETEPILELAYOUTTABLEINPUT() {
    WDialogSelect(LayoutTableDialog);
    const int row = validPile(WInfoGrid(LayoutGrid, 5));
    if (row == 0 || PILEN <= 2) return;
    WGridDeleteRows(LayoutGrid, row, 1, 1);
    removePile(row);
    setAddDeleteButtons(TableAddButton, TableDeleteButton);
    for (int i = 1; i <= PILEN; ++i) WGridPutCellInteger(LayoutGrid, NumberColumn, i, i);
    WGridSetCell(LayoutGrid, SectionColumn, PILEN);
    CURRENTITEMNUM = PILEN;
    LOADPILELENGTHINFO();
    PLOTPILELAYOUT();
}

void SAVEPILELAYOUTTABLEINPUT() {
    WDialogSelect(LayoutTableDialog);
    for (int i = 1; i <= PILEN; ++i) {
        readRow(i);
        WDebugInteger("PileTypeG =", PILETYPEG(i));
    }
    PLOTPILELAYOUT();
}
