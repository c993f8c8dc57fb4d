#pragma once
// Group p-multipliers generated from the plan layout. For every pile i and each horizontal
// load direction (+x, -x, +z, -z) the multiplier is the product over the other piles j of a
// pair factor, from the distance of the two heads over their mean width in that direction
// and from where j stands: beside i (side by side), behind it (i leads) or in front of it
// (i trails); skewed pairs blend the in-line and the side-by-side factor by the angle of
// their line. Each factor is at most 1. Arrays start at pile 1.
#include <string>

#include "solver/group/grouparrays.h"

void CALCULATEPMALLPILES(int n, const PileArray& PILEDX, const PileArray& PILEDZ,
                         const PileArray& XCOORD, const PileArray& ZCOORD, PileArray& PMX1,
                         PileArray& PMX2, PileArray& PMZ1, PileArray& PMZ2);

// Two pile heads at one plan position leave the p-multipliers from the layout at zero, so a
// group whose multipliers come from the layout cannot take them. Finds the first such pair in pile order
// (first < second) and returns true; false, with both set to 0, when there is none.
bool findCoincidentPileHeads(int n, const PileArray& XCOORD, const PileArray& ZCOORD, int& first,
                             int& second);

// The message that refuses such a model.
std::string coincidentPileHeadsMessage(int first, int second);
