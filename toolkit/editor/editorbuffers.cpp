/*
 * Keeps several texts behind one edit control. Only the current buffer is in the control; a switch
 * streams its text into the store with its caret, scroll place and flags, then streams the next
 * one in. Buffers count from 1, and the store, the per-buffer arrays and the view menu must stay
 * in step with that number. The current file name lives in the record's fileName and reaches the
 * store only when the buffer is left, so it is put away before another name replaces it. The
 * routines at the end work on the current window's editor.
 */
#include "toolkit/editor/editorbuffers.h"

#include <algorithm>

#include "toolkit/base/errorreport.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/editor/editorformat.h"
#include "toolkit/editor/editorload.h"
#include "toolkit/editor/editorsave.h"
#include "toolkit/editor/editorwindowproc.h"
#include "toolkit/editor/rtfreader.h"
#include "toolkit/editor/rtfwriter.h"
#include "toolkit/editor/weditpos.h"

namespace {

std::size_t at(int b) { return static_cast<std::size_t>(b); }

// Slot 0 of the store is unused, so it needs more than kEditorBuffers entries for the last buffer
// number to be a valid index.
bool multi(const EditorRecord& r) { return (r.flags & EdBuffers) && r.store.buffers.size() > kEditorBuffers; }

// Null for an editor without buffers and for a number outside 1 to kEditorBuffers; the callers
// take that as nothing to do.
EditorBufferRecord* stored(EditorRecord& r, int b) {
    return multi(r) && b >= 1 && b <= kEditorBuffers ? &r.store.buffers[at(b)] : nullptr;
}

plat::PopupMenu* viewMenu(const EditorRecord& r) { return r.menus[4]; }

// Menu positions count from 0, so buffer 3 is item 2.
void checkItem(EditorRecord& r, int b, bool on) {
    if (plat::PopupMenu* v = viewMenu(r); v && b >= 1 && b <= v->count()) v->setChecked(b - 1, on);
}

void appendItem(EditorRecord& r, int b, const std::string& name) {
    plat::PopupMenu* v = viewMenu(r);
    if (!v) return;
    v->insertItem(v->count(), CmdViewMenu + b, editorBufferItemText(b, name));
    v->setChecked(v->count() - 1, true);
}

}  // namespace

// Empties the current buffer only, and leaves its stored record alone. protection is 0 while the
// text is cleared and ends at 1, whatever it was before.
void editorEmptyBuffer(EditorRecord& r) {
    r.protection = 0;
    YYEditorLockRelease(r.window);
    r.fileName.clear();
    YYEditorClear(r);
    r.edit->setModified(false);
    r.changed = 0;
    r.bookmark[at(r.currentBuffer)] = -1;
    r.fileFormat[at(r.currentBuffer)] = EditorFileFormat::Unknown;
    editorRefreshUndo(r);
    YYEditorFormatState(r);
    YYEditorCaption(r.window);
    r.protection = 1;
}

