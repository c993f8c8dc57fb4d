#pragma once
// The reaction of the pile group on the rigid cap for a trial cap displacement D (UX, UY, UZ,
// RX, RY, RZ about the global origin). Every pile's head displacements in its own axes are
// transpose(UMATRIX) x D; its axial force and torque are read off its head curves, its shears
// and moments in the planes UV and UW come from two nonlinear lateral solves, and UMATRIX
// turns its head forces back into a force and moment on the cap. The group solver calls this
// seven times per iteration; nothing survives from one call to the next.
//
// Piles are independent for a given D: solvePileHead does one pile with the work arrays it is
// handed and writes only its own results, so the piles run on the thread pool, each thread in
// its own PileHeadWork; the cap reaction is always summed in pile order, so it is bit for bit
// the same on any number of threads.
#include "solver/group/grouparrays.h"
#include "solver/group/groupworkarrays.h"
#include "solver/lateral/pilefemodel.h"
#include "solver/group/pilesolvefailure.h"
#include "solver/lateral/toveksolvergrpmodelstiffnessv2.h"
#include "toolkit/base/threadpool.h"

// What every pile-head evaluation of one pass reads.
struct PileHeadInputs {
    // The run: options (NE, NSTEP, TOL, MAXDISP, POINTS, LOADTYPE, CYCLES), piles, sections,
    // the node soil data of both directions (PUPZG .. EDEPTHZG, of the widths across z, for
    // plane UV, which moves across z; PUPXG .. EDEPTHXG for plane UW, which moves across x) and
    // the head curves of the pass (MODE3DISPC .. MODE4TORQUE).
    const GroupWorkArrays& run;
    const PileArray& PMG;  // lateral p-multiplier of each pile
    // The node p-y rows of all piles as CALCULATEPILENODEPULAYEREDALL writes them for the x
    // widths, PN rows: column K of node J of pile I is entry (I - 1) + (8 (J - 1) + K - 1) PN.
    // They do not depend on the width and serve both planes.
    const double* NDPYPROPXG;
    const PileMatrixTable& UMATRIXALL;
    double firstArc = 0.1;  // first arc of the lateral solves, a fraction of the linear solution
};

// Work arrays of one pile's evaluation; one set per thread (PileHeadWorkSet).
struct PileHeadWork {
    NodeArray PUPX, PURX, YREFX, EDEPTHX, PUPZ, PURZ, YREFZ, EDEPTHZ;
    NodePyTable NDPYPROP;
    NodeArray PILEDISPUV, PILEROTUV, PILEBMUV, PILESFUV, PILESRUV;
    NodeArray PILEDISPUW, PILEROTUW, PILEBMUW, PILESFUW, PILESRUW;
    NodeArray KSSUV, NODEEIUV, KSSUW, NODEEIUW;  // each plane's last springs and bending stiffnesses
    NodeArray PAFORCE;  // axial force along the pile
    vl::Array1<double, HEADCURVEPOINTS> TCURVEX, TCURVEY;  // one curve row
    // The lateral solves' own arrays, one set per plane: the two planes are solved side by side.
    LateralSolveWork lateralUV, lateralUW;
};

using PileHeadWorkSet = vl::PerThread<PileHeadWork>;

// One pile's outcome: head displacements and forces in its own axes (PILEHEADDOF order), and
// the status of each lateral solve (0 when the plane was not solved). The node results of
// both planes are left in the pile's work arrays, zero in a plane that was not solved.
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

// The tables of one cap displacement: per pile its head displacements and forces in its own
// axes, its forces on the cap and the status of each lateral solve.
struct CapTrialTables {
    PileDofTable PILEDEFOR, PILEFORCEL, PILEFORCEG;
    PileCodeArray STATUSUV, STATUSUW;
};

// The most cap displacements of one call: the group solver's current one and the six it
// perturbs for its tangent.
constexpr int MAXCAPTRIALS = 7;

// The head condition of one lateral plane of a pile: whether its connection code gives one,
// the solver's head code, the head displacement LH and head rotation LM handed to the solve, and
// the rotation that loads the plane (for the test whether the plane carries anything).
struct PlaneHead {
    bool known = false;
    int code = 0;
    double LH = 0.0;
    double LM = 0.0;
    double rotationLoad = 0.0;
};

// One pile at the cap displacements of one call so far: its results and the head conditions of
// its planes (UV, UW), so that a plane whose head values repeat an earlier displacement's is
// not solved again.
struct PileTrials {
    PileHeadResult result[MAXCAPTRIALS];
    PlaneHead head[2][MAXCAPTRIALS];
};

// Work arrays of cap-reaction evaluations: the tables of each displacement, each pile's record
// of the displacements so far and each thread's pile work.
struct CapReactionWork {
    CapTrialTables trial[MAXCAPTRIALS];
    vl::Array1<PileTrials, MAXPILES> pileTrials;
    PileHeadWorkSet piles;
};

// CAPREACTION, in the sign of the cap load (the group solver's residual is the load minus it),
// and every failed lateral solve in pile order.
void CALCULATEPILECAPTOPREACTION(const PileHeadInputs& in, const Vector6& D, CapReactionWork& work,
                                 Vector6& CAPREACTION, PileSolveFailures& failures);

// The same for several cap displacements D[0 .. trials - 1] (at most MAXCAPTRIALS), one after
// the other, each reaction bit for bit the one CALCULATEPILECAPTOPREACTION gives: beforeTrial(t),
// when given, is called on the calling thread as the reaction at D[t] is begun (the other threads
// start on its piles meanwhile), and returns before any pile of the next displacement. A lateral
// plane of a pile whose head values at one displacement are those at an earlier one is not
// solved again (a cap displacement perturbed along one direction leaves many planes where they
// were). The failed lateral solves listed are those at D[0].
void capReactionsAtTrials(const PileHeadInputs& in, int trials, const Vector6* D, CapReactionWork& work,
                          Vector6* CAPREACTION, PileSolveFailures& failures,
                          vl::FunctionRef<void(int)> beforeTrial = {});
