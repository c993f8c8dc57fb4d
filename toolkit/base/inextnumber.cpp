/*
 * Takes the first word off a line, converts it and overwrites it with blanks, so repeated calls
 * walk through the line from left to right. The caller's text is the only state between calls.
 */
#include "toolkit/base/inextnumber.h"

#include <algorithm>
#include <string_view>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringtonumber.h"
#include "toolkit/base/stringutils.h"

namespace {

// The first word's characters (from 0, end excluded); false for a blank text, reported.
bool firstWord(std::span<char> text, std::size_t& begin, std::size_t& end, const char* routine) {
    // The positions count from 1 with the last included. For "  12 7" they are 3 and 4, giving
    // begin 2 and end 4, the end excluded.
    int first = 0, last = 0;
    IStringFirstWord(std::string_view(text.data(), text.size()), first, last);
    if (first == 0) {
        YYErrorReport(ToolkitError::NoSubstring, routine);
        return false;
    }
    begin = static_cast<std::size_t>(first - 1);
    end = static_cast<std::size_t>(last);
    return true;
}

void blankOut(std::span<char> text, std::size_t begin, std::size_t end) {
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(begin), text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
}

}  // namespace

void INextReal(std::span<char> text, float& value) {
    std::size_t begin = 0, end = 0;
    value = 0;
    if (!firstWord(text, begin, end, "INextReal")) return;
    IStringToReal(std::string_view(text.data() + begin, end - begin), value);
    blankOut(text, begin, end);
}

void INextInteger(std::span<char> text, int& value) {
    std::size_t begin = 0, end = 0;
    value = 0;
    if (!firstWord(text, begin, end, "INextInteger")) return;
    IStringToInteger(std::string_view(text.data() + begin, end - begin), value);
    // Blanked after the conversion, because the word passed to it is a view into this same text.
    blankOut(text, begin, end);
}