namespace {

// Full paths name the same file only as written: names that differ in case are two files here.
bool sameFile(const std::string& a, const std::string& b) { return a == b; }

// Expects bare line feeds: "a\nb" becomes "a\r\nb", but a text that already has "\r\n" would get a
// second carriage return.
std::string crlf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

// The mark is the item's access key: buffer 9 gets "&9", buffer 10 "&A" and buffer 11 "&B".
std::string editorBufferItemText(int b, const std::string& name) {
    const char mark = b <= 9 ? static_cast<char>('0' + b) : static_cast<char>('A' + b - 10);
    return std::string("&") + mark + " " + (name.empty() ? "Untitled" : name);
}

void editorBufferRenameItem(EditorRecord& r, int b, const std::string& name) {
    if (plat::PopupMenu* v = viewMenu(r); v && b >= 1 && b <= v->count()) v->setText(b - 1, editorBufferItemText(b, name));
}

// Writes the form editorStreamIn reads back: RTF for a rich editor, otherwise plain text with
// carriage return and line feed.
std::string editorStreamOut(const EditorRecord& r) {
    if (r.flags & EdRich) return writeRtf(r.edit->paragraphs(), {r.edit->defaultFace(), r.edit->defaultPoints()});
    return crlf(r.edit->text());
}

// Replaces the whole text as a load, not as an edit: loading is set meanwhile, and afterwards the
// undo history is empty and the text counts as unmodified. Callers that want another modified
// state set it after this.
void editorStreamIn(EditorRecord& r, const std::string& bytes) {
    r.loading = true;
    RtfReadResult rich;
    if (r.flags & EdRich) rich = readRtf(bytes);
    // A rich editor given bytes that don't read as RTF falls back to taking them as plain text.
    if (rich.ok) {
        r.edit->setParagraphs(rich.paragraphs);
    } else {
        std::string text;
        text.reserve(bytes.size());
        // Only a carriage return right before a line feed is dropped; a lone one stays, so
        // "a\r\nb\rc" becomes "a\nb\rc".
        for (std::size_t k = 0; k < bytes.size(); ++k)
            if (!(bytes[k] == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n')) text += bytes[k];
        YYEditorClear(r);
        r.edit->setText(text);
    }
    r.edit->clearUndo();
    r.edit->setModified(false);
    r.loading = false;
}

// The control must still hold buffer b, because text and positions are all read from it. Without
// multiple buffers this does nothing.
void YYEditorBufferStore(int n, int b) {
    EditorRecord* r = editorRecord(n);
    EditorBufferRecord* s = r ? stored(*r, b) : nullptr;
    if (!s || !r->edit) return;
    s->text = editorStreamOut(*r);
    s->storedSize = static_cast<int>(s->text.size());
    s->textPresent = true;
    YYEditorInfo(n, 2, s->length);
    YYEditorInfo(n, 4, s->caret);
    YYEditorInfo(n, 5, s->selectionEnd);
    YYEditorInfo(n, 1, s->notModified);
    YYEditorInfo(n, 3, s->changed);
    YYEditorInfo(n, 9, s->firstVisible);
    YYEditorInfo(n, 16, s->lastVisible);
    YYEditorInfo(n, 14, s->lineCount);
    s->gotoLine = r->gotoLine;
}

void YYEditorBufferLoad(int n, int b) {
    EditorRecord* r = editorRecord(n);
    EditorBufferRecord* s = r ? stored(*r, b) : nullptr;
    if (!s || !r->edit) return;
    editorStreamIn(*r, s->text);
    // The stored caret is one higher than the offset it stands for, the selection end is not:
    // caret 5 with end 4 gives 4 and 4, an empty selection. The larger of the two keeps the range
    // from running backwards.
    const int from = editorTextToControl(*r, s->caret - 1), to = editorTextToControl(*r, s->selectionEnd);
    r->edit->select(from, std::max(from, to));
    r->edit->scrollToParagraph(s->firstVisible);
    // Has to follow editorStreamIn, which marks the text unmodified.
    r->edit->setModified(s->notModified == 0);
    r->changed = s->changed;
    editorRefreshUndo(*r);  // the history of the buffer is not kept
    YYEditorCaption(n);
    // From here the text lives in the control alone; the stored copy is freed, so a second load
    // without a store between would bring an empty text.
    s->text.clear();
    s->text.shrink_to_fit();
    s->storedSize = 0;
    s->textPresent = false;
    r->gotoLine = s->gotoLine;
}

// Storing comes first, since loading overwrites the control that still holds the current text.
void YYEditorBufferSwitch(int n, int current, int next) {
    if (current == next) return;
    YYEditorBufferStore(n, current);
    YYEditorBufferLoad(n, next);
}

void YYEditorBufferSelect(int n, int k) {
    EditorRecord* r = editorRecord(n);
    if (!r || !stored(*r, k) || k > r->bufferCount) return;
    const int old = r->currentBuffer;
    checkItem(*r, old, false);
    checkItem(*r, k, true);
    r->currentBuffer = k;
    YYEditorBufferSwitch(n, old, k);
    // fileName still belongs to the old buffer here. It is stored under the old number before the
    // new name takes its place, and the caption is made again once the name is right.
    YYEditorBufferSetName(n, old, r->fileName);
    r->fileName = YYEditorBufferName(n, k);
    YYEditorCaption(n);
}

std::string YYEditorBufferName(int n, int b) {
    EditorRecord* r = editorRecord(n);
    const EditorBufferRecord* s = r ? stored(*r, b) : nullptr;
    return s && s->namePresent ? s->name : std::string();
}

void YYEditorBufferSetName(int n, int b, const std::string& name) {
    EditorRecord* r = editorRecord(n);
    if (EditorBufferRecord* s = r ? stored(*r, b) : nullptr) {
        s->name = name;  // whole: a cut path would name another file, where a Save would write
        s->namePresent = !s->name.empty();
    }
}

// Answers from the store, so for the current buffer it tells the state of its last store, not what
// the control holds now. A buffer without a record counts as saved.
int YYEditorBufferSaved(int n, int b) {
    EditorRecord* r = editorRecord(n);
    const EditorBufferRecord* s = r ? stored(*r, b) : nullptr;
    return s ? s->notModified : 1;
}

// Later buffers move down one, so with 2 removed the old 3 becomes 2. The blank record added at
// the end keeps the store at the size multi asks for.
void YYEditorBufferRemove(int n, int b) {
    EditorRecord* r = editorRecord(n);
    if (!r || !stored(*r, b)) return;
    auto& v = r->store.buffers;
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(b));
    v.emplace_back();
}

// True for an editor nobody has used yet: a single buffer without text, changes, open file or
// name.
bool editorBufferEmpty(const EditorRecord& r) {
    return r.bufferCount == 1 && r.edit && r.edit->length() == 0 && !r.edit->isModified() &&
           r.openFile[at(r.currentBuffer)] < 0 && r.fileName.empty();
}

int editorBufferHolding(const EditorRecord& r, const std::string& path) {
    for (int b = 1; b <= r.bufferCount; ++b) {
        // The stored name of the current buffer may be out of date, so the record's fileName is
        // used for it.
        const std::string& name = b == r.currentBuffer ? r.fileName : r.store.buffers[at(b)].name;
        if (!name.empty() && sameFile(name, path)) return b;
    }
    return 0;
}

// Makes a new buffer current but leaves the old text and file name in place. The caller then
// empties or fills the control, or goes back with editorBufferDropAdded. Returns false, with
// nothing changed, when there are no buffers to add.
bool editorBufferAdd(EditorRecord& r) {
    if (!multi(r) || r.bufferCount >= kEditorBuffers) return false;
    const int old = r.currentBuffer;
    checkItem(r, old, false);
    YYEditorBufferStore(r.window, old);
    YYEditorBufferSetName(r.window, old, r.fileName);
    const int b = ++r.bufferCount;
    r.currentBuffer = b;
    r.filterIndex[at(b)] = r.filterIndex[at(old)];
    r.bookmark[at(b)] = -1;
    r.openFile[at(b)] = -1;
    r.fileFormat[at(b)] = EditorFileFormat::Unknown;
    // The window's last Goto Line number goes on with the new buffer and is stored with it.
    appendItem(r, b, {});
    return true;
}

// Takes back editorBufferAdd while the control still holds the text of the previous buffer. That
// is why the stored copy is thrown away instead of loaded.
void editorBufferDropAdded(EditorRecord& r, int previous) {
    EditorBufferRecord* s = stored(r, previous);
    if (!s || r.bufferCount <= 1) return;
    if (plat::PopupMenu* v = viewMenu(r); v && v->count() >= r.bufferCount) v->remove(r.bufferCount - 1);
    --r.bufferCount;
    r.currentBuffer = previous;
    checkItem(r, previous, true);
    r.fileName = YYEditorBufferName(r.window, previous);
    r.gotoLine = s->gotoLine;
    s->text.clear();
    s->text.shrink_to_fit();
    s->storedSize = 0;
    s->textPresent = false;
    YYEditorCaption(r.window);
}

void YYEditorNew(int n) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit || !r->available[AvNew]) return;
    if (multi(*r)) {
        if (!editorBufferAdd(*r)) return;
        r->protection = 0;
        // The old text is in the store by now, with its own modified state, so clearing the flag
        // here loses nothing.
        r->edit->setModified(false);
        // With buffers the program hears CmdNew before the control is emptied, without them only
        // afterwards.
        YYMessageTranslate(MenuSelect, r->contextPosition, CmdNew, 0, 0, n);
        r->protection = 1;
        editorEmptyBuffer(*r);
        return;
    }
    // The record is looked up again because the editor may be gone once the question has been
    // answered.
    if (!YYEditorSaveQuery(n) || !(r = editorRecord(n))) return;
    editorEmptyBuffer(*r);
    YYMessageTranslate(MenuSelect, r->contextPosition, CmdNew, 0, 0, n);
}

