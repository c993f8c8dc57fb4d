// The open cell editors of a dialog's grids when one of its push buttons acts or it is hidden.
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

// Whether s is d or sits in it (as a child dialog or a tab page, however deep).
bool within(const Dialog& s, const Dialog& d) {
    for (const Dialog* p = &s; p; p = p->isChild() ? (p->parent ? p->parent : pageOwner(*p)) : nullptr)
        if (p == &d) return true;
    return false;
}

template <class Op>
void forEachGrid(Dialog& d, Op op) {
    for (int slot = 1; slot <= dialogCount(); ++slot) {
        Dialog* s = dialogAtSlot(slot);
        if (!s || !within(*s, d)) continue;
        for (Field& f : s->fields)
            if (GridRecord* g = gridOf(f); g && g->editor) op(*g);
    }
}

}  // namespace

bool YYGridSettleEditors(Dialog& d, int buttonId) {
    bool settled = true;
    forEachGrid(d, [&](GridRecord& g) {
        // Cancel and the close box never keep the user; some dialogs save on their close box,
        // so what reads as a number still goes into its cell, and only the rest is dropped.
        if (buttonId == 2) {
            YYGridEditorCommit(g);
            return YYGridEditorLoad(g);
        }
        if (settled && YYGridEditorInvalid(g)) {
            settled = false;
            return;
        }
        YYGridEditorCommit(g);
        g.editor->modified = false;
    });
    return settled;
}

void YYGridHideEditors(Dialog& d) {
    forEachGrid(d, [](GridRecord& g) {
        // A number the cell cannot take stays out of it (the commit refuses it).
        YYGridEditorCommit(g);
        g.editorHidden = true;
        YYGridEditorLoad(g);
    });
}
