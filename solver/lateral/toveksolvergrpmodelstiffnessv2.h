#pragma once
// Nonlinear lateral solve of one pile in one plane: beam elements on p-y springs, brought to the
// prescribed head values by load steps under arc-length control, each iterated with the full
// tangent stiffness. Around the load steps runs a loop on the loads of an imposed soil
// displacement, which depend on the secant springs. Pure: everything comes in and goes out
// through the arguments, and the work arrays are the call's own.
#include <coroutine>
#include <span>
#include <utility>

#include "solver/lateral/calculatekstkss.h"
#include "solver/lateral/calculatestiffnessmatrix.h"
#include "solver/lateral/colsol_solver.h"
#include "solver/lateral/pilefemodel.h"

// Work arrays of one solve. A caller that solves many piles keeps one set per thread and hands
// it to every solve, so that the solves allocate nothing; nothing in it carries over from one
// solve to the next.
struct LateralSolveWork {
    NodeArray NODEEIPY, KST, KSSIN, NODEDISPLOAD;
    EquationArray DISPT, DISPTSAVE, DISPTINILOAD, DISPTKST, DISPINC, DISPINCSAVE, DISPINCPREV, ITERDISP;
    EquationArray DU, DUS, LOADB, EXTFORCE, INTFORCE, INTFORCESAVE, RESFORCE, SOILDISP, DISPLOADIN,
        DISPLOADOUT, DISPTABS;
    PileBandMatrix KSTA, KSSA;
    SkylineWork skyline;
    BeamBendingTerms bendingTerms;
    NodeSprings springCurves;  // the node p-y curves of the solve
    int springEvaluations = 0;  // spring-modulus evaluations (CALCULATEKSTKSS) of the last solve
};

// Head values by head code:
//   HEADPINNED  LH the head displacement (m), LM a head moment (kN m);
//   HEADRIGID   LH the head displacement, LM the head rotation (rad);
//   HEADSPRING  LH the head displacement, LM the rotation of the cap the head is connected to
//               (rad): the rotational spring headSpring (kN m/rad) acts on the rotation of the
//               head relative to the cap, so a very stiff spring behaves as HEADRIGID with
//               rotation LM and a zero spring as HEADPINNED without moment.
//
// Node-load rows (all four lists of one length, possibly empty): DLNODE(j) the node, DLH and
// DLM a lateral load (kN) and moment (kN m) added at nodes below the head, DLDISP an imposed
// lateral soil displacement (mm). The first row's DLDISP belongs to the head node whatever its
// DLNODE. Bending segments: lengths PILESEGL from the head down and values PILESEGBMEI
// (EISWITCH 1: yield moments; otherwise bending stiffnesses). The node soil data PUPEAK, PURES,
// YREF, EDEPTH (the depths of the p-y curves) and NDPYPROP are those of the plane.
//
// status (PILESOLVERSTATUS): 107 with the node results PILEDISP, PILEROT, PILEBM, PILESF,
// PILESR; 104 (soil-displacement passes exhausted), 105 (step limit, also the end of a solve
// whose tangent stays singular), 106 (a displacement entry reached MAXDISP) and 108 (input
// refused: element count outside 1 .. MAXELEMENTS, step limit below 1, a length, width, E, I
// or segment value of zero, a head code other than 3, 4, 5, a node outside
// the pile, unequal lists, or a soil displacement that is not a finite number) leave the five
// result arrays zero. A negative head spring or p-multiplier is taken as given, and so are
// head values, loads, springs and multipliers that are not finite: no step is accepted and
// the solve ends at its step limit (105). A first-step fraction of zero or less is taken as
// given too: the arc starts at nothing or backwards, and the solve ends at a limit (105 or
// 106). KSS and NODEEI return the secant spring moduli and
// node bending stiffnesses of the last evaluation; steps the number of the last load step.
// iterations, when given, counts the iterations of all load steps of the call.
void TOVEKSOLVERGRPMODELSTIFFNESSV2(int NE, int NSTEP, int stepLimit, double TOL, double MAXDISP,
                                    double firstStep, double pileLength, double b, double I, double E,
                                    int EISWITCH, std::span<const double> PILESEGL,
                                    std::span<const double> PILESEGBMEI, int headCode, double headSpring,
                                    int loadType, int cycles, double LH, double LM,
                                    std::span<const int> DLNODE, std::span<const double> DLH,
                                    std::span<const double> DLM, std::span<const double> DLDISP,
                                    double pMultiplier, const NodeArray& PUPEAK, const NodeArray& PURES,
                                    const NodeArray& YREF, const NodeArray& EDEPTH, const NodePyTable& NDPYPROP,
                                    NodeArray& PILEDISP, NodeArray& PILEROT, NodeArray& PILEBM,
                                    NodeArray& PILESF, NodeArray& PILESR, NodeArray& KSS, NodeArray& NODEEI,
                                    int& steps, int& status, int* iterations = nullptr);

// The same solve in the caller's work arrays.
void TOVEKSOLVERGRPMODELSTIFFNESSV2(int NE, int NSTEP, int stepLimit, double TOL, double MAXDISP,
                                    double firstStep, double pileLength, double b, double I, double E,
                                    int EISWITCH, std::span<const double> PILESEGL,
                                    std::span<const double> PILESEGBMEI, int headCode, double headSpring,
                                    int loadType, int cycles, double LH, double LM,
                                    std::span<const int> DLNODE, std::span<const double> DLH,
                                    std::span<const double> DLM, std::span<const double> DLDISP,
                                    double pMultiplier, const NodeArray& PUPEAK, const NodeArray& PURES,
                                    const NodeArray& YREF, const NodeArray& EDEPTH, const NodePyTable& NDPYPROP,
                                    NodeArray& PILEDISP, NodeArray& PILEROT, NodeArray& PILEBM,
                                    NodeArray& PILESF, NodeArray& PILESR, NodeArray& KSS, NodeArray& NODEEI,
                                    int& steps, int& status, LateralSolveWork& work, int* iterations = nullptr);

