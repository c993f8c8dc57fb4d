// The grid editing window's procedure: its commands, menu states, closing and the core's hooks
// (declared in gridwindow.h).
#include <cstdio>

#include "platform/desktop/clipboard.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/bars/accelerators.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/dialogs/grid/model/gridblock.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridredraw.h"
#include "toolkit/dialogs/grid/model/yygridinfo.h"
#include "toolkit/dialogs/grid/view/gridinput.h"
#include "toolkit/dialogs/grid/view/gridmove.h"
#include "toolkit/dialogs/grid/window/gridfiles.h"
#include "toolkit/dialogs/grid/window/gridfind.h"
#include "toolkit/dialogs/grid/window/gridhtml.h"
#include "toolkit/dialogs/grid/window/gridprint.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/table/modalstate.h"

namespace {

// Runs a window that edits a grid: its menu commands, keys, menu states, cell reports, closing and
// release. Frame events reach YYGridEditWindowProc, and the core calls the GridWindowRecord hooks
// at the end; both lead into the same functions. Commands go through YYGridWindowCommand, which
// selects the window, and on to command, which acts on the grid and tells the program of many of
// the completed ones. Clipboard commands prefer a selected block of cells and otherwise turn to
// the in-place text editor. The window's record is looked up by its number, and again where a
// dialog may have ended it.
GridRecord* gridOfWindow(GridWindowRecord* w) { return w && w->grid ? gridOf(*w->grid) : nullptr; }

// A negative first row or first column stands for no block.
bool hasBlock(const GridRecord& g) { return g.selectionFirstRow >= 0 && g.selectionFirstColumn >= 0; }

void setItem(plat::PopupMenu* menu, int id, bool enabled) {
    plat::PopupMenu* holder = nullptr;
    // The item may sit in a submenu, so the search also yields the menu that holds it; an item
    // that is not found is skipped.
    const int at = YYMenuFindItem(menu, id, holder);
    if (at >= 0) holder->setEnabled(at, enabled);
}

// Sends the command to the program as a menu choice. The grid's own commands call it after their
// work, so the program sees the finished state.
void toProgram(int n, int id) { YYMessageTranslate(MenuSelect, -1, id, 0, 0, n); }

// The in-place editor when it edits text (an edit or numeric edit), with its selection.
Field* textEditor(GridRecord& g) { return YYGridEditControl(g.editor.get()); }
// Equal ends are a mere caret and do not count as a selection.
bool editorSelection(GridRecord& g) {
    const Field* e = textEditor(g);
    return e && e->selectionStart != e->selectionEnd;
}

// A cell of the rows from `row` down is locked (locks count only without option 0x80000).
bool lockedFrom(const GridRecord& g, int options, int row) {
    if (options & GridWindowIgnoreLocks) return false;
    for (int c = 0; c < g.columnCount; ++c)
        for (int r = std::max(row, 0); r < g.rowCount; ++r)
            if (gridCellLocked(g, c, r)) return true;
    return false;
}

// The editor's selection copied, cut or deleted, or the clipboard's text typed over it.
void editorClipboard(GridRecord& g, bool copy, bool remove, bool paste) {
    Field* e = textEditor(g);
    if (!e) return;
    // A selection may run backwards and is put in order, then clamped to the text: ends 9 and 2 in
    // a text of 5 letters give the range 2 to 5.
    const int a = std::min(e->selectionStart, e->selectionEnd), b = std::max(e->selectionStart, e->selectionEnd);
    const std::size_t from = static_cast<std::size_t>(std::clamp(a, 0, static_cast<int>(e->text.size())));
    const std::size_t to = static_cast<std::size_t>(std::clamp(b, 0, static_cast<int>(e->text.size())));
    // A cut whose text the clipboard did not take removes nothing.
    if (copy && to > from && !plat::clipboardPutText(e->text.substr(from, to - from))) return;
    // A plain copy ends here. The read-only tests come after the clipboard step, so text can still
    // be copied from a field that may not be changed.
    if (e->readOnly || g.hasStyle(GridReadOnly) || (!remove && !paste)) return;
    // Cutting and deleting replace the selection by an empty text; so does a paste when the
    // clipboard yields no text.
    gridEditorReplaceSelection(g, paste ? plat::clipboardText().value_or("") : std::string());
}

void saveCommand(int n, GridWindowRecord& w, GridRecord& g, int id) {
    char name[260] = {};
    // Mode 0 is the plain save; saving under a name and saving a selection both use 1.
    int mode = id == GridCmdSave ? 0 : 1;
    // Rows of -1 with the full range of columns go along when no block is saved.
    int firstRow = -1, lastRow = -1, firstColumn = 0, lastColumn = g.columnCount - 1;
    if (id == GridCmdSaveSelection) {
        if (!hasBlock(g)) return;
        firstRow = g.selectionFirstRow;
        lastRow = g.selectionLastRow;
        firstColumn = g.selectionFirstColumn;
        lastColumn = g.selectionLastColumn;
    }
    // A block is offered the folder of the window's file.
    std::copy_n(w.fileName.begin(), std::min<std::size_t>(w.fileName.size(), sizeof name - 1), name);
    int saved = 0;
    YYGridSaveFile(n, mode, saved, w.filterIndex, w.options, w.saveOptions, firstRow, lastRow, firstColumn, lastColumn,
                   name, w.filter);
    // Saving a block leaves the grid marked as changed, since the rest of it has not been saved,
    // and the program is not told.
    if (id == GridCmdSaveSelection || saved != 1) return;
    g.changed = 0;
    YYGridWindowTitle(n);
    toProgram(n, id);
}

void newOrOpen(int n, GridWindowRecord& w, GridRecord& g, int id) {
    if (w.feature(GridFeatureSave)) {
        // The question about unsaved changes comes before anything is cleared or loaded; a go of 0
        // leaves the grid as it is.
        int go = 1;
        gridSaveChangesOfWindow(n, g.changed, go);
        if (!go) return;
    }
    if (id == GridCmdNew) {
        YYGridClearAll(g, false);
        w.fileName.clear();
    } else {
        char name[260] = {};
        int loaded = 0;
        YYGridLoadFile(n, 1, w.options, w.loadOptions, w.filterIndex, loaded, name, w.filter);
        // After a load that did not succeed, the window keeps its file name, title and change
        // marks.
        if (loaded != 1) return;
        w.fileName = name;
    }
    YYGridClearChanged();
    YYGridWindowTitle(n);
    toProgram(n, id);
}

void command(int n, GridWindowRecord& w, GridRecord& g, int id) {
    switch (id) {
        // A command whose feature is switched off ends here without reaching the program; only
        // identifiers unknown to this switch are passed on at the end.
        case GridCmdNew: if (w.feature(GridFeatureNew)) newOrOpen(n, w, g, id); return;
        case GridCmdOpen: if (w.feature(GridFeatureOpen)) newOrOpen(n, w, g, id); return;
        case GridCmdSave: if (w.feature(GridFeatureSave)) saveCommand(n, w, g, id); return;
        case GridCmdSaveAs: case GridCmdSaveSelection:
            if (w.feature(GridFeatureSaveAs)) saveCommand(n, w, g, id);
            return;
        case GridCmdPrint: case GridCmdPrintSelection:
            if (gridPrintCommand(n, g, id == GridCmdPrintSelection)) toProgram(n, id);
            return;
        case GridCmdSaveHtml:
            if (w.feature(GridFeatureHtml) && gridSaveHtmlCommand(n, w, g)) toProgram(n, id);
            return;
        // Closing may release w and g, so nothing after this call may use them.
        case GridCmdExit: YYGridWindowClose(n); return;
        case GridCmdCut:
            if (hasBlock(g)) YYGridCutBlock(g);
            else editorClipboard(g, true, true, false);
            return;
        case GridCmdCopy:
            if (hasBlock(g)) YYGridCopyBlock(g);
            else editorClipboard(g, true, false, false);
            return;
        case GridCmdPaste:
            // Shape 2 is pasted as a block of cells, shape 1 as text into the in-place editor; any
            // other shape does nothing.
            if (YYGridClipboardShape() == 2) YYGridPasteBlock(g);
            else if (YYGridClipboardShape() == 1) editorClipboard(g, false, false, true);
            return;
        case GridCmdDelete:
            if (hasBlock(g)) YYGridClearBlock(g, true);
            else editorClipboard(g, false, true, false);
            return;
        case GridCmdSelectAll: YYGridSelect(g, 0, g.rowCount - 1, 0, g.columnCount - 1); return;
        case GridCmdSort: {
            int sorted = 0;
            YYGridSortDialog(n, w.options, sorted);
            if (sorted) toProgram(n, id);
            return;
        }
        case GridCmdInsertBefore: case GridCmdInsertAfter: case GridCmdDeleteRow:
            if (!w.feature(GridFeatureRows)) return;
            if (id == GridCmdDeleteRow) YYGridDeleteRowCommand(n, w.options);
            else YYGridInsertRowCommand(n, w.options, id == GridCmdInsertAfter ? 1 : 0);
            // The grid is looked up afresh instead of through g, so the marks are skipped if the
            // window lost its grid during the command.
            if (GridRecord* now = gridOfWindow(gridWindowRecord(n))) now->changed = now->changedSinceQuery = 1;
            toProgram(n, id);
            return;
        case GridCmdFind: case GridCmdFindNext: case GridCmdFindPrevious:
            if (w.feature(GridFeatureFind)) YYGridFindDialog(n, id, w.searchOption);
            return;
        case GridCmdReplace:
            if (w.feature(GridFeatureFind)) YYGridReplaceDialog(n, w.searchOption);
            return;
        case GridCmdGotoCell: case GridCmdGotoRow: case GridCmdGotoColumn:
            if (w.feature(GridFeatureGoto)) YYGridGotoDialog(n, id);
            return;
        case GridCmdSetBookmark:
            if (!w.feature(GridFeatureGoto)) return;
            w.bookmarkColumn = g.currentColumn;
            w.bookmarkRow = g.currentRow;
            return;
        case GridCmdGotoBookmark:
            // A negative column means that no bookmark has been set.
            if (!w.feature(GridFeatureGoto) || w.bookmarkColumn < 0) return;
            if (w.bookmarkColumn != g.currentColumn || w.bookmarkRow != g.currentRow)
                YYGridGotoCell(g, w.bookmarkColumn, w.bookmarkRow, -1);
            return;
        default: toProgram(n, id); return;
    }
}

bool gridMenuHelp(int n, int id) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w || !w->statusBar) return false;
    // Only identifiers in the grid's own menu ranges, and 0, are answered; for the rest, false
    // tells the caller that no help was shown.
    const bool own = (id >= GridCmdFileMenu && id <= GridCmdSaveHtml) || (id >= GridCmdEditMenu && id <= GridCmdDeleteRow) ||
                     (id >= GridCmdSearchMenu && id <= GridCmdFindPrevious) || id == 0;
    if (!own) return false;
    w->statusBar->setSimpleText(YYGridMenuHelpText(id));
    return true;
}

