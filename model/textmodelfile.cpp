#include "model/textmodelfile.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "toolkit/base/stringtonumber.h"

namespace textmodel {

namespace {

std::string withoutBlanks(std::string_view field) {
    std::string s;
    for (char c : field)
        if (c != ' ') s += c;
    return s;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool parseIntegerField(std::string_view field, int& value) {
    std::string s = withoutBlanks(field);
    value = 0;
    if (s.empty()) return true;
    const bool negative = s[0] == '-';
    if (s[0] == '+' || s[0] == '-') s.erase(0, 1);
    if (!allDigits(s) || s.size() > 10) return false;
    const long long v = std::stoll(s) * (negative ? -1 : 1);
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

namespace {

// A field as the formatter writes one ("   -1.50000000000000E+03"): blanks, then a number with a
// decimal point and an optional exponent, which from_chars reads exactly as the Fortran rules do.
// Nothing else is taken here.
bool plainRealField(std::string_view field, double& value) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    std::string_view number = field.substr(first);
    while (number.back() == ' ') number.remove_suffix(1);
    if (number.find_first_not_of("0123456789.Ee-+") != std::string_view::npos || number.find('.') == std::string_view::npos ||
        number[0] == '+')
        return false;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc() && result.ptr == number.data() + number.size() && std::isfinite(value);
}

}  // namespace

bool parseRealField(std::string_view field, int decimals, double& value) {
    if (plainRealField(field, value)) return true;
    std::string s = withoutBlanks(field);
    value = 0.0;
    if (s.empty()) return true;

    std::string sign;
    if (s[0] == '+' || s[0] == '-') {
        if (s[0] == '-') sign = "-";
        s.erase(0, 1);
    }
    // The exponent: a letter E or D (either case) with an optional sign, or a bare sign after the
    // mantissa as in 1.0-120.
    std::string exponent;
    std::size_t mark = s.find_first_of("EeDd");
    if (mark != std::string::npos) {
        exponent = s.substr(mark + 1);
        s.erase(mark);
        if (exponent.empty()) exponent = "0";
    } else if ((mark = s.find_first_of("+-")) != std::string::npos && mark > 0) {
        exponent = s.substr(mark);
        s.erase(mark);
    }
    if (!exponent.empty()) {
        std::string digits = exponent;
        if (digits[0] == '+' || digits[0] == '-') digits.erase(0, 1);
        if (!allDigits(digits) || digits.size() > 4) return false;
    }

    if (s.empty()) return false;
    std::string whole = s, fraction;
    const std::size_t point = s.find('.');
    if (point != std::string::npos) {
        whole = s.substr(0, point);
        fraction = s.substr(point + 1);
    } else if (decimals > 0) {
        // Without a decimal point the last digits are the fraction.
        if (s.size() < static_cast<std::size_t>(decimals)) s.insert(0, static_cast<std::size_t>(decimals) - s.size(), '0');
        whole = s.substr(0, s.size() - static_cast<std::size_t>(decimals));
        fraction = s.substr(s.size() - static_cast<std::size_t>(decimals));
    }
    if ((whole.empty() && fraction.empty()) || (!whole.empty() && !allDigits(whole)) ||
        (!fraction.empty() && !allDigits(fraction)))
        return false;

    const std::string text = sign + (whole.empty() ? "0" : whole) + "." + fraction + "e" + (exponent.empty() ? "0" : exponent);
    // from_chars reads a decimal point whatever locale the program runs in.
    double read = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), read);
    // A value too small for a double reads as zero, as it always has; one that rounds to the
    // largest double in its last digit is the largest double, as written.
    if (result.ec == std::errc::result_out_of_range) {
        const bool tooSmall = !exponent.empty() && exponent[0] == '-';
        if (tooSmall || vl::withinLastDigitOfLargestDouble(text.substr(sign.size()))) {
            read = tooSmall ? 0.0 : sign.empty() ? DBL_MAX : -DBL_MAX;
            result.ec = std::errc();
        }
    }
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(read)) return false;
    value = read;
    return true;
}

std::string escapedText(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\': line += "\\\\"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            default: line += c;
        }
    }
    return line;
}

bool unescapedText(std::string_view line, std::string& text, std::size_t limit) {
    text.clear();
    for (std::size_t k = 0; k < line.size() && text.size() <= limit; ++k) {
        if (line[k] != '\\') {
            text += line[k];
            continue;
        }
        if (++k == line.size()) return false;
        switch (line[k]) {
            case '\\': text += '\\'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            default: return false;
        }
    }
    return true;
}

namespace {

// The line that starts at `start`, without its CR LF or LF; `start` moves past it.
std::string_view takeLine(std::string_view bytes, std::size_t& start) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    return line;
}

}  // namespace

