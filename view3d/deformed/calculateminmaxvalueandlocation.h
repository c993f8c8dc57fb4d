#pragma once
// The largest and smallest value over every pile 1..PN and node 1..NE + 1, with the pile, the
// node and the node's distance below the pile top along the pile. Ties go to the lower pile,
// then to the node nearer the top; a NaN never wins. With PN 0 both are pile 0, node 0, at the
// starting infinities.
#include "view3d/calculatepile3dnodexyz.h"

void CALCULATEMINMAXVALUEANDLOCATION(int NE, int PN, const PileValues& PILELG, const PileNodeArray& values,
                                     double& OUTPUTMAX, int& MAXPILENUM, int& MAXPILENODE, double& MAXPILEDEPTH,
                                     double& OUTPUTMIN, int& MINPILENUM, int& MINPILENODE, double& MINPILEDEPTH);
