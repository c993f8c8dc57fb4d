/*
 * Runs an editor window by turning the events of its frame and edit control, its keys and its menu
 * choices into editor commands and messages to the program. Keys and menu choices meet in
 * YYEditorCommand, which acts on the control and reports to the program through
 * YYMessageTranslate. Changes of text or selection flow the other way, from the control to the
 * menus, toolbars, caption and status line. The handlers hold a window number instead of a record
 * pointer, and code that has run a dialog or a message often looks the record up again, since it
 * may be gone by then. The last part takes the editor's pieces down when the window closes or
 * becomes a plain one again.
 */
#include "toolkit/editor/editorwindowproc.h"

#include <cstdio>

#include "platform/desktop/clipboard.h"
#include "platform/dialogs/answers.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/keys.h"
#include "toolkit/core/bars/accelerators.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/editor/editorbuffers.h"
#include "toolkit/editor/editorcommandline.h"
#include "toolkit/editor/editorformat.h"
#include "toolkit/editor/editorgotoline.h"
#include "toolkit/editor/editorload.h"
#include "toolkit/editor/editormenus.h"
#include "toolkit/editor/editorprint.h"
#include "toolkit/editor/editorsave.h"
#include "toolkit/editor/editorsearch.h"
#include "toolkit/editor/weditpos.h"

namespace {

using namespace plat::key;

bool readOnly(const EditorRecord& r) { return r.flags & EdReadOnly; }
// The bar can exist while EdNoStatus keeps the editor from writing to it.
bool hasStatus(const EditorRecord& r) { return r.statusBar && !(r.flags & EdNoStatus); }

// Enables the item with the id in a menu (searched through its popups) and the buttons of that
// id on the editor toolbar and the window's top toolbar.
void setMenuItem(plat::PopupMenu* menu, int id, bool enabled) {
    // The item may sit in a nested popup, and the index found counts within that popup, so the
    // state is set on holder and not on menu.
    plat::PopupMenu* holder = nullptr;
    const int at = YYMenuFindItem(menu, id, holder);
    if (at >= 0) holder->setEnabled(at, enabled);
}
void setButtons(int n, int id, bool enabled) {
    // Slot 4 is the editor's own toolbar and slot 0 the window's top one. The cast skips a slot
    // that is empty or holds another kind of bar, and every button with the id is set, not just
    // the first.
    for (int slot : {4, 0})
        if (auto* bar = dynamic_cast<plat::ToolBar*>(WindowTable.toolbars(n)[static_cast<std::size_t>(slot)].get()))
            for (int k = 0; k < bar->buttonCount(); ++k)
                if (bar->buttonId(k) == id) bar->setButtonEnabled(k, enabled);
}

// Tests only that there is a bar; the callers in this file go through hasStatus first, which also
// respects EdNoStatus.
void statusPart(EditorRecord& r, int part, const std::string& text) {
    if (r.statusBar) WindowOutStatusBar(part, text, r.window);
}

// Cut and Copy follow the selection; Cut only where it is not protected. A read-only editor
// has no Cut of its own, but the window's top toolbar may.
void selectionChanged(EditorRecord& r, int end) {
    if (!r.edit || !r.edit->isVisible()) return;
    const bool some = r.edit->selectionStart() != r.edit->selectionEnd();
    const bool cut = some && !r.edit->selectionProtected();
    // The Edit menu exists in two forms, in the menu bar and alone, and both have to agree.
    for (plat::PopupMenu* m : {r.menus[1], r.editOnly.get()}) {
        setMenuItem(m, CmdCopy, some);
        setMenuItem(m, CmdCut, cut);
    }
    setButtons(r.window, CmdCopy, some);
    setButtons(r.window, CmdCut, cut);
    YYEditorFormatState(r);
    YYEditorStatusPosition(r, end);
}

void textChanged(EditorRecord& r) {
    // Filling the control also raises edit events. They must not count as changes by the user,
    // move the bookmark or reach the program.
    if (r.loading) return;
    editorRefreshUndo(r);
    // Has to see every edit, since it works out the size of the change from the length stored at
    // the last one.
    editorShiftBookmark(r);
    r.changed = 1;
    if (r.flags & EdMarkModified) YYEditorCaption(r.window);
    if (r.mode != EditorModal) YYMessageTranslate(EditorChanged, 0, 0, 0, 0, r.window);
}

// The states of the Edit menu (or the context menu) as it opens.
void editMenuStates(EditorRecord& r, plat::PopupMenu* m) {
    const bool some = r.edit->selectionStart() != r.edit->selectionEnd();
    const bool unprotected = !r.edit->selectionProtected();
    setMenuItem(m, CmdUndo, r.edit->canUndo());
    setMenuItem(m, CmdRedo, r.edit->canRedo());
    setMenuItem(m, CmdCopy, some);
    setMenuItem(m, CmdCut, some && unprotected);
    setMenuItem(m, CmdDelete, some && unprotected);
    // The clipboard can change while another program is in front, so it is asked each time the
    // menu opens.
    setMenuItem(m, CmdPaste, plat::clipboardHasText() && unprotected);
}

void editorPopupOpening(int n, int popupId) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit) return;
    const bool some = r->edit->selectionStart() != r->edit->selectionEnd();
    // These states are worked out only as a popup opens, so nothing has to keep them current while
    // the user types.
    switch (popupId) {
        case CmdFileMenu: setMenuItem(r->menus[0], CmdPrintSelection, some); break;
        case CmdEditMenu: editMenuStates(*r, r->menus[1]); break;
        case CmdSearchMenu:
            setMenuItem(r->menus[2], CmdFindNext, !r->findText.empty());
            setMenuItem(r->menus[2], CmdFindPrevious, !r->findText.empty());
            setMenuItem(r->menus[2], CmdGotoBookmark, r->bookmark[static_cast<std::size_t>(r->currentBuffer)] >= 0);
            break;
        case CmdFormatMenu: {
            const bool unprotected = !r->edit->selectionProtected();
            for (int id : {CmdFont, CmdTextColour, CmdBackgroundColour, CmdBold, CmdItalic, CmdUnderline, CmdBullet})
                setMenuItem(r->menus[3], id, unprotected);
            break;
        }
        default: break;
    }
}

