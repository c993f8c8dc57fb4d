#pragma once
// The axial and torsion head curves of every pile for one pass of the group solution: a
// load-settlement curve in compression and one in tension (uplift), and a torque-twist curve,
// each of HEADPOINTNUM points from the origin. All hold magnitudes: the tension curve is not
// negated, and users give a looked-up value the sign of its displacement or twist.
#include "solver/grouparrays.h"

struct AXIALHEADCURVE {
    PileCurveTable MODE3DISPC, MODE3FORCEC;  // compression: head displacement (m), force (kN)
    PileCurveTable MODE3DISPT, MODE3FORCET;  // tension
    PileCurveTable MODE4TWIST, MODE4TORQUE;  // twist (rad), torque (kN·m)
};
