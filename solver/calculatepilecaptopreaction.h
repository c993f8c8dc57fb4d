#pragma once
// The reaction of the pile group on the rigid cap for a trial cap displacement D (UX, UY, UZ,
// RX, RY, RZ about the global origin). Every pile's head displacements in its own axes are
// transpose(UMATRIX) x D; its axial force and torque are read off its head curves, its shears
// and moments in the planes UV and UW come from two nonlinear lateral solves, and UMATRIX
// turns its head forces back into a force and moment on the cap. The group solver calls this
// seven times per iteration; nothing survives from one call to the next.
//
// Piles are independent for a given D: solvePileHead does one pile with the work arrays it is
// handed and writes only its own results, so piles can run on several threads; the cap
// reaction is always summed in pile order.
#include "solver/axialheadcurve.h"
#include "solver/grouparrays.h"
#include "solver/groupmodel.h"
#include "solver/pilefemodel.h"
#include "solver/pilesolvefailure.h"

// One loading direction's node soil data of all piles, as CALCULATEPILENODEPULAYEREDALL
// writes it: pile index fastest with exactly PN rows, so node J of pile I is entry
// (I - 1) + (J - 1) PN, and column K of its p-y row is entry (I - 1) + (8 (J - 1) + K - 1) PN.
struct NodeSoilTables {
    const double* PUP = nullptr;     // peak ultimate resistance (kN/m)
    const double* PUR = nullptr;     // residual ultimate resistance (kN/m)
    const double* YREF = nullptr;    // reference displacement (m)
    const double* EDEPTH = nullptr;  // depth of the node's p-y curve (m)
    const double* NDPYPROP = nullptr;
};

// What every pile-head evaluation of one pass reads.
struct PileHeadInputs {
    const GroupModel& model;
    int HEADPOINTNUM;             // points of every head curve
    double firstArc;              // first arc of the lateral solves, a fraction of the linear solution
    const PileArray& PMG;         // lateral p-multiplier of each pile
    NodeSoilTables soilX;         // node soil data for the widths across x (plane UV)
    NodeSoilTables soilZ;         // ... across z (plane UW); its p-y rows are those of soilX
    const PileMatrixTable& UMATRIXALL;
    const AXIALHEADCURVE& curves;
};

// Work arrays of one pile's evaluation; one set per thread.
struct PileHeadWork {
    NodeArray PUPX, PURX, YREFX, EDEPTHX, PUPZ, PURZ, YREFZ, EDEPTHZ;
    NodePyTable NDPYPROP;
    NodeArray PILEDISPUV, PILEROTUV, PILEBMUV, PILESFUV, PILESRUV;
    NodeArray PILEDISPUW, PILEROTUW, PILEBMUW, PILESFUW, PILESRUW;
    NodeArray KSS, NODEEI;
    vl::Array1<double, HEADCURVEPOINTS> TCURVEX, TCURVEY;  // one curve row
};

// One pile's outcome: head displacements and forces in its own axes (PILEHEADDOF order), and
// the status of each lateral solve (0 when the plane was not solved).
struct PileHeadResult {
    Vector6 PILEDEFOR;
    Vector6 PILEFORCEL;
    int statusUV = 0;
    int statusUW = 0;
};

// A lateral solve that ended with anything but converged node results.
inline bool lateralSolveFailed(int status) { return status != 0 && status != PILESOLVE_CONVERGED; }

void solvePileHead(int k, const PileHeadInputs& in, const Vector6& D, PileHeadWork& work,
                   PileHeadResult& result);

// Work arrays of one cap-reaction evaluation: the per-pile tables and one pile's work set.
struct CapReactionWork {
    PileDofTable PILEDEFOR, PILEFORCEL, PILEFORCEG;
    PileCodeArray STATUSUV, STATUSUW;
    PileHeadWork pile;
};

// CAPREACTION, in the sign of the cap load (the group solver's residual is the load minus it),
// and every failed lateral solve in pile order.
void CALCULATEPILECAPTOPREACTION(const PileHeadInputs& in, const Vector6& D, CapReactionWork& work,
                                 Vector6& CAPREACTION, PileSolveFailures& failures);
