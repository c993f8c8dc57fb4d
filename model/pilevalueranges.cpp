/*
 * Tests pile and section values against their ranges and words the refusals.
 */
#include "model/pilevalueranges.h"

#include "model/analysisoptionranges.h"

// A NaN fails both comparisons, so it is outside.
bool withinRange(const PileValueRange& r, double value) { return value >= r.low && value <= r.high; }

// Dimension rows need `label`, as their own is empty.
std::string outOfRangeText(const PileValueRange& r, std::string_view where, double value, std::string_view label) {
    const std::string field = std::string(label.empty() ? std::string_view(r.label) : label) + " " + r.unit;
    return outOfRangeText(where, field, r.low, r.high, false, value);
}
