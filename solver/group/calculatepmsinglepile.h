#pragma once
// One lateral p-multiplier per pile for the second pass, from the pile's four directional
// multipliers (loading in +x, -x, +z, -z) and the direction of the horizontal cap displacement
// (UX, UZ) of the first pass: along an axis the multiplier of that direction; skewed, the
// radius in that direction of the ellipse with semi-axes the x and the z multiplier.
// No horizontal displacement, one that is no number, or two infinite ones (no angle between
// them) gives 1.0. Arrays start at pile 1.
#include "solver/group/grouparrays.h"

void CALCULATEPMSINGLEPILE(int n, const PileArray& PMX1, const PileArray& PMX2,
                           const PileArray& PMZ1, const PileArray& PMZ2, double UX, double UZ,
                           PileArray& PM);
