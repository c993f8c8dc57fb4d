#pragma once
// The group factors dialog (151) and the p-y curve output dialog (103) loaded hidden as the shell
// loads them, beside the pile layout dialogs, over the model of a new project (four 0.6 m piles
// at (+-1.8, +-1.8)), with the cells of their grids read back as the user sees them.
#include <string>

#include "tests/input/layoutfixture.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"

class GroupEffectDialogs : public LayoutDialogs {
protected:
    void SetUp() override;

    static GridRecord& gridOf(int dialog, int grid);
    // The text a cell shows, without its blanks.
    static std::string cell(int dialog, int grid, int column, int row);
    static bool locked(int dialog, int grid, int column, int row);
    static int background(int dialog, int grid, int column, int row);
    static int rows(int dialog, int grid) { return gridOf(dialog, grid).rowCount; }
};
