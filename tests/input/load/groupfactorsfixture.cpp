#include "tests/input/load/groupfactorsfixture.h"

#include <stdexcept>

#include "model/inputpara.h"
#include "toolkit/base/debugfile.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/table/wdialog.h"

void GroupEffectDialogs::SetUp() {
    LayoutDialogs::SetUp();
    // The debug file of this test's own directory: the next line creates it there.
    YYDebugFileName("debug");
    WDialogLoad(151);
    WDialogLoad(103);
    ASSERT_EQ(WInfoError(1), 0);
}

GridRecord& GroupEffectDialogs::gridOf(int dialog, int grid) {
    Field& f = fieldOf(dialog, grid);
    if (!f.grid) throw std::runtime_error("no grid " + std::to_string(grid));
    return *f.grid;
}

std::string GroupEffectDialogs::cell(int dialog, int grid, int column, int row) {
    std::string text;
    YYGridCellText(gridOf(dialog, grid), column - 1, row - 1, text, 0);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool GroupEffectDialogs::locked(int dialog, int grid, int column, int row) {
    return gridCellLocked(gridOf(dialog, grid), column - 1, row - 1);
}

int GroupEffectDialogs::background(int dialog, int grid, int column, int row) {
    int foreground = 0, back = 0;
    YYGridGetColours(gridOf(dialog, grid), column - 1, row - 1, foreground, back);
    return back;
}
