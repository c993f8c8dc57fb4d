#include "results/report/reportwriter.h"

#include <algorithm>
#include <cstring>
#include <span>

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

void ReportWriter::text(std::string_view s) {
    const std::size_t n = std::min<std::size_t>(s.size(), static_cast<std::size_t>(LineLength - used_));
    if (n > 0) std::memcpy(buffer_ + used_, s.data(), n);
    used_ += static_cast<int>(n);
}

void ReportWriter::column(std::string_view s, int width) {
    const int room = std::min(width, LineLength - used_);
    const int n = std::min(static_cast<int>(s.size()), room);
    if (n > 0) std::memcpy(buffer_ + used_, s.data(), static_cast<std::size_t>(n));
    std::memset(buffer_ + used_ + n, ' ', static_cast<std::size_t>(room - n));
    used_ += room;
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
    used_ = std::min(used_ + (trimmed ? m : length), static_cast<int>(LineLength));
    return m;
}

int ReportWriter::integer(int value, std::string_view format, int length, bool trimmed) {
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
    std::memset(buffer_ + used_, ' ', static_cast<std::size_t>(LineLength - used_));
    content_.append(buffer_, LineLength);
    content_ += "\r\n";
    used_ = 0;
    ++line_;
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
