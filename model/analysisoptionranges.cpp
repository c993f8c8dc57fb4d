/*
 * Words the message for a number outside its field's range. The OptionRange form only unpacks its
 * record into the longer one, where the value and both limits go through the same formatting.
 */
#include "model/analysisoptionranges.h"

#include <algorithm>

#include "toolkit/base/numberformat.h"

namespace {

// As the field shows a number: whole numbers whole, the exponent with a capital E.
std::string shown(bool whole, double v) {
    // A fraction in an integer field, such as 30.5, keeps its decimals, so the message shows what
    // was really held.
    std::string s = whole && v == static_cast<double>(static_cast<long long>(v)) && v > -1e18 && v < 1e18
                        ? std::to_string(static_cast<long long>(v))
                        : vl::shortestText(v);
    std::replace(s.begin(), s.end(), 'e', 'E');
    return s;
}

}  // namespace

std::string outOfRangeText(std::string_view where, std::string_view field, double low, double high, bool whole,
                           double value) {
    return std::string(where) + ", " + std::string(field) + ": " + shown(whole, value) + ". Enter a number from " +
           shown(whole, low) + " to " + shown(whole, high) + ".";
}

std::string outOfRangeText(const OptionRange& r, double value) {
    return outOfRangeText(r.dialog, r.label, r.low, r.high, r.whole, value);
}
