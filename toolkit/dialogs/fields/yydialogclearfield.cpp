// YYDialogClearField: a field of the current dialog emptied, radio groups as a whole.
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogview.h"

// Empties the field's record according to its class and then mirrors the record to the control. A
// radio button takes its whole group with it and returns early; other classes go through one chain
// of tests, and a field that matches none gives BadField. WDialogPutMenu relies on this to drop
// the old options before adding new ones.
int YYDialogClearField(int field) {
    Dialog* d = currentDialog();
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    const int kind = fieldKindCode(f->cls, f->style);
    int error = 0;
    if (isAutoRadio(*f)) {
        // The radio buttons only: a check box in the run keeps the user's choice.
        const auto [first, last] = radioGroupOf(*d, *f);
        for (std::size_t k = first; k <= last; ++k)
            if (Field& g = d->fields[k]; isAutoRadio(g)) {
                g.check = 0;
                mirrorField(*d, g);
            }
        return 0;
    }
    if (isEditLikeField(*f) || f->cls == FieldClass::Static ||
        (f->cls == FieldClass::Button && (kind == 8 || kind == 3) && !f->style.has(res::Style::OwnerDraw))) {
        f->text.clear();
        f->selectionStart = f->selectionEnd = 0;
        if (isEditLikeField(*f)) f->modified = false;
    } else if (f->cls == FieldClass::ComboBox || f->cls == FieldClass::ListBox) {
        f->options.clear();
        f->chosen.clear();
        // Goes with the options: current is a position counted from 1 in that list, and 0 means no
        // choice.
        f->current = 0;
        if (f->cls == FieldClass::ComboBox) f->text.clear();
    } else if (isAutoCheckBox(*f)) {
        f->check = 0;
    } else if (f->cls == FieldClass::Progress) {
        // An empty bar stands at its first limit, which need not be 0.
        f->position = f->rangeMin;
    } else if (f->cls == FieldClass::Trackbar && f->style.has(res::Style::EnableSelRange)) {
        // Only the selection goes; the slider keeps its position. A trackbar without the selection
        // style ends in BadField.
        f->selectionMin = f->selectionMax = 0;
    } else if (f->cls == FieldClass::TreeView) {
        f->treeItems.clear();
        f->current = 0;
    } else if (f->cls == FieldClass::Grid) {
        error = YYGridClear(field);
    } else {
        error = ToolkitError::BadField;
    }
    f->record.value = 0;
    f->record.valueDefined = 0;
    // After a failure the control is not refreshed.
    if (!error) mirrorField(*d, *f);
    return error;
}
