#pragma once
// The mouse cursor: a global cursor, and cursors of their own for windows and dialog fields.
// Over the client of a toolkit window the window's own cursor shows, else the global one.
#include <optional>

#include "toolkit/core/windows/windowtable.h"

// The fields' own cursors live in their field records (the dialog layer keeps them).
struct CursorStateType {
    int global = -1;                  // the shape of the global cursor, -1 none set
    int window[kMaxChildWindow + 1];  // per window its own shape, -1 none
    CursorStateType();
};
extern CursorStateType CursorState;

// Shapes 0 to 13 are the system cursors (0 arrow, 1 wait, ..., 12 hand, 13 arrow with question
// mark), higher ones the program's cursor resources. Mode 1: the cursor of the current drawable
// only (a window, or a field of the current dialog; else error NoCursorOnDrawable); mode 2: the
// global cursor, the own cursors kept; any other mode: the own cursors cleared, then the global
// cursor. A negative shape or a missing resource gives BadImageId and leaves the cursors as they
// were.
void WCursorShape(int shape, std::optional<int> mode = std::nullopt);
// Code 1: the shape of window number's own cursor, else the global one; code 3 with a nonzero
// number: that of the field selected as drawable, else the global one; other codes the global.
void YYCursorInfo(int& result, int code, int number);
// The cursor window n's client shows: its own, else the global one; nothing for a window that
// carries a record of a kind other than the bitmap viewer.
void YYClientCursor(int n);
// Window n gives up its own cursor (the window is destroyed).
void YYWindowCursorClear(int n);
