#include "toolkit/base/stringtonumber.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "toolkit/base/errorreport.h"
#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"

namespace {

struct Parsed {
    int error = 0;
    double value = 0;
};

bool isSeparator(char c, bool commaIsPoint) {
    return c == '.' || (commaIsPoint && c == ',') || (vl::decimalCharacterOn() && c == vl::decimalCharacter());
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view firstWord(std::string_view text) {
    int first = 0;
    int last = 0;
    IStringFirstWord(text, first, last);
    if (first == 0) return {};
    return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// One part of a real (mantissa or exponent): sign, digits before and after the decimal point.
struct Part {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Sorts the digits of one part into whole and fraction and returns an error number, or 0. An empty
// text passes with both left empty, which is how a missing exponent becomes 0.
int checkPart(std::string_view text, bool mantissa, int largestExponent, bool commaIsPoint, Part& part) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        part.negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int separators = 0;
    for (char c : text) separators += isSeparator(c, commaIsPoint) ? 1 : 0;
    if (!mantissa && separators > 0) return ToolkitError::InvalidCharacter;
    if (separators > 1) return ToolkitError::ExtraDecimalPoint;
    bool afterPoint = false;
    for (char c : text) {
        if (isSeparator(c, commaIsPoint)) afterPoint = true;
        else if (!isDigit(c)) return ToolkitError::InvalidCharacter;
        else (afterPoint ? part.fraction : part.whole) += c;
    }
    // The length counts leading zeros too: with 308, up to 309 whole digits pass and a 310th gives
    // the error.
    if (static_cast<int>(part.whole.size()) > largestExponent + 1) return ToolkitError::NumberTooLarge;
    return 0;
}

// Also true for a part without digits, so "-" or "E5" reads as 0 without an error.
bool isZero(const Part& p) {
    return p.whole.find_first_not_of('0') == std::string::npos && p.fraction.find_first_not_of('0') == std::string::npos;
}

// log10 of the part's magnitude cut toward zero, from its digits (the part is not zero).
int truncatedLog10(const Part& p) {
    const std::size_t lead = p.whole.find_first_not_of('0');
    if (lead != std::string::npos) return static_cast<int>(p.whole.size() - lead) - 1;
    const std::size_t zeros = p.fraction.find_first_not_of('0');
    // Below 1 the cut goes up: ".002" has a log10 near -2.7 and gives -2, while an exact power
    // such as ".001" gives -3.
    const bool powerOfTen = p.fraction[zeros] == '1' && p.fraction.find_first_not_of('0', zeros + 1) == std::string::npos;
    return powerOfTen ? -static_cast<int>(zeros) - 1 : -static_cast<int>(zeros);
}

Parsed parseReal(std::string_view text, int largestExponent, std::string_view exponentLetters, bool commaIsPoint = true) {
    const std::string_view word = firstWord(text);
    if (word.empty()) return {10, 0};

    // The exponent mark: the first of the letters that occurs, else a sign standing where a
    // three-digit exponent without its letter starts.
    std::size_t mark = std::string_view::npos;
    bool letter = false;
    for (char c : exponentLetters) {
        mark = word.find(c);
        if (mark != std::string_view::npos) {
            letter = true;
            break;
        }
    }
    // At least five characters, so that the sign found is never the word's own first one: in
    // "-1.0-100" index 4 holds the second minus, while "-100" stays a plain number.
    if (!letter && word.size() >= 5) {
        const std::size_t at = word.size() - 4;
        if (word[at] == '+' || word[at] == '-') mark = at;
    }
    const std::string_view mantissaText = word.substr(0, mark);
    const std::string_view exponentText =
        mark == std::string_view::npos ? std::string_view() : word.substr(letter ? mark + 1 : mark);

    Part mantissa;
    if (const int e = checkPart(mantissaText, true, largestExponent, commaIsPoint, mantissa)) return {e, 0};
    Part exponent;
    if (const int e = checkPart(exponentText, false, largestExponent, commaIsPoint, exponent)) return {e, 0};
    // This comes after both checks, so that "0E5x" is still an error, and before truncatedLog10,
    // which needs a digit other than 0.
    if (isZero(mantissa)) return {0, 0};

    // As a double, x takes an exponent of many digits without integer overflow; the tests on h
    // return for the huge ones before x is cast to long long.
    double x = 0;
    for (char c : exponent.whole) x = x * 10 + (c - '0');
    if (exponent.negative) x = -x;
    const double h = truncatedLog10(mantissa) + x;
    if (h > largestExponent) return {4, 0};
    if (h < -largestExponent) return {0, 0};

    // The nearest double to the decimal value.
    const std::string decimal = (mantissa.whole.empty() ? "0" : mantissa.whole) + "." + mantissa.fraction + "e" +
                                std::to_string(static_cast<long long>(x));
    double value = 0;
    const auto result = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    // The tests on h are coarse: "1.8E308" gives 308 and passes, though it is above the largest
    // double. One unit less in its last digit, 1.7E308, fits, so it becomes DBL_MAX; "9E308" does
    // not fit even as 8E308 and is error 4.
    if (result.ec == std::errc::result_out_of_range) {
        if (h <= 0) return {0, 0};
        if (!vl::withinLastDigitOfLargestDouble(decimal)) return {4, 0};
        value = DBL_MAX;
    }
    return {0, mantissa.negative ? -value : value};
}

}  // namespace

// Lowers the mantissa by one unit of its last digit, "1.80E308" to "1.79E308", and asks from_chars
// whether the result fits. A text with a sign fails, so parseReal passes the magnitude and applies
// the sign afterwards.
bool vl::withinLastDigitOfLargestDouble(std::string_view decimal) {
    std::string lower(decimal);
    std::size_t end = lower.find_first_of("eE");
    if (end == std::string::npos) end = lower.size();
    // One unit less in the last digit, borrowing from the digits before it.
    bool decremented = false;
    for (std::size_t k = end; k-- > 0 && !decremented;) {
        if (lower[k] == '.') continue;
        if (!isDigit(lower[k])) return false;
        if (lower[k] == '0') {
            lower[k] = '9';
        } else {
            --lower[k];
            decremented = true;
        }
    }
    if (!decremented) return false;
    double value = 0;
    const auto result = std::from_chars(lower.data(), lower.data() + lower.size(), value);
    return result.ec == std::errc() && result.ptr == lower.data() + lower.size() && value > 1.0;
}

namespace {

// Runs a silent routine: the last error and the report mode are kept and restored; the result
// says whether the work raised an error.
template <class Work>
bool silently(Work work) {
    const int savedError = WInfoError(1);
    const int savedMode = WInfoError(4);
    WErrorReportMode(0);
    work();
    // Read before YYLastErrorSet puts the earlier error back over it.
    const bool ok = WInfoError(1) == 0;
    YYLastErrorSet(savedError);
    WErrorReportMode(savedMode);
    return ok;
}

std::string_view upToZero(std::string_view text) { return vl::trimmed(vl::untilZero(text)); }

}  // namespace

void IStringToInteger(std::string_view text, int& value) {
    value = 0;
    std::string_view word = firstWord(text);
    int error = 0;
    if (word.empty()) {
        error = ToolkitError::NoSubstring;
    } else {
        const bool negative = word[0] == '-';
        if (word[0] == '+' || word[0] == '-') word.remove_prefix(1);
        long long sum = 0;
        for (char c : word)
            if (!isDigit(c)) error = ToolkitError::InvalidCharacter;
        // 2147483647 has ten digits, so a longer word, or one of ten that starts above 2, is
        // refused without summing. Leading zeros count: "00000000012" is too large as well.
        if (error == 0 && (word.size() > 10 || (word.size() == 10 && word[0] > '2'))) error = ToolkitError::NumberTooLarge;
        for (std::size_t i = 0; error == 0 && i < word.size(); ++i) {
            sum = sum * 10 + (word[i] - '0');
            if (sum > INT_MAX) error = ToolkitError::NumberTooLarge;
        }
        if (error == 0) value = static_cast<int>(negative ? -sum : sum);
    }
    if (error != 0) YYErrorReport(error, "IStringToInteger");
}

namespace {

// Files keep their own rule, a comma for a decimal point; the dialog and grid layer reads what is
// typed or pasted without it.
void toDouble(std::string_view text, double& value, bool commaIsPoint) {
    const Parsed p = parseReal(text, 308, "EeDd", commaIsPoint);
    value = p.value;
    if (p.error != 0) YYErrorReport(p.error, "IStringToDouble");
}

void toReal(std::string_view text, float& value, bool commaIsPoint) {
    Parsed p = parseReal(text, 38, "Ee", commaIsPoint);
    // The limit of 38 lets "9E38" through parseReal, above FLT_MAX at about 3.4E38, so the exact
    // test is made here, before the cast to float.
    if (p.error == 0 && std::fabs(p.value) > static_cast<double>(FLT_MAX)) p = {4, 0};
    value = static_cast<float>(p.value);
    if (p.error != 0) YYErrorReport(p.error, "IStringToReal");
}

void fieldDouble(std::string_view text, double& value) { toDouble(upToZero(text), value, false); }

}  // namespace

void IStringToDouble(std::string_view text, double& value) { toDouble(text, value, true); }

void IStringToReal(std::string_view text, float& value) { toReal(text, value, true); }

void yyst2dbl(double& value, std::string_view text) {
    silently([&] { fieldDouble(text, value); });
}

void yyst2dblchk(double& value, int& ok, std::string_view text) {
    ok = silently([&] { fieldDouble(text, value); }) ? 1 : 0;
}

int fieldNumberError(std::string_view text) {
    int error = 0;
    silently([&] {
        double value = 0;
        fieldDouble(text, value);
        // Taken inside the work, since silently has put the earlier error back by the time it
        // returns.
        error = WInfoError(1);
    });
    return error;
}

// The span is both source and target, so it is parsed before it is written. A text that fails to
// parse is rewritten from the value 0.
void yydbltidy(double& value, std::span<char> text, std::string_view format) {
    silently([&] {
        fieldDouble(std::string_view(text.data(), text.size()), value);
        yydbl2st(value, text, format);
    });
}

void yyinttidy(double& value, std::span<char> text) {
    silently([&] {
        fieldDouble(std::string_view(text.data(), text.size()), value);
        const double whole = std::trunc(value);
        // The test is made on the double, since casting one outside the range of int is undefined.
        if (whole >= INT_MIN && whole <= INT_MAX) {
            yyint2st(static_cast<int>(whole), text);
        } else {
            // Beyond the integers: the asterisks of a value that does not fit.
            const std::size_t n = text.empty() ? 0 : std::min<std::size_t>(11, text.size() - 1);
            // A text of 20 characters gets 11 asterisks, a zero character and 8 blanks; one of 5
            // gets four asterisks and the zero.
            vl::padCopy(std::string(n, '*') + '\0', text);
        }
    });
}

void yyreatidy(double& value, std::span<char> text, std::string_view format) {
    silently([&] {
        // Up to the zero character that ends a field's text, the tidy's own too: read whole, the
        // zero would be taken for a character of the number, and the number become 0.
        float real = 0;
        toReal(upToZero(std::string_view(text.data(), text.size())), real, false);
        yyrea2st(real, text, format);
        // The value takes the precision of a float: "0.1" comes back as about 0.10000000149.
        value = real;
    });
}
