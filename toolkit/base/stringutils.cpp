/*
 * Trims, pads, searches and rewrites text for the toolkit. The vl functions that return a view
 * copy nothing, so the view lasts only as long as the text it was cut from. Case change,
 * justifying and quote doubling work in place and find the end of the content through
 * trimmedLength, while the YYStr functions that take plain pointers rely on a terminating zero.
 * Positions count from 1 in the IString functions and from 0 in YYStrFindChar.
 */
#include "toolkit/base/stringutils.h"

#include <algorithm>
#include <cstring>

namespace vl {

std::string_view trimmed(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
    return text.substr(0, n);
}

std::string_view platformText(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return untilZero(text.substr(0, n));
}

std::string_view stripped(std::string_view text) {
    text = trimmed(text);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

void padCopy(std::string_view value, std::span<char> text) {
    const std::size_t n = std::min(value.size(), text.size());
    std::copy_n(value.data(), n, text.data());
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(n), text.end(), ' ');
}

std::string_view untilZero(std::string_view text) {
    const std::size_t z = text.find('\0');
    return z == std::string_view::npos ? text : text.substr(0, z);
}

}  // namespace vl

namespace {
// Last position (from 1) that is not a blank; 0 for an all-blank text.
int trimmedLength(std::string_view text) {
    // A zero character counts as content here, unlike in vl::trimmed.
    int n = static_cast<int>(text.size());
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}
}  // namespace

void IStringUpperCase(std::span<char> text) {
    const int n = trimmedLength(std::string_view(text.data(), text.size()));
    for (int i = 0; i < n; ++i)
        if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
}

void IStringLowerCase(std::span<char> text) {
    const int n = trimmedLength(std::string_view(text.data(), text.size()));
    for (int i = 0; i < n; ++i)
        if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
}

void IStringFirstWord(std::string_view text, int& first, int& last) {
    first = 0;
    last = 0;
    // Only the blank separates words; a tab or a zero character is part of one. For "  ab c", f is
    // 2 and b is 4, which gives first 3 and last 4: the index of the blank after the word equals
    // the word's last position counted from 1.
    const std::size_t f = text.find_first_not_of(' ');
    if (f == std::string_view::npos) return;
    const std::size_t b = text.find(' ', f);
    first = static_cast<int>(f) + 1;
    last = b == std::string_view::npos ? static_cast<int>(text.size()) : static_cast<int>(b);
}

int IStringFirstNonBlank(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != '\0') return static_cast<int>(i) + 1;
    return 0;
}

void IStringJustify(std::span<char> text, std::string_view justification) {
    const int n = static_cast<int>(text.size());
    const std::string_view view(text.data(), text.size());
    const int last = trimmedLength(view);
    const int first = IStringFirstNonBlank(view);
    if (last == 0 || first == 0 || last - first + 1 == n) return;
    // A copy, because the old and the new place may overlap and the old one is blanked first.
    const std::string content(text.data() + first - 1, static_cast<std::size_t>(last - first + 1));
    int start;  // new position (from 1) of the content's first character
    if (justification.find_first_of("Ll") != std::string_view::npos) {
        start = 1;
    } else if (justification.find_first_of("Rr") != std::string_view::npos) {
        start = n - static_cast<int>(content.size()) + 1;
    } else {
        // Ten characters with content at 3 to 5 have 2 + 5 = 7 blanks, so it starts at 7 / 2 + 1 =
        // 4, with the odd blank on its right.
        const int blanks = (first - 1) + (n - last);
        start = blanks / 2 + 1;
    }
    // The content's old place turns blank; what lay outside it (blanks, leading zero
    // characters) stays unless the content now covers it.
    std::fill(text.begin() + (first - 1), text.begin() + last, ' ');
    std::copy(content.begin(), content.end(), text.begin() + (start - 1));
}

void IValueUnpack(int packed, int& column, int& row) {
    // Unsigned, so that the shift brings in zeros even when the top bit is set. 786437 is 3 *
    // 262144 + 5: column 3, row 5.
    const auto u = static_cast<unsigned>(packed);
    column = static_cast<int>((u >> 18) & 0x3FFFu);
    row = static_cast<int>(u & 0x3FFFFu);
}

int YYStrTrimLength(const char* text) {
    return trimmedLength(std::string_view(text));
}

int YYStrWordLength(const char* text) {
    int n = 0;
    while (text[n] != '\0' && text[n] != ' ') ++n;
    return n;
}

void YYStrPadCopy(const char* source, std::span<char> destination) {
    vl::padCopy(std::string_view(source), destination);
}

int YYStrToInt(const char* text) {
    int i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    // No overflow test, as documented: wrap as unsigned so the sanitizers stay quiet.
    unsigned value = 0;
    // Stops at the first character that is not a digit: "12a" gives 12, and "+5" or a leading
    // blank gives 0.
    for (; text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10u + static_cast<unsigned>(text[i] - '0');
    return static_cast<int>(negative ? 0u - value : value);
}

int YYStrCompare(const char* a, const char* b) {
    for (int i = 0;; ++i) {
        if (a[i] == b[i]) {
            if (a[i] == '\0') return 0;
            continue;
        }
        // A text that is the beginning of the other counts as equal: "ab" and "abc" give 0.
        if (a[i] == '\0' || b[i] == '\0') return 0;
        return static_cast<signed char>(a[i]) - static_cast<signed char>(b[i]);
    }
}

int YYStrFindChar(const char* text, char c) {
    const char* p = std::strchr(text, c);
    // strchr finds the terminating zero too, so a search for that character is turned into -1.
    return (p == nullptr || c == '\0') ? -1 : static_cast<int>(p - text);
}

std::string YYStrStripMnemonic(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '&') {
            // A single "&" is dropped; of a pair the first is skipped and the second copied: "A &&
            // &B" becomes "A & B".
            if (p[1] != '&') continue;
            ++p;
        }
        out += *p;
    }
    return out;
}

std::string YYStrConcatNew(const char* a, const char* b) {
    return std::string(a) + b;
}

void YYStrDoubleQuotes(std::span<char> text) {
    const std::string_view view(text.data(), text.size());
    if (view.find('"') == std::string_view::npos) return;
    const int last = trimmedLength(view);
    std::string grown;
    for (int i = 0; i < last; ++i) {
        grown += text[i];
        if (text[i] == '"') grown += '"';
    }
    // The callers leave room; content that would not fit is cut at the text's end.
    const std::size_t n = std::min(grown.size(), text.size());
    // The doubled content is longer than the old, so it covers all of it; blanks beyond it stay as
    // padding.
    std::copy_n(grown.data(), n, text.data());
}
