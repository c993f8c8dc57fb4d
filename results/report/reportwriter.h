#pragma once
// The report's line writer: every line is joined in one 256-character buffer, blank-padded and
// written whole with CR LF. Numbers go through the toolkit's formatter straight into the buffer.
// The report is UTF-8 throughout: a text of one-byte letters (an older project's) is written in
// its letters, and lines and columns count letters, never bytes.
// While a line is written its section records the character ranges that the styling pass will
// format on it, so the styling always lands on the line that was written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How a range is placed on its line (positions P of the line's first character, as the editor
// counts them with two positions per line end):
// Label n: P - 1 to P - 1 + n (the line end before the line and its first n characters);
// Heading n: P to P + n; Value at column k over m characters: P + k to P + k + m;
// WholeLine: P - 1 to P - 1 + the line's length.
enum class RangeShape { Label, Heading, Value, WholeLine };
// Bold; underlined; a value: underlined and brown.
enum class RangeFormat { Bold, Underlined, Value };

struct ReportRange {
    int line = 0;
    RangeShape shape = RangeShape::Label;
    int column = 0;  // Value: the 0-based start column
    int length = 0;  // Label, Heading: n; Value: m
    RangeFormat format = RangeFormat::Bold;
    bool operator==(const ReportRange&) const = default;
};

// A text of the model as the report writes it: its letters in UTF-8 (textLetters), the first
// `most` of them.
std::string reportLetters(std::string_view text, int most);

class ReportWriter {
public:
    static constexpr int LineLength = 256;

    // Lines written are handed on in parts of about half a megabyte (whole lines, with the number of
    // the first) instead of being kept, so that a long report never stands whole in memory;
    // content() then holds only what is not yet handed on, and flush() hands that on too.
    using Sink = std::function<void(std::string_view lines, int firstLine)>;
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void flush();

    // Room for this many lines (a part's at most once lines are handed on), so that writing them
    // never grows the text.
    void reserveLines(std::size_t lines);

    // Pieces of the line being built, in their letters; whatever reaches past 256 characters is
    // cut at a whole letter.
    void text(std::string_view s);
    // A text in a table column: cut to the width, then blank-padded to it.
    void column(std::string_view s, int width);
    void tab();
    // A number by its descriptor, made in a text of `length` characters and left-adjusted. In a
    // table column (width = length) it keeps the whole length; after a label (trimmed) only its
    // characters. Gives the length of the value text without blanks.
    int integer(int value, std::string_view format, int length, bool trimmed);
    int real(double value, std::string_view format, int length, bool trimmed);

    // Writes the line (blank-padded to 256, then CR LF) and starts the next.
    void endLine();
    void blankLine() { endLine(); }

    // The number of the line being built (the first line is 1).
    int line() const { return line_; }

    // Ranges on the line being built: a label covers the line's first n characters, blanks
    // after its text included.
    void label(int n, RangeFormat format);
    void heading(int n);  // bold
    void value(int column, int length);
    void wholeLine(RangeFormat format);

    const std::string& content() const { return content_; }
    const std::vector<ReportRange>& ranges() const { return ranges_; }

private:
    // Room after the line for a number made in place at its end.
    static constexpr int Slack = 64;
    // A UTF-8 letter takes at most four bytes.
    static constexpr int LineBytes = 4 * LineLength;
    int number(int length, bool trimmed);
    // Adds at most `most` letters of the text; gives how many.
    int put(std::string_view s, int most);

    char buffer_[LineBytes + Slack];
    int used_ = 0;     // bytes of the line
    int letters_ = 0;  // its letters
    int line_ = 1;
    int keptFrom_ = 1;  // the line content_ starts with
    std::string content_;
    Sink sink_;
    std::vector<ReportRange> ranges_;
};
