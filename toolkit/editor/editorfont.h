#pragma once
// The editor font: an EditorFont number with a size made into a face and a point size.
#include <string>

struct EditorRecord;

struct EditorFontChoice {
    bool made = false;   // false: the number names no font
    std::string face;    // empty for the system's menu and status-bar fonts' own face names
    double points = 12;
    int height = 0;      // pixels, negative: the character height asked for, positive: the cell height
};
// Numbers 2 to 5 take the given size (0 means 12; a negative size is the cell height), 6 to 10
// and 13 their own sizes, 11 and 12 the system's menu and status-bar fonts; any other number
// makes none.
EditorFontChoice editorFontChoice(int number, int size, const std::string& faceName);

// Makes the editor font into the record and gives it to the control: error EditorFontNotFound (and
// the user interface's default font) when the number names none, else 0.
int YYEditorFont(EditorRecord& r, int number, int size, int characterSet, const std::string& faceName);
// Replaces the current window's editor font; -1 keeps the number, size or character set. The
// face name serves number 5 as given: blank, the system picks the face.
// Errors NotEditor (no editor) and EditorFontNotFound.
void YYEditorSetFont(int number, int size, int characterSet, const std::string& faceName);
