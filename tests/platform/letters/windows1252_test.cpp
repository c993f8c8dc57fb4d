// The one rule for the letters of the program's texts, an edit kept in its text's form, a field
// cut at a whole letter and a file read line by line.
#include <gtest/gtest.h>

#include <string>

#include "platform/letters/windows1252.h"

namespace {

TEST(TextLetters, ATextOfUtf8IsUtf8AndAnyOtherHoldsOneByteLetters) {
    struct Case {
        std::string text, letters;
    };
    const Case cases[] = {
        {"Quai nord", "Quai nord"},
        {"Br\xc3\xbc" "cke", "Br\xc3\xbc" "cke"},
        {"Quai \xe8\xe9 \x80", "Quai \xc3\xa8\xc3\xa9 \xe2\x82\xac"},
        // One byte that is no UTF-8 makes the whole text one-byte letters.
        {"Br\xc3\xbc" "cke \xe8", "Br\xc3\x83\xc2\xbc" "cke \xc3\xa8"},
        // A replacement character the text holds is a letter of UTF-8.
        {"a \xef\xbf\xbd", "a \xef\xbf\xbd"},
    };
    for (const Case& c : cases) EXPECT_EQ(textLetters(c.text), c.letters) << c.text;
}

TEST(EditedText, KeepsOneByteLettersWhereEveryLetterHasItsByte) {
    struct Case {
        std::string edited;
        bool oneByte;
        std::string stored;
    };
    const Case cases[] = {
        {"Quai \xc3\xa8\xc3\xa9 nords", true, "Quai \xe8\xe9 nords"},
        {"Quai \xc3\xa8 \xe2\x82\xac", true, "Quai \xe8 \x80"},
        // A letter without a byte of its own: the text stays UTF-8, no letter lost.
        {"Quai \xc3\xa8 \xce\xa9", true, "Quai \xc3\xa8 \xce\xa9"},
        {"Quai \xc3\xa8", false, "Quai \xc3\xa8"},
    };
    for (const Case& c : cases) EXPECT_EQ(editedText(c.edited, c.oneByte), c.stored) << c.edited;
}

// A fixed-length field keeps a UTF-8 text up to its last whole letter, a text of one-byte letters
// up to its last byte that fits.
TEST(WholeLetters, AFieldEndsAtTheLastWholeLetterOfTheTextsForm) {
    struct Case {
        std::string text;
        std::size_t bytes;
        std::string kept;
    };
    const Case cases[] = {
        {"ab\xc3\xa9", 3, "ab"},                            // two bytes, cut after the first
        {"ab\xc3\xa9", 4, "ab\xc3\xa9"},
        {"a\xe2\x82\xac b", 2, "a"},                        // three bytes, cut after the first
        {"a\xe2\x82\xac b", 3, "a"},                        // ... or after the second
        {"a\xf0\x9f\x98\x80", 4, "a"},                      // four bytes
        {"ab\xe9\xe8", 3, "ab\xe9"},                        // one-byte letters: any byte
        {"ab\xc3\xa9 \xe8", 3, "ab\xc3"},                   // one-byte letters by the rule
        {"ab", 5, "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(wholeLetters(c.text, c.bytes), c.kept) << c.text << " " << c.bytes;
}

// The picture files of one-byte characters: a text's letters as the code page's bytes, a letter
// it lacks as "?"; a text of one-byte letters as it stands.
TEST(Windows1252Letters, ATextsLettersAsTheCodePagesBytes) {
    EXPECT_EQ(windows1252Letters("Quai \xE8\x80"), "Quai \xE8\x80");
    EXPECT_EQ(windows1252Letters("Quai \xc3\xa8 \xe2\x82\xac \xc5\x81\xc3\xb3" "d\xc5\xba"),
              "Quai \xE8 \x80 ?\xF3" "d?");
}

// A file read line by line: a line of UTF-8 beside a line of one-byte letters shows both right;
// read as one text, the UTF-8 line would show as one-byte letters.
TEST(LineLetters, EachLineOfAFileIsReadByTheRule) {
    const std::string mixed = "Client: Cli\xc3\xabnt \xc5\x93uvre\r\nTitle: Quai \xe8\xe9\r\nend";
    EXPECT_EQ(lineLetters(mixed), "Client: Cli\xc3\xabnt \xc5\x93uvre\r\nTitle: Quai \xc3\xa8\xc3\xa9\r\nend");
    EXPECT_EQ(lineLetters("Quai \xc3\xa8\n"), "Quai \xc3\xa8\n");
    EXPECT_EQ(letterCount("Cli\xc3\xabnt"), 6u);
    EXPECT_EQ(letterCount("Quai \xe8\xe9"), 7u);
    EXPECT_EQ(firstLetters("Cli\xc3\xabnt", 4), "Cli\xc3\xab");
    EXPECT_EQ(firstLetters("Quai \xe8\xe9", 6), "Quai \xe8");
}

}  // namespace
