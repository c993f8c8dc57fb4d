/*
 * Builds the grid's popup menu for the moment it opens and carries out the command picked. The
 * same labels stand for block or text commands: with a marked block they get the block ids,
 * otherwise those of the editor. YYGridContextMenu decides what is enabled and hands the chosen id
 * to YYGridMenuCommand, which looks the editor up again and tells the two kinds apart by id alone.
 */
#include "toolkit/dialogs/grid/view/gridcontextmenu.h"

#include <algorithm>
#include <string>

#include "platform/desktop/clipboard.h"
#include "platform/dialogs/answers.h"
#include "platform/windows/keys.h"
#include "platform/windows/menus.h"
#include "toolkit/dialogs/grid/model/gridblock.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/view/gridinput.h"

namespace {

bool hasSelection(const GridRecord& g) { return g.selectionFirstRow >= 0; }

// The editor when the menu was opened on it and it holds text: a text or numeric editor.
Field* textTarget(GridRecord& g, bool onEditor) { return onEditor ? YYGridEditControl(g.editor.get()) : nullptr; }

// Takes a null editor and answers false, so callers need no test of their own. Read-only can come
// from the field or from the whole grid.
bool writable(const GridRecord& g, const Field* e) { return e && !e->readOnly && !g.hasStyle(GridReadOnly); }

bool textSelected(const Field* e) { return e && e->selectionEnd > e->selectionStart; }

// The ends are put in order first, so the length passed to substr cannot be negative.
std::string selectedText(const Field& e) {
    const int start = std::min(e.selectionStart, e.selectionEnd), end = std::max(e.selectionStart, e.selectionEnd);
    return e.text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

}  // namespace

void YYGridContextMenu(GridRecord& g, bool onEditor, int screenX, int screenY) {
    const bool block = hasSelection(g);
    // A marked block takes the text commands; plain text is still pasted into the editor.
    Field* target = textTarget(g, onEditor);
    // With a block marked this is null, which switches off Undo and Select All below; target is
    // kept apart because Paste still needs the editor.
    Field* text = block ? nullptr : target;
    if (!block && g.editor) gridFocusEditor(g);
    const int shape = YYGridClipboardShape();
    const bool clearable = block ? YYGridCanClearBlock(g) != 0 : writable(g, text) && textSelected(text);

    auto menu = plat::PopupMenu::create();
    int pos = 0;
    // The item is enabled by the position it was just inserted at, and only then does pos move on.
    // Separators take a position too and must advance it.
    const auto item = [&](int id, const char* label, bool enabled) {
        menu->insertItem(pos, id, label);
        menu->setEnabled(pos++, enabled);
    };
    item(GridEditUndo, "&Undo", !block && writable(g, text) && text->modified);
    menu->insertSeparator(pos++);
    item(block ? GridCutBlock : GridEditCut, "Cu&t", clearable);
    item(block ? GridCopyBlock : GridEditCopy, "&Copy", block || textSelected(text));
    // Shape 2 offers a block paste and shape 1 a text paste; any other shape leaves Paste visible
    // but disabled.
    if (shape == 2) item(GridPasteBlock, "&Paste", YYGridCanPaste(g) != 0);
    else item(GridEditPaste, "&Paste", shape == 1 && writable(g, target));
    item(block ? GridClearBlock : GridEditDelete, "&Delete", clearable);
    menu->insertSeparator(pos++);
    // Disabled when there is no text or all of it is already selected.
    item(GridEditSelectAll, "Select &All",
         text && !text->text.empty() && !(text->selectionStart == 0 && text->selectionEnd == static_cast<int>(text->text.size())));
    const int chosen = plat::answers().trackMenu({menu.get(), screenX, screenY});
    if (chosen) YYGridMenuCommand(g, chosen);
}

void YYGridMenuCommand(GridRecord& g, int id) {
    Field* e = YYGridEditControl(g.editor.get());
    switch (id) {
        case GridCutBlock: return gridClearSelectedCells(g, true);
        case GridCopyBlock: YYGridCopyBlock(g); return;
        case GridPasteBlock: return YYGridPasteBlock(g);
        case GridClearBlock: return gridClearSelectedCells(g, false);
        default: break;
    }
    // The block commands above work without an editor; the text commands below all use it.
    if (!e) return;
    switch (id) {
        case GridEditUndo:
            // Undo is left to the control itself, which is passed Ctrl+Z.
            if (e->control) e->control->passKey('Z', plat::key::ControlModifier, {});
            return;
        case GridEditCut:  // what the clipboard did not take stays
            if (plat::clipboardPutText(selectedText(*e))) gridEditorReplaceSelection(g, {});
            return;
        case GridEditCopy: plat::clipboardPutText(selectedText(*e)); return;
        case GridEditPaste: return gridEditorReplaceSelection(g, plat::clipboardText().value_or(""));
        case GridEditDelete: return gridEditorReplaceSelection(g, {});
        case GridEditSelectAll:
            e->selectionStart = 0;
            e->selectionEnd = static_cast<int>(e->text.size());
            return gridEditorChanged(g);
        default: return;
    }
}
