#include "toolkit/base/numberformat.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "sandbox.h"
#include "toolkit/base/stringtonumber.h"

namespace {

class NumberFormat : public Sandbox {};

struct IntegerCase {
    const char* format;
    long long value;
    const char* expected;
};

TEST_F(NumberFormat, IntegerDescriptors) {
    const IntegerCase cases[] = {
        {"(I4)", 5, "   5"},        {"(I4)", -42, " -42"},          {"(I3)", 999, "999"},
        {"(I3)", 1000, "***"},      {"(I3)", -99, "-99"},           {"(I3)", -100, "***"},
        {"(I2.2)", 7, "07"},        {"(I2.2)", 0, "00"},            {"(I2.2)", 123, "**"},
        {"(I3.3)", 7, "007"},       {"(I5.0)", 0, "     "},         {"(I0)", -12345, "-12345"},
        {"(I0)", 0, "0"},           {"(I11)", INT_MIN, "-2147483648"}, {"( i 4 )", 12, "  12"},
        {"(G6.2)", 12, "    12"},
    };
    for (const IntegerCase& c : cases) EXPECT_EQ(vl::formatInteger(c.value, c.format), c.expected) << c.format << " " << c.value;
    for (const char* bad : {"(I)", "I4", "(I4", "(X4)", "(F10.2)", "(E11.1)", "(A)", "(I4E2)", "(1PI4)", ""})
        EXPECT_FALSE(vl::formatInteger(1, bad)) << bad;
}

struct RealCase {
    const char* format;
    double value;
    const char* expected;
};

TEST_F(NumberFormat, RealDescriptors) {
    const double inf = std::numeric_limits<double>::infinity();
    const RealCase cases[] = {
        // Fixed point: rounding of the exact binary value, carries, the optional leading zero,
        // no sign on a value that rounds to zero, the width overflowing.
        {"(F10.2)", 3.14159, "      3.14"},
        {"(F10.2)", -3.14159, "     -3.14"},
        {"(F9.5)", 0.01234, "  0.01234"},
        {"(F5.2)", 2.675, " 2.67"},  // 2.67499999999999982...
        {"(F5.2)", 0.999, " 1.00"},
        {"(F4.2)", 0.5, "0.50"},
        {"(F3.2)", 0.5, ".50"},
        {"(F4.2)", -0.5, "-.50"},
        {"(F3.2)", -0.5, "***"},
        {"(F5.2)", -0.001, " 0.00"},
        {"(F5.2)", -0.0, " 0.00"},
        {"(F6.0)", 12.0, "   12."},
        {"(F10.2)", 1e10, "**********"},
        {"(F13.5)", 123456.789, " 123456.78900"},
        {"(F 9. 3)", 1.5, "    1.500"},
        {"(f7.1)", -2.25, "   -2.2"},  // a tie, rounded to even
        // Exponential: Fortran's 0.ddd form, the exponent's letter dropped above 99, exponent
        // digits from the format, the field overflowing.
        {"(E11.1)", 1234.5, "    0.1E+04"},
        {"(E11.4)", 1234.56, " 0.1235E+04"},
        {"(E10.4)", 1234.56, "0.1235E+04"},
        {"(E9.4)", 1234.56, "*********"},  // "0." always: no room for it, no number
        {"(E7.1)", -1234.5, "*******"},
        {"(E12.4)", -1.0e-100, " -0.1000E-99"},
        {"(E12.4)", 1.0e100, "  0.1000+101"},
        {"(E12.4E3)", 1.0e100, " 0.1000E+101"},
        {"(E9.2E1)", 1.0e10, "*********"},
        {"(E10.3)", 0.0, " 0.000E+00"},
        {"(E10.3)", -0.0, " 0.000E+00"},
        {"(E10.3)", 0.99996, " 0.100E+01"},
        // Scientific and scale factor 1.
        {"(ES10.3)", 0.001234, " 1.234E-03"},
        {"(ES24.14)", 1.2, "    1.20000000000000E+00"},
        {"(ES24.14)", -1500, "   -1.50000000000000E+03"},
        {"(ES24.14)", 1.0e-120, "    1.00000000000000-120"},
        {"(ES24.14)", -1.0e-100, "   -1.00000000000000-100"},
        {"(ES9.2)", 9.999, " 1.00E+01"},
        {"(ES13.3)", 0.0, "    0.000E+00"},
        {"(ES7.1)", 1e300, "1.0+300"},
        {"(ES6.1)", 1e300, "******"},
        {"(ES10.3E3)", 5e-5, "5.000E-005"},
        {"(1PE12.4)", 1234.56, "  1.2346E+03"},
        {"(-1PE12.4)", 1234.56, "  0.0123E+05"},
        {"(E14.4E5)", 1.0e100, " 0.1000E+00101"},
        // General: fixed point with blanks where the exponent would be, between 0.1 and 10^d
        // after rounding to d significant digits; exponential outside.
        {"(G15.5E2)", 1.5, "     1.5000    "},
        {"(G15.5E2)", 0.0, "     0.0000    "},
        {"(G15.5E2)", -0.0, "     0.0000    "},
        {"(G15.5E2)", 123456.0, "    0.12346E+06"},
        {"(G15.5E2)", 99999.4, "     99999.    "},
        {"(G15.5E2)", 99999.6, "    0.10000E+06"},
        {"(G15.5E2)", 0.1, "    0.10000    "},
        {"(G15.5E2)", 0.09, "    0.90000E-01"},
        {"(G15.5E2)", 0.099999999, "    0.10000    "},
        {"(G15.5E2)", -1e-300, "***************"},
        {"(G15.7)", -2.5, "  -2.500000    "},
        {"(G15.7)", 1e-300, "  0.1000000-299"},
        {"(G10.5)", 1.5, "1.5000    "},
        {"(G9.5)", 1.5, "*********"},
        // Values that are not numbers.
        {"(F10.2)", std::nan(""), "       NaN"},
        {"(F10.2)", inf, "  Infinity"},
        {"(ES9.2)", -inf, "-Infinity"},
        {"(F4.1)", -inf, "-Inf"},
        {"(F2.0)", inf, "**"},
    };
    for (const RealCase& c : cases) EXPECT_EQ(vl::formatReal(c.value, c.format), c.expected) << c.format << " " << c.value;
    for (const char* bad : {"(I4)", "(A10)", "(F10)", "(F9.)", "(E10.0)", "(G10.0)", "(2PE10.0)", "(F10.2E2)", "(ES)", "(Q5.1)"})
        EXPECT_FALSE(vl::formatReal(1.0, bad)) << bad;
}

TEST_F(NumberFormat, TextDescriptors) {
    EXPECT_EQ(vl::formatText("abc", "(A)"), "abc");
    EXPECT_EQ(vl::formatText("abc", "(A5)"), "  abc");
    EXPECT_EQ(vl::formatText("abc", "(A2)"), "ab");
    EXPECT_FALSE(vl::formatText("abc", "(I3)"));
}

TEST_F(NumberFormat, PublicConversionsFillTheTextOrReportError18) {
    WErrorReportMode(2);
    char three[3];
    IntegerToString(5, three, "(I4)");  // the field is wider than the text
    EXPECT_EQ(std::string(three, 3), "***");
    EXPECT_EQ(WInfoError(1), 18);
    char ten[10];
    IntegerToString(12345, ten, "(I4)");
    EXPECT_EQ(std::string(ten, 10), "**********");
    EXPECT_EQ(WInfoError(1), 18);
    IntegerToString(12345, ten, "(I5)");
    EXPECT_EQ(std::string(ten, 10), "12345     ");
    EXPECT_EQ(WInfoError(1), 0);

    char text[12];
    IDoubleToString(0.01234, text, "(F9.5)");
    EXPECT_EQ(std::string(text, 12), "  0.01234   ");
    IDoubleToString(0.001234, text, "(ES10.3)");
    EXPECT_EQ(std::string(text, 12), " 1.234E-03  ");
    IDoubleToString(1.0, text, "(F10.2");  // malformed
    EXPECT_EQ(std::string(text, 12), "**********  ");
    EXPECT_EQ(WInfoError(1), 18);
    IRealToString(0.1f, text, "(F12.10)");  // the single-precision value itself
    EXPECT_EQ(std::string(text, 12), "0.1000000015");
    IRealToString(0.1f, text, "(I4)");  // an integer descriptor for a real
    EXPECT_EQ(std::string(text, 12), "**********  ");
    EXPECT_EQ(WInfoError(1), 18);

    vl::setDecimalCharacter(true, ',');
    IDoubleToString(2.5, text, "(F5.2)");
    EXPECT_EQ(std::string(text, 5), " 2,50");
    vl::setDecimalCharacter(false, ' ');

    EXPECT_EQ(harness::fileBytes("debug"), "Routine:IntegerToString Error=  18:Numeric to string conversion error\r\n"
                                     "Routine:IntegerToString Error=  18:Numeric to string conversion error\r\n"
                                     "Routine:IDoubleToString Error=  18:Numeric to string conversion error\r\n"
                                     "Routine:IRealToString Error=  18:Numeric to string conversion error\r\n");
}

TEST_F(NumberFormat, InternalConversionsGiveZeroTerminatedContent) {
    char eight[8];
    yyint2st(123456789, eight);  // "(I7)": asterisks without an error
    EXPECT_EQ(std::string(eight, 8), std::string("*******\0", 8));
    EXPECT_EQ(WInfoError(1), 0);
    char twelve[12];
    yyint2st(-42, twelve);
    EXPECT_EQ(std::string(twelve, 12), std::string("-42\0        ", 12));
    char one[1] = {'x'};
    yyint2st(4, one);  // width 0: no room for a digit, and no error, as for a value too long
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(WInfoError(1), 0);

    char text[14];
    yydbl2st(1.5, text, "(F10.2)");
    EXPECT_EQ(std::string(text, 14), std::string("1.50\0         ", 14));
    yydbl2st(1e10, text, "(F5.1)");  // does not fit: its asterisks, no error
    EXPECT_EQ(std::string(text, 14), std::string("*****\0        ", 14));
    EXPECT_EQ(WInfoError(1), 0);
    yydbl2st(1.5, text, "(F10.2");  // malformed
    EXPECT_EQ(std::string(text, 14), std::string("**********\0   ", 14));
    EXPECT_EQ(WInfoError(1), 18);
    yyrea2st(1.5f, text, "(Z5)");
    EXPECT_EQ(std::string(text, 14), std::string("**********\0   ", 14));
    EXPECT_EQ(WInfoError(1), 18);
    char six[6];
    yydbl2st(1.5, six, "(F10.2)");  // the field needs more than the text holds: ten asterisks, cut
    EXPECT_EQ(std::string(six, 6), "******");
    EXPECT_EQ(WInfoError(1), 18);
}

// Every text the formatter writes reads back through the parser, to within half a unit of
// its last digit: three-digit exponents without their letter included.
TEST_F(NumberFormat, FormattedValuesReadBack) {
    const double values[] = {0.0, 1.0, -1.0, 1.0 / 3.0, -2.0 / 3.0 * 1e-100, -1e-100, 1e100, 1e-120,
                             9.999999e99, 6.02214076e23, -1.5e-5, 123456.789, 1e-307, -4.9e307, 0.1};
    const struct {
        const char* format;
        int digits;  // significant digits written
    } formats[] = {{"(ES24.14)", 15}, {"(ES40.30)", 31}, {"(E15.6)", 6}, {"(G15.5E2)", 5}, {"(1PE12.4)", 5}, {"(ES13.3E3)", 4}};
    for (const auto& f : formats) {
        for (double v : values) {
            const std::string text = vl::formatReal(v, f.format).value();
            if (text.find('*') != std::string::npos) {  // two exponent digits cannot hold it
                EXPECT_STREQ(f.format, "(G15.5E2)") << v;
                continue;
            }
            double back = 99;
            IStringToDouble(text, back);
            EXPECT_EQ(WInfoError(1), 0) << text;
            const double unit = v == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::fabs(v))) - f.digits + 1);
            EXPECT_LE(std::fabs(back - v), 0.5 * unit * (1 + 1e-9)) << f.format << " " << text;
        }
    }
    double third = 0;
    IStringToDouble(vl::formatReal(1.0 / 3.0, "(ES24.14)").value(), third);
    EXPECT_EQ(third, 0.333333333333333);
    double tiny = 0;
    IStringToDouble(vl::formatReal(-1e-100, "(ES24.14)").value(), tiny);
    EXPECT_EQ(tiny, -1e-100);
}

