#pragma once
// The work arrays of one analysis run: the model copied per pile, section and layer, and the
// arrays the group solver fills; the counts below say how much of each is in use. The driver
// builds them from the model, the group solver reads and fills them, the driver stores the
// results from them; nothing of them outlives the run.
#include "solver/group/grouparrays.h"
#include "solver/group/pilesolvefailure.h"

struct GroupWorkArrays {
    // Options and counts, fixed for the run.
    int NE = 0;               // elements per pile (NE)
    int NSTEP = 0;            // iteration limit of a single-pile solve (NSTEP)
    int NLOAD = 0;            // iteration limit of the group solution (NLOAD)
    int POINTS = 50;          // points of every head curve
    double TOL = 0.0;         // convergence tolerance (TOL)
    double MAXDISP = 0.0;     // allowable pile-head displacement, m (MAXDISP)
    double STINC = 0.0;       // initial load step of the arc-length route (STINC)
    int PN = 0;               // piles in use (PILEN)
    double HEADLEVEL = 0.0;   // level of the pile heads relative to the cap reference point
    int PMOPTION = 1;         // group-factor option, 1 to 3 (PMOPTION)
    int PS = 0;               // sections in use (PILESECNUM)
    int PLN = 0;              // soil layers in use (LAYERNO)
    int LOADTYPE = 1;         // 1 static, 0 cyclic (DEFAULTCYCLELOADING)
    int CYCLES = 0;           // number of load cycles (CYCLELOADNUMBER)

    // Per pile.
    PileArray PXG;                 // head x, m (PILEXG)
    PileArray PZG;                 // head z, m (PILEZG)
    PileArray PAG;                 // batter angle towards x, degrees (PILEALPHAG)
    PileArray PBG;                 // batter angle towards z, degrees (PILEBETAG)
    PileArray PLG;                 // length, m (PILELG)
    PileArray PMXX;                // user p-multiplier for loading along x (PMXC)
    PileArray PMZZ;                // user p-multiplier for loading along z (PMZC)
    PileCodeArray PTG;             // section number (PILETYPEG)
    PileCodeArray PILEHBCARRAY;    // head connection: pinned, rigid or partially restrained (BOUNDARYOPTIONARRAY)
    PileArray PILEHBCSPRINGARRAY;  // rotational head spring of a partial restraint (PILEHEADSPRINGARRAY)
    // Per section.
    SectionCodeArray PTS;  // installation type, driven or bored (PTSECTION)
    SectionCodeArray STS;  // section shape (STSECTION)
    SectionArray PDXS;     // width across x, m (PILEDXSECTION)
    SectionArray PDZS;     // width across z, m (PILEDZSECTION)
    SectionArray PIXXS;    // second moment of area about x, m4 (PILEIXXSECTION)
    SectionArray PIZZS;    // second moment of area about z, m4 (PILEIZZSECTION)
    SectionArray PES;      // Young's modulus, kPa (PILEESECTION)
    SectionArray P1S;      // shape parameter 1 (P1SECTION)
    SectionArray P2S;      // shape parameter 2 (P2SECTION)
    SectionArray P3S;      // shape parameter 3 (P3SECTION)
    SectionArray P4S;      // shape parameter 4 (P4SECTION)
    SectionArray P5S;      // shape parameter 5 (P5SECTION)
    // Per layer.
    vl::Array1<double, MAXLAYERS> LTHK;                  // thickness, m (LAYERTHK)
    vl::Array1<int, MAXLAYERS> LT;                       // soil class (LAYERTYPE)
    vl::Array1<int, MAXLAYERS> LW;                       // below the water table when 1 (WATERTABLE)
    vl::Array2<double, PYPARAROWS, MAXLAYERS> SOILPROP;  // (parameter 1..8, layer) (PYPARA)

    // Multipliers handed to the soil-resistance, lateral and axial routines.
    PileArray PMG;  // on the ultimate lateral soil resistance of each pile
    PileArray PYG;  // on the p-y curves of each pile's lateral solves (the second pass's from the layout)
    PileArray TZG;  // on the t-z curves of each pile

    double CAPFORCE[6] = {};  // load resultant on the cap, CAPDOF order (LOADRESULTANT)
    double CAPDISP[6] = {};   // cap displacement found, CAPDOF order (DISPTPILECAPGC)

    // Filled by the solver; (pile, k) with k the head dof, the node or the curve point.
    PileDofTable DISPPILEG;    // head displacements in the pile's axes (DISPPILEGC)
    PileDofTable FORCEPILEG;   // head forces in the pile's axes (FORCEPILEGC)
    PileNodeTable PUPXG;       // peak ultimate lateral resistance, loading along x, kN/m (PUPXGC)
    PileNodeTable PURXG;       // residual ultimate lateral resistance, along x, kN/m (PURXGC)
    PileNodeTable YREFXG;      // reference displacement of the p-y curve, along x, m (YRXGC)
    PileNodeTable EDEPTHXG;    // equivalent depth of the p-y curve, along x, m (EDEPTHXGC)
    PileNodeTable SIGMAVXG;    // effective vertical stress, along x, kPa (not stored)
    PileNodeTable PUPZG;       // peak ultimate lateral resistance, along z (PUPZGC)
    PileNodeTable PURZG;       // residual ultimate lateral resistance, along z (PURZGC)
    PileNodeTable YREFZG;      // reference displacement, along z (YRZGC)
    PileNodeTable EDEPTHZG;    // equivalent depth, along z (EDEPTHZGC)
    PileNodeTable SIGMAVZG;    // effective vertical stress, along z (not stored)
    PileNodeTable PILEDISPUVG; // displacement in the plane UV, m (DISPUV)
    PileNodeTable PILEROTUVG;  // rotation in the plane UV, rad (ROTUV)
    PileNodeTable PILEBMUVG;   // bending moment in the plane UV, kN m (BMUV)
    PileNodeTable PILESFUVG;   // shear force in the plane UV, kN (SFUV)
    PileNodeTable PILESRUVG;   // soil reaction in the plane UV, kN/m (SRUV)
    PileNodeTable PILEDISPUWG; // displacement in the plane UW (DISPUW)
    PileNodeTable PILEROTUWG;  // rotation in the plane UW (ROTUW)
    PileNodeTable PILEBMUWG;   // bending moment in the plane UW (BMUW)
    PileNodeTable PILESFUWG;   // shear force in the plane UW (SFUW)
    PileNodeTable PILESRUWG;   // soil reaction in the plane UW (SRUW)
    PileCurveTable MODE3DISPC;   // axial head curve in compression: displacement, m (MODE3DISPCG)
    PileCurveTable MODE3FORCEC;  // axial head curve in compression: force, kN (MODE3FORCECG)
    PileCurveTable MODE3DISPT;   // axial head curve in tension: displacement (MODE3DISPTG)
    PileCurveTable MODE3FORCET;  // axial head curve in tension: force (MODE3FORCETG)
    PileCurveTable MODE4TWIST;   // torsion head curve: twist, rad (MODE4TWISTG)
    PileCurveTable MODE4TORQUE;  // torsion head curve: torque, kN m (MODE4TORQUEG)
    PileNodeTable PAFORCEG;      // axial force at every node, kN (PAFORCE, scaled to the head force)

    int FLAGGRP = 0;  // outcome of the group solution (FLAGGRP)
    // Lateral solves that failed at the final cap displacement (a failed run names the first).
    PileSolveFailures FAILEDSOLVES;

    // Every value zero and the multipliers 1.0, so that nothing the solver leaves unwritten holds
    // garbage. The arrays have the model's capacities: make the record with std::make_unique.
    void clear();
};
