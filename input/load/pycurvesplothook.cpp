/*
 * Keeps one plotter pointer for the whole program and forwards curves to it; binding again
 * replaces the earlier plotter.
 */
#include "input/load/pycurvesplothook.h"

namespace {
PyCurvesPlotter boundPlotter = nullptr;
}

void setPyCurvesPlotter(PyCurvesPlotter plotter) { boundPlotter = plotter; }

void plotPyCurves(std::span<const double> PYDISP, std::span<const double> PYPU, int n, std::span<const int> PLOTNODE) {
    if (boundPlotter) boundPlotter(PYDISP, PYPU, n, PLOTNODE);
}
