// The dialog-unit rule and the rounding it rests on.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/drawing/fonts.h"
#include "platform/qt/qtfonts.h"

namespace {

TEST(MulDiv, RoundsHalvesAwayFromZero) {
    struct Case { int a, b, c, expected; };
    const Case cases[] = {{5, 1, 2, 3}, {-5, 1, 2, -3}, {5, -1, 2, -3}, {4, 1, 3, 1}, {5, 1, 3, 2},
                          {8, 96, 72, 11}, {9, 96, 72, 12}, {0, 7, 3, 0}, {7, 3, 0, -1},
                          {2000000000, 3, 4, 1500000000}};
    for (const auto& c : cases) EXPECT_EQ(plat::mulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(DialogUnits, AreAQuarterOfTheAverageWidthAndAnEighthOfTheHeight) {
    const plat::DialogBaseUnits base{6, 13};
    const plat::PixelRect r = plat::dialogUnitsToPixels(base, 10, 20, 50, 14);
    EXPECT_EQ(r.x, 15);       // 10 * 6 / 4
    EXPECT_EQ(r.y, 33);       // 20 * 13 / 8 = 32.5
    EXPECT_EQ(r.width, 75);
    EXPECT_EQ(r.height, 23);  // 14 * 13 / 8 = 22.75
}

TEST(DialogUnits, FollowTheDialogFont) {
    plat::FontSpec small;  // "MS Shell Dlg", 8 points
    const plat::DialogBaseUnits b = plat::dialogBaseUnits(small);
    // The em of 8 points at 96 dots per inch is 11 pixels; the average letter is about half of it.
    EXPECT_EQ(plat::fontPixelSize(8), 11);
    EXPECT_EQ(plat::qtFont(small).pixelSize(), 11);
    EXPECT_GE(b.x, 5);
    EXPECT_LE(b.x, 7);
    EXPECT_EQ(b.y, QFontMetrics(plat::qtFont(small)).height());
    // The average width is taken over the 52 letters and rounded.
    const int letters = QFontMetrics(plat::qtFont(small)).horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_LE(std::abs(b.x * 52 - letters), 26);

    plat::FontSpec large = small;
    large.pointSize = 16;
    const plat::DialogBaseUnits l = plat::dialogBaseUnits(large);
    EXPECT_GT(l.x, b.x);
    EXPECT_GT(l.y, b.y);
    plat::FontSpec bold = small;
    bold.weight = 700;
    EXPECT_GE(plat::dialogBaseUnits(bold).x, b.x);
}

// A font's average character width is that of its text metrics: the faces the stand-ins take
// the advances of give, in 2048ths of their em, 904 (sans), 821 (serif) and 1229 (mono), the
// weighted mean of their lower-case letters and space, narrower than the dialog unit's letters.
TEST(AverageCharWidth, IsTheWeightedMeanOfTheLowerCaseLettersAndTheSpace) {
    struct Case {
        const char* face;
        int points;
        int expected;
    };
    const Case cases[] = {
        {"MS Shell Dlg", 8, 5},      // 904 x 11 / 2048 = 4.86
        {"MS Shell Dlg", 10, 6},     // 904 x 13 / 2048 = 5.74
        {"MS Shell Dlg", 12, 7},     // 904 x 16 / 2048 = 7.06
        {"Times New Roman", 8, 4},   // 821 x 11 / 2048 = 4.41
        {"Courier New", 8, 7},       // 1229 x 11 / 2048 = 6.60
    };
    for (const Case& c : cases) {
        const plat::FontSpec font{c.face, c.points, 400, false};
        EXPECT_EQ(plat::averageCharWidth(font), c.expected) << c.face << " " << c.points;
    }
    EXPECT_LT(plat::averageCharWidth(plat::FontSpec{}), plat::dialogBaseUnits(plat::FontSpec{}).x);
}

TEST(SymbolFaces, TranslateTheirCodesToUnicode) {
    struct Case {
        const char* face;
        std::string text;
        const char* utf8;
    };
    const Case cases[] = {
        {"Symbol", "abpS", "\u03b1\u03b2\u03c0\u03a3"},
        {"symbol", "\xb1\xb3\xb0", "\u00b1\u2265\u00b0"},
        {"Wingdings", "\xfc\xfb", "\u2713\u2717"},
        // Other faces read a text of UTF-8 as UTF-8, and any other as one-byte letters, as the
        // dialogs show it: a whole text by one reading.
        {"Arial", "Br\xc3\xbc" "cke \xe2\x80\xa6", "Br\u00fccke \u2026"},
        {"Arial", "ab\xe9", "ab\u00e9"},
        {"Arial", "\x80 caf\xe9", "\u20ac caf\u00e9"},
        {"Arial", "\xc3(\xe0\x80\xaf", "\u00c3(\u00e0\u20ac\u00af"},
        {"Arial", "Br\xc3\xbc" "cke \xe8", "Br\u00c3\u00bc" "cke \u00e8"},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::unicodeText(c.face, c.text), c.utf8) << c.face;
}

}  // namespace
