#include "tests/harness/dialogreads.h"

#include <stdexcept>

#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace harness {

Field& dialogField(int dialog, int id) {
    Dialog* d = findDialogById(dialog);
    if (!d || !d->field(id)) throw std::runtime_error("no field " + std::to_string(id) + " in dialog " + std::to_string(dialog));
    return *d->field(id);
}

GridRecord& dialogGrid(int dialog, int id) {
    GridRecord* g = gridOf(dialogField(dialog, id));
    if (!g) throw std::runtime_error("no grid " + std::to_string(id) + " in dialog " + std::to_string(dialog));
    return *g;
}

std::string cellText(const GridRecord& grid, int column, int row) {
    std::string text;
    YYGridCellText(grid, column - 1, row - 1, text, 0);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace harness
