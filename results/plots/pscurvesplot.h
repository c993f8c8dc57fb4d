#pragma once
// The single pile's axial load-settlement curve at its head in dialog 144 "Load Settlement
// Curve at Pile Head", with its ultimate shaft resistance, end bearing and axial capacity
// written in the picture.
#include <span>
#include <string>

#include "results/plots/curveplot.h"

// The curve's points from the axial run's table (a point at the origin first), plotted.
void LOADPSCURVEDIALOG();
// Draws the points (head load in kN, head settlement in m) into the shell's bitmap of picture
// 1181 and puts it into the field. Without that bitmap nothing is drawn.
void PSCURVESPLOT(std::span<const double> LOADHEAD, std::span<const double> DISPHEAD, int NUM);

// The frame and ticks of the curve's extent (settlement in mm, load in kN).
curveplot::Scale psCurvesScale(const curveplot::Extent& extent);
// The three capacity lines, separated by carriage returns.
std::string psCapacityText(float shaft, float bearing);
