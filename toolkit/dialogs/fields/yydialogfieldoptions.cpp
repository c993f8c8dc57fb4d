// YYDialogFieldOptions: per-field options by code (field 0: the grid of the current grid window).
#include "platform/dialogs/dialoghost.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/window/gridwindowrecord.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogview.h"

int YYDialogFieldOptions(int field, int code, int value) {
    // Field 0: the grid of the current grid window.
    GridWindowRecord* w = field == 0 ? gridWindowRecord() : nullptr;
    Field* f = field == 0 ? (w ? w->grid.get() : nullptr) : YYDialogFindField(field);
    if (!f || code < 1 || code > 7) return ToolkitError::BadField;
    if (code == 6) return 0;  // kept for old programs: no effect on any field
    const bool on = value != 0;
    const bool grid = f->cls == FieldClass::Grid, combo = f->cls == FieldClass::ComboBox;
    switch (code) {
        case 1: case 2: {
            if (!grid) return ToolkitError::BadField;
            // The grid's style bits: Enter to the next row, Tab between cells.
            const int bit = code == 1 ? 0x1000 : 0x4000;
            if (GridRecord* g = gridOf(*f)) g->style = on ? g->style | bit : g->style & ~bit;
            return 0;
        }
        case 3:
            if (!isEditLikeField(*f) && !grid && !combo) return ToolkitError::BadField;
            f->record.changeReport = on ? 1 : 0;
            return 0;
        case 4:
            if (!isNumericClass(f->cls) && !grid) return ToolkitError::BadField;
            f->record.valueMayBeEmpty = on ? 1 : 0;
            return 0;
        case 5: {
            const bool simpleCombo = combo && f->style.has(res::Style::Simple);
            if (!grid && f->cls != FieldClass::Tab && f->cls != FieldClass::TreeView && f->cls != FieldClass::ListBox &&
                !simpleCombo)
                return ToolkitError::BadField;
            f->record.optionBits = on ? f->record.optionBits | 8 : f->record.optionBits & ~8;
            return 0;
        }
        default:  // 7: the text limit
            if (!isEditLikeField(*f) && !combo) return ToolkitError::BadField;
            f->record.textLimit = value;
            // The control keeps to it at once: a paste is cut by the control itself.
            if (Dialog* d = currentDialog()) mirrorField(*d, *f);
            return 0;
    }
}