bool editorMenuHelp(int n, int id) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->statusBar) return false;
    // 32145 and 32146 are no editor commands: an application item of that id keeps its own help.
    const bool editorId = (id >= 32100 && id <= 32108) || (id >= 32120 && id <= 32127) || (id >= 32140 && id <= 32144) ||
                          (id >= 32147 && id <= 32149) || (id >= 32160 && id <= 32170) ||
                          (id >= CmdViewMenu && id <= CmdBufferLast) || id == 0;
    // False leaves the help text to the caller.
    if (!editorId) return false;
    r->statusBar->setSimpleText(YYEditorHintText(id));
    return true;
}

bool editorOwnKeys(int n, int key, unsigned modifiers) {
    EditorRecord* r = editorRecord(n);
    if (!r) return false;
    // The tables are tried in order, and the first that knows the key wins: the editor's keys,
    // then the clipboard keys while the control lacks the focus, then the program's table.
    int command = editorKeyCommand(r->editorKeys, key, modifiers);
    // In a pane of split windows the control's own keys come through the menu the frames show.
    if (!command && !r->clipboardKeys.empty() && r->edit && !r->edit->hasFocus())
        command = editorKeyCommand(r->clipboardKeys, key, modifiers);
    // The program's table where the window's menu brings none (no bar, or only the editor's).
    if (!command && !BarTable.menus(n).accelerators)
        return YYAcceleratorTable(n, r->applicationKeys, menuOf(n), key, modifiers);
    // False means the key was not used here and may go on to its normal receiver.
    if (!command) return false;
    YYEditorCommand(n, command);
    return true;
}