int YYEditorBufferClose(int n, bool noQuestion) {
    EditorRecord* r = editorRecord(n);
    if (!r || !r->edit) return 0;
    if (!noQuestion && (!YYEditorSaveQuery(n) || !(r = editorRecord(n)))) return 0;
    // The last buffer is emptied but never removed, so the count doesn't fall below 1.
    if (r->bufferCount <= 1) {
        editorEmptyBuffer(*r);
        editorBufferRenameItem(*r, 1, {});
        return 1;
    }
    YYEditorLockRelease(n);
    const int closed = r->currentBuffer;
    YYEditorBufferRemove(n, closed);
    // Moves the arrays down just as the store has moved: closing 2 of 4 puts the data of 3 into 2
    // and of 4 into 3. A new per-buffer array must be added here too.
    for (int b = closed; b < r->bufferCount; ++b) {
        r->openFile[at(b)] = r->openFile[at(b + 1)];
        r->filterIndex[at(b)] = r->filterIndex[at(b + 1)];
        r->bookmark[at(b)] = r->bookmark[at(b + 1)];
        r->bookmarkLength[at(b)] = r->bookmarkLength[at(b + 1)];
        r->windows1252[at(b)] = r->windows1252[at(b + 1)];
        r->lineFeedOnly[at(b)] = r->lineFeedOnly[at(b + 1)];
        r->fileFormat[at(b)] = r->fileFormat[at(b + 1)];
        editorBufferRenameItem(*r, b, YYEditorBufferName(n, b));
    }
    r->openFile[at(r->bufferCount)] = -1;
    // The names have moved down already, so the item left over is the last one, not that of the
    // closed buffer.
    if (plat::PopupMenu* v = viewMenu(*r); v && v->count() >= r->bufferCount) v->remove(r->bufferCount - 1);
    --r->bufferCount;
    // The buffer after the closed one now has its number and becomes current. Closing the last,
    // say 4 of 4, goes to 3 instead.
    if (r->currentBuffer > r->bufferCount) r->currentBuffer = r->bufferCount;
    checkItem(*r, r->currentBuffer, true);
    // The closed text is dropped, not stored.
    YYEditorBufferLoad(n, r->currentBuffer);
    r->fileName = YYEditorBufferName(n, r->currentBuffer);
    YYEditorCaption(n);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The offered routines on the current window's editor.

void YYEditorStreamSize(int& size) {
    const EditorRecord* r = editorRecord(WindowTable.currentWindow);
    // Does the whole stream-out just to count the bytes; without an editor the size is 1.
    size = r && r->edit ? static_cast<int>(editorStreamOut(*r).size()) : 1;
}

// The memory must have room for the size YYEditorStreamSize gives, with no edit in between. No
// ending zero is written.
void YYEditorStreamToMemory(char* address) {
    const EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit || !address) return;
    const std::string bytes = editorStreamOut(*r);
    std::copy(bytes.begin(), bytes.end(), address);
}

