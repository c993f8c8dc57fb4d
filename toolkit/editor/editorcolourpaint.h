#pragma once
// Colour painting: the edit control paints its visible lines itself, in the colours the
// editor gives for stretches of each line (offered by the toolkit; the program does not use it).
#include <string>
#include <vector>

#include "platform/dialogs/editorcontrol.h"

// Switches colour painting on for the current window's editor (nothing when it is none).
void YYEditorColourPainting();
// The coloured stretches of a line of window n's editor, given the part of the selection in
// it: none here, so the text shows in the normal colours with the selection highlighted.
std::vector<plat::LineColourRange> YYEditorLineColours(int n, int paragraph, const std::string& text,
                                                       int selectionFrom, int selectionTo);
// The screen point of a character (control position) of the current window's editor.
void YYEditorCharPoint(int position, int& x, int& y);
