#pragma once
// Writing into the current editor: the whole text, a part of it, the format of a stretch.
// Positions are text positions (see weditpos.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/textlines.h"

void WEditPutText(std::string_view text);
// Replaces text positions position to end (inclusive) by the text, or without end inserts it
// before position; a position below 1 counts as 1. The caret ends after the text.
void WEditPutTextPart(std::string_view text, int position, std::optional<int> end = {});

// The format arguments of WEditFormatText; each changes only when given.
struct WEditFormatArgs {
    std::optional<int> end{};               // default: the start
    std::optional<int> font{};              // EditorFont number
    std::optional<std::string_view> fontName{};
    std::optional<int> bold{}, italic{};    // -1 unchanged, 1 on, else off
    std::optional<int> underline{};         // -1 unchanged, 1 or more on, else off
    std::optional<int> size{};              // points, -1 unchanged
    std::optional<int> colour{};            // -2 unchanged, -1 automatic
    std::optional<int> background{};
    std::optional<int> options{};           // 1: the control gives up the focus meanwhile
};
// Formats text positions start to end inclusive of a rich-text editor (else FormatInPlainEditor).
void WEditFormatText(int start, const WEditFormatArgs& a = {});

// One stretch of editorFormatTexts: text positions start to args.end inclusive.
struct EditorFormatStretch {
    int start = 1;
    WEditFormatArgs args;
};
// Formats every stretch as WEditFormatText would, in one edit of the current rich-text editor
// (else FormatInPlainEditor): the text is laid out once after the last, however many there are.
void editorFormatTexts(const std::vector<EditorFormatStretch>& stretches);

// A text made line by line before it is shown (plat::TextLines: each line kept without the blanks
// that end it): a long report's text is never held twice.
using EditorText = plat::TextLines;

// Shows a text in the current editor as the named file's content (the caption and the name
// Save As offers are the file's), not modified, without reading the file: for a program that
// has just written the file, as plain text, and holds its text.
void editorShowFileText(std::string_view fileName, EditorText text);

// The face of an EditorFont number in a format change; empty when the number names none.
std::string_view editorFontFace(int number);
