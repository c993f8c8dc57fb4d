/*
 * Builds the report line by line: pieces are appended to buffer_, endLine pads the line and moves
 * it to content_, and flush hands whole lines to the sink. used_ counts bytes and letters_ counts
 * letters; both must advance together, since one letter can take several bytes. The recorded
 * ranges stay in the writer after their lines are handed on, so that styling can run at the end.
 */
#include "results/report/reportwriter.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/letters/windows1252.h"
#include "toolkit/base/numberformat.h"

namespace {

constexpr std::size_t PartLines = 2048;  // about half a megabyte of lines handed on at a time

}  // namespace

void ReportWriter::reserveLines(std::size_t lines) {
    content_.reserve((sink_ ? std::min(lines, PartLines) : lines) * (LineLength + 2));
}

void ReportWriter::flush() {
    if (!sink_ || content_.empty()) return;
    sink_(content_, keptFrom_);
    content_.clear();
    keptFrom_ = line_;
}

std::string reportLetters(std::string_view text, int most) {
    return textLetters(firstLetters(text, static_cast<std::size_t>(std::max(most, 0))));
}

int ReportWriter::put(std::string_view s, int most) {
    std::string converted;
    // s may now point into converted, which therefore has to live until the copy below.
    if (holdsOneByteLetters(s)) s = converted = textLetters(s);
    std::size_t end = 0;
    int n = 0;
    for (; end < s.size() && n < most; ++n) nextUtf8(s, end);
    if (end > 0) std::memcpy(buffer_ + used_, s.data(), end);
    used_ += static_cast<int>(end);
    letters_ += n;
    return n;
}

void ReportWriter::text(std::string_view s) { put(s, LineLength - letters_); }

void ReportWriter::column(std::string_view s, int width) {
    const int room = std::max(std::min(width, LineLength - letters_), 0);
    const int blanks = room - put(s, room);
    std::memset(buffer_ + used_, ' ', static_cast<std::size_t>(blanks));
    used_ += blanks;
    letters_ += blanks;
}

void ReportWriter::tab() { text("\t"); }

// The number stands in buffer_[used_ .. used_ + length): moves it to the left, blanks the rest.
int ReportWriter::number(int length, bool trimmed) {
    char* const field = buffer_ + used_;
    int first = 0;
    while (first < length && field[first] == ' ') ++first;
    int last = length;
    while (last > first && field[last - 1] == ' ') --last;
    const int m = last - first;
    std::memmove(field, field + first, static_cast<std::size_t>(m));
    std::memset(field + m, ' ', static_cast<std::size_t>(length - m));
    // "(I5)" turns 42 into three blanks and "42", moved to "42" and three blanks: a column takes
    // all 5 letters, a trimmed number 2. Near the line's end fewer are taken, but m is still
    // returned uncut.
    const int taken = std::min(trimmed ? m : length, LineLength - letters_);
    used_ += taken;
    letters_ += taken;
    return m;
}

int ReportWriter::integer(int value, std::string_view format, int length, bool trimmed) {
    // The number is made behind the line's text, where even a full line leaves only Slack bytes.
    length = std::clamp(length, 0, static_cast<int>(Slack));
    IntegerToString(value, std::span<char>(buffer_ + used_, static_cast<std::size_t>(length)), format);
    return number(length, trimmed);
}

int ReportWriter::real(double value, std::string_view format, int length, bool trimmed) {
    length = std::clamp(length, 0, static_cast<int>(Slack));
    IDoubleToString(value, std::span<char>(buffer_ + used_, static_cast<std::size_t>(length)), format);
    return number(length, trimmed);
}

void ReportWriter::endLine() {
    // Padding goes by letters: 250 letters in 255 bytes get 6 blanks, and the line is 261 bytes
    // long.
    const int blanks = LineLength - letters_;
    std::memset(buffer_ + used_, ' ', static_cast<std::size_t>(blanks));
    content_.append(buffer_, static_cast<std::size_t>(used_ + blanks));
    content_ += "\r\n";
    used_ = 0;
    letters_ = 0;
    ++line_;
    // Comes after the line count has moved on, because flush takes line_ as the first line of the
    // next part.
    if (sink_ && static_cast<std::size_t>(line_ - keptFrom_) >= PartLines) flush();
}

void ReportWriter::label(int n, RangeFormat format) { ranges_.push_back({line_, RangeShape::Label, 0, n, format}); }

void ReportWriter::heading(int n) { ranges_.push_back({line_, RangeShape::Heading, 0, n, RangeFormat::Bold}); }

void ReportWriter::value(int column, int length) {
    ranges_.push_back({line_, RangeShape::Value, column, length, RangeFormat::Value});
}

void ReportWriter::wholeLine(RangeFormat format) {
    ranges_.push_back({line_, RangeShape::WholeLine, 0, 0, format});
}
