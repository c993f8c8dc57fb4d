#pragma once
// The load dialogs over the model of a new project, with the graphics bound so that their
// pictures are drawn into the dialogs' fields.
#include <string>

#include "tests/input/sectionfixture.h"

class LoadDialogs : public SectionDialogs {
protected:
    // The "Loads" dialog shown on page 126 and filled, as the input tree opens it.
    static void openLoadCasePage();
    // Dialog 163 filled and shown, as its commands open it.
    static void openLoadCaseTable();
    // The text of a grid cell of the current dialog, trailing blanks cut.
    static std::string cellText(int grid, int column, int row);
    static double cellNumber(int grid, int column, int row);
    static int state(int dialog, int id) { return fieldOf(dialog, id).record.state; }
    // The name of load case i, trailing blanks cut.
    static std::string caseName(int i);
};
