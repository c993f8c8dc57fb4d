#include "input/load/gridnumber.h"

#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/wgrid.h"

namespace {
constexpr int ValueUndefined = 1010;
}

double gridNumber(int grid, int column, int row) {
    // The undefined value is a number a cell may hold too: the error tells an empty cell.
    WInfoError(1);
    double value = 0;
    WGridGetCellDouble(grid, column, row, value);
    return WInfoError(1) == ValueUndefined ? 0.0 : value;
}
