#pragma once
// Positions and lines of the current editor. A text position counts from 1 as a text file holds
// the text, a line break as two characters; a control position counts from 0 as the control
// holds it, one per paragraph end. With raw positions (EditorFlags 65536) the text position is
// the control position + 1. Lines are the text's lines, wrapped or not: the report styles its
// lines by number, and which line a number names must not change with the window's width.
#include <optional>

struct EditorRecord;

// Type 1 or 3: the line (from 1) of text position value; 2 or 4: the text position of the
// first character of line value, 0 when there is none; 5 or 6: value.
int WEditPos(int type, int value);
// Options: 1 relative to the caret, 2 a line number, 32 the caret's line becomes the top line.
void WEditSetPos(int position, int options = 0);
// Characters of a line without its line break; -1 (LineOutOfRange) for no such line, -2
// (NotEditor).
int WEditLineLength(int line);
// The 0-based form behind WEditPos; result untouched for another type. Error NotEditor.
void YYEditorPosition(int type, int value, int& result, int& error);
// Two 0-based text positions of the current editor as control positions.
void YYEditorTextToControl(int first, int second, int& firstResult, int& secondResult);
// The state of window n's editor by code; window -1: the last modal editor when it closed.
// The result is left as it was for a window without editor or an unknown code.
void YYEditorInfo(int window, int code, int& result);

// Conversions of an editor's positions (0-based both).
int editorTextToControl(const EditorRecord& r, int textPosition);
int editorControlToText(const EditorRecord& r, int controlPosition);
int YYEditorTextLength(const EditorRecord& r);  // line breaks count two unless raw
// The search options as a sum: 2 ignore case, 4 backwards, 16 whole words.
int editorSearchOptions(const EditorRecord& r);
