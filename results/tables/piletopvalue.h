#pragma once
// What the pile cap results show of one pile, in one place so that the fields of dialog 156 and
// the summary grid of dialog 147 show the same numbers in the same formats: the pile's length,
// the first dimension of its section, its head coordinates, and a component of its head
// displacement or reaction in its own axes (PILEHEADDOF order), shown as stored.
#include <string>

struct PileTopValue {
    enum Source { Length, Diameter, X, Z, Displacement, Reaction };
    Source source;
    int component;  // 1..6 of Displacement and Reaction
    const char* format;
};

// The value for pile 1..PILEN; a section number outside the table gives 0.
double pileTopValue(const PileTopValue& v, int pile);

// Whether the pile is one of the model's, so that its arrays may be read.
bool isResultPile(int pile);

// The pile number as the pile menus and headings write it, "(I3)": "  1", " 12", "500".
std::string pileNumberText(int pile);
