// Progress bars and trackbars: positions within a range.
#include <algorithm>

#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/imagefield.h"
#include "toolkit/dialogs/view/dialogview.h"

namespace {

// Gives nullptr both for a field that is not found and for one of another class, so the routines
// below answer BadField to either. Those that change a field write its record first, keep the
// position inside the range, and then call show to pass the record on; the readers answer from the
// record alone.
Field* fieldOfClass(int field, FieldClass cls) {
    Field* f = YYDialogFindField(field);
    return f && f->cls == cls ? f : nullptr;
}

// The limits are sorted first because std::clamp needs the lower one first and a range may run
// backwards: with 100 to 0, a value of 120 gives 100.
int clampToRange(const Field& f, int value) { return std::clamp(value, std::min(f.rangeMin, f.rangeMax), std::max(f.rangeMin, f.rangeMax)); }

void show(Field& f) {
    if (Dialog* d = currentDialog()) mirrorField(*d, f);
}

}  // namespace

void WDialogPutProgressBar(int field, int value, std::optional<int> mode) {
    runFieldRoutine("WDialogPutProgressBar", [&]() -> int {
        Field* f = fieldOfClass(field, FieldClass::Progress);
        if (!f) return ToolkitError::BadField;
        // The bar stays within its range, as its control keeps it.
        const long moved = mode.value_or(0) == 0 ? value : static_cast<long>(f->position) + value;
        // Mode 0 sets the position and other modes add to it: at 90 in a range of 0 to 100, a
        // value of 20 gives 20 in mode 0, and otherwise 110, cut to 100.
        f->position = clampToRange(*f, static_cast<int>(std::clamp<long>(moved, INT32_MIN, INT32_MAX)));
        show(*f);
        // A long command's progress, on the screen before it goes on.
        repaintFieldNow(*f);
        return 0;
    });
}

int YYProgressRange(int field, int minimum, int maximum) {
    Field* f = fieldOfClass(field, FieldClass::Progress);
    if (!f) return ToolkitError::BadField;
    f->rangeMin = progressRangeLimit(minimum);
    f->rangeMax = progressRangeLimit(maximum);
    // Must follow the new limits: a position of 80 becomes 50 when the range shrinks to 0 to 50.
    f->position = clampToRange(*f, f->position);
    show(*f);
    return 0;
}

int YYProgressPosition(int field, int& position) {
    const Field* f = fieldOfClass(field, FieldClass::Progress);
    if (!f) return ToolkitError::BadField;
    position = f->position;
    return 0;
}

int YYTrackbarPosition(int field, int position, int start, int end, int mode) {
    Field* f = fieldOfClass(field, FieldClass::Trackbar);
    if (!f) return ToolkitError::BadField;
    f->position = clampToRange(*f, position);
    if (f->style.has(res::Style::EnableSelRange)) {
        // Mode 0 stores the selection as given, without fitting it to the range; mode 2 removes
        // it, and other modes leave it alone. Without the style the selection arguments are
        // ignored and no error results.
        if (mode == 0) f->selectionMin = start, f->selectionMax = end;
        else if (mode == 2) f->selectionMin = f->selectionMax = 0;
    }
    show(*f);
    return 0;
}

int YYTrackbarRange(int field, int minimum, int maximum, int tickStep) {
    Field* f = fieldOfClass(field, FieldClass::Trackbar);
    if (!f) return ToolkitError::BadField;
    f->rangeMin = minimum;
    f->rangeMax = maximum;
    f->position = clampToRange(*f, f->position);
    // A step of zero or less keeps the present tick spacing.
    if (tickStep > 0) f->tickFrequency = tickStep;
    show(*f);
    return 0;
}

int YYTrackbarSteps(int field, int line, int page) {
    Field* f = fieldOfClass(field, FieldClass::Trackbar);
    if (!f) return ToolkitError::BadField;
    f->lineSize = line;
    // Without a positive page step, a page moves as far as a line.
    f->pageSize = page > 0 ? page : line;
    show(*f);
    return 0;
}

int YYTrackbarRead(int field, int& position, int& start, int& end) {
    const Field* f = fieldOfClass(field, FieldClass::Trackbar);
    if (!f) return ToolkitError::BadField;
    position = f->position;
    // An empty or reversed selection counts as none: 5 to 5, or the 0 to 0 left by mode 2 above,
    // gives the undefined integer for both ends, still with success.
    const bool selection = f->style.has(res::Style::EnableSelRange) && f->selectionMin < f->selectionMax;
    start = selection ? f->selectionMin : DialogUndefinedInteger;
    end = selection ? f->selectionMax : DialogUndefinedInteger;
    return 0;
}
