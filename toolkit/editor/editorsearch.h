#pragma once
// Searching an editor's text: find, replace, replace all, the bookmark of each buffer. The find
// text, replace text and search options live in the editor's record and are shared by its
// buffers.
#include <string>

#include "toolkit/editor/editorrecord.h"

// The characters of UTF-8 text, one per control position.
std::u32string editorCharacters(const std::string& text);
// Letters, digits and the underscore (every character beyond ASCII counts as a letter).
bool editorWordCharacter(char32_t c);

// Looks for the find text from the selection on, in the search direction (reversed without
// forward). Found: the match is selected and brought into view; not found: the box "End of
// text reached" or "Start of text reached". 1 found, 0 not.
int YYEditorSearch(EditorRecord& r, bool forward);
// Replaces the selection by the replace text when it is the find text, then searches forward
// (downward with down set, else in the search direction): the result of that search.
int YYEditorReplaceOne(EditorRecord& r, bool down = false);
// Replaces every match from the start of the text, whatever the direction; ends with the box.
void YYEditorReplaceAll(EditorRecord& r);

// Opens the find (or replace) dialog of window n's editor, in place of one that is open; its
// buttons search and replace in the editor.
void YYEditorFindDialog(int n, bool replace);

// The bookmark of the current buffer: set at the selection start, gone to, and moved with the
// text as it changes.
void editorSetBookmark(EditorRecord& r);
void editorGotoBookmark(EditorRecord& r);
void editorShiftBookmark(EditorRecord& r);

// Selects control positions start to end (the caret at end) and brings the caret into view; a
// change of the first visible line gives 6 lines more in the direction the view moved.
void editorShowMatch(EditorRecord& r, int start, int end);

// The offered routines on the current window's editor (NotEditor when it is none).
// Options: the sum of 2 ignore case, 4 backwards, 16 whole words.
void YYEditorSetSearchOptions(int options);
void YYEditorSetSearchText(int which, const std::string& text);  // 1 find text, else replace text