// The size alone sets the length, so zero bytes inside the data don't end it.
void YYEditorStreamFromMemory(int size, const char* address) {
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit || !address || size < 0) return;
    editorStreamIn(*r, std::string(address, static_cast<std::size_t>(size)));
}

void YYEditorSelectRange(int start, int end) {
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit) return;
    // A negative start drops the selection and leaves the caret at its end; the end argument is
    // then ignored.
    if (start < 0) {
        const int c = r->edit->selectionEnd();
        r->edit->select(c, c);
    } else {
        r->edit->select(editorTextToControl(*r, start), editorTextToControl(*r, end));
    }
    r->edit->ensureCaretVisible();
}

void YYEditorSetModified(int notModified, int changed) {
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit) return;
    r->changed = changed;
    r->edit->setModified(notModified == 0);
    // The caption changes with the modified state only in editors that have EdMarkModified.
    if (r->flags & EdMarkModified) YYEditorCaption(r->window);
}

void YYEditorSetCaret(int position) {
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit) return;
    const int c = editorTextToControl(*r, position);
    r->edit->select(c, c);
    r->edit->ensureCaretVisible();
}

void YYEditorScrollToLine(int line) {
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (r && r->edit) r->edit->scrollToParagraph(std::max(line, 0));
}

void YYEditorUndoControl(int code, int count) {
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit) return;
    // A negative count means one step, and 0 does nothing.
    const int times = count < 0 ? 1 : count;
    switch (code) {
        case 2:
            r->edit->clearUndo();
            editorRefreshUndo(*r);
            break;
        case 3: for (int k = 0; k < times; ++k) r->edit->undo(); break;
        case 4: for (int k = 0; k < times; ++k) r->edit->redo(); break;
        default: break;  // 1: the control keeps its whole history
    }
}