// Keys of the edit control before it sees them.
bool editKey(int n, int key, unsigned modifiers) {
    EditorRecord* r = editorRecord(n);
    if (!r) return false;
    const bool shift = modifiers & ShiftModifier, ctrl = modifiers & ControlModifier, alt = modifiers & AltModifier;
    // Insert, also with Alt, switches the control between inserting and overwriting; the record
    // and the status line follow it where the window has a status line.
    if (key == Insert && !shift && !ctrl && !readOnly(*r)) {
        r->edit->setOverwrite(!r->edit->isOverwrite());
        if (hasStatus(*r)) {
            // insertMode is 1 or 0, so subtracting from 1 flips it: 1 becomes 0 and shows "OVR".
            r->insertMode = 1 - r->insertMode;
            statusPart(*r, 4, r->insertMode ? "INS" : "OVR");
        }
    }
    // The lock keys are only watched here; the key goes on to the control.
    if (hasStatus(*r)) editorLockKey(*r, key, false);
    // Paste is done here and the key is consumed, so the control does not paste a second time.
    if ((key == Insert && shift && !ctrl && !alt) || (key == 'V' && ctrl && !shift && !alt)) {
        YYEditorPaste(*r);
        return true;
    }
    // Without EdRich these combinations are swallowed before the control can act on them. Both
    // characters of each key are listed, as Shift can change which one is reported.
    if (!(r->flags & EdRich) && ctrl && shift && (key == ',' || key == '.' || key == '<' || key == '>')) return true;
    // Shift+Tab comes as Backtab.
    if ((key == Tab || key == Backtab) && r->commandLine && (readOnly(*r) || shift)) {
        editorCommandLineFocus(*r);
        return true;
    }
    return false;
}

void controlEvent(int n, const plat::Event& e) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit) return;
    switch (e.kind) {
        case plat::EventKind::Edited: textChanged(*r); break;
        case plat::EventKind::TextSelected: selectionChanged(*r, e.y); break;
        case plat::EventKind::FocusIn: editorFocusIn(n, *r->edit); break;
        case plat::EventKind::ContextMenu: {
            plat::Point at{e.globalX, e.globalY};
            if (e.x == 1) {  // from the keyboard: one line below the caret
                const plat::Rect c = r->edit->caretRect();
                at = r->edit->mapToGlobal({c.x, c.y + c.height});
            }
            // Kept for the message that YYEditorCommand sends, so that the program learns where in
            // the text the menu was opened.
            r->contextPosition = r->edit->positionAt(r->edit->mapFromGlobal(at));
            // The Edit menu's items without their key names.
            std::unique_ptr<plat::PopupMenu> menu = editorEditMenu(*r);
            for (int k = 0; k < menu->count(); ++k) {
                if (menu->kind(k) == plat::MenuEntry::Separator) continue;
                const std::string t = menu->text(k);
                // The key name follows a backspace or tab character: "Copy\tCtrl+C" becomes
                // "Copy". A backspace is looked for first.
                const std::size_t cut = t.find('\b') != std::string::npos ? t.find('\b') : t.find('\t');
                if (cut != std::string::npos) menu->setText(k, t.substr(0, cut));
            }
            editMenuStates(*r, menu.get());
            const int chosen = plat::answers().trackMenu({menu.get(), at.x, at.y});
            // YYEditorCommand clears the context position when it is done; a menu dismissed
            // without a choice gives 0 and is cleared here.
            if (chosen != 0) YYEditorCommand(n, chosen);
            else r->contextPosition = -1;
            break;
        }
        default: break;
    }
}

}  // namespace

void editorFocusIn(int n, plat::Widget& control) {
    EditorRecord* r = editorRecord(n);
    if (!r) return;
    r->focus = &control;
    DialogTable.defaultOwnerFrame = WindowTable.frame(n).get();
    YYMenuShowPaneMenu(n);
}

void YYEditorStatusPosition(EditorRecord& r, int c) {
    if (!hasStatus(r)) return;
    // Paragraphs and positions count from 0, the display from 1. Position 25 in paragraph 2, which
    // starts at 20, shows as "Line:3   Col:6".
    const int line = r.edit->paragraphOf(c);
    const int column = c - r.edit->paragraphStart(line) + 1;
    char text[64];
    std::snprintf(text, sizeof text, "Line:%u   Col:%u", static_cast<unsigned>(line + 1), static_cast<unsigned>(column));
    statusPart(r, 1, text);
}

void YYEditorCaption(int n) {
    EditorRecord* r = editorRecord(n);
    if (!r || !WindowTable.frame(n)) return;
    plat::Frame& f = *WindowTable.frame(n);
    const bool showName = !r->fileName.empty() && !(r->flags & EdNoFileName);
    const bool mark = (r->flags & EdMarkModified) && r->edit && r->edit->isModified();
    // With a title "Notes" and a modified file a.txt the caption reads "Notes - [a.txt *]"; with
    // an empty title it is "a.txt *". The star belongs to the file name and is not shown without
    // it. A window without a caption uses part 5 of the status line instead.
    if (f.options().caption) {
        std::string t = r->title;
        if (showName) {
            if (!r->title.empty()) t += " - [";
            t += r->fileName;
            if (mark) t += " *";
            if (!r->title.empty()) t += "]";
        }
        f.setTitle(t);
    } else if (hasStatus(*r)) {
        statusPart(*r, 5, showName ? r->fileName + (mark ? " *" : "") : std::string());
    }
}

