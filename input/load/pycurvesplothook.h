#pragma once
// The plot of the p-y curve output. The results library draws it into picture 1200 of dialog
// 103; the program binds it here at start-up, so the input dialogs include nothing of it; with
// nothing bound a plot draws nothing.
#include <span>

// n curves of 25 points each, point index fastest: PYDISP[25 (i - 1) + (j - 1)] is point j of
// curve i in m, PYPU the same in kN/m; PLOTNODE[i - 1] the node number of curve i.
using PyCurvesPlotter = void (*)(std::span<const double> PYDISP, std::span<const double> PYPU, int n,
                                 std::span<const int> PLOTNODE);

void setPyCurvesPlotter(PyCurvesPlotter plotter);

// Hands the curves to the bound plotter, if any.
void plotPyCurves(std::span<const double> PYDISP, std::span<const double> PYPU, int n, std::span<const int> PLOTNODE);
