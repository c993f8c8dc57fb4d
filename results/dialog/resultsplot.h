#pragma once
// The plot of one result quantity along the piles: the value across, the elevation down, the
// soil layers as bands behind, a curve with markers and a legend entry per pile ticked in the
// pile grid of dialog 140, and the extremes of all piles in its Min and Max fields.

#include "results/dialog/depthplot.h"

// The frame of the plot and its small tick steps along the value and elevation axes, for the
// largest absolute value of all piles and the levels of the pile tops and the deepest toe: the
// value axis symmetric about zero, at least -1..1.
ResultsPlotScale resultsPlotScale(float largestAbsolute, float yt, float yb);

// The curve colour (RGB) and the marker type of pile j: ten colours in turn up to pile 100,
// black beyond; types 3.. for piles 1..7, 13.. from pile 8, 2.. from pile 36 (the toolkit draws
// a type beyond 48 as type 1).
int resultsCurveColour(int pile);
int resultsMarkerType(int pile);

// Draws quantity k (RESULTQUANTITY 1..13) into the current drawable; dialog 140 must be loaded
// with its pile grid filled. Null soil layers are drawn white and stored white.
void RESULTSPLOT(int k);
