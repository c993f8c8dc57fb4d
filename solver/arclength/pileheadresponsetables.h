#pragma once
// How every pile head responds in the four pile-head modes, tabulated point by point for the
// arc-length group solution, (pile, point) with the pile index first:
//   mode 1  lateral head displacement (rotation held at zero): head shear and head moment;
//   mode 2  head rotation (displacement held at zero): head shear and head moment;
//   mode 3  axial head displacement: axial head force, in compression and in tension;
//   mode 4  twist: torque.
// Modes 3 and 4 are the axial and torsion head curves of the analysis. All hold the values as
// the pile solvers give them: modes 3 and 4 as magnitudes, modes 1 and 2 in the lateral
// solver's own sign. The tables are large: make them with std::make_unique.
#include "solver/group/grouparrays.h"

struct PileHeadResponseTables {
    PileCurveTable MODE1DISP, MODE1SHEAR, MODE1BM;
    PileCurveTable MODE2ROT, MODE2SHEAR, MODE2BM;
    PileCurveTable MODE3DISPC, MODE3FORCEC, MODE3DISPT, MODE3FORCET;
    PileCurveTable MODE4TWIST, MODE4TORQUE;
};
