/*
 * Tests the text helpers, which need no sandbox. The IString functions count positions from 1 and
 * use 0 for nothing found, while YYStrFindChar counts from 0 and returns -1. Several helpers work
 * in place on a text of fixed length, so results are padded with blanks or cut, and zero
 * characters are treated differently from one function to the next.
 */
#include "toolkit/base/stringutils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes a copy, because IStringJustify changes its argument in place.
std::string justified(std::string text, const char* how) {
    IStringJustify(text, how);
    return text;
}

TEST(StringUtils, Justify) {
    // An odd blank goes to the right when centring: three blanks around ab become one before and
    // two after. An unknown letter leaves the text as it is.
    const struct {
        const char* text;
        const char* how;
        const char* expected;
    } cases[] = {
        {"  ab ", "L", "ab   "},       {"  ab ", "left", "ab   "},  {"  ab ", "l", "ab   "},
        {"  ab ", "Right", "   ab"},   {"ab   ", "C", " ab  "},     {"ab   ", "centre", "   ab"},
        {"   ab", "Left", "ab   "},    {"   a b    ", "x", "   a b    "}, {"     ", "L", "     "},
        {"abcde", "R", "abcde"},       {"a    ", "C", "  a  "},
    };
    for (const auto& c : cases) EXPECT_EQ(justified(c.text, c.how), c.expected) << c.text << "|" << c.how;
    // A leading zero character counts as a gap but is not content: only the places the content
    // leaves turn blank.
    using namespace std::string_literals;
    EXPECT_EQ(justified("\0ab  "s, "R"), "\0  ab"s);
    // One zero and two blanks make a gap of 3, of which 1 goes to the left, so ab already stands
    // in the right place.
    EXPECT_EQ(justified("\0ab  "s, "C"), "\0ab  "s);
    EXPECT_EQ(justified("\0ab  "s, "L"), "ab   "s);
    EXPECT_EQ(justified("\0\0  "s, "R"), "\0\0  "s);  // no content to move
}

TEST(StringUtils, WordsAndCase) {
    int first = -1;
    int last = -1;
    IStringFirstWord("     ", first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    IStringFirstWord("  ab      ", first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 4);
    IStringFirstWord("   abc", first, last);
    EXPECT_EQ(last, 6);
    IStringFirstWord(std::string_view("\0a b", 4), first, last);  // zero characters belong to words
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
    // Here zero characters are skipped like blanks, unlike in IStringFirstWord above.
    EXPECT_EQ(IStringFirstNonBlank(std::string_view("\0 \0x", 4)), 4);
    EXPECT_EQ(IStringFirstNonBlank("   "), 0);

    std::string text = "abc\xe9 z";
    text += std::string(2, ' ');
    IStringUpperCase(text);
    // The byte above 127 keeps its value in both directions: only ASCII letters change.
    EXPECT_EQ(text, "ABC\xe9 Z  ");
    IStringLowerCase(text);
    EXPECT_EQ(text, "abc\xe9 z  ");

    int column = 0;
    int row = 0;
    // The column is the multiple of 262144 (2 to the 18th) and the row is the remainder: 786449
    // gives 3 and 17.
    IValueUnpack(3 * 262144 + 17, column, row);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(row, 17);
}

TEST(StringUtils, ZeroTerminatedHelpers) {
    EXPECT_EQ(YYStrTrimLength("ab  "), 2);
    EXPECT_EQ(YYStrTrimLength("   "), 0);
    EXPECT_EQ(YYStrWordLength("ab cd"), 2);
    char fixed[5];
    YYStrPadCopy("ab", fixed);
    EXPECT_EQ(std::string(fixed, 5), "ab   ");
    YYStrPadCopy("abcdefg", fixed);
    EXPECT_EQ(std::string(fixed, 5), "abcde");
    EXPECT_EQ(YYStrToInt("-12ab"), -12);
    // Only a minus sign is understood, so a plus stops the reading before the first digit.
    EXPECT_EQ(YYStrToInt("+5"), 0);
    EXPECT_EQ(YYStrCompare("abc", "abc"), 0);
    // The comparison stops at the end of the shorter text, so a prefix counts as equal.
    EXPECT_EQ(YYStrCompare("abc", "ab"), 0);
    EXPECT_EQ(YYStrCompare("abd", "abc"), 1);
    EXPECT_EQ(YYStrFindChar("a&b", '&'), 1);
    EXPECT_EQ(YYStrFindChar("ab", '&'), -1);
    EXPECT_EQ(YYStrStripMnemonic("&File"), "File");
    EXPECT_EQ(YYStrStripMnemonic("A&&B"), "A&B");
    EXPECT_EQ(YYStrConcatNew("ab", "cd"), "abcd");

    // Ten characters before and after: the two added quotes use up two of the trailing blanks.
    std::string quoted = "\"ab\"      ";
    YYStrDoubleQuotes(quoted);
    EXPECT_EQ(quoted, "\"\"ab\"\"    ");
    std::string tight = "\"\"";
    YYStrDoubleQuotes(tight);  // no room: cut at the text's end
    EXPECT_EQ(tight, "\"\"");

    // Trailing zero characters are trimmed together with the blanks, whereas untilZero cuts at the
    // first zero.
    EXPECT_EQ(vl::trimmed(std::string_view("ab \0 ", 5)), "ab");
    EXPECT_EQ(vl::untilZero(std::string_view("ab\0cd", 5)), "ab");
}

}  // namespace