bool gridOwnKeys(int n, int key, unsigned modifiers) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w) return false;
    // The grid's own keys come first, so a program accelerator on the same key is not reached. A
    // command of 0 means that the key is not one of the grid's.
    if (const int id = gridWindowKeyCommand(*w, key, modifiers)) {
        YYGridWindowCommand(n, id);
        return true;
    }
    return w->programKeys && YYAccelerators(n, n, key, modifiers);
}

// The window core lets go of the window: a modal use ends, the grid and its parts go.
void releaseGridWindow(int n, GridWindowRecord& w) {
    // A record still held in the table means the window itself is going. If the table no longer
    // holds it, the window lives on, and so gets back its former title and a new layout.
    const bool destroyed = WindowTable.record(n).get() == &w;
    if (destroyed && w.modalUse == 3) {
        // Cleared before the release, so that the modal use cannot be ended twice through this
        // record.
        w.modalUse = 0;
        YYWindowModalRelease(n);
    }
    if (WindowTable.frame(n)) {
        // Later events go to the plain frame procedure, as the grid they would act on is about to
        // go.
        WindowTable.frame(n)->setHandler(YYFrameWindowProc);
        if (!destroyed) WindowTable.frame(n)->setTitle(w.baseTitle);
    }
    if (w.grid) {
        // The editor is closed and the control pointer cleared while host and grid still exist;
        // the resets below take both away.
        if (GridRecord* g = gridOf(*w.grid)) YYGridCloseEditor(*g, false);
        w.grid->control = nullptr;
    }
    w.host.reset();
    w.grid.reset();
    w.menus = {};
    // The slot's width goes to 0 with its bar, so the layout that follows for a surviving window
    // reserves no room for it.
    WindowTable.toolbars(n)[4].reset();
    WindowTable.toolbarWidths(n)[4] = 0;
    if (!destroyed) YYFrameLayout(n);
}

}  // namespace

