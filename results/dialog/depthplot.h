#pragma once
// The depth form of the plot frame, as the results along the piles and the axial load transfer
// of the single pile draw it: values across a box symmetric about zero, elevation down from the
// pile top, the soil layers as coloured bands behind, elevation labels on the left and value
// labels along the top.
#include <string_view>

#include "results/dialog/plotframe.h"

// The frame and the small tick steps along the value and elevation axes, for the largest
// absolute value and the levels of the pile top and the deepest toe: the value axis symmetric
// about zero, at least -1..1, the box 0.9 of the height.
struct ResultsPlotScale {
    plotframe::Frame frame;
    float STICKDX = 0, STICKDY = 0;
};
ResultsPlotScale depthPlotScale(float largestAbsolute, float yt, float yb, float fontSizeRatio);

// The soil layers as bands across the box, the last one reaching the toe; null layers are
// drawn white.
void depthSoilBands(const plotframe::Frame& f);
void depthBoxOutline(const plotframe::Frame& f);
// The elevation axis with its ticks down the left edge and its title.
void depthElevationAxis(const plotframe::Frame& f, float small);
// The value axis along the top edge and its title below the box.
void depthValueAxis(const plotframe::Frame& f, float small, std::string_view title);
