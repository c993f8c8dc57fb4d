#include "toolkit/dialogs/dialogevents.h"
#include "toolkit/dialogs/dialogtable.h"
#include "toolkit/dialogs/fieldaccess.h"

void YYDialogPressDefault(Dialog& d) {
    const int id = defaultButtonId(d);
    // Up through the dialogs this one sits in, pages included: the outermost gets the press.
    Dialog* top = &d;
    while (top->isChild()) {
        Dialog* up = top->parent ? top->parent : pageOwner(*top);
        if (!up) break;
        top = up;
    }
    pressButtonId(*top, id);
}
