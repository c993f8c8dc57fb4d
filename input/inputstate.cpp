#include "input/inputstate.h"

#include <algorithm>
#include <optional>

#include "model/inputpara.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"

int INPUTSTEP = 10;
int SELECTEDLAYER = 1;
PICTUREBITMAPS_T PICTUREBITMAPS;
int RESULTSPLOTBITMAP = -1;
int PILEPICTUREBITMAP = -1;
int SPACINGDIRECTION = 1;

void resetInputState() {
    SELECTEDLAYER = 1;
    SPACINGDIRECTION = 1;
    CURRENTITEMNUM = 1;
}

int chosenItemNumber(int field) {
    // Read as the toolkit reads a menu, which reports a missing dialog or field and nothing chosen.
    int n = 0;
    WDialogGetMenu(field, n);
    const Field* f = n >= 1 ? YYDialogFindField(field) : nullptr;
    return f && n <= static_cast<int>(f->options.size()) ? n : 0;
}

std::vector<std::string> pileMenuItems() {
    std::vector<std::string> items(static_cast<std::size_t>(std::clamp(PILEN, 0, MAXPILES)));
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = vl::formatInteger(static_cast<long long>(i) + 1, "(I3)").value_or("***");
    return items;
}

int checkBoxState(int field) {
    int state = 0;
    WDialogGetCheckBox(field, state);
    return state;
}

namespace {

// Runs `put` with the range of `field` lifted when the range would refuse `value`, and puts the
// range back for what is typed.
template <class Put>
void putWhateverTheRange(int field, double value, Put put) {
    const Field* f = currentDialog() ? YYDialogFindField(field) : nullptr;
    if (!f || YYDialogCheckRange(field, value) == 0) return put();  // the toolkit reports what is missing
    const double low = f->record.minimum, high = f->record.maximum;
    YYDialogRange(field, 1000.0, -1000.0);  // no range
    put();
    YYDialogRange(field, low, high);
}

}  // namespace

void showStoredNumber(int field, double value, const std::string& format) {
    const std::optional<std::string> given = format.empty() ? std::nullopt : std::optional<std::string>(format);
    putWhateverTheRange(field, value, [&] { WDialogPutDouble(field, value, given); });
}

void showStoredInteger(int field, int value) {
    putWhateverTheRange(field, value, [&] { WDialogPutInteger(field, value); });
}

void showGridNumber(int grid, int column, int row, double value, std::string_view format) {
    int status = 0;
    GridRecord* g = currentDialog() && DialogTable.currentDialogId != 0 ? gridOfPublicField(grid, status) : nullptr;
    if (!g || column < 1 || column > static_cast<int>(g->columns.size()))
        return WGridPutCellDouble(grid, column, row, value, format);  // the toolkit reports what is missing
    const FieldRecord kept = g->columns[static_cast<std::size_t>(column - 1)].control.record;
    YYGridRangeColumn(*g, column - 1, 1000, -1000);  // no range
    WGridPutCellDouble(grid, column, row, value, format);
    YYGridRangeColumn(*g, column - 1, kept.minimum, kept.maximum);
}

bool readNumberField(int field, double& value) {
    // Reported as the toolkit's read of a real reports it; only the undefined value is not taken.
    bool read = false;
    runFieldRoutine("WDialogGetDouble", [&] {
        double v = 0;
        const int error = YYDialogGetNumber(field, v);
        if (error == 0) {
            value = v;
            read = true;
        }
        return error;
    });
    return read;
}

std::optional<double> gridValue(int grid, int column, int row) {
    // The undefined value is a number a cell may hold too: the error tells an emptied cell.
    WInfoError(InfoError::LastError);
    double value = 0;
    WGridGetCellDouble(grid, column, row, value);
    if (WInfoError(InfoError::LastError) == ToolkitError::FieldValueUndefined) return std::nullopt;
    return value;
}

double gridNumber(int grid, int column, int row) { return gridValue(grid, column, row).value_or(0.0); }