void editorLockKey(EditorRecord& r, int key, bool fromCommandLine) {
    if (!hasStatus(r)) return;
    if (key == CapsLock) {
        // The state flips with each press seen. In a read-only control Caps Lock is still counted
        // but not shown, so the state is right when the command line next shows it.
        r.capsLock = !r.capsLock;
        if (fromCommandLine || !readOnly(r)) statusPart(r, 2, r.capsLock ? "\tCAPS" : "");
    } else if (key == NumLock) {
        r.numLock = !r.numLock;
        statusPart(r, 3, r.numLock ? "\tNUM" : "");
    }
}

void editorRefreshUndo(EditorRecord& r) {
    setButtons(r.window, CmdUndo, r.edit->canUndo());
    setButtons(r.window, CmdRedo, r.edit->canRedo());
}

void YYEditorPaste(EditorRecord& r) {
    if (readOnly(r) || !r.edit) return;
    r.edit->paste();  // a plain-text control takes the text only
}

int YYEditorClose(int n) {
    EditorRecord* r = editorRecord(n);
    if (!r) return 1;
    if (!YYEditorSaveQuery(n)) return 0;
    // The question may have run handlers that removed the editor. Then nothing is left to ask or
    // send, and the close counts as done.
    if (!(r = editorRecord(n))) return 1;
    if (r->flags & EdBuffers) {
        // Every other modified buffer is shown and asked for; a cancel goes back to the first.
        const int start = r->currentBuffer;
        for (int b = 1; b <= r->bufferCount; ++b) {
            // The buffer shown at the start has just been asked for by the query above. Buffers
            // are numbered from 1.
            if (b == start || YYEditorBufferSaved(n, b)) continue;
            YYEditorBufferSelect(n, b);
            if (!YYEditorSaveQuery(n)) {
                if ((r = editorRecord(n))) YYEditorBufferSelect(n, start);
                return 0;
            }
            if (!(r = editorRecord(n))) return 1;
        }
    }
    if (r->mode == EditorModal && r->edit) {
        // A modal editor leaves its final state here. It has to be taken before CloseRequest goes
        // out, because the program may destroy the window, and the control with it, in answer to
        // that message.
        EditorClosedState& s = EditorClosed;
        const plat::EditorControl& e = *r->edit;
        s.valid = true;
        s.notModified = e.isModified() ? 0 : 1;
        s.length = YYEditorTextLength(*r);
        s.changed = r->changed;
        // The start becomes 1-based while the end, which lies behind the last selected character,
        // already is that character's 1-based number. Where control and text positions agree, 4 to
        // 7 gives 5 to 7, and an empty selection at 4 gives 5 to 4.
        s.selectionStart = editorControlToText(*r, e.selectionStart()) + 1;
        s.selectionEnd = editorControlToText(*r, e.selectionEnd());
        s.currentBuffer = r->currentBuffer;
        s.bufferCount = r->bufferCount;
        s.firstVisible = e.firstVisibleParagraph();
        s.lastVisible = e.lastVisibleParagraph();
        s.lineCount = e.paragraphCount();
        s.fontNumber = r->fontNumber;
        s.fontSize = r->fontSize;
        s.characterSet = r->characterSet;
        s.searchOptions = editorSearchOptions(*r);
        s.findText = r->findText;
        s.replaceText = r->replaceText;
        s.fileName = r->fileName;
        s.title = r->title;
    }
    // The window is not destroyed here: the program is told of the request and decides.
    YYMessageTranslate(CloseRequest, 0, 0, 0, 0, n);
    return 1;
}