// A number that does not fit its format is given one of the same width that it fits: fewer
// decimals, else an exponent; what fits, or is no real's format, stays as it is.
TEST_F(NumberFormat, AFittingFormatShowsTheNumberNeverStars) {
    struct Case {
        double value;
        const char* format;
        const char* fitting;
        const char* shown;
    };
    const Case cases[] = {
        {1500.0, "(F10.2)", "(F10.2)", "   1500.00"},
        {12345678.9, "(F10.2)", "(F10.1)", "12345678.9"},
        {999999999.0, "(F10.2)", "(F10.0)", "999999999."},
        {99999999999.0, "(F10.2)", "(ES10.4)", "1.0000E+11"},
        {-99999999999.0, "(F10.2)", "(ES10.3)", "-1.000E+11"},
        {-99999999999.0, "(F13.2)", "(F13.0)", "-99999999999."},
        {1e300, "(F10.2)", "(ES10.4)", "1.0000+300"},
        {1e30, "(F6.1)", "(ES6.0)", "1.E+30"},
        {7.5, "(A)", "(A)", ""},
    };
    for (const Case& c : cases) {
        const std::string fitting = vl::fittingFormat(c.value, c.format);
        EXPECT_EQ(fitting, c.fitting) << c.value << " " << c.format;
        if (*c.shown) {
            EXPECT_EQ(vl::formatReal(c.value, fitting), c.shown) << c.value << " " << c.format;
        }
    }
}

