#include "input/load/gridnumber.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/wgrid.h"

double gridNumber(int grid, int column, int row) {
    // The undefined value is a number a cell may hold too: the error tells an empty cell.
    WInfoError(InfoError::LastError);
    double value = 0;
    WGridGetCellDouble(grid, column, row, value);
    return WInfoError(InfoError::LastError) == ToolkitError::FieldValueUndefined ? 0.0 : value;
}