void YYEditorBufferPick(int k) {
    EditorRecord* r = currentEditor("YYEditorBufferPick");
    if (!r) return;
    // YYEditorBufferSelect ignores a bad number silently, so it is checked here to give the
    // program an error.
    if (!multi(*r) || k < 1 || k > r->bufferCount) {
        YYErrorReport(ToolkitError::BadEditorBuffer, "YYEditorBufferPick");
        return;
    }
    YYEditorBufferSelect(r->window, k);
}

void YYEditorCloseBuffer(bool noQuestion) {
    if (EditorRecord* r = editorRecord(WindowTable.currentWindow)) YYEditorBufferClose(r->window, noQuestion);
}

void YYEditorSetFilterIndex(int index) {
    if (EditorRecord* r = currentEditor("YYEditorSetFilterIndex")) r->filterIndex[at(r->currentBuffer)] = index;
}

// Window -1 asks for the state kept from a closed editor. If there is none, or the window has no
// editor, text and length stay as they were; length is set for codes 1 and 2 only.
void YYEditorInfoText(int window, int which, std::string& text, int& length) {
    const EditorRecord* r = window == -1 ? nullptr : editorRecord(window);
    if (window != -1 && !r) return;
    const EditorClosedState& c = EditorClosed;
    if (window == -1 && !c.valid) return;
    switch (which) {
        case 1: text = r ? r->findText : c.findText; length = static_cast<int>(text.size()); break;
        case 2: text = r ? r->replaceText : c.replaceText; length = static_cast<int>(text.size()); break;
        case 3: text = r ? r->fileName : c.fileName; break;
        case 4: text = r ? r->title : c.title; break;
        default: break;
    }
}

void YYEditorGetText(int size, std::string& text) {
    EditorRecord* r = currentEditor("YYEditorGetText");
    if (!r || !r->edit) return;
    text = crlf(r->edit->text());
    // One byte of size is kept for an ending, so size 10 takes at most 9 bytes. A longer text is
    // cut and reported.
    if (size >= 1 && static_cast<int>(text.size()) < size) return;
    std::size_t keep = static_cast<std::size_t>(std::max(size - 1, 0));
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;  // whole characters only
    text.resize(keep);
    YYErrorReport(ToolkitError::ReceiverTooSmall, "YYEditorGetText");
}

void YYEditorGetTextRange(int start, int size, std::string& text) {
    EditorRecord* r = editorRecord(WindowTable.currentWindow);
    if (!r || !r->edit || size < 1) return;
    const std::string all = crlf(r->edit->text());
    // The start counts bytes in the text with "\r\n" line ends and is held within it; a start past
    // the end gives an empty text. Size 5 returns at most 4 bytes.
    const std::size_t from = static_cast<std::size_t>(std::clamp(start, 0, static_cast<int>(all.size())));
    text = all.substr(from, static_cast<std::size_t>(size - 1));
}
