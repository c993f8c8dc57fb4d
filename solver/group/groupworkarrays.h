#pragma once
// The work arrays of one analysis run: the model copied per pile, section and layer, and the
// arrays the group solver fills; the counts below say how much of each is in use. The driver
// builds them from the model, the group solver reads and fills them, the driver stores the
// results from them; nothing of them outlives the run.
#include "solver/group/grouparrays.h"
#include "solver/group/pilesolvefailure.h"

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
    PileArray PXG, PZG, PAG, PBG, PLG, PMXX, PMZZ;
    PileCodeArray PTG;
    PileCodeArray PILEHBCARRAY;
    PileArray PILEHBCSPRINGARRAY;
    // Per section.
    SectionCodeArray PTS, STS;
    SectionArray PDXS, PDZS, PIXXS, PIZZS, PES, P1S, P2S, P3S, P4S, P5S;
    // Per layer.
    vl::Array1<double, MAXLAYERS> LTHK;
    vl::Array1<int, MAXLAYERS> LT, LW;
    vl::Array2<double, PYPARAROWS, MAXLAYERS> SOILPROP;  // (parameter 1..8, layer)

    // Multipliers handed to the soil-resistance, lateral and axial routines.
    PileArray PMG, PYG, TZG;

    double CAPFORCE[6] = {};
    double CAPDISP[6] = {};

    // Filled by the solver; (pile, k) with k the head dof, the node or the curve point.
    PileDofTable DISPPILEG, FORCEPILEG;
    PileNodeTable PUPXG, PURXG, YREFXG, EDEPTHXG, SIGMAVXG;
    PileNodeTable PUPZG, PURZG, YREFZG, EDEPTHZG, SIGMAVZG;
    PileNodeTable PILEDISPUVG, PILEROTUVG, PILEBMUVG, PILESFUVG, PILESRUVG;
    PileNodeTable PILEDISPUWG, PILEROTUWG, PILEBMUWG, PILESFUWG, PILESRUWG;
    PileCurveTable MODE3DISPC, MODE3FORCEC, MODE3DISPT, MODE3FORCET, MODE4TWIST, MODE4TORQUE;
    PileNodeTable PAFORCEG;

    int FLAGGRP = 0;
    // Lateral solves that failed at the final cap displacement (a failed run names the first).
    PileSolveFailures FAILEDSOLVES;

    // Every value zero and the multipliers 1.0, so that nothing the solver leaves unwritten holds
    // garbage. The arrays have the model's capacities: make the record with std::make_unique.
    void clear();
};
