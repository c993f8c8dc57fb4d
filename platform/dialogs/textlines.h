#pragma once
// A text held line by line as compactly as a long read-only text wants: each line's characters
// (UTF-8) without the blanks that end it, and the number of those blanks. A report of lines
// blank-padded to 256 characters takes a fifth of its file this way, and a text made before its
// window is there goes into a viewer whole without being copied (EditorControl::setText).
// Positions count as the editor control counts them: one per UTF-16 character, one per line end
// between two lines. Plain data, without Qt.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class TextLines {
public:
    TextLines();  // one empty line

    // Appends text: "\n" ends a line and "\r" is dropped; what comes before the first "\n" goes
    // on the last line. A byte that is no part of UTF-8 comes in as U+FFFD, as Qt reads it.
    void append(std::string_view utf8);
    // Room for this many lines, so that their records are never copied as they come.
    void reserveLines(std::size_t lines);
    // Replaces positions from to to (exclusive), cut to the text, by a text read as append reads it.
    void replace(int from, int to, std::string_view utf8);

    int lineCount() const { return static_cast<int>(lines_.size()); }  // at least 1
    int length() const;                                                 // in positions
    int lineStart(int line) const { return lines_[static_cast<std::size_t>(line)].start; }
    int lineLength(int line) const;  // in positions, without its end
    // The line holding a position; a line's end counts to it. Cut to the text.
    int lineOf(int position) const;

    // Positions from to to (exclusive), cut to the text, with "\n" for a line end.
    std::string text(int from, int to) const;
    std::string line(int i) const;  // whole, its end blanks included

    // The bytes its characters take, with those of lines edits left behind.
    std::size_t heldBytes() const;

    // A line's stored characters and the blanks after them: what a viewer lays out.
    std::string_view stored(int line) const;
    int endBlanks(int line) const { return lines_[static_cast<std::size_t>(line)].blanks; }

private:
    struct Line {
        std::uint32_t chunk = 0;  // the block of chunks_ holding its characters
        std::uint32_t byte = 0;   // where they start there
        std::uint32_t bytes = 0;
        std::int32_t start = 0;   // its first position
        std::int32_t units = 0;   // UTF-16 characters stored
        std::int32_t blanks = 0;  // the blanks that end it, not stored
    };
    // Puts one line's characters after the last line's (a new line when `continues` is false).
    void addLine(std::string_view utf8, bool continues);
    // Room at the end of the last chunk for n more bytes.
    std::string& chunkFor(std::size_t n);
    // The byte of line i's stored characters where its UTF-16 character `unit` starts.
    std::size_t byteOfUnit(int line, int unit) const;
    void renumberFrom(std::size_t line);

    // Whole lines' characters one after another; a chunk is not grown past ChunkBytes (unless
    // one line is longer), so a long text is never copied as it grows.
    std::vector<std::string> chunks_;
    std::vector<Line> lines_;
    std::size_t coming_ = 0;  // the bytes of the text being appended still to come
};

}  // namespace plat