void YYEditorCommand(int n, int id) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit) {
        // Without a control there is nothing to act on, so the command goes straight to the
        // program, with -1 for no text position.
        YYMessageTranslate(MenuSelect, -1, id, 0, 0, n);
        return;
    }
    plat::EditorControl& e = *r->edit;
    const bool some = e.selectionStart() != e.selectionEnd();
    const auto& av = r->available;
    switch (id) {
        case CmdNew: YYEditorNew(n); break;
        case CmdClose:
            // The program hears of the command only if the buffer was really closed and the editor
            // still exists.
            if ((r->flags & EdBuffers) && !(r->flags & EdNoClose) && YYEditorBufferClose(n, false) &&
                (r = editorRecord(n)))
                YYMessageTranslate(MenuSelect, r->contextPosition, id, 0, 0, n);
            break;
        case CmdOpen: YYEditorOpen(n); break;
        case CmdSave: case CmdSaveAs:
            if (av[id == CmdSave ? AvSave : AvSaveAs] && YYEditorSave(n, id == CmdSaveAs))
                YYMessageTranslate(MenuSelect, r->contextPosition, id, 0, 0, n);
            break;
        case CmdPrint: case CmdPrintSelection:
            if (!av[AvPrint] || (id == CmdPrintSelection && !some)) break;
            // With EdProgramPrints the editor prints nothing itself and only sends the message;
            // otherwise the message follows a successful print.
            if ((r->flags & EdProgramPrints) || YYEditorPrint(n, id == CmdPrint ? 0 : 1, 1, 0, 0, ""))
                if ((r = editorRecord(n))) YYMessageTranslate(MenuSelect, r->contextPosition, id, 0, 0, n);
            break;
        case CmdExit: YYEditorClose(n); break;
        case CmdUndo: if (!readOnly(*r)) e.undo(); break;
        case CmdRedo: if (!readOnly(*r)) e.redo(); break;
        case CmdCut: if (!readOnly(*r)) e.cut(); break;
        case CmdCopy: e.copy(); break;
        case CmdDelete: if (!readOnly(*r)) e.clearSelection(); break;
        case CmdPaste: YYEditorPaste(*r); break;
        case CmdSelectAll: {
            // Selecting everything can move the view with the caret, so the first visible
            // paragraph is put back.
            const int first = e.firstVisibleParagraph();
            e.selectAll();
            e.scrollToParagraph(first);
            break;
        }
        case CmdGo:
            if (r->commandLine && r->commandLine->hasHistory()) editorCommandLineEnter(*r);  // only its button's
            break;
        case CmdFindNext: case CmdFindPrevious:
            if (!r->findText.empty()) YYEditorSearch(*r, id == CmdFindNext);
            break;
        case CmdGotoLine: YYEditorGotoLine(n); break;
        case CmdSetBookmark: editorSetBookmark(*r); break;
        case CmdGotoBookmark: editorGotoBookmark(*r); break;
        case CmdFind: case CmdReplace: YYEditorFindDialog(n, id == CmdReplace); break;
        case CmdFont: YYEditorFontDialog(*r); break;
        case CmdTextColour: case CmdBackgroundColour: YYEditorColourDialog(*r, id == CmdTextColour); break;
        case CmdBold: case CmdItalic: case CmdUnderline: YYEditorToggleEffect(*r, id); break;
        case CmdBullet: YYEditorToggleBullet(*r); break;
        case CmdAlignLeft: case CmdAlignCentre: case CmdAlignRight: YYEditorAlign(*r, id); break;
        default:
            if (id >= CmdBuffer1 && id <= CmdBufferLast) {
                // Buffer b has the id CmdViewMenu + b, so the difference is the buffer number. An
                // id beyond the number of buffers does nothing and sends no message.
                if (id - CmdViewMenu <= r->bufferCount) {
                    YYEditorBufferSelect(n, id - CmdViewMenu);
                    YYMessageTranslate(MenuSelect, r->contextPosition, id, 0, 0, n);
                }
                break;
            }
            // An id that is no editor command belongs to the program's own menu items and is
            // passed on.
            YYMessageTranslate(MenuSelect, r->contextPosition, id, 0, 0, n);
            break;
    }
    // The position is good for one command only; a later one from the menu bar or a key must
    // report -1. The command may have closed the window, hence the new lookup.
    if ((r = editorRecord(n))) r->contextPosition = -1;
}

