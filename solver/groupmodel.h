#pragma once
// The group solver's working copy of the model, sized at the model's capacities and filled
// for each run: what the pile-head routines read for every pile. Arrays start at pile,
// section or layer 1; SOILPROP holds the eight p-y parameters of each layer, row fastest.
#include "model/capacities.h"
#include "solver/grouparrays.h"
#include "toolkit/base/fixedarray.h"

struct GroupModel {
    // Analysis options.
    int NE = 0;           // elements per pile; NE + 1 nodes, node 1 at the head
    int NSTEP = 0;        // iteration limit of one load step of a lateral solve
    double TOL = 0.0;     // tolerance of the lateral solves
    double MAXDISP = 0.0; // allowable displacement of the lateral solves (m)
    int LOADTYPEOPTION = 1;  // 1 static, otherwise cyclic p-y curves
    int CYCLELOADNUMBER = 0;

    // Piles in layout order.
    int PN = 0;
    PileArray PXG, PZG;           // head position (m)
    PileArray PAG, PBG;           // rake angles alpha and beta (degrees)
    PileArray PLG;                // length (m)
    PileCodeArray PTG;            // section number
    PileCodeArray PILEHBCARRAY;   // head connection: 0 pinned, 1 rigid, 2 partially restrained
    PileArray PILEHBCSPRINGARRAY; // rotational spring of a partially restrained head (kN·m/rad)

    // Sections.
    int PS = 0;
    SectionCodeArray PTS;         // installation type
    SectionCodeArray STS;         // section shape
    SectionArray PDXS, PDZS;      // widths across x and z (m)
    SectionArray PIXXS, PIZZS;    // moments of inertia of planes UV and UW (m^4)
    SectionArray PES;             // Young's modulus (kPa)
    SectionArray P1S, P2S, P3S, P4S;  // shape dimensions

    // Soil layers from the ground surface down.
    int PLN = 0;
    vl::Array1<double, MAXLAYERS> LTHK;  // thickness (m)
    vl::Array1<int, MAXLAYERS> LT;       // soil class
    vl::Array1<int, MAXLAYERS> LW;       // water state
    vl::Array2<double, PYPARAROWS, MAXLAYERS> SOILPROP;
};
