#pragma once
// The plan of the pile group in dialog 156 "Pile Cap and Pile Top Results": every pile head a
// numbered disc, the chosen pile in the piles' colour and the others grey, the cap outline and
// the X and Z arrows at the origin.
#include <vector>

#include "input/layout/pilenumberfromclick.h"

// Draws the plan with the pile marked (0 or any number outside 1..PILEN: none) into the shell's
// bitmap CAPRESULTBITMAP and copies it into picture 1276 of dialog 156, which it loads when
// needed and leaves current. Without piles or without the bitmap nothing is drawn.
void DRAWPILELAYOUTRESULTSDISPLAY(const int& pile);

// Where the plan stands in picture 1276, for a click on it: X to the right and -Z up.
const PlanPicture& resultsPlanPicture();

// The plan's rectangles: the cap outline, its extents moved out to half metres (not made
// symmetric), and the unit window 7.5 % wider on each side; DX and DY size the arrows.
struct ResultsLayoutPlan {
    float XMIN = 0, XMAX = 0, ZMIN = 0, ZMAX = 0;
    float XMINGR = 0, XMAXGR = 0, ZMINGR = 0, ZMAXGR = 0;
    float DX = 0, DY = 0;
};
// From the heads in plan coordinates (x, z = -PILEZG) and the first dimension D of pile 1's
// section, which sets a margin of 1.5 D. At least one head.
ResultsLayoutPlan resultsLayoutPlan(const std::vector<double>& x, const std::vector<double>& z, double D);
