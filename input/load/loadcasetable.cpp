/*
 * Edits the load cases as grid rows, with LOADNUM as the count that grid and model share. Opening
 * copies the model into the grid; adding and deleting change LOADNUM together with the rows, but a
 * deletion leaves the model's names and values in their old places. The read-back writes rows 1 to
 * LOADNUM over the model, so after a deletion it has to run before the cases are used.
 */
#include "input/load/loadcasetable.h"

#include "input/inputstate.h"
#include "input/load/drawforcepicture.h"
#include "input/load/loadcaseinput.h"
#include "input/load/loadids.h"
#include "input/load/tablerows.h"
#include "model/calculatetotalvellisontforce.h"
#include "model/inputpara.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace loads;

namespace {

// Value c of a case stands in column FirstValueColumn + c - 1: value 1 in column 3, value 8 in
// column 10, the last.
constexpr int NumberColumn = 1, NameColumn = 2, FirstValueColumn = 3, Columns = 10;

void setRows() {
    setTableRows(CaseGrid, LOADNUM, Columns, NameColumn);
    WGridColourLines(CaseGrid, IGrRGB(192, 192, 192));
}

void setButtons() {
    WDialogFieldState(DeleteRow, LOADNUM < 2 ? Greyed : Enabled);
    WDialogFieldState(AddRow, LOADNUM >= MAXLOADCASES ? Greyed : Enabled);
}

void putRow(int i, std::string_view name) {
    WGridPutCellInteger(CaseGrid, NumberColumn, i, i);
    WGridPutCellString(CaseGrid, NameColumn, i, name);
    for (int c = 1; c <= 8; ++c) showGridNumber(CaseGrid, FirstValueColumn + c - 1, i, loadCaseValue(c, i));
}

}  // namespace

void LOADPILELOADTABLEINPUT() {
    WDialogLoad(LoadCaseTable);
    WDialogTitle(std::nullopt, LoadCaseTableIcon);
    setRows();
    setButtons();
    for (int i = 1; i <= LOADNUM; ++i) putRow(i, vl::stripped(LOADCASENAME(i).view()));
    WDialogPutString(Notes, loadCaseNotes());
    DRAWFORCEPICTURE();
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, DialogSemiModeless);
}

void ADDPILELOADTABLEINPUT() {
    WDialogSelect(LoadCaseTable);
    if (LOADNUM >= MAXLOADCASES) return;
    ++LOADNUM;
    // The grid needs its new row before putRow can write into it.
    setRows();
    setButtons();
    // putRow takes the numbers from the model, where this position may still hold a case deleted
    // earlier.
    for (int c = 1; c <= 8; ++c) loadCaseValue(c, LOADNUM) = 0.0;
    putRow(LOADNUM, "New Load Case");
    WGridSetCell(CaseGrid, NameColumn, LOADNUM);
}

void DELETEPILELOADTABLEINPUT() {
    WDialogSelect(LoadCaseTable);
    const int r = WInfoGrid(CaseGrid, 5);
    if (LOADNUM < 2 || r < 1 || r > LOADNUM) return;
    --LOADNUM;
    WGridDeleteRows(CaseGrid, r, 1, 1);
    setButtons();
    // The rows below the deleted one have moved up with their old numbers: with row 3 of 5 gone,
    // the third row still reads 4.
    for (int i = 1; i <= LOADNUM; ++i) WGridPutCellInteger(CaseGrid, NumberColumn, i, i);
    // The model's cases move only at the read-back (Save, OK or the close).
    WGridSetCell(CaseGrid, NameColumn, LOADNUM);
}

void SAVEPILELOADTABLEINPUT() {
    WDialogSelect(LoadCaseTable);
    for (int i = 1; i <= LOADNUM; ++i) {
        WGridGetCellString(CaseGrid, NameColumn, i, LOADCASENAME(i).chars);
        for (int c = 1; c <= 8; ++c) loadCaseValue(c, i) = gridNumber(CaseGrid, FirstValueColumn + c - 1, i);
    }
    // The totals at the origin follow the cases stored: the soil and loading picture shows them
    // without working them out itself.
    updateLoadResultant();
}
