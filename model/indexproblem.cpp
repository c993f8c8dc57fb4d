/*
 * Tests a 1-based number against a count and builds the refusal text, with separate wording when
 * the group is empty.
 */
#include "model/indexproblem.h"

std::optional<std::string> indexProblem(int value, int count, const CountedGroup& group) {
    if (value >= 1 && value <= count) return std::nullopt;
    const std::string named = std::string(group.entry) + " " + std::to_string(value);
    if (count < 1) return named + " is not one of the " + group.entries + ": there are none";
    return named + " is not one of the " + std::to_string(count) + " " + group.entries;
}
