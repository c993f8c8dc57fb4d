#pragma once
// Single-pile axial solver: one pile as the axial bar model (NE bar elements on t-z node springs
// and a q-z toe spring), brought to an axial head load by load steps under cylindrical
// arc-length control, with full Newton iterations in each step. A positive head load pulls the
// pile (the toe then carries nothing), a negative or zero one pushes it; displacements take the
// sign of the load. Nothing in the analysis calls it: the group analysis builds its axial head
// curves by the load transfer from the toe.
#include <span>

#include "soil/axialpilemodel.h"
#include "solver/lateral/colsol_solver.h"
#include "solver/lateral/pilefemodel.h"

// Outcome of an axial solve. 200 to 203 describe one load step and never stay as the final
// value of a run that made a step.
enum AXIALSOLVERSTATUS {
    AXIALSOLVE_NOSTEP = 0,            // a step limit below 1: no step asked for, none made
    AXIALSOLVE_NOROOT = 200,          // no usable solution of an iteration: step rejected
    AXIALSOLVE_STEPACCEPTED = 201,
    AXIALSOLVE_OVERSHOOT = 202,       // equilibrium beyond the full load: step rejected
    AXIALSOLVE_ITERATIONLIMIT = 203,  // step rejected
    AXIALSOLVE_LOADREACHED = 204,     // internal forces within the load tolerance of the full load
    AXIALSOLVE_STEPLIMIT = 205,
    AXIALSOLVE_DISPLIMIT = 206,       // a node displacement reached the displacement limit
    AXIALSOLVE_NOLOAD = 207,          // a zero head load: nothing to solve
    AXIALSOLVE_NOCAPACITY = 208,      // no soil resistance in the direction of loading holds the pile
    AXIALSOLVE_REFUSED = 209          // input refused: limits, section or soil the model cannot take
};

// The state an axial run ends in, and its work arrays (allocate once per call, on the heap).
struct AxialSolveWork {
    EquationArray DISPT, DISPTSAVE, DISPINC, DISPINCSAVE, DISPINCPREV, ITERDISP, DU, DUS;
    EquationArray EXTFORCE, INTFORCE, INTFORCESAVE, RESFORCE;
    NodeArray KST, KSS;
    double KTEB = 0.0, KSEB = 0.0;
    PileBandMatrix KSTA, KSSA;
    SkylineWork skyline;
};

// Arguments, node arrays from node 1 (the head) with NE + 1 entries:
//   NE; NSTEP, the iteration limit of a step; stepLimit, the most load steps (LOADFACTOR and
//   VDISPHEAD hold at least that many entries); loadTolerance, the run ends with 204 once the
//   internal forces are within it of the full load, as a ratio; dispLimit (m), it ends with 206
//   once a node displacement reaches it; firstStep, the first arc length as a fraction of the
//   norm of the linear response to the full load; installationType; PL, D (m); E (kPa); P1..P4,
//   the section dimensions (P4 also standing for P5); LAYERNO, LAYERTYPE, sectionShape,
//   WATERTABLE, LAYERTHK (m), PYPARA (8 rows per layer, row fastest); P, the head load (kN).
// Out: SIGMAV (kPa), MAXSHAFTFRICTION (kN per node), MAXENDBEARING (kN, kept in tension too)
//   and NODEEA (kN) of the pile; KSS and KSEB, the secant springs of the last evaluation;
//   LOADFACTOR and VDISPHEAD, the load factor and head displacement at the end of each step
//   (a rejected step repeats the last accepted point, the unloaded point before any);
//   steps, the last step; status (AXIALSOLVERSTATUS). Only 204 comes with the node results
//   PILEVDISP (m), PILESKINF (kN), PILETOEB (kN) and PILEAXLF (kN); otherwise they are zero.
// A step limit below 1 makes no step: the pile's values (SIGMAV, MAXSHAFTFRICTION,
// MAXENDBEARING, NODEEA) are returned, the status is 0, and steps, KSS and KSEB are not
// written.
// These limits are taken as given: an iteration limit below 1 lets every step end without an
// iteration and a first-step fraction of zero or less starts with no or a reversed arc (such
// runs end at a limit, 205 or 206); a load tolerance that is not a number never ends a run with
// 204, a displacement limit that is not a number never with 206.
// 207 (P = 0), 208 (no shaft resistance, and in compression no end bearing either) and 209
// (an element count, length, width, modulus, section or soil the axial pile model refuses, a
// node of a soil class the t-z and q-z curves have no rule for, path arrays shorter than the
// step limit, or a head load or first-step fraction that is not finite) make no step; with 207
// and 208 the pile's values are still returned, with 209 every output is zero (KSS and KSEB,
// under a step limit below 1, unwritten).
void PILEAXLSOLVER(int NE, int NSTEP, int stepLimit, double loadTolerance, double dispLimit, double firstStep,
                   int installationType, double PL, double D, double E, double P1, double P2, double P3,
                   double P4, int LAYERNO, const int* LAYERTYPE, int sectionShape, const int* WATERTABLE,
                   const double* LAYERTHK, const double* PYPARA, double P, NodeArray& SIGMAV,
                   NodeArray& PILEVDISP, NodeArray& PILESKINF, double& PILETOEB, NodeArray& PILEAXLF,
                   NodeArray& KSS, double& KSEB, NodeArray& NODEEA, std::span<double> LOADFACTOR,
                   std::span<double> VDISPHEAD, NodeArray& MAXSHAFTFRICTION, double& MAXENDBEARING,
                   int& steps, int& status);

// Whether an axial run can be made with these limits: at least one step, path arrays that hold
// every step and a finite first-step fraction (see PILEAXLSOLVER).
bool axialRunLimitsAcceptable(int stepLimit, double firstStep, std::span<double> LOADFACTOR,
                              std::span<double> VDISPHEAD);

// The load stepping of the axial solvers on a prepared pile (compression form, its end bearing
// kept): the reference load referenceLoad at the head, the springs evaluated with springLoad as
// the head load (its sign switches the toe). Records LF times pathScale and the head
// displacement of every step; returns 204, 205 or 206 (208 when the unloaded pile cannot be
// solved, 209 when a curve refuses its input). The final state stays in work.
int axialArcLengthRun(const AxialPileModel& pile, double referenceLoad, double springLoad, int NSTEP,
                      int stepLimit, double loadTolerance, double dispLimit, double firstStep, double pathScale,
                      std::span<double> LOADFACTOR, std::span<double> VDISPHEAD, int& steps, AxialSolveWork& work);
