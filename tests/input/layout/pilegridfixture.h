#pragma once
// The pile grids over the pile layout dialogs: the wizard's counts of a new project, and the
// cells of a grid field read as the user sees them.
#include <string>

#include "tests/input/layoutfixture.h"

struct GridRecord;

class PileGrids : public LayoutDialogs {
protected:
    void SetUp() override;

    static GridRecord& gridOf(int dialog, int field);
    static int rows(int dialog, int field);
    // A number cell; NaN when it is empty.
    static double cell(int dialog, int field, int column, int row);
    static std::string cellText(int dialog, int field, int column, int row);
    // A menu cell's option, 0 for none.
    static int option(int dialog, int field, int column, int row);
    static bool locked(int dialog, int field, int column, int row);
    static int state(int dialog, int id) { return fieldOf(dialog, id).record.state; }
    static bool shown(int dialog);
};