void YYGridWindowCommand(int n, int id) {
    GridWindowRecord* w = gridWindowRecord(n);
    GridRecord* g = gridOfWindow(w);
    // Without a grid the command is left to the program.
    if (!g) return toProgram(n, id);
    // Commands run with their own window current, and some calls under them, such as
    // YYGridClearChanged, take no window number. The earlier window is selected again afterwards
    // if its frame still exists, as a command may have closed it.
    const int keep = WindowTable.currentWindow;
    if (keep != n) WindowSelect(n);
    command(n, *w, *g, id);
    gridWindowSizeLimit(n);   // rows may have come or gone
    if (keep != n && WindowTable.frame(keep)) WindowSelect(keep);
}

// Called as a menu opens, so the states are worked out afresh from the grid, the editor and the
// clipboard.
void YYGridWindowMenuStates(int n, int popupId) {
    GridWindowRecord* w = gridWindowRecord(n);
    GridRecord* g = gridOfWindow(w);
    if (!g) return;
    const bool block = hasBlock(*g);
    const bool readOnly = g->hasStyle(GridReadOnly);
    Field* editor = textEditor(*g);
    switch (popupId) {
        case GridCmdFileMenu:
            setItem(w->menus[0], GridCmdSaveSelection, block);
            setItem(w->menus[0], GridCmdPrintSelection, block);
            break;
        case GridCmdEditMenu: {
            plat::PopupMenu* m = w->menus[1];
            // With a block, the grid decides whether it can be cleared; without one, the editor
            // needs a selection and neither it nor the grid may be read-only.
            const bool clear = block ? YYGridCanClearBlock(*g) != 0
                                     : editor && editorSelection(*g) && !editor->readOnly && !readOnly;
            setItem(m, GridCmdCut, clear);
            setItem(m, GridCmdDelete, clear);
            setItem(m, GridCmdCopy, block || editorSelection(*g));
            const int shape = YYGridClipboardShape();
            setItem(m, GridCmdPaste, (shape == 2 && YYGridCanPaste(*g)) ||
                                          (shape == 1 && editor && !editor->readOnly && !readOnly));
            // Sorting can move any row, so a single locked cell anywhere rules it out.
            const bool anyLock = lockedFrom(*g, w->options, 0);
            setItem(m, GridCmdSort, !readOnly && !anyLock);
            // Inserting after the current row shifts only the rows below it, so locks count from
            // the next row on. With 10 rows in use, room for 20 and the current row 9, no rows
            // below can be locked, but the item still needs GridWindowAddRows.
            const bool lastInUse = g->currentRow == g->rowCount - 1;
            setItem(m, GridCmdInsertAfter,
                    !readOnly && !lockedFrom(*g, w->options, g->currentRow + 1) &&
                        g->currentRow < g->rowCapacity - 1 && (!lastInUse || (w->options & GridWindowAddRows)));
            // Inserting before or deleting also affects the current row, so the lock test starts
            // one row earlier.
            const bool rowFree = !readOnly && !lockedFrom(*g, w->options, g->currentRow);
            setItem(m, GridCmdInsertBefore, rowFree);
            setItem(m, GridCmdDeleteRow, rowFree);
            break;
        }
        case GridCmdSearchMenu:
            // Repeating a search needs a text from an earlier one.
            setItem(w->menus[2], GridCmdFindNext, !w->findText.empty());
            setItem(w->menus[2], GridCmdFindPrevious, !w->findText.empty());
            setItem(w->menus[2], GridCmdGotoBookmark, w->bookmarkColumn >= 0);
            break;
        default: break;
    }
}