// What a field shows is a number: the fitting format, or one that holds every real where not even
// an exponent form fits the width.
TEST_F(NumberFormat, ADisplayFormatNeverShowsStars) {
    const struct {
        double value;
        const char* format;
        const char* display;
    } cases[] = {
        {1500.0, "(F10.2)", "(F10.2)"},
        {1e300, "(F10.2)", "(ES10.4)"},
        {-123456.5, "(F6.2)", "(ES12.4)"},
        {1e12, "(F5.1)", "(ES12.4)"},
        {7.5, "(A)", "(A)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vl::displayFormat(c.value, c.format), c.display) << c.value << " " << c.format;
        if (c.format[1] != 'A') {
            EXPECT_EQ(vl::formatReal(c.value, c.display)->find('*'), std::string::npos);
        }
    }
}

// A number whose text would read back as another one is given the fewest more digits that read
// back as it, within the width, else an exponent form that does; a computed number with more
// digits than anyone types keeps its format.
TEST_F(NumberFormat, AFaithfulFormatShowsTheNumberItHolds) {
    struct Case {
        double value;
        bool single;
        const char* format;
        const char* faithful;
    };
    const Case cases[] = {
        {1500.0, false, "(F12.1)", "(F12.1)"},
        {1500.02, false, "(F12.1)", "(F12.2)"},
        {static_cast<float>(1500.02), true, "(F12.1)", "(F12.2)"},
        {0.000025, false, "(F10.3)", "(F10.6)"},
        {-7.125, false, "(F8.1)", "(F8.3)"},
        {1500.025, false, "(G15.5E2)", "(G15.7E2)"},
        {1.0 / 3.0, false, "(F12.1)", "(F12.1)"},
        {static_cast<float>(1.0 / 3.0), true, "(F12.1)", "(F12.1)"},
        {0.1 + 0.2, false, "(F10.2)", "(F10.2)"},
        // The width holds no more digits: an exponent form, wider than the format.
        {1234567.25, false, "(F9.1)", "(ES17.8)"},
        {0.0005, false, "(F4.2)", "(ES10.1)"},
        {static_cast<float>(0.0005), true, "(F4.2)", "(ES10.1)"},
        {1e300, false, "(F10.2)", "(ES10.4)"},  // the exponent form of its width, which reads back
    };
    for (const Case& c : cases) EXPECT_EQ(vl::faithfulFormat(c.value, c.format, c.single), c.faithful) << c.value << " " << c.format;
}

}  // namespace
