#pragma once
// An editor's files in: loading the current buffer's file (plain text or rich text), the Open
// command, the shared lock an editable editor keeps on its file, and emptying the text.
#include <string>

#include "toolkit/editor/editorrecord.h"

// Loads the file named in the record into the current buffer: 1 loaded, 0 not (a box told why,
// unless this is the first load of a quiet editor and the file cannot be opened).
int YYEditorLoad(int n, bool firstLoad);
// The Open command: the save question, the open dialog, the load; the menu command message
// when loaded.
void YYEditorOpen(int n);
// Releases the file the current buffer holds open, if any.
void YYEditorLockRelease(int n);
// Holds the current buffer's file open for reading under a shared lock (editable editors only).
void editorLockFile(EditorRecord& r);
void YYEditorClear(EditorRecord& r);

// Whether a file name ends in ".rtf", in any case.
bool editorRichName(const std::string& name);
// A warning box owned by the editor's frame.
void editorWarning(const std::string& title, const std::string& text);
// The system's text of an error number, a line feed and the file name.
std::string editorSystemText(int error, const std::string& fileName = {});
// The built-in filter list of the file dialogs when the editor was given none.
std::string editorFilterList(const EditorRecord& r);
// The owner frame gets the focus back after a dialog when it lies inside a parent.
void editorRefocus(int n);
