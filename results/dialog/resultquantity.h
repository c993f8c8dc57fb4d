#pragma once
// The thirteen quantities of the analysis results dialog (RESULTQUANTITY 1..13, the order of
// its radio buttons): the node results each is made of, its display factor, its grid headings
// and its plot title. The plot evaluates them in single precision, the value grid in double.
#include <array>
#include <string_view>

#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"

struct ResultQuantity {
    using Results = vl::Array2<double, MAXPILES, MAXNODES>;
    int radio;                 // its radio button in dialog 140
    const Results* component;  // the value, or the first component of a resultant
    const Results* other;      // the second component of a resultant; null for a plain value
    double factor;             // to the display unit (m to mm for the deflections)
    double englishFactor;      // display unit to the unit of the English heading
    std::string_view siHeading, englishHeading, axisTitle;
};

inline constexpr int RESULTQUANTITYCOUNT = 13;
// The quantity of a code, null outside 1..13.
const ResultQuantity* resultQuantity(int code);
// The radio buttons of the quantities in code order; the first starts the group.
extern const std::array<int, RESULTQUANTITYCOUNT> RESULTQUANTITYRADIOS;

// The value of quantity q at a node in its display unit: in double precision for the value
// grid, and rounded to single precision for the plot, its drawing and its Min and Max.
double resultValue(const ResultQuantity& q, int pile, int node);
float resultValueSingle(const ResultQuantity& q, int pile, int node);

// Metres to feet for the levels under English headings.
inline constexpr double FEETPERMETRE = 1 / 0.3048;