void YYGridWindowCellChanged(int n, int change, int code) {
    GridWindowRecord* w = gridWindowRecord(n);
    if (!w) return;
    if (w->statusBar && !(w->options & GridWindowNoStatus)) {
        char text[32];
        // The code packs two numbers as high * 262144 + low: 524291 shows 3 in part 2 of the
        // status bar and 2 in part 4.
        std::snprintf(text, sizeof text, "\t\t%u", static_cast<unsigned>(code % 262144));
        WindowOutStatusBar(2, text, n);
        std::snprintf(text, sizeof text, "\t\t%u", static_cast<unsigned>(code / 262144));
        WindowOutStatusBar(4, text, n);
    }
    // A modal window does not store the message. Its arguments include the cell reported last as
    // well as the new one, so lastReportedCell may only be updated afterwards.
    if (w->mode != GridWindowModal && MessageEnabled[FieldChanged])
        YYMessageStore(FieldChanged, 0, 0, change, -1, w->lastReportedCell, code, n, IOsInfo(15));
    w->lastReportedCell = code;
    if (splitWindowOfPane(n) >= 0) YYMenuShowPaneMenu(n);
}

// Returns 0 only when the question about unsaved changes stops the closing; a window without a
// grid counts as closed.
int YYGridWindowClose(int n) {
    GridWindowRecord* w = gridWindowRecord(n);
    GridRecord* g = gridOfWindow(w);
    if (!g) return 1;
    if (w->feature(GridFeatureSave)) {
        int go = 1;
        gridSaveChangesOfWindow(n, g->changed, go);
        if (!go) return 0;
        // The window may have gone while the question was open, so the record is fetched again and
        // g is not used from here on.
        if (!(w = gridWindowRecord(n))) return 1;
    }
    if (w->mode == GridWindowModal) gridWindowClosed(*w);
    YYMessageTranslate(CloseRequest, 0, 0, 0, 0, n);
    return 1;
}

