#pragma once
// The running editor window: its frame procedure, its commands, the states of its menus and
// buttons, its caption and status line, and closing.
#include "platform/windows/widget.h"
#include "toolkit/editor/editorrecord.h"

void YYEditorWindowProc(plat::Widget& frame, const plat::Event& e);
// A command of window n's editor (menu, toolbar, shortcut key or "Go").
void YYEditorCommand(int n, int id);
void YYEditorCaption(int n);
void YYEditorStatusPosition(EditorRecord& r, int controlPosition);
void YYEditorPaste(EditorRecord& r);
// Caps Lock and Num Lock pressed in the control or (fromCommandLine) the command line: status
// parts 2 and 3. Qt cannot read the lock states portably, so they follow the keys seen.
void editorLockKey(EditorRecord& r, int key, bool fromCommandLine);
// Undo and Redo on the toolbars as the control can undo and redo.
void editorRefreshUndo(EditorRecord& r);
// The close request of the frame: 1 when the editor may close (then type 9 was sent).
int YYEditorClose(int n);
// Destroys the editor's parts (toolbar, control, command line) and clears their members.
void YYEditorDestroyParts(EditorRecord& r);
// Window n's menu is forgotten and its bar shows none.
void editorDropMenu(int n);
// The edit control or the command line of window n's editor gained the focus: it is the one to
// give the focus back to, and the frame owns the toolkit's boxes.
void editorFocusIn(int n, plat::Widget& control);
// Gives the edit control of the record its event handler and key hook.
void editorAttachControl(EditorRecord& r);
