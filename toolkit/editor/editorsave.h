#pragma once
// An editor's files out: saving the current buffer (rich text only under a ".rtf" name) with
// its backup copy, the question whether to save changes, and the offered routines around them.

// Saves the current buffer of window n's editor; with ask, or without a file name, the save
// dialog asks for the name first. 1 saved, 0 not (a box told why, or the user cancelled).
int YYEditorSave(int n, bool ask);
// Asks whether to save changes before the text is discarded: 1 go on, 0 stop.
int YYEditorSaveQuery(int n);
// YYEditorSave for the current window's editor (NotEditor when it has none): its result.
int YYEditorSaveNow(bool ask);
// Sets or clears the backup copy of the current window's editor.
void YYEditorBackup(bool on);