void YYEditorWindowProc(plat::Widget& frame, const plat::Event& e) {
    const int n = windowOfWidget(&frame);
    EditorRecord* r = editorRecord(n);
    if (!r) {
        // Reached when the window no longer holds an editor; the frame then behaves like that of a
        // plain window.
        YYFrameWindowProc(frame, e);
        return;
    }
    switch (e.kind) {
        // The event is not passed on to YYFrameWindowProc, so a cancelled save query leaves the
        // window open.
        case plat::EventKind::Close: YYEditorClose(n); break;
        case plat::EventKind::FocusIn:
            DialogTable.defaultOwnerFrame = WindowTable.frame(n).get();
            if (r->focus) r->focus->setFocus();
            break;
        case plat::EventKind::Activate:
            // The core gives an activated window's client the focus; an editor types into its
            // text (or command line) instead.
            YYFrameWindowProc(frame, e);
            if (r->focus) r->focus->setFocus();
            break;
        default: YYFrameWindowProc(frame, e); break;
    }
}

void editorDropMenu(int n) { YYWindowMenuDrop(n); }

void YYEditorDestroyParts(EditorRecord& r) {
    const int n = r.window;
    // Any of them may be what the running handler came from: they go once it has returned.
    if (n >= 0 && n <= kMaxChildWindow) {
        plat::releaseAfterHandlers(std::move(WindowTable.toolbars(n)[4]));
        // A width of 0 makes the next frame layout reserve no room for the toolbar that has gone.
        WindowTable.toolbarWidths(n)[4] = 0;
        YYToolbarFree(n);
    }
    plat::releaseAfterHandlers(std::move(r.findDialog));
    plat::releaseAfterHandlers(std::move(r.commandLine));
    plat::releaseAfterHandlers(std::move(r.edit));
    // The pointer does not own its widget. It refers to the control or the command line, both
    // given up above, and must not be used to set the focus any more.
    r.focus = nullptr;
    r.toolbarStrip.reset();
}

namespace {

// The window core releases a special window's record: the editor's parts, its menus, and a
// modal use that a destroyed window still holds.
void releaseEditor(int n, EditorRecord& r) {
    const bool destroyed = WindowTable.record(n).get() == &r;  // a revert took the record already
    if (destroyed && r.modalUse == 3) {
        r.modalUse = 0;
        YYWindowModalRelease(n);
    }
    if (WindowTable.frame(n)) {
        // The frame can outlive the editor, so its events go to the plain procedure again before
        // the parts are taken away.
        WindowTable.frame(n)->setHandler(YYFrameWindowProc);
        if (!destroyed) WindowTable.frame(n)->setTitle(r.title);
    }
    YYEditorDestroyParts(r);
    if (!destroyed) {
        // A plain window again: no editor menu, and its client takes the whole room.
        editorDropMenu(n);
        // Comes last, as the room left for the client depends on the toolbar and menu that have
        // just been removed.
        YYFrameLayout(n);
    }
}

}  // namespace

bool EditorRecord::ownKeys(int n, int key, unsigned modifiers) { return editorOwnKeys(n, key, modifiers); }
void EditorRecord::menuPopupOpening(int n, int popupId) { editorPopupOpening(n, popupId); }
bool EditorRecord::menuHelp(int n, int commandId) { return editorMenuHelp(n, commandId); }

bool EditorRecord::command(int n, int commandId) {
    // The result is true even if the command did nothing, so the caller need not look for another
    // receiver.
    YYEditorCommand(n, commandId);
    return true;
}

// Asks only about the buffer shown; the round through the other buffers is made by YYEditorClose.
int EditorRecord::queryClose(int n) { return YYEditorSaveQuery(n); }
void EditorRecord::releaseBuffers() { store.buffers.clear(); }
void EditorRecord::release(int n) { releaseEditor(n, *this); }

void editorAttachControl(EditorRecord& r) {
    const int n = r.window;
    // The event handler captures nothing and reads the window number from this tag, while the key
    // hook keeps its own copy. Both find the record by that number at each call, so neither holds
    // a pointer to it. This must be done for each new control, which otherwise reports no edits or
    // keys.
    r.edit->setTag(n);
    r.edit->setHandler([](plat::Widget& w, const plat::Event& e) { controlEvent(w.tag(), e); });
    r.edit->setKeyHook([n](int key, unsigned modifiers) { return editKey(n, key, modifiers); });
}
