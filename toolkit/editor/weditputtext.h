#pragma once
// Writing into the current editor: the whole text, a part of it, the format of a stretch.
// Positions are text positions (see weditpos.h).
#include <optional>
#include <string_view>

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
// Formats text positions start to end inclusive of a rich-text editor (else 1070).
void WEditFormatText(int start, const WEditFormatArgs& a = {});

// The face of an EditorFont number in a format change; empty when the number names none.
std::string_view editorFontFace(int number);
