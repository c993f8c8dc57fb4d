#pragma once
// The axial and torsion head curves of every pile, made once at the start of each pass of the
// group solution and read off by every cap-reaction evaluation of that pass: per pile a
// load-settlement curve in tension (uplift) and one in compression, and a torque-twist curve
// from 0 to 0.2 rad in equal steps, run.POINTS points each, the first at the origin. The
// curves hold magnitudes; the tension curve is stored as it comes, not negated.
//
// Reads from the run NE, NSTEP, POINTS, the piles' sections and lengths, the sections'
// installation type, shape, width across x, Young's modulus and shape dimensions 1 to 4, and
// the soil layers; writes MODE3DISPT, MODE3FORCET, MODE3DISPC, MODE3FORCEC, MODE4TWIST and
// MODE4TORQUE whole. Progress goes out pile by pile through DISPLAYSTEPINFOGRP (phase 0), from
// the calling thread in pile order, while the piles' curves are made on the thread pool. Piles
// alike in section and length have the same curves, made once.
#include <string>

#include "solver/group/groupworkarrays.h"

// The first pile whose curves could not be made (pile 0 when all were), and why. Such a
// pile's curves are left zero; the other piles' curves are made all the same.
struct HeadCurveOutcome {
    int pile = 0;
    std::string message;
    bool ok() const { return pile == 0; }
};

HeadCurveOutcome CALCULATEGRPAXIALTORSIONLOADARRAY(GroupWorkArrays& run);

// The three curves of pile I alone, for piles of NE elements and n points (2 ..
// HEADCURVEPOINTS, which the caller sees to), into row I of the six tables. The row is zero when the curves cannot be
// made, and the outcome names the pile and why.
HeadCurveOutcome pileAxialTorsionCurves(const GroupWorkArrays& run, int I, int NE, int n, PileCurveTable& MODE3DISPC,
                                        PileCurveTable& MODE3FORCEC, PileCurveTable& MODE3DISPT,
                                        PileCurveTable& MODE3FORCET, PileCurveTable& MODE4TWIST,
                                        PileCurveTable& MODE4TORQUE);
