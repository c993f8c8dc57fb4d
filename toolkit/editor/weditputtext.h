#pragma once
// Writing into the current editor: the whole text, a part of it, the format of a stretch.
// Positions are text positions (see weditpos.h).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Shows a text in the current editor as the named file's content (the caption and the name
// Save As offers are the file's), not modified, without reading the file: for a program that
// has just written the file, as plain text, and holds its text.
void editorShowFileText(std::string_view fileName, const std::string& text);

// The same for a long text given in parts of whole lines: the first part at once, the others a
// part at a time while the program waits (plat::runInSlices), each let go of once it is in, so
// that the window shows and takes input meanwhile. After each part, the first included,
// `arrived(from, to)` is told the lines it brought (1-based, inclusive) with the editor's window
// current. A command of the window, or a search, puts in the rest first (editorCompleteText); a
// new text drops it.
void editorShowFileTextInSlices(std::string_view fileName, std::vector<std::string> parts,
                                std::function<void(int from, int to)> arrived);
struct EditorRecord;
// Whatever of a text shown in slices is still to come, put in now.
void editorCompleteText(EditorRecord& r);

// The face of an EditorFont number in a format change; empty when the number names none.
std::string_view editorFontFace(int number);
