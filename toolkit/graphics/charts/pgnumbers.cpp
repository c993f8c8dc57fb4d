// Axis numbers as texts, and text kept within its room.
#include <algorithm>
#include <cmath>
#include <string>

#include "toolkit/base/numberformat.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/graphics/charts/pgmarkers.h"
#include "toolkit/graphics/charts/pgstate.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

// Turns axis values into short number texts and shrinks the character cell to a given room.
// YYPgAxisNumberText formats into the shared PgState.numberText and narrows first and last to the
// part worth drawing, so a caller must use the text before the next number replaces it. The size
// routines read the current cell from TextState and ask for a new one only when it is too large.
constexpr std::size_t kNumberField = 13;  // the number never runs past it

// A failed format shows as 13 asterisks; a shorter field leaves the blanks already in the text.
void put(std::array<char, kPgNumberText>& text, const std::optional<std::string>& field) {
    const std::string f = field.value_or(std::string(kNumberField, '*'));
    std::copy_n(f.begin(), std::min(f.size(), kNumberField), text.begin());
}

}  // namespace

void YYPgAxisNumberText(float value, int exponent, bool extra, int& first, int& last) {
    auto& text = PgState.numberText;
    const int decimals = PgState.decimals;
    text.fill(' ');
    if (value == 0) {
        text[0] = '0';
        first = last = 1;
        return;
    }
    if (exponent < -4 || exponent > 5) {
        // Enough decimals to tell small values from the range: value 0.0002 with exponent -6 gives
        // 2 + 1 = 3, hence a width of 10. At most 6 decimals keep the width within 13.
        const int c = exponent >= 0
                          ? 1
                          : std::min(6, static_cast<int>(std::fabs(std::log10(std::fabs(value)) - exponent)) + 1);
        const int d = decimals >= 0 ? decimals : c;
        const std::string width = vl::formatInteger(c + 7, "(I2.2)").value_or("13");
        put(text, vl::formatReal(value, "(1PE" + width + "." + std::to_string(d) + ")"));
    } else if (exponent <= 0 || decimals > 0) {
        const int d = decimals >= 0 ? decimals : std::abs(exponent) + (extra ? 2 : 1);
        put(text, vl::formatReal(value, "(F9." + std::to_string(d) + ")"));
        if (decimals < 0 && extra && text[8] == '0') text[8] = ' ';
    } else {
        // The clamp keeps the conversion to an integer within range.
        const double whole = std::isfinite(value) ? std::trunc(static_cast<double>(value)) : 0.0;
        put(text, vl::formatInteger(static_cast<long long>(std::clamp(whole, -1e12, 1e12)), "(I9)"));
    }

    IStringFirstWord(std::string_view(text.data(), kNumberField), first, last);
    if (first == 0) return;
    const std::string_view word(text.data() + first - 1, static_cast<std::size_t>(last - first + 1));
    if (word == "0.0") {
        first = last;
    } else if (word.starts_with('0')) {
        if (word.size() > 2) ++first;
        else last = first;
    } else if (word.starts_with("-0")) {
        // The zero before the point gives way to the sign: "-0.5" becomes "-.5".
        text[static_cast<std::size_t>(first)] = '-';
        ++first;
    } else if (word.ends_with(".0") && decimals != 1) {
        if (word.size() == 2) first = last;
        else last -= 2;
    }
}

void YYPgLimitTextSize(float size, int which) {
    const float w = TextState.charWidth, h = TextState.charHeight;
    if (which == 0 && size < w) YYGrTextSize(size, h * size / w);
    else if (which != 0 && size < h) YYGrTextSize(w * size / h, size);
}

void YYPgFitTextSize(float width, float height) {
    const float w = TextState.charWidth, h = TextState.charHeight;
    const float dw = w / width, dh = h / height;
    if (dw <= 1 && dh <= 1) return;
    // The tighter direction decides: a cell 4 by 3 in a room of 2 by 2 has ratios 2 and 1.5 and
    // becomes 2 by 1.5.
    if (dw > 1 && (dw > dh || dh <= 1)) YYGrTextSize(width, h / dw);
    else YYGrTextSize(w / dh, height);
}
