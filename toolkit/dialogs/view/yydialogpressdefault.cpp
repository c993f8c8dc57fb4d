// YYDialogPressDefault: the Return key pressing the default button of the outermost dialog.
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/view/dialogevents.h"

void YYDialogPressDefault(Dialog& d) {
    const int id = defaultButtonId(d);
    // Up through the dialogs this one sits in, pages included: the outermost gets the press.
    Dialog* top = &d;
    while (top->isChild()) {
        Dialog* up = top->parent ? top->parent : pageOwner(*top);
        if (!up) break;
        top = up;
    }
    // Only a disabled default button holds the press back: one the template leaves hidden is
    // pressed all the same.
    pressButtonId(*top, id, true);
}
