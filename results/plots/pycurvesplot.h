#pragma once
// The p-y curves of chosen pile nodes, drawn into the shell's bitmap of picture 1200 of dialog
// 103 and copied into the field: one curve per node through its 25 points, displacement in mm
// across and soil reaction in kN/m up, a marker on every point and the node number after the
// last one.
#include <span>

#include "results/plots/curveplot.h"

// The frame and ticks over the extent of the curves.
curveplot::Scale pyCurvesScale(const curveplot::Extent& extent);

// Palette colour of curve i: 16 i up to curve 15, then one slot of the reds 17.. per 16 curves.
int pyCurveColour(int i);
// Marker type of curve i: i + 2 up to curve 38, then (i + 2) / 20 + 1.
int pyCurveMarker(int i);

// n curves of 25 points, point index fastest: PYDISP[25 (i - 1) + (j - 1)] is point j of curve
// i in m, PYPU the same in kN/m, PLOTNODE[i - 1] its node. Draws only the curves the arrays
// hold, nothing without one or without the bitmap.
void PYCURVESPLOT(std::span<const double> PYDISP, std::span<const double> PYPU, int n, std::span<const int> PLOTNODE);
