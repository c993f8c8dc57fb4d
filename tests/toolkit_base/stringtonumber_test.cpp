/*
 * Tests the conversions from text to integer, double and single precision, mostly with tables of
 * text, expected value and expected error code. The IStringTo functions report through WInfoError:
 * 4 for out of range, 10 for blank text, 11 for a second decimal point and 12 for an invalid
 * character. The yy functions serve typed text: they leave the error state alone, and the tidy
 * ones also rewrite the text in a fixed buffer.
 */
#include "toolkit/base/stringtonumber.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "sandbox.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"

namespace {

// Needs the sandbox because error mode 2 writes a file named debug into the current directory.
class StringToNumber : public Sandbox {};

struct IntegerCase {
    const char* text;
    int value;
    int error;
};

TEST_F(StringToNumber, Integers) {
    // Only the first word is read, so what follows the number does no harm. The range is
    // symmetric: -2147483648 is refused although an int could hold it. Eleven digits are refused
    // even when their value is 1, and a lone sign is 0 without an error.
    const IntegerCase cases[] = {
        {"   -42   7 other", -42, 0}, {"2147483647", 2147483647, 0}, {"+7", 7, 0},     {"-", 0, 0},
        {"2147483648", 0, 4},       {"-2147483648", 0, 4},          {"3000000000", 0, 4},
        {"00000000001", 0, 4},      {"12a", 0, 12},                 {"1.5", 0, 12}, {"     ", 0, 10},
        {"", 0, 10},
    };
    for (const IntegerCase& c : cases) {
        // 99 is no expected result, so the 0 of the failing cases shows that the value is written
        // on errors too.
        int value = 99;
        IStringToInteger(c.text, value);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(WInfoError(1), c.error) << c.text;
    }
}

struct RealCase {
    const char* text;
    double value;
    int error;
};

TEST_F(StringToNumber, Doubles) {
    // The exponent letter may be E or D, or be left out before a sign, as in 1.0+100. Too small
    // gives 0 without error, but 0.05e-307 keeps its denormal value 5e-309. A second point is
    // reported before a bad letter, hence 11 for 1a.2.3. At the top, 1.8e308 is less than one last
    // digit, 0.1e308, above DBL_MAX and becomes DBL_MAX, while 1.9e308 is further off and fails.
    const RealCase cases[] = {
        {"12.5E3", 12500, 0},      {"  12.5e3 rest", 12500, 0}, {"1,5", 1.5, 0},        {"-.25", -0.25, 0},
        {"1.5D2", 150, 0},         {"1.5d-2", 0.015, 0},        {"+3.", 3, 0},          {"1.0+100", 1e100, 0},
        // A three-digit exponent without its letter is found by its place, also after a sign.
        {"-1.0-100", -1e-100, 0},  {"0.1000000-299", 1e-300, 0}, {"1.5e", 1.5, 0},      {"E5", 0, 0},
        {".", 0, 0},               {"0e7", 0, 0},              {"1e-400", 0, 0},       {"0.05e-307", 5e-309, 0},
        {"1e308", 1e308, 0},       {"1e400", 0, 4},            {"0.5e309", 0, 4},      {"9.9e308", 0, 4},
        {"1.2.3", 0, 11},          {"1a.2.3", 0, 11},           {"1.5E2.5", 0, 12},     {"abc", 0, 12},
        {"1.0+1000", 0, 12},       {"--1", 0, 12},              {"   ", 0, 10},
        // Within one unit of the last digit above the largest double: the largest double, as
        // "(ES24.14)" and "(ES8.1)" write it.
        {"1.79769313486232E+308", DBL_MAX, 0}, {"-1.7976931348623158e308", -DBL_MAX, 0}, {"1.8e308", DBL_MAX, 0},
        {"1.79769313486233E+308", 0, 4},       {"1.9e308", 0, 4},
    };
    for (const RealCase& c : cases) {
        double value = 99;
        IStringToDouble(c.text, value);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(WInfoError(1), c.error) << c.text;
    }
    // More digits than any double holds before the point.
    double value = 0;
    // 310 ones are about 1.1e309, out of range without any exponent. The fraction below is 1e-401,
    // which becomes 0 without error.
    IStringToDouble(std::string(310, '1'), value);
    EXPECT_EQ(WInfoError(1), 4);
    IStringToDouble("0." + std::string(400, '0') + "1", value);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(WInfoError(1), 0);
}

// Every number "(ES24.14)" writes reads back: the extremes of the doubles too.
TEST_F(StringToNumber, ExtremesWrittenReadBack) {
    for (double v : {DBL_MAX, -DBL_MAX, DBL_MIN, -1.0e-300, 1.0e300}) {
        const auto field = vl::formatReal(v, "(ES24.14)");
        ASSERT_TRUE(field);
        double back = 0;
        IStringToDouble(*field, back);
        EXPECT_EQ(WInfoError(1), 0) << *field;
        // The format keeps 14 decimals after the leading digit, so rounding alone can move the
        // value by up to half of this tolerance.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << *field;
        // DBL_MAX is written rounded up, as 1.79769313486232E+308, and comes back exact only
        // because the reader pulls it down to the largest double.
        if (std::fabs(v) == DBL_MAX) {
            EXPECT_EQ(back, v) << *field;
        }
    }
}

TEST_F(StringToNumber, Reals) {
    // Narrower than the double form: the letter D is invalid here, 5E38 is above the largest
    // float, and 1e-39 becomes 0 although a denormal float could hold it.
    const RealCase cases[] = {
        {"3E38", 3.0e38f, 0}, {"1.5", 1.5f, 0},   {"-2.5e-3", -2.5e-3f, 0}, {"5E38", 0, 4},
        {"1.5D2", 0, 12},    {"1e-39", 0, 0},    {"1e39", 0, 4},      {"1.2.3", 0, 11},
    };
    for (const RealCase& c : cases) {
        float value = 99;
        IStringToReal(c.text, value);
        EXPECT_EQ(value, static_cast<float>(c.value)) << c.text;
        EXPECT_EQ(WInfoError(1), c.error) << c.text;
    }
}

TEST_F(StringToNumber, ParserErrorsAreReportedUnderThePublicNames) {
    WErrorReportMode(2);
    int i = 0;
    double d = 0;
    float r = 0;
    IStringToInteger("x", i);
    IStringToDouble("1.2.3", d);
    IStringToReal(" ", r);
    // The relative name works because SetUp made the sandbox the current directory. The code is
    // set right in four places, and lines end in CR LF.
    EXPECT_EQ(harness::fileBytes("debug"),
              "Routine:IStringToInteger Error=  12:Invalid character detected\r\n"
              "Routine:IStringToDouble Error=  11:More than one decimal point in number\r\n"
              "Routine:IStringToReal Error=  10:No substring found\r\n");
}

TEST_F(StringToNumber, DecimalCharacterIsAFurtherSeparator) {
    vl::setDecimalCharacter(true, ';');
    double value = 0;
    IStringToDouble("2;5", value);
    EXPECT_EQ(value, 2.5);
    // The setting lasts beyond the call, so it is switched off again. The same text then fails
    // with 12.
    vl::setDecimalCharacter(false, ' ');
    IStringToDouble("2;5", value);
    EXPECT_EQ(WInfoError(1), 12);
}

TEST_F(StringToNumber, SilentFormsKeepTheLastErrorAndTheMode) {
    WErrorReportMode(2);
    // Error 1003 and mode 2 are markers: the checks at the end expect both unchanged after all the
    // silent calls, failed ones included.
    YYLastErrorSet(1003);
    double value = 5;
    int ok = 1;
    yyst2dblchk(value, ok, "abc");
    EXPECT_EQ(value, 0);
    EXPECT_EQ(ok, 0);
    // The view is 8 characters long, but the number ends at the zero character, so junk is not an
    // error.
    yyst2dblchk(value, ok, std::string_view("2.5\0junk", 8));
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(ok, 1);
    yyst2dbl(value, "7.25   ");
    EXPECT_EQ(value, 7.25);
    // What is typed or pasted takes no comma for a decimal point (files still do, above).
    yyst2dblchk(value, ok, "1,500");
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(value, 0);
    vl::setDecimalCharacter(true, ',');
    yyst2dblchk(value, ok, "1,5");
    EXPECT_EQ(value, 1.5);
    vl::setDecimalCharacter(false, ' ');

    struct TidyCase {
        const char* typed;
        const char* text;
        double value;
    };
    // The text is cut toward zero, -3.9 to -3, while the value keeps its fraction. Of the 8
    // characters one is for the closing zero, so 1e12 does not fit and shows as 7 stars.
    const TidyCase integers[] = {{"12.7", "12", 12.7}, {"-3.9", "-3", -3.9}, {"x", "0", 0}, {"1e12", "*******", 1e12}};
    for (const TidyCase& c : integers) {
        char text[8];
        vl::padCopy(c.typed, text);
        yyinttidy(value, text);
        // The buffer holds the text, a zero character, then blanks: for "12" that is 2 + 1 + 5 =
        // 8.
        EXPECT_EQ(std::string(text, 8), (c.text + std::string(1, '\0')).append(7 - std::strlen(c.text), ' ')) << c.typed;
        EXPECT_EQ(value, c.value);
    }
    char text[12];
    vl::padCopy(std::string("  3.14159") + '\0', text);
    // The text is rounded to the format and moved to the left, but the value stays 3.14159.
    yydbltidy(value, text, "(F10.2)");
    EXPECT_EQ(std::string(text, 12), std::string("3.14\0       ", 12));
    EXPECT_EQ(value, 3.14159);
    vl::padCopy("0.1", text);
    // The number passes through a float, so ten decimals show 0.1000000015. These 12 characters
    // fill the buffer and leave no place for a zero character.
    yyreatidy(value, text, "(F12.10)");
    EXPECT_EQ(value, static_cast<double>(0.1f));
    EXPECT_EQ(std::string(text, 12), "0.1000000015");
    vl::padCopy("1e40", text);
    yyreatidy(value, text, "(F5.1)");
    EXPECT_EQ(std::string(text, 12), std::string("0.0\0        ", 12));
    // A text that ends at its zero character, as the tidy writes it, keeps its number.
    vl::padCopy(std::string("2.5") + '\0', text);
    // The second pass reads what the first one wrote, so tidying twice must change nothing.
    for (int again = 0; again < 2; ++again) {
        yyreatidy(value, text, "(F5.1)");
        EXPECT_EQ(value, 2.5);
        EXPECT_EQ(std::string(text, 12), std::string("2.5\0        ", 12));
    }

    EXPECT_EQ(WInfoError(1), 1003);
    EXPECT_EQ(WInfoError(4), 2);
    EXPECT_FALSE(std::filesystem::exists("debug"));
}

}  // namespace
