// Column settings of a grid: format, range and steps, and the option lists of menu columns.
#include <algorithm>

#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"

namespace {

// The vector's size is tested beside the count because the callers index the columns without a
// further check.
bool columnInside(const GridRecord& g, int column) {
    return column >= 0 && column < g.columnCount && static_cast<std::size_t>(column) < g.columns.size();
}

// The open editor when it stands in this column.
Field* editorOf(GridRecord& g, int column) { return g.editor && g.currentColumn == column ? g.editor.get() : nullptr; }

// An up-down control's range stays within what its positions hold.
constexpr int kUpDownLimit = 31073;

int setSteps(GridRecord& g, int column, FieldClass cls, double smallStep, double largeStep, int origin) {
    // A column of another class gets the same status as one outside the grid: steps for reals
    // given to a double column change nothing.
    if (!columnInside(g, column) || g.columns[static_cast<std::size_t>(column)].control.cls != cls)
        return ToolkitError::CellOutOfRange;
    // The model and the open editor are written together, since the editor is a copy made when it
    // opened and would otherwise keep the old steps.
    for (Field* f : {&g.columns[static_cast<std::size_t>(column)].control, editorOf(g, column)}) {
        if (!f) continue;
        f->record.smallStep = smallStep;
        f->record.largeStep = largeStep;
        // The real and double routines pass 0 as origin, which is not stored for their classes.
        if (cls == FieldClass::IntegerSpin) f->record.stepOrigin = origin;
    }
    return 0;
}

}  // namespace

std::string_view YYGridCellFormat(const GridRecord& g, int column) {
    if (!columnInside(g, column)) return kGridDefaultFormat;
    const GridColumn& col = g.columns[static_cast<std::size_t>(column)];
    if ((col.type != GridCellReal && col.type != GridCellDouble) || col.control.record.format.empty())
        return kGridDefaultFormat;
    // The view points into the column's record, so it must not be kept across a change of the
    // column's format.
    return col.control.record.format;
}

int YYGridCheckRange(const GridRecord& g, int column, double value) {
    if (!columnInside(g, column)) return 1;
    const FieldRecord& r = g.columns[static_cast<std::size_t>(column)].control.record;
    // With a range of 0 to 10 the value 10 passes and 10.5 fails. A NaN fails any range, as both
    // comparisons are false.
    return !hasRange(r) || (r.minimum <= value && value <= r.maximum) ? 1 : 0;
}

bool YYGridInRange(const GridRecord& g, int column, double value) { return YYGridCheckRange(g, column, value) == 1; }

int YYGridRangeColumn(GridRecord& g, int column, double minimum, double maximum) {
    if (!columnInside(g, column)) return ToolkitError::CellOutOfRange;
    for (Field* f : {&g.columns[static_cast<std::size_t>(column)].control, editorOf(g, column)}) {
        if (!f) continue;
        f->record.minimum = minimum;
        f->record.maximum = maximum;
        if (f->record.upDownBuddy) {
            // Only the integer positions are clamped: a maximum of 100000 becomes 31073 here,
            // while the record keeps 100000 and YYGridCheckRange tests against that. The clamp
            // comes before the cast because a double beyond the range of int has no defined
            // conversion.
            f->rangeMin = static_cast<int>(std::clamp(minimum, double(-kUpDownLimit), double(kUpDownLimit)));
            f->rangeMax = static_cast<int>(std::clamp(maximum, double(-kUpDownLimit), double(kUpDownLimit)));
        }
    }
    return 0;
}

int YYGridStepDouble(GridRecord& g, int column, double smallStep, double largeStep) {
    return setSteps(g, column, FieldClass::DoubleSpin, smallStep, largeStep, 0);
}

int YYGridStepReal(GridRecord& g, int column, double smallStep, double largeStep) {
    return setSteps(g, column, FieldClass::RealSpin, smallStep, largeStep, 0);
}

int YYGridStepInteger(GridRecord& g, int column, int smallStep, int largeStep, int origin) {
    return setSteps(g, column, FieldClass::IntegerSpin, smallStep, largeStep, origin);
}

void YYGridOptionsReset(GridRecord& g, int column) {
    if (!columnInside(g, column)) return;
    for (Field* f : {&g.columns[static_cast<std::size_t>(column)].control, editorOf(g, column)}) {
        if (!f) continue;
        f->options.clear();
        // A field counts its options from 1, so 0 is no choice. The option numbers stored in the
        // cells are left as they are.
        f->current = 0;
    }
}

void YYGridOptionsBegin(GridRecord& g, int column) { YYGridOptionsReset(g, column); }

void YYGridOptionsAdd(GridRecord& g, int column, std::string_view text) {
    if (!columnInside(g, column)) return;
    // Both lists get the option at the same place, so that a number chosen in the editor means the
    // same option in the column.
    for (Field* f : {&g.columns[static_cast<std::size_t>(column)].control, editorOf(g, column)})
        if (f) f->options.emplace_back(text);
}

void YYGridOptionsEnd(GridRecord& g, int column) {
    // The list is shown once it is whole, not option by option.
    if (editorOf(g, column)) gridEditorChanged(g);
}
