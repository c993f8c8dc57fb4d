#include "model/analysisoptionranges.h"

#include <algorithm>

#include "toolkit/base/numberformat.h"

namespace {

// As the field shows a number: whole numbers whole, the exponent with a capital E.
std::string shown(const OptionRange& r, double v) {
    std::string s = r.whole && v == static_cast<double>(static_cast<long long>(v)) && v > -1e18 && v < 1e18
                        ? std::to_string(static_cast<long long>(v))
                        : vl::shortestText(v);
    std::replace(s.begin(), s.end(), 'e', 'E');
    return s;
}

}  // namespace

std::string outOfRangeText(const OptionRange& r, double value) {
    return std::string(r.dialog) + ", " + r.label + ": " + shown(r, value) + ". Enter a number from " +
           shown(r, r.low) + " to " + shown(r, r.high) + ".";
}