TextReader::TextReader(std::string_view bytes) : bytes_(bytes) {}

bool TextReader::nextLine(const char* item) {
    checkLineEnd();
    if (!ok()) return false;
    item_ = item;
    ++next_;
    // What the line belongs to, for a fault found on it once the caller has moved on.
    lineWhere_ = where_;
    lineIndex_ = index_;
    if (position_ >= bytes_.size()) {
        fail("the file ends before it");  // names the line that is missing
        return false;
    }
    line_ = takeLine(bytes_, position_);
    column_ = 0;
    fieldsOnLine_ = false;
    return true;
}

void TextReader::checkLineEnd() {
    if (!ok() || !fieldsOnLine_ || column_ >= line_.size()) return;
    const std::size_t extra = line_.find_first_not_of(' ', column_);
    if (extra == std::string_view::npos) return;
    // Checked when the next line is taken, after the caller has named the next line's place:
    // the fault is this line's, and of the item read last on it.
    where_ = lineWhere_;
    index_ = lineIndex_;
    fail("the line goes on past its last field, at column " + std::to_string(extra + 1));
}

void TextReader::keyword(std::string_view word) {
    if (!nextLine("keyword")) return;
    std::string_view line = line_;
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line != word) fail("the keyword \"" + std::string(word) + "\" is missing");
}

void TextReader::text(char* dest, int length, const char* item) {
    if (!nextLine(item)) return;
    for (int k = 0; k < length; ++k) dest[k] = static_cast<std::size_t>(k) < line_.size() ? line_[k] : ' ';
}

std::string_view TextReader::wholeLine(const char* item) { return nextLine(item) ? line_ : std::string_view(); }

std::string_view TextReader::field(int width, const char* item) {
    item_ = item;
    fieldsOnLine_ = true;
    const std::size_t start = column_;
    std::string_view f = start < line_.size() ? line_.substr(start, static_cast<std::size_t>(width)) : std::string_view();
    column_ += static_cast<std::size_t>(width);
    // A field that must hold a number holds one: a blank one is a line cut short or a value lost.
    if (f.find_first_not_of(' ') == std::string_view::npos)
        fail(f.size() < static_cast<std::size_t>(width) ? "the line ends before it" : "the field is blank");
    // A number that goes on past the field's last column is wider than the field: read cut, it
    // would be another number. It is named as it stands, up to the blank or line end after it.
    else if (f.back() != ' ' && column_ < line_.size() && line_[column_] != ' ') {
        const std::size_t first = start + f.find_first_not_of(' ');
        const std::size_t end = std::min(line_.find(' ', column_), line_.size());
        fail("\"" + std::string(line_.substr(first, end - first)) + "\" does not fit its field of " +
             std::to_string(width) + (width == 1 ? " character" : " characters"));
    }
    return f;
}

int TextReader::integer(int width, const char* item) {
    if (!ok()) return 0;
    const std::string_view f = field(width, item);
    if (!ok()) return 0;
    int value = 0;
    if (!parseIntegerField(f, value)) fail("\"" + std::string(f) + "\" is not a whole number");
    return ok() ? value : 0;
}

double TextReader::real(const char* item) {
    if (!ok()) return 0.0;
    const std::string_view f = field(REALWIDTH, item);
    if (!ok()) return 0.0;
    double value = 0.0;
    if (!parseRealField(f, REALDECIMALS, value)) fail("\"" + std::string(f) + "\" is not a finite number");
    return ok() ? value : 0.0;
}

int TextReader::index(int width, const char* item, int count, const CountedGroup& group) {
    const int value = integer(width, item);
    if (!ok()) return 0;
    if (const std::optional<std::string> problem = indexProblem(value, count, group)) {
        fail(*problem);
        return 0;
    }
    return value;
}

int TextReader::countLine(int width, const char* item, int low, int high) {
    const int value = integerLine(width, item);
    if (ok() && (value < low || value > high)) {
        fail(std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
        return 0;
    }
    return ok() ? value : 0;
}

void TextReader::fail(const std::string& problem) {
    if (!ok()) return;
    std::string subject = "Line " + std::to_string(next_);
    if (*where_ != '\0') subject += std::string(", ") + where_;
    if (index_ > 0) subject += " " + std::to_string(index_);
    if (*item_ != '\0') subject += std::string(", ") + item_;
    problem_ = subject + ": " + problem + ".";
}

bool TextReader::atEnd() const {
    for (std::size_t start = position_; start < bytes_.size();)
        if (takeLine(bytes_, start).find_first_not_of(' ') != std::string_view::npos) return false;
    return true;
}

}  // namespace textmodel