// What the older variant of the solve keeps beside the plain one: the pile head's response
// after every load step.
class LateralStepRecorder {
public:
    virtual ~LateralStepRecorder() = default;
    // At the start of every pass, before its first load step.
    virtual void passStarts() = 0;
    // After the iterations of load step J of a pass, before the end-of-step tests: the step's
    // outcome (101 accepted; 100, 102, 103 rejected, the state gone back to the last accepted
    // one; 0 when no iteration ran), the load factor and the pile's displacement vector, and
    // after an accepted step the node results of that state.
    virtual void stepEnds(int J, int stepStatus, double LF, const EquationArray& DISPT, const NodeArray& PILEDISP,
                          const NodeArray& PILEROT, const NodeArray& PILEBM, const NodeArray& PILESF) = 0;
};

struct LateralSolveOptions {
    int NITDES = 5;  // iterations a load step should take; the arc length adapts to it
    // With a recorder the node results are formed after every accepted step and not at the end:
    // they are those of the last accepted step of the last pass (zeros when it had none).
    LateralStepRecorder* recorder = nullptr;
    LateralSolveWork* work = nullptr;  // the caller's work arrays; without them the solve makes its own
};

// The solve of TOVEKSOLVERGRPMODELSTIFFNESSV2 with the options of its variants.
void solveLateralPile(int NE, int NSTEP, int stepLimit, double TOL, double MAXDISP, double firstStep,
                      double pileLength, double b, double I, double E, int EISWITCH,
                      std::span<const double> PILESEGL, std::span<const double> PILESEGBMEI, int headCode,
                      double headSpring, int loadType, int cycles, double LH, double LM,
                      std::span<const int> DLNODE, std::span<const double> DLH, std::span<const double> DLM,
                      std::span<const double> DLDISP, double pMultiplier, const NodeArray& PUPEAK,
                      const NodeArray& PURES, const NodeArray& YREF, const NodeArray& EDEPTH,
                      const NodePyTable& NDPYPROP, NodeArray& PILEDISP, NodeArray& PILEROT, NodeArray& PILEBM,
                      NodeArray& PILESF, NodeArray& PILESR, NodeArray& KSS, NodeArray& NODEEI, int& steps,
                      int& status, const LateralSolveOptions& options, int* iterations = nullptr);

// A lateral solve of solveLateralPile that stops before each factorisation and hands it to
// whoever runs it: runLateralSolveSequences runs solves two side by side, their factorisations walking
// in step (colsolFactoriseSolveTwo), while each takes its own steps, iterations and tests
// exactly as alone. The arguments must outlive the task.
class LateralSolveTask {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    struct promise_type {
        BeamSolveRequest* request = nullptr;  // the factorisation the solve waits for
        LateralSolveTask get_return_object() { return LateralSolveTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { throw; }
        // A solve's frame is taken from the few its thread keeps, not from the heap each time:
        // an analysis makes thousands of solves on every core.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    LateralSolveTask() = default;  // no solve
    LateralSolveTask(LateralSolveTask&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    LateralSolveTask& operator=(LateralSolveTask&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~LateralSolveTask() {
        if (handle) handle.destroy();
    }
    // Runs the solve to its next factorisation; false once it has ended.
    bool next() {
        if (!handle || handle.done()) return false;
        handle.resume();
        return !handle.done();
    }
    BeamSolveRequest& request() { return *handle.promise().request; }

private:
    explicit LateralSolveTask(Handle h) : handle(h) {}
    Handle handle{};
};

LateralSolveTask lateralSolveTask(int NE, int NSTEP, int stepLimit, double TOL, double MAXDISP, double firstStep,
                                  double pileLength, double b, double I, double E, int EISWITCH,
                                  std::span<const double> PILESEGL, std::span<const double> PILESEGBMEI,
                                  int headCode, double headSpring, int loadType, int cycles, double LH, double LM,
                                  std::span<const int> DLNODE, std::span<const double> DLH,
                                  std::span<const double> DLM, std::span<const double> DLDISP, double pMultiplier,
                                  const NodeArray& PUPEAK, const NodeArray& PURES, const NodeArray& YREF,
                                  const NodeArray& EDEPTH, const NodePyTable& NDPYPROP, NodeArray& PILEDISP,
                                  NodeArray& PILEROT, NodeArray& PILEBM, NodeArray& PILESF, NodeArray& PILESR,
                                  NodeArray& KSS, NodeArray& NODEEI, int& steps, int& status,
                                  const LateralSolveOptions& options, int* iterations = nullptr);

// Runs one task to its end.
void runLateralSolve(LateralSolveTask& task);

// Solves one after the other, for runLateralSolveSequences: start(i) makes solve i, and ended(i)
// takes its results before solve i + 1 starts.
class LateralSolveSequence {
public:
    virtual ~LateralSolveSequence() = default;
    virtual int count() const = 0;
    virtual LateralSolveTask start(int i) = 0;
    virtual void ended(int i) = 0;
};

// Two sequences side by side: while both have a solve running, their factorisations are taken
// together, and each starts its next solve as soon as the last one ends.
void runLateralSolveSequences(LateralSolveSequence& a, LateralSolveSequence& b);