void YYGridEditWindowProc(plat::Widget& frame, const plat::Event& e) {
    const int n = windowOfWidget(&frame);
    GridWindowRecord* w = gridWindowRecord(n);
    // A frame without a grid record gets the plain window behaviour.
    if (!w) return YYFrameWindowProc(frame, e);
    switch (e.kind) {
        case plat::EventKind::Close: YYGridWindowClose(n); return;
        case plat::EventKind::Command: YYGridWindowCommand(n, e.id); return;
        case plat::EventKind::FocusIn:
            DialogTable.defaultOwnerFrame = WindowTable.frame(n).get();
            if (GridRecord* g = gridOfWindow(w)) gridFocusEditor(*g);
            return;
        case plat::EventKind::Resize: case plat::EventKind::StateChange:
            // The frame takes in its new size or state first; the grid's layout must follow it.
            YYFrameWindowProc(frame, e);
            gridWindowLayout(n);
            return;
        default: YYFrameWindowProc(frame, e); return;
    }
}

bool GridWindowRecord::ownKeys(int n, int key, unsigned modifiers) { return gridOwnKeys(n, key, modifiers); }
bool GridWindowRecord::command(int n, int commandId) {
    YYGridWindowCommand(n, commandId);
    return true;
}
void GridWindowRecord::menuPopupOpening(int n, int popupId) { YYGridWindowMenuStates(n, popupId); }
bool GridWindowRecord::menuHelp(int n, int commandId) { return gridMenuHelp(n, commandId); }
// With a null table, gridOwnKeys tries only the grid's own keys.
void GridWindowRecord::takeAccelerators(const res::AcceleratorTable* table) { programKeys = table; }

// Asks the same question as YYGridWindowClose but sends no close message: 0 keeps the window open,
// and a grid without the save feature is never asked about.
int GridWindowRecord::queryClose(int n) {
    GridRecord* g = gridOfWindow(this);
    if (!g || !feature(GridFeatureSave)) return 1;
    int go = 1;
    gridSaveChangesOfWindow(n, g->changed, go);
    return go;
}

void GridWindowRecord::release(int n) { releaseGridWindow(n, *this); }
