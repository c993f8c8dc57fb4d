// YYDialogSetField: the focus and the caret set into a field of the current dialog.
#include "platform/dialogs/dialoghost.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogevents.h"
#include "toolkit/dialogs/view/dialogview.h"
#include "toolkit/dialogs/view/yydialogproc.h"
#include "toolkit/dialogs/view/yyfieldselecttext.h"

int YYDialogSetField(int field, int caret) {
    Dialog* d = currentDialog();
    Field* f = YYDialogFindField(field);
    if (!f) return ToolkitError::BadField;
    if (!d->host || !d->host->isVisible()) return 0;
    focusField(*d, *f);
    if (isEditLikeField(*f) || f->cls == FieldClass::ComboBox) {
        if (caret == -1) {
            YYFieldSelectText(*f);
        } else {
            const int n = static_cast<int>(f->text.size());
            f->selectionStart = f->selectionEnd = caret < 0 || caret > n ? n : caret;
            if (f->control) f->control->setTextSelection(f->selectionStart, f->selectionEnd);
        }
    }
    // The remembered focus field of this dialog and of those it sits in.
    if (d->record.currentField != f->id) d->record.previousField = d->record.currentField;
    d->record.currentField = f->id;
    YYDialogMarkField(*d, f->id);
    // A dialog lying in a window's client comes to the top as the active one.
    if (d->isChild() && !d->parent) activateChildDialogView(*d);
    return 0;
}
