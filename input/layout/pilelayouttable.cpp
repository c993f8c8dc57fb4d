#include "input/layout/pilelayouttable.h"

#include <vector>

#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/layout/pilecore.h"
#include "input/pilefieldranges.h"
#include "input/layout/pilelayoutdialog.h"
#include "input/layout/pilepositiondialog.h"
#include "input/layout/plotpilelayout.h"
#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pilelayout;

namespace {

constexpr int NumberColumn = 1, SectionColumn = 7;

// Rows 1..PILEN of the section column with these choices, one per pile.
void putSectionColumn(const std::vector<int>& choices) {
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
void readRow(int i) {
    readGridNumber(LayoutGrid, 2, i, PILEXG(i));
    readGridNumber(LayoutGrid, 3, i, PILEZG(i));
    readGridNumber(LayoutGrid, 4, i, PILELG(i));
    readGridNumber(LayoutGrid, 5, i, PILEXBG(i));
    readGridNumber(LayoutGrid, 6, i, PILEZBG(i));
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
    const Dialog* before = findDialogById(LayoutTableDialog);
    const bool refill = before && before->record.shown;  // after Save, with the table on the screen
    WDialogLoad(LayoutTableDialog);
    WDialogSelect(LayoutTableDialog);
    WDialogTitle(std::nullopt, DialogIcon);
    sizeGrid();
    setPileGridRanges(LayoutGrid, LayoutColumnsDialog);
    std::vector<int> choices;
    for (int i = 1; i <= PILEN; ++i) {
        choices.push_back(PILETYPEG(i));
        WDebugInteger("IOption =", choices.back());
        WDebugInteger("PileTypeG =", PILETYPEG(i));
    }
    putSectionColumn(choices);
    setAddDeleteButtons(TableAddButton, TableDeleteButton);
    for (int i = 1; i <= PILEN; ++i) putRow(i);
    // The grid opens on the first cell the user can type into, not on the read-only number; a
    // refill after Save leaves the user in the cell they were at.
    if (!refill) WGridSetCell(LayoutGrid, 2, 1);
    PLOTPILELAYOUT();
}

void ADDPILELAYOUTTABLEINPUT() {
    WDialogSelect(LayoutTableDialog);
    // The sections the rows show, a choice not yet saved included: like the numbers typed into
    // the rows, it waits for the save. Put back to the stored section, a choice the engineer made
    // would be undone by Add while the numbers typed beside it stay, and lost at the save.
    std::vector<int> choices;
    for (int i = 1; i <= PILEN; ++i) {
        const int shown = chosenGridOption(LayoutGrid, SectionColumn, i);
        choices.push_back(shown >= 1 && shown <= PILESECNUM ? shown : PILETYPEG(i));
    }
    const int n = appendPile();
    if (n == 0) return;
    choices.push_back(PILETYPEG(n));
    sizeGrid();
    putSectionColumn(choices);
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
    // The plot marks the panel's choice: the panel lists the piles left first.
    LOADPILEPOSLIST();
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
