#pragma once
// The editor's command line: a one-line entry field, or a drop-down list of up to 100 earlier
// entries with a "Go" button, with a prompt at its left; Enter hands the program type 14.
#include <string>
#include <string_view>

#include "toolkit/editor/editorrecord.h"

void editorCommandLineCreate(EditorRecord& r, plat::Widget& parent);
void editorCommandLineFocus(EditorRecord& r);
// Enter in the command line (or "Go").
void editorCommandLineEnter(EditorRecord& r);

// Operations the toolkit offers on the current editor's command line; NotEditor without editor.
void YYEditorHistoryCheck(int& error);                 // NoCommandHistory without history
void YYEditorHistoryClear(int& error);
void YYEditorCommandText(std::string& text, int size, int& error);  // NoCommandLine, ReceiverTooSmall
void YYEditorHistoryEntry(int index, std::string& text, int& error);
void YYEditorHistoryInsert(int index, std::string_view text, int& error);
void YYEditorSetCommandText(std::string_view text, int caret, int& error);  // NoCommandLine
void YYEditorSetPrompt(std::string_view text, int& error);                  // NoCommandLine
void YYEditorRedraw(int window, int& error);  // repaints the editor of that window
void YYEditorShow(bool shown, int& error);
