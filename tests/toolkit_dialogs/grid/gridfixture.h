#pragma once
// The grid dialogs of the test resources loaded, and their grids built from their "[Grids]"
// lines through the grid's own handler (the dialog layer's extra-data parser is not bound here).
#include <string>

#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"

class Grids : public Dialogs {
protected:
    // Loads the dialog and builds its grid field from the text after the field id; the
    // characters the handler consumed in `consumed`.
    GridRecord* build(int dialog, int field, const std::string& line, std::size_t* consumed = nullptr);
    // Dialog 160's grid: 7 columns of the types 4, 5, 6, 7, 8, 9, 11 and 150 rows.
    GridRecord& piles();
};

// Columns of the piles grid.
enum PileColumn { TextCol, IntegerCol, RealCol, DoubleCol, ButtonCol, CheckCol, MenuCol };
