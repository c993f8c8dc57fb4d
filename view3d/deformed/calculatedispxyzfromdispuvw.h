#pragma once
// Node results in pile axes (u along the pile, v and w across it) turned into global
// components (x, y vertical, z).
#include "view3d/calculatepile3dnodexyz.h"

// For every pile 1..PN and node 1..NE + 1: the vector (u, DISPV, DISPW) in global components,
// u being the head's axial displacement DISPPILETOP(I, 1) falling linearly to 0 at the toe
// (in metres, also when DISPV and DISPW are normalised ordinates of another quantity). The
// outputs are cleared first and may be sized larger than PN x (NE + 1).
void CALCULATEDISPXYZFROMDISPUVW(int PN, int NE, const PileValues& PXG, const PileValues& PZG, const PileValues& PAG,
                                 const PileValues& PBG, const PileNodeArray& DISPPILETOP, const PileNodeArray& DISPV,
                                 const PileNodeArray& DISPW, PileNodeArray& DISPX, PileNodeArray& DISPY,
                                 PileNodeArray& DISPZ);
