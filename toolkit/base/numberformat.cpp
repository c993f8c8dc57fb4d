#include "toolkit/base/numberformat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/stringutils.h"

namespace {

// One parsed edit descriptor: kind, scale factor kP, width w, digits d (or minimum digits m
// for I), exponent digits e.
struct Descriptor {
    enum Kind { I, F, E, ES, G, A } kind = I;
    int scale = 0;
    int w = -1;  // -1: not given (A only)
    int d = -1;  // -1: not given
    int e = -1;  // -1: not given
};

bool readNumber(std::string_view s, std::size_t& i, int& value) {
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    long v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        v = v * 10 + (s[i] - '0');
        if (v > 10000) return false;  // no sensible field is wider
        ++i;
    }
    value = static_cast<int>(v);
    return true;
}

std::optional<Descriptor> readDescriptor(std::string_view format) {
    std::string s;
    for (char c : format)
        if (c != ' ') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (s.size() < 3 || s.front() != '(' || s.back() != ')') return std::nullopt;
    s = s.substr(1, s.size() - 2);
    Descriptor desc;
    std::size_t i = 0;
    // Scale factor kP in front of the letter.
    const std::size_t p = s.find('P');
    if (p != std::string::npos) {
        std::size_t j = 0;
        bool negative = false;
        if (j < p && (s[j] == '-' || s[j] == '+')) negative = s[j++] == '-';
        int k = 0;
        if (!readNumber(s, j, k) || j != p) return std::nullopt;
        desc.scale = negative ? -k : k;
        i = p + 1;
    }
    if (i >= s.size()) return std::nullopt;
    switch (s[i]) {
        case 'I': desc.kind = Descriptor::I; break;
        case 'F': desc.kind = Descriptor::F; break;
        case 'E': desc.kind = Descriptor::E; break;
        case 'G': desc.kind = Descriptor::G; break;
        case 'A': desc.kind = Descriptor::A; break;
        default: return std::nullopt;
    }
    ++i;
    if (desc.kind == Descriptor::E && i < s.size() && s[i] == 'S') {
        desc.kind = Descriptor::ES;
        ++i;
    }
    if (desc.kind == Descriptor::A) {
        if (i < s.size() && !readNumber(s, i, desc.w)) return std::nullopt;
        return i == s.size() && desc.scale == 0 ? std::optional(desc) : std::nullopt;
    }
    if (!readNumber(s, i, desc.w)) return std::nullopt;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!readNumber(s, i, desc.d)) return std::nullopt;
    }
    if (i < s.size() && s[i] == 'E') {
        ++i;
        if (!readNumber(s, i, desc.e) || desc.e == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // What each kind needs: a width (I0 alone may be zero), digits for the reals, exponent
    // digits only where an exponent can be written.
    if (desc.kind == Descriptor::I) {
        if (desc.e >= 0 || desc.scale != 0) return std::nullopt;
    } else {
        if (desc.w <= 0 || desc.d < 0) return std::nullopt;
        if (desc.e >= 0 && desc.kind == Descriptor::F) return std::nullopt;
    }
    return desc;
}

// A table or a report formats its many numbers with a few descriptors: the last four read are
// kept, each thread its own, and not read again.
std::optional<Descriptor> parseDescriptor(std::string_view format) {
    struct Read {
        std::string text;
        std::optional<Descriptor> descriptor;
    };
    thread_local std::array<Read, 4> kept;
    thread_local std::size_t next = 0;
    for (const Read& r : kept)
        if (!r.text.empty() && r.text == format) return r.descriptor;
    Read& r = kept[next++ % kept.size()];
    r.text = format;
    r.descriptor = readDescriptor(format);
    return r.descriptor;
}

// A value in fixed or scientific notation with a precision, as long as the precision asks
// for. The conversion takes no notice of the C library's locale: files and screens get a
// decimal point whatever the user's desktop is set to.
std::string printed(std::chars_format notation, int precision, double value) {
    const std::size_t room = static_cast<std::size_t>(precision) + 330;  // 309 digits before the point at most
    // A table of numbers makes one text each: the usual precisions need no buffer from the heap.
    char local[512];
    std::string far;
    char* const buffer = room <= sizeof local ? local : (far.resize(room), far.data());
    const auto result = std::to_chars(buffer, buffer + room, value, notation, precision);
    return std::string(buffer, result.ptr);
}

// The decimal exponent of a scientific text "d.ddde+xx".
int exponentOf(const std::string& scientific) {
    std::size_t at = scientific.find('e') + 1;
    const bool negative = scientific[at] == '-';
    if (scientific[at] == '+' || scientific[at] == '-') ++at;
    int exponent = 0;
    std::from_chars(scientific.data() + at, scientific.data() + scientific.size(), exponent);
    return negative ? -exponent : exponent;
}

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

std::string rightJustified(const std::string& s, int w) {
    if (static_cast<int>(s.size()) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

bool allZeroDigits(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// Infinity and NaN as the field allows them.
std::string nonFinite(double value, int w) {
    if (std::isnan(value)) return rightJustified("NaN", w);
    const std::string sign = value < 0 ? "-" : "";
    if (w >= static_cast<int>(sign.size()) + 8) return rightJustified(sign + "Infinity", w);
    return rightJustified(sign + "Inf", w);
}

// Fixed point with d decimals in w characters; the zero before the point is dropped when only
// that makes the value fit.
std::string fixedField(double value, int w, int d) {
    std::string digits = printed(std::chars_format::fixed, d, std::fabs(value));
    if (d == 0) digits += '.';
    const std::string sign = (value < 0 && !allZeroDigits(digits)) ? "-" : "";
    if (static_cast<int>(sign.size() + digits.size()) > w && digits.size() > 2 && digits.compare(0, 2, "0.") == 0)
        digits.erase(0, 1);
    return rightJustified(sign + digits, w);
}

// The exponent part: "E+dd", the sign and three digits without the letter for exponents above
// 99, or "E" with e digits when the format gives them. Empty when the exponent does not fit.
std::string exponentText(int exponent, int e) {
    const std::string sign = exponent < 0 ? "-" : "+";
    const std::string digits = std::to_string(std::abs(exponent));
    const auto padded = [&](std::size_t n) { return std::string(n - digits.size(), '0') + digits; };
    if (e > 0) return digits.size() > static_cast<std::size_t>(e) ? std::string() : "E" + sign + padded(static_cast<std::size_t>(e));
    if (digits.size() <= 2) return "E" + sign + padded(2);
    if (digits.size() == 3) return sign + digits;
    return {};
}

// Exponential form with scale factor k: k <= 0 gives "0." and d digits of which the first -k
// are zeros, k > 0 gives k digits before the point and d - k + 1 after it (ES is k = 1).
std::optional<std::string> exponentialField(double value, int w, int d, int e, int k) {
    if (k <= -d || k > d + 1) return std::nullopt;
    const int significant = k <= 0 ? d + k : d + 1;
    std::string digits(static_cast<std::size_t>(significant), '0');
    int exponent10 = 0;  // value = digits[0].digits[1..] x 10^exponent10
    if (value != 0) {
        std::string mantissa = printed(std::chars_format::scientific, significant - 1, std::fabs(value));
        exponent10 = exponentOf(mantissa);
        mantissa.erase(mantissa.find('e'));
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        digits = mantissa;
    }
    std::string body;
    int written = 0;
    if (k <= 0) {
        body = "0." + std::string(static_cast<std::size_t>(-k), '0') + digits;
        written = value != 0 ? exponent10 + 1 - k : 0;
    } else {
        body = digits.substr(0, static_cast<std::size_t>(k)) + "." + digits.substr(static_cast<std::size_t>(k));
        written = value != 0 ? exponent10 + 1 - k : 0;
    }
    const std::string exponent = exponentText(written, e);
    if (exponent.empty()) return stars(w);
    const std::string sign = (value < 0 && !allZeroDigits(digits)) ? "-" : "";
    return rightJustified(sign + body + exponent, w);
}

// General editing: fixed point, followed by as many blanks as the exponent would take, for
// values that rounded to d significant digits are 0 or lie in [0.1, 10^d); else exponential.
std::optional<std::string> generalField(double value, const Descriptor& f) {
    const int d = f.d;
    if (d == 0) return std::nullopt;
    const int blanks = f.e > 0 ? f.e + 2 : 4;
    int before = 0;  // digits before the point in the fixed form
    if (value != 0) {
        const int exponent10 = exponentOf(printed(std::chars_format::scientific, d - 1, std::fabs(value)));
        if (exponent10 < -1 || exponent10 > d - 1) return exponentialField(value, f.w, d, f.e, f.scale);
        before = exponent10 + 1;
    } else {
        before = 1;
    }
    if (f.w - blanks <= 0) return stars(f.w);
    const std::string fixed = fixedField(value, f.w - blanks, d - before);
    if (fixed.find('*') != std::string::npos) return stars(f.w);
    return fixed + std::string(static_cast<std::size_t>(blanks), ' ');
}

bool decimalOn = false;
char decimalReplacement = ' ';

}  // namespace

namespace vl {

std::optional<std::string> formatInteger(long long value, std::string_view format) {
    const auto f = parseDescriptor(format);
    if (!f) return std::nullopt;
    // An integer under G is written as under I of the same width.
    if (f->kind == Descriptor::G) return formatInteger(value, "(I" + std::to_string(f->w) + ")");
    if (f->kind != Descriptor::I) return std::nullopt;
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (f->d >= 0) {
        if (f->d == 0 && value == 0) digits.clear();
        else if (static_cast<int>(digits.size()) < f->d) digits.insert(0, static_cast<std::size_t>(f->d) - digits.size(), '0');
    }
    const std::string s = (value < 0 ? "-" : "") + digits;
    if (f->w == 0) return s;
    return rightJustified(s, f->w);
}

std::optional<std::string> formatReal(double value, std::string_view format) {
    const auto f = parseDescriptor(format);
    if (!f || f->kind == Descriptor::I || f->kind == Descriptor::A) return std::nullopt;
    if (!std::isfinite(value)) return nonFinite(value, f->w);
    switch (f->kind) {
        case Descriptor::F: return fixedField(value * std::pow(10.0, f->scale), f->w, f->d);
        case Descriptor::E: return exponentialField(value, f->w, f->d, f->e, f->scale);
        case Descriptor::ES: return exponentialField(value, f->w, f->d, f->e, 1);
        case Descriptor::G: return generalField(value, *f);
        default: return std::nullopt;
    }
}

std::string fittingFormat(double value, std::string_view format) {
    const auto f = parseDescriptor(format);
    const auto fits = [&](const std::string& candidate) {
        const auto field = formatReal(value, candidate);
        return field && field->find('*') == std::string::npos;
    };
    if (!f || f->w <= 0 || !std::isfinite(value) || fits(std::string(format))) return std::string(format);
    const std::string w = std::to_string(f->w);
    if (f->kind == Descriptor::F)
        for (int d = f->d - 1; d >= 0; --d)
            if (const std::string fewer = "(F" + w + "." + std::to_string(d) + ")"; fits(fewer)) return fewer;
    // A digit, the point and a four-character exponent ("E+11", "+100") around the decimals,
    // one more for a sign.
    for (int d = f->w - 6; d >= 0; --d)
        if (const std::string exponent = "(ES" + w + "." + std::to_string(d) + ")"; fits(exponent)) return exponent;
    return std::string(format);
}

std::string displayFormat(double value, std::string_view format) {
    const auto f = parseDescriptor(format);
    if (!f || f->kind == Descriptor::I || f->kind == Descriptor::A) return std::string(format);
    std::string fitting = fittingFormat(value, format);
    const auto field = formatReal(value, fitting);
    return field && field->find('*') == std::string::npos ? fitting : "(ES12.4)";
}

namespace {

// The descriptor written back with d digits.
std::string withDigits(const Descriptor& f, int d) {
    static const char* const letters[] = {"I", "F", "E", "ES", "G", "A"};
    std::string s = "(";
    if (f.scale != 0) s += std::to_string(f.scale) + "P";
    s += letters[f.kind] + std::to_string(f.w) + "." + std::to_string(d);
    if (f.e > 0) s += "E" + std::to_string(f.e);
    return s + ")";
}

// The significant digits of the shortest text that reads back as the value.
int shortestDigits(double value, bool single) {
    char buffer[64];
    const auto r = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), std::chars_format::scientific)
                          : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    for (const char* c = buffer; c < r.ptr && *c != 'e'; ++c) digits += std::isdigit(static_cast<unsigned char>(*c)) ? 1 : 0;
    return digits;
}

}  // namespace

std::string faithfulFormat(double value, std::string_view format, bool single) {
    const auto f = parseDescriptor(format);
    if (!f || f->kind == Descriptor::I || f->kind == Descriptor::A || !std::isfinite(value)) return std::string(format);
    const auto readsBack = [&](const std::string& candidate) {
        const auto field = formatReal(value, candidate);
        if (!field || field->find('*') != std::string::npos) return false;
        double read = 0;
        int ok = 0;
        yyst2dblchk(read, ok, vl::stripped(*field));
        return ok && (single ? static_cast<float>(read) == static_cast<float>(value) : read == value);
    };
    if (readsBack(std::string(format)) || shortestDigits(value, single) > (single ? 7 : 15)) return std::string(format);
    for (int d = f->d + 1; d < f->w; ++d) {
        const std::string more = withDigits(*f, d);
        const auto field = formatReal(value, more);
        if (!field || field->find('*') != std::string::npos) break;
        if (readsBack(more)) return more;
    }
    // Where the width holds none (0.0005 by "(F4.2)" would read "0.00"): the form a number too
    // wide for it takes when that reads back, else an exponent form with the fewest digits that
    // do: a field shows the number it holds, wider than its format if need be.
    if (const std::string fitting = fittingFormat(value, format); fitting != format && readsBack(fitting))
        return fitting;
    for (int d = 1; d <= (single ? 7 : 16); ++d) {
        const std::string exponent = "(ES" + std::to_string(d + 9) + "." + std::to_string(d) + ")";
        if (readsBack(exponent)) return exponent;
    }
    return std::string(format);
}

std::string shownFormat(double value, std::string_view format, bool single, bool typedInto) {
    return displayFormat(value, typedInto ? faithfulFormat(value, format, single) : std::string(format));
}

std::optional<std::string> formatText(std::string_view text, std::string_view format) {
    const auto f = parseDescriptor(format);
    if (!f || f->kind != Descriptor::A) return std::nullopt;
    if (f->w < 0) return std::string(text);
    const auto w = static_cast<std::size_t>(f->w);
    if (w <= text.size()) return std::string(text.substr(0, w));
    return std::string(w - text.size(), ' ') + std::string(text);
}

std::string shortestText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void setDecimalCharacter(bool on, char replacement) {
    decimalOn = on;
    decimalReplacement = replacement;
}
bool decimalCharacterOn() { return decimalOn; }
char decimalCharacter() { return decimalReplacement; }

}  // namespace vl

namespace {

void applyDecimalCharacter(std::string& s) {
    if (decimalOn) std::replace(s.begin(), s.end(), '.', decimalReplacement);
}

// The tail shared by the three public conversions.
void putField(std::optional<std::string> field, std::span<char> text, std::string_view format, const char* routine) {
    const bool fits = field && field->size() <= text.size();
    const bool overflowed = fits && field->find('*') != std::string::npos && format.find('*') == std::string_view::npos;
    if (!fits || overflowed) {
        vl::padCopy("**********", text);
        YYErrorReport(ToolkitError::NumberToTextFailed, routine);
        return;
    }
    vl::padCopy(*field, text);
}

// The tail shared by the internal real conversions: content left-justified and zero-terminated.
void putTerminated(std::optional<std::string> field, std::span<char> text, const char* routine) {
    if (!field || field->size() > text.size()) {
        vl::padCopy(std::string(10, '*') + '\0', text);
        YYErrorReport(ToolkitError::NumberToTextFailed, routine);
        return;
    }
    const std::size_t first = field->find_first_not_of(' ');
    const std::size_t last = field->find_last_not_of(' ');
    std::string content = first == std::string::npos ? std::string() : field->substr(first, last - first + 1);
    applyDecimalCharacter(content);
    vl::padCopy(content + '\0', text);
}

std::optional<std::string> realField(double value, std::string_view format) {
    auto field = vl::formatReal(value, format);
    if (field) applyDecimalCharacter(*field);
    return field;
}

}  // namespace

void IntegerToString(int value, std::span<char> text, std::string_view format) {
    putField(vl::formatInteger(value, format), text, format, "IntegerToString");
}

void IDoubleToString(double value, std::span<char> text, std::string_view format) {
    putField(realField(value, format), text, format, "IDoubleToString");
}

void IRealToString(float value, std::span<char> text, std::string_view format) {
    putField(realField(value, format), text, format, "IRealToString");
}

void yyint2st(int value, std::span<char> text) {
    const int length = static_cast<int>(text.size());
    const int w = length <= 11 ? length - 1 : 11;
    // One character is width 0, room for the zero alone: a value wider than its width is no error.
    if (w == 0) {
        text[0] = '\0';
        return;
    }
    const auto field = w >= 1 ? vl::formatInteger(value, "(I" + std::to_string(w) + ")") : std::nullopt;
    if (!field) {
        const std::size_t n = length <= 0 ? 0 : static_cast<std::size_t>(std::min(11, length - 1));
        vl::padCopy(std::string(n, '*') + '\0', text);
        YYErrorReport(ToolkitError::NumberToTextFailed, "yyint2st");
        return;
    }
    const std::size_t first = field->find_first_not_of(' ');
    vl::padCopy(field->substr(first == std::string::npos ? field->size() : first) + '\0', text);
}

void yydbl2st(double value, std::span<char> text, std::string_view format) {
    putTerminated(vl::formatReal(value, format), text, "yydbl2st");
}

void yyrea2st(float value, std::span<char> text, std::string_view format) {
    putTerminated(vl::formatReal(value, format), text, "yyrea2st");
}
