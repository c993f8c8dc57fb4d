#pragma once
// The work arrays of one analysis run: the model copied per pile, section and layer, and the
// arrays the group solver fills. The driver builds them from the model, the group solver reads and
// fills them, the driver stores the results from them; nothing of them outlives the run.
#include "toolkit/base/runarray.h"

// A lateral pile solve that ended without a converged result.
struct PileSolveFailure {
    int pile = 0;
    int plane = 0;   // 1 the UV plane, 2 the UW plane
    int status = 0;  // the single-pile solver's status
};

struct PileSolveFailures {
    int count = 0;
    PileSolveFailure first;
    void clear() { count = 0; first = {}; }
    void add(const PileSolveFailure& f) {
        if (count++ == 0) first = f;
    }
};

struct GroupWorkArrays {
    // Options and counts, fixed for the run.
    int NE = 0;
    int NSTEP = 0;
    int NLOAD = 0;
    int POINTS = 50;  // points of every head curve
    double TOL = 0.0;
    double MAXDISP = 0.0;
    double STINC = 0.0;
    int PN = 0;
    double HEADLEVEL = 0.0;  // level of the pile heads relative to the cap reference point
    int PMOPTION = 1;
    int PS = 0;
    int PLN = 0;
    int LOADTYPE = 1;  // 1 static, 0 cyclic
    int CYCLES = 0;

    // Per pile.
    vl::RunArray1<double> PXG, PZG, PAG, PBG, PLG, PMXX, PMZZ;
    vl::RunArray1<int> PTG;
    vl::RunArray1<int> PILEHBCARRAY;
    vl::RunArray1<double> PILEHBCSPRINGARRAY;
    // Per section.
    vl::RunArray1<int> PTS, STS;
    vl::RunArray1<double> PDXS, PDZS, PIXXS, PIZZS, PES, P1S, P2S, P3S, P4S, P5S;
    // Per layer.
    vl::RunArray1<double> LTHK;
    vl::RunArray1<int> LT, LW;
    vl::RunArray2<double> SOILPROP;  // (parameter 1..8, layer)

    // Multipliers handed to the soil-resistance, lateral and axial routines.
    vl::RunArray1<double> PMG, PYG, TZG;

    double CAPFORCE[6] = {};
    double CAPDISP[6] = {};

    // Filled by the solver; (pile, k) with k the head dof, the node or the curve point.
    vl::RunArray2<double> DISPPILEG, FORCEPILEG;
    vl::RunArray2<double> PUPXG, PURXG, YREFXG, EDEPTHXG, SIGMAVXG;
    vl::RunArray2<double> PUPZG, PURZG, YREFZG, EDEPTHZG, SIGMAVZG;
    vl::RunArray2<double> PILEDISPUVG, PILEROTUVG, PILEBMUVG, PILESFUVG, PILESRUVG;
    vl::RunArray2<double> PILEDISPUWG, PILEROTUWG, PILEBMUWG, PILESFUWG, PILESRUWG;
    vl::RunArray2<double> MODE3DISPC, MODE3FORCEC, MODE3DISPT, MODE3FORCET, MODE4TWIST, MODE4TORQUE;
    vl::RunArray2<double> PAFORCEG;

    int FLAGGRP = 0;
    // Lateral solves that failed at the final cap displacement (a failed run names the first).
    PileSolveFailures FAILEDSOLVES;

    // Sizes every array for PN piles, PS sections, PLN layers and NE elements, all values zero
    // (the multipliers 1.0), so that nothing the solver leaves unwritten holds garbage.
    void allocate();
};
