/*
 * Runs the entry field that belongs to an editor: its creation, its keys, and the operations on
 * its text and history. Keys arrive through a hook in commandKey, which answers true for a key it
 * used up and false to leave it to the field. The operations with an error argument reach the
 * current window's editor through current(), which resets the error first.
 */
#include "toolkit/editor/editorcommandline.h"

#include <algorithm>

#include "platform/windows/keys.h"
#include "resources/resources.h"
#include "toolkit/base/toolkiterror.h"
#include "toolkit/core/bars/statusbar.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/editor/editorwindowproc.h"

namespace {

using namespace plat::key;

bool blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// Up and Down with a history: from the entry chosen, or from the one the text begins.
void historyStep(plat::CommandLine& c, int step) {
    // Up steps towards entry 0, the newest, and stops there. Down past the last entry asks for no
    // choice: with 3 entries, a step from 2 gives 3, which becomes -1.
    const int count = c.historyCount();
    if (count == 0) return;
    int at = c.currentHistory();
    // With nothing chosen, the first entry beginning with the typed text is taken and the step is
    // not added. An empty text or one without a match gives entry 0.
    if (at < 0) {
        const std::string t = c.text();
        at = 0;
        for (int k = 0; k < count; ++k)
            if (c.historyEntry(k).rfind(t, 0) == 0) {
                at = k;
                break;
            }
        c.setCurrentHistory(at);
        return;
    }
    at += step;
    if (at < 0) at = 0;
    c.setCurrentHistory(at >= count ? -1 : at);
}

bool commandKey(int n, int key, unsigned modifiers) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->commandLine) return false;
    plat::CommandLine& c = *r->commandLine;
    const bool ctrl = modifiers & ControlModifier;
    editorLockKey(*r, key, true);
    switch (key) {
        case PageUp: case PageDown:
            r->edit->scrollPage(key == PageUp ? -1 : 1);
            return true;
        case Up: case Down:
            // An open list needs the arrows, Enter and Escape for itself, so they are left to the
            // field.
            if (c.listOpen()) return false;
            if (c.hasHistory()) historyStep(c, key == Up ? -1 : 1);
            else r->edit->scrollLines(key == Up ? -1 : 1);
            return true;
        case Tab: case Backtab:
            r->edit->setFocus();
            return true;
        case Return: case Enter:
            if (c.listOpen()) return false;
            editorCommandLineEnter(*r);
            return true;
        case Escape:
            if (c.listOpen()) return false;
            c.setText("", 0);
            return true;
        case 'A':
            if (!ctrl) return false;
            c.setText(c.text(), static_cast<int>(c.text().size()));
            return false;  // the field selects all itself
        default: return false;
    }
}

EditorRecord* current(int& error) {
    error = 0;
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r) error = ToolkitError::NotEditor;
    return r;
}

}  // namespace

void editorCommandLineCreate(EditorRecord& r, plat::Widget& parent) {
    const bool history = r.flags & EdHistory;
    r.commandLine = plat::CommandLine::create(parent, history, r.flags & EdCommandAbove, res::findIcon(IconGo));
    // The hook and the events carry the window number and look the record up each time; once it is
    // gone, commandKey finds none and returns false.
    const int n = r.window;
    r.commandLine->setTag(n);
    r.commandLine->setKeyHook([n](int key, unsigned modifiers) { return commandKey(n, key, modifiers); });
    r.commandLine->setHandler([](plat::Widget& w, const plat::Event& e) {
        if (e.kind == plat::EventKind::Clicked) YYEditorCommand(w.tag(), CmdGo);
        if (e.kind == plat::EventKind::SelectionChanged) YYMessageTranslate(MenuSelect, -1, 1004, 0, 0, w.tag());
        if (e.kind == plat::EventKind::FocusIn) editorFocusIn(w.tag(), w);
    });
    r.commandLineHeight = r.commandLine->preferredHeight();
}

void editorCommandLineFocus(EditorRecord& r) {
    if (!r.commandLine) return;
    r.commandLine->setFocus();
    r.focus = r.commandLine.get();
}

void editorCommandLineEnter(EditorRecord& r) {
    if (!r.commandLine) return;
    // This comes before the history is changed, and also for a blank text or a field without
    // history.
    YYMessageTranslate(EditorCommandLine, 0, 0, 0, 0, r.window);
    plat::CommandLine& c = *r.commandLine;
    if (!c.hasHistory()) return;
    const std::string text = c.text().substr(0, 32767);
    // Only a repeat of the newest entry is dropped: entering "b" over the entries "a", "b" gives
    // "b", "a", "b".
    if (!blank(text) && (c.historyCount() == 0 || c.historyEntry(0) != text)) {
        // A full list loses its last entry first, so the insertion does not lengthen it.
        if (c.historyCount() >= kCommandHistory) c.removeHistory(kCommandHistory - 1);
        c.insertHistory(0, text);
    }
    if (c.historyCount() > 0) c.setCurrentHistory(0);
}

void YYEditorHistoryCheck(int& error) {
    EditorRecord* r = current(error);
    if (r && !(r->commandLine && r->commandLine->hasHistory())) error = ToolkitError::NoCommandHistory;
}

void YYEditorHistoryClear(int& error) {
    // The check leaves 0 only when the record, the command line and its history all exist, so the
    // next line needs no null tests.
    YYEditorHistoryCheck(error);
    if (error == 0) editorRecord(WindowTable.currentWindow)->commandLine->clearHistory();
}

// The size counts the closing zero: 5 returns at most 4 characters, and 0 or 1 returns an empty
// text.
void YYEditorCommandText(std::string& text, int size, int& error) {
    EditorRecord* r = current(error);
    if (!r) return;
    if (!r->commandLine) {
        error = ToolkitError::NoCommandLine;
        return;
    }
    const std::string t = r->commandLine->text();
    // A text longer than the variable is cut to it, with room for the closing zero.
    const std::size_t room = static_cast<std::size_t>(std::max(size - 1, 0));
    text = t.substr(0, room);
    if (t.size() > room) error = ToolkitError::ReceiverTooSmall;
}

// Without a command line the text stays as it was and the error stays 0.
void YYEditorHistoryEntry(int index, std::string& text, int& error) {
    EditorRecord* r = current(error);
    if (r && r->commandLine) text = r->commandLine->historyEntry(index);
}

void YYEditorHistoryInsert(int index, std::string_view text, int& error) {
    EditorRecord* r = current(error);
    if (r && r->commandLine) r->commandLine->insertHistory(index, std::string(text));
}

void YYEditorSetCommandText(std::string_view text, int caret, int& error) {
    EditorRecord* r = current(error);
    if (!r) return;
    if (!r->commandLine) error = ToolkitError::NoCommandLine;
    else r->commandLine->setText(std::string(text), caret);
}

void YYEditorSetPrompt(std::string_view text, int& error) {
    EditorRecord* r = current(error);
    if (!r) return;
    if (!r->commandLine) error = ToolkitError::NoCommandLine;
    else r->commandLine->setPrompt(std::string(text));
}

// The error tells about the current window, not the one given; without a current editor nothing is
// repainted.
void YYEditorRedraw(int window, int& error) {
    if (!current(error)) return;
    if (EditorRecord* r = editorRecord(window); r && r->edit) r->edit->repaintNow();
}

void YYEditorShow(bool shown, int& error) {
    EditorRecord* r = current(error);
    if (!r || !r->edit) return;
    r->edit->setVisible(shown);
    if (shown) YYEditorStatusPosition(*r, r->edit->selectionEnd());
}
