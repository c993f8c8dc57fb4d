#pragma once
// Several files in one editor window (EditorFlags 16384): the buffers other than the shown one
// are kept streamed out with their selection, view and flags; New, Close and the View items;
// and the streams, selection, modified state and undo control they are built on.
#include <string>
#include <vector>

#include "toolkit/editor/editorrecord.h"

// Buffer number b of window n; 1 to 35.
void YYEditorBufferStore(int n, int b);
void YYEditorBufferLoad(int n, int b);
void YYEditorBufferSwitch(int n, int current, int next);
// Makes buffer k current: its View item checked, its text shown, its name the record's.
void YYEditorBufferSelect(int n, int k);
// Closes the current buffer (asks first unless noQuestion): 1 closed, 0 kept.
int YYEditorBufferClose(int n, bool noQuestion);
void YYEditorBufferRemove(int n, int b);
std::string YYEditorBufferName(int n, int b);
void YYEditorBufferSetName(int n, int b, const std::string& name);
int YYEditorBufferSaved(int n, int b);  // the stored not-modified flag
// The New command: a new buffer, or an emptied text in a single-buffer editor.
void YYEditorNew(int n);
// Opening a further file into a multi-buffer editor: the buffer that already holds the path
// (compared as written: names that differ in case are two files here), 0 none.
int editorBufferHolding(const EditorRecord& r, const std::string& path);
// Stores the current buffer and makes a new last one current (its View item checked): false
// when all 35 are in use. The caller loads or clears its text.
bool editorBufferAdd(EditorRecord& r);
// Takes back the buffer editorBufferAdd made when its file did not load: buffer `previous` is
// current and checked again with its name. Its text never left the control, so it is not
// reloaded (its undo history stays).
void editorBufferDropAdded(EditorRecord& r, int previous);
// Empties the shown text as a fresh "Untitled" buffer: no file held, no name, not modified,
// no bookmark.
void editorEmptyBuffer(EditorRecord& r);
// Whether the editor's only buffer is empty (no text, not modified, no file, no name).
bool editorBufferEmpty(const EditorRecord& r);
// The View item text of buffer b: its digit (1 to 9) or letter (A to Z for 10 to 35), a blank,
// the name or "Untitled"; with the leading '&'.
std::string editorBufferItemText(int b, const std::string& name);
void editorBufferRenameItem(EditorRecord& r, int b, const std::string& name);

// The text as the editor's kind streams it: our rich text, or plain text with CR LF breaks.
std::string editorStreamOut(const EditorRecord& r);
// Replaces the whole text by a stream of the editor's kind (not modified, no undo history).
void editorStreamIn(EditorRecord& r, const std::string& bytes);

// On the current window's editor (NotEditor and nothing done when it is none).
void YYEditorStreamSize(int& size);                        // 1 when no editor
void YYEditorStreamToMemory(char* address);                 // YYEditorStreamSize bytes
void YYEditorStreamFromMemory(int size, const char* address);
// Text positions from 0 (converted); start -1 removes the selection.
void YYEditorSelectRange(int start, int end);
void YYEditorSetModified(int notModified, int changed);
void YYEditorSetCaret(int position);
void YYEditorScrollToLine(int line);
// 1 undo limit (Qt keeps no limit: nothing), 2 empty the history, 3 undo, 4 redo count times.
void YYEditorUndoControl(int code, int count);
void YYEditorBufferPick(int k);
void YYEditorCloseBuffer(bool noQuestion);
void YYEditorSetFilterIndex(int index);
// which 1 find text, 2 replace text (length given), 3 file name, 4 title; window -1 the
// editor that closed last as a modal one.
void YYEditorInfoText(int window, int which, std::string& text, int& length);
// The text with CR LF breaks: cut to size - 1 characters (ReceiverTooSmall when cut).
void YYEditorGetText(int size, std::string& text);
void YYEditorGetTextRange(int start, int size, std::string& text);
