// The one rule for the letters of the program's texts, and an edit kept in its text's form.
#include <gtest/gtest.h>

#include <string>

#include "platform/windows/windows1252.h"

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

}  // namespace
