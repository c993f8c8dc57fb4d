#pragma once
// Turning a special window back into a plain one, and destroying a window with everything that
// depends on it.

// Reverts the current window (error NotSpecialWindow for a plain window).
void WindowRevert();
void YYWindowRevertBody(int& currentDialogId, int windowFlags, int& error);
// Destroys window n, the windows and dialogs inside it or owned by it, and clears their entries;
// the caller recomputes the highest window number.
void YYWindowDestroy(int n, int& currentDialogId);
void YYWindowMediaClose(int n);
// Starts a modal use of special window n: new windows open disabled, and a top-level window
// stays above the window it holds (its owner), whichever of them is clicked.
void YYWindowModalHold(int n);
// Gives up a modal use of special window n: its owner comes back.
void YYWindowModalRelease(int n);
void YYEditorBuffersRelease(int n);
