/*
 * Puts the load dialogs on screen for tests and reads their grids and case names back as plain
 * values. Both openers drain the event queue before returning, so a test's reads come after the
 * queued work.
 */
#include "tests/input/load/loadfixture.h"

#include "input/load/loadcaseinput.h"
#include "input/load/loadcasetable.h"
#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "platform/windows/userinput.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/dialogs/fields/tabfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

void LoadDialogs::openLoadCasePage() {
    WDialogLoad(loads::LoadsDialog);
    WDialogSetTab(loads::LoadsTab, loads::LoadCasePage);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
    OPENPILELOADINFO();
    plat::processPendingEvents();
}

void LoadDialogs::openLoadCaseTable() {
    LOADPILELOADTABLEINPUT();
    plat::processPendingEvents();
}

std::string LoadDialogs::cellText(int grid, int column, int row) {
    // The whole buffer goes to the trim, so its length, not a terminator search here, bounds the
    // text.
    char text[256];
    WGridGetCellString(grid, column, row, text);
    return std::string(vl::trimmed({text, sizeof text}));
}

double LoadDialogs::cellNumber(int grid, int column, int row) {
    // Stays 0 if the read leaves it unset.
    double v = 0;
    WGridGetCellDouble(grid, column, row, v);
    return v;
}

std::string LoadDialogs::caseName(int i) { return LOADCASENAME(i).trimmed(); }
