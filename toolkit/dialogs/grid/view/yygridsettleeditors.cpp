// The open cell editors of a dialog's grids when one of its push buttons acts or it is hidden.
#include <string>

#include "toolkit/dialogs/fields/numericfieldmessage.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

template <class Op>
void forEachGrid(Dialog& d, Op op) {
    for (int slot = 1; slot <= dialogCount(); ++slot) {
        Dialog* s = dialogAtSlot(slot);
        if (!s || !dialogWithin(*s, d)) continue;
        for (Field& f : s->fields)
            if (GridRecord* g = gridOf(f); g && g->editor) op(*g);
    }
}

}  // namespace

bool YYGridSettleEditors(Dialog& d, int buttonId) {
    bool settled = true;
    forEachGrid(d, [&](GridRecord& g) {
        // Cancel and the close box never keep the user; some dialogs save on their close box,
        // so what the cell takes still goes into it, and the rest is dropped with a word.
        if (buttonId == 2) {
            if (YYGridEditorInvalid(g)) {
                const std::string refused = g.editor->text;
                YYGridEditorLoad(g);
                return tellNotStored(g.dialogId, *g.editor, refused, g.editor->text);
            }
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
