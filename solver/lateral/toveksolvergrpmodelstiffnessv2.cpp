#include "solver/lateral/toveksolvergrpmodelstiffnessv2.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "solver/lateral/arclengthcontrol.h"
#include "solver/lateral/calculatedisplacementload.h"
#include "solver/lateral/calculateei.h"
#include "solver/lateral/calculateinternalforce.h"
#include "solver/lateral/calculatekstkss.h"
#include "solver/lateral/calculatepiledispforce.h"
#include "solver/lateral/calculatestiffnessmatrix.h"
#include "solver/lateral/colsol_solver.h"
#include "solver/lateral/convercheck.h"

namespace {


void zero(NodeArray& u, int nodes) {
    for (int i = 1; i <= nodes; ++i) u(i) = 0.0;
}

// A zero length, width or stiffness divides by zero or leaves the tangent singular; any other
// value, however odd, is solved as given. A segment of no length divides nothing: the node at
// its depth takes the segment below it.
bool nonzero(double x) { return x != 0.0; }

bool acceptable(int NE, int stepLimit, double pileLength, double b, double I, double E,
                std::span<const double> PILESEGL, std::span<const double> PILESEGBMEI, int headCode,
                std::span<const int> DLNODE, std::span<const double> DLH, std::span<const double> DLM,
                std::span<const double> DLDISP) {
    if (NE < 1 || NE > MAXELEMENTS || stepLimit < 1) return false;
    if (!nonzero(pileLength) || !nonzero(b) || !nonzero(I) || !nonzero(E)) return false;
    if (PILESEGL.empty() || PILESEGL.size() != PILESEGBMEI.size()) return false;
    for (std::size_t j = 0; j < PILESEGL.size(); ++j)
        if (!nonzero(PILESEGBMEI[j])) return false;
    if (headCode != HEADPINNED && headCode != HEADRIGID && headCode != HEADSPRING) return false;
    const std::size_t count = DLNODE.size();
    if (DLH.size() != count || DLM.size() != count || DLDISP.size() != count) return false;
    for (std::size_t j = 0; j < count; ++j) {
        if (DLNODE[j] < 1 || DLNODE[j] > NE + 1) return false;
        // A soil displacement that is no number would reach the soil reactions of a solve
        // that otherwise converges; other values that are no numbers only keep the steps from
        // being accepted.
        if (!std::isfinite(DLDISP[j])) return false;
    }
    return true;
}

// The solve's loops over the equations stand apart from it: values the solve keeps across a
// factorisation live in memory, where a loop would have to store every partial sum.

// The predictor's sums DU . DU and DU . DISPINCPREV in one pass, each in its own order.
struct PredictorSums {
    double uu = 0.0, uPrev = 0.0;
};

PredictorSums predictorSums(const EquationArray& DU, const EquationArray& DISPINCPREV, int n) {
    PredictorSums s;
    for (int i = 1; i <= n; ++i) {
        s.uu += DU(i) * DU(i);
        s.uPrev += DU(i) * DISPINCPREV(i);
    }
    return s;
}

// The corrector's six sums in one pass, each in the order of its own loop: their chains of
// additions overlap.
struct CorrectorSums {
    double a = 0.0, bq = 0.0, c = 0.0, incInc = 0.0, usInc = 0.0, uInc = 0.0;
};

CorrectorSums correctorSums(const EquationArray& DU, const EquationArray& DUS, const EquationArray& DISPINC, int n) {
    double a = 0.0, bq = 0.0, c = 0.0, incInc = 0.0, usInc = 0.0, uInc = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double d = DISPINC(i) + DUS(i);
        a += DU(i) * DU(i);
        bq += DU(i) * d;
        c += d * d;
        incInc += DISPINC(i) * DISPINC(i);
        usInc += DUS(i) * DISPINC(i);
        uInc += DU(i) * DISPINC(i);
    }
    return {a, bq, c, incInc, usInc, uInc};
}

// An iteration's increment DUS + DL DU onto the displacements.
void addIteration(const EquationArray& DUS, const EquationArray& DU, double DL, int n, EquationArray& ITERDISP,
                  EquationArray& DISPT, EquationArray& DISPINC, EquationArray& DISPINCPREV) {
    for (int i = 1; i <= n; ++i) {
        ITERDISP(i) = DUS(i) + DL * DU(i);
        DISPT(i) = DISPT(i) + ITERDISP(i);
        DISPINC(i) = DISPINC(i) + ITERDISP(i);
        DISPINCPREV(i) = DISPINC(i);
    }
}

// At the end of a step: the squared residual for the full load and the largest displacement.
void stepEndSums(const EquationArray& EXTFORCE, const EquationArray& INTFORCE, const EquationArray& pile, int n,
                 double& residual, double& YMAX) {
    double sum = 0.0, largest = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double r = EXTFORCE(i) - INTFORCE(i);
        sum += r * r;
        largest = std::max(largest, std::fabs(pile(i)));
    }
    residual = sum;
    YMAX = largest;
}

// A factorisation the solve hands to whoever runs it (runLateralSolve, runLateralSolveSequences); the
// solve goes on with what colsolFactoriseSolve or colsolFactoriseSolvePair would return.
struct Factorisation {
    BeamSolveRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(LateralSolveTask::Handle h) noexcept { h.promise().request = &request; }
    bool await_resume() const noexcept { return request.solved; }
};

Factorisation factorisation(const PileBandMatrix& K, int NE, SkylineWork& work, const EquationArray& B,
                            EquationArray& C) {
    return {{&K, NE, &work, 1, {&B, nullptr}, {&C, nullptr}}};
}

Factorisation factorisation(const PileBandMatrix& K, int NE, SkylineWork& work, const EquationArray& B1,
                            EquationArray& C1, const EquationArray& B2, EquationArray& C2) {
    return {{&K, NE, &work, 2, {&B1, &B2}, {&C1, &C2}}};
}

}  // namespace

void runLateralSolve(LateralSolveTask& task) {
    for (bool on = task.next(); on; on = task.next()) colsolFactoriseSolve(task.request());
}

namespace {

// A sequence's running solve.
struct SequenceSlot {
    explicit SequenceSlot(LateralSolveSequence& s) : sequence(s) {}
    LateralSolveSequence& sequence;
    int i = -1;  // the solve running
    LateralSolveTask task;

    // Runs to the next factorisation, starting the next solves as they end; false once the
    // sequence has ended.
    bool advance() {
        while (!task.next()) {
            if (i >= 0) sequence.ended(i);
            if (++i >= sequence.count()) return false;
            task = sequence.start(i);
        }
        return true;
    }
    BeamSolveRequest& request() { return task.request(); }
};

}  // namespace

void runLateralSolveSequences(LateralSolveSequence& a, LateralSolveSequence& b) {
    SequenceSlot x(a), y(b);
    bool xOn = x.advance(), yOn = y.advance();
    for (; xOn && yOn; xOn = x.advance(), yOn = y.advance()) colsolFactoriseSolveTwo(x.request(), y.request());
    // The one left goes on alone from the factorisation it waits for.
    for (; xOn; xOn = x.advance()) colsolFactoriseSolve(x.request());
    for (; yOn; yOn = y.advance()) colsolFactoriseSolve(y.request());
}

void solveLateralPile(int NE, int NSTEP, int stepLimit, double TOL, double MAXDISP, double firstStep,
                      double pileLength, double b, double I, double E, int EISWITCH,
                      std::span<const double> PILESEGL, std::span<const double> PILESEGBMEI, int headCode,
                      double headSpring, int loadType, int cycles, double LH, double LM,
                      std::span<const int> DLNODE, std::span<const double> DLH, std::span<const double> DLM,
                      std::span<const double> DLDISP, double pMultiplier, const NodeArray& PUPEAK,
                      const NodeArray& PURES, const NodeArray& YREF, const NodeArray& EDEPTH,
                      const NodePyTable& NDPYPROP, NodeArray& PILEDISP, NodeArray& PILEROT, NodeArray& PILEBM,
                      NodeArray& PILESF, NodeArray& PILESR, NodeArray& KSS, NodeArray& NODEEI, int& steps,
                      int& status, const LateralSolveOptions& options, int* iterations) {
    LateralSolveTask task = lateralSolveTask(NE, NSTEP, stepLimit, TOL, MAXDISP, firstStep, pileLength, b, I, E,
                                             EISWITCH, PILESEGL, PILESEGBMEI, headCode, headSpring, loadType,
                                             cycles, LH, LM, DLNODE, DLH, DLM, DLDISP, pMultiplier, PUPEAK, PURES,
                                             YREF, EDEPTH, NDPYPROP, PILEDISP, PILEROT, PILEBM, PILESF, PILESR,
                                             KSS, NODEEI, steps, status, options, iterations);
    runLateralSolve(task);
}

namespace {

// The frames a thread's finished solves leave, for its next ones (a pile's two planes run two at
// a time).
struct SolveFrames {
    static constexpr int kKept = 4;
    void* frame[kKept] = {};
    std::size_t size[kKept] = {};
    int count = 0;
    ~SolveFrames() {
        for (int k = 0; k < count; ++k) ::operator delete(frame[k], size[k]);
    }
};
thread_local SolveFrames solveFrames;

}  // namespace

void* LateralSolveTask::promise_type::operator new(std::size_t size) {
    SolveFrames& kept = solveFrames;
    for (int k = 0; k < kept.count; ++k)
        if (kept.size[k] == size) {
            void* frame = kept.frame[k];
            --kept.count;
            kept.frame[k] = kept.frame[kept.count];
            kept.size[k] = kept.size[kept.count];
            return frame;
        }
    return ::operator new(size);
}

void LateralSolveTask::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    SolveFrames& kept = solveFrames;
    if (kept.count < SolveFrames::kKept) {
        kept.frame[kept.count] = frame;
        kept.size[kept.count] = size;
        ++kept.count;
        return;
    }
    ::operator delete(frame, size);
}

LateralSolveTask lateralSolveTask(int NE, int NSTEP, int stepLimit, double TOL, double MAXDISP,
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
                                    int& steps, int& status, const LateralSolveOptions& options,
                      int* iterations) {
    if (!acceptable(NE, stepLimit, pileLength, b, I, E, PILESEGL, PILESEGBMEI, headCode, DLNODE, DLH, DLM,
                    DLDISP)) {
        for (NodeArray* a : {&PILEDISP, &PILEROT, &PILEBM, &PILESF, &PILESR, &KSS, &NODEEI}) a->fill(0.0);
        steps = 0;
        status = PILESOLVE_REFUSED;
        if (iterations) *iterations = 0;
        co_return;
    }

    const int n = 2 * NE + 2;
    const int nodes = NE + 1;
    const double ARCLMAXF = 10.0;
    const double EPSSTEP = 1e-8;
    const int NITDES = options.NITDES;
    LateralStepRecorder* const recorder = options.recorder;

    // A caller that solves many piles hands its own work arrays, so a solve allocates nothing.
    std::unique_ptr<LateralSolveWork> ownWork;
    if (!options.work) ownWork = std::make_unique<LateralSolveWork>();
    LateralSolveWork& w = options.work ? *options.work : *ownWork;
    auto& [NODEEIPY, KST, KSSIN, NODEDISPLOAD, DISPT, DISPTSAVE, DISPTINILOAD, DISPTKST, DISPINC, DISPINCSAVE,
           DISPINCPREV, ITERDISP, DU, DUS, LOADB, EXTFORCE, INTFORCE, INTFORCESAVE, RESFORCE, SOILDISP,
           DISPLOADIN, DISPLOADOUT, DISPTABS, KSTA, KSSA, skyline, bendingTerms, springCurves, springEvaluations] = w;
    springEvaluations = 0;
    bendingTerms.forget();

    for (int i = 1; i <= nodes; ++i) NODEEIPY(i) = I * E;
    // The first pass pushes against a pile at rest; later passes find the last pass's pile here.
    // Work arrays handed from solve to solve still hold the previous solve's pile.
    clearEquations(SOILDISP, n);

    // The springs' curves stay the same through the solve: made once, taken at every iteration.
    nodeSprings(NE, loadType, cycles, EDEPTH, NDPYPROP, PUPEAK, PURES, YREF, b, NODEEIPY, pMultiplier, springCurves);
    auto springs = [&](const EquationArray& disp, NodeArray& secant) {
        ++springEvaluations;
        nodeSpringModuli(springCurves, disp, KST, secant);
    };
    // With the head spring DISPT(2) is the head's rotation relative to the cap, which has
    // turned by LF times LM; bending and results need the pile's own rotation.
    const double capRotation = headCode == HEADSPRING ? LM : 0.0;
    auto absolute = [&](const EquationArray& disp, double LF) -> const EquationArray& {
        if (capRotation == 0.0) return disp;
        DISPTABS = disp;
        DISPTABS(2) += LF * capRotation;
        return DISPTABS;
    };
    // Elastic bending stiffness does not depend on the deflection: it is made once per solve.
    bool elasticBendingMade = false;
    auto bending = [&](const EquationArray& disp, double LF) {
        if (EISWITCH != 1 && elasticBendingMade) return;
        CALCULATEEI(NE, pileLength, E, I, EISWITCH, PILESEGL, PILESEGBMEI, absolute(disp, LF), NODEEI);
        elasticBendingMade = true;
    };
    // Elastic bending leaves a matrix's bending entries as they are once assembled: later
    // assemblies with the same head condition only put in the new springs.
    struct Assembled {
        int headCode = -1;  // -1: not yet assembled in this solve
    } assembledKSTA, assembledKSSA;
    auto stiffness = [&](const NodeArray& KS, PileBandMatrix& A, Assembled& made, int code) {
        if (EISWITCH != 1 && made.headCode == code) {
            updateStiffnessSprings(KS, NE, A, code, bendingTerms);
            return;
        }
        CALCULATESTIFFNESSMATRIX(NODEEI, KS, pileLength, NE, A, code, headSpring, bendingTerms);
        made.headCode = code;
    };
    auto relativeDisplacement = [&] {
        for (int i = 1; i <= n; ++i) DISPTKST(i) = DISPT(i) - DISPTINILOAD(i);
    };

    int iterationCount = 0;
    double LF = 0.0;
    for (int H = 1; H <= stepLimit; ++H) {
        // Every pass repeats the whole load history from rest.
        LF = 0.0;
        status = 0;
        double ARCL = 0.0;
        double ARCLMAX = 0.0;
        bool arcLengthSet = false;
        double LFSAVE = 0.0;
        for (EquationArray* v : {&DISPT, &INTFORCE, &EXTFORCE, &RESFORCE, &LOADB, &DISPTSAVE, &DISPINCPREV,
                                 &DISPINCSAVE, &DISPINC, &INTFORCESAVE, &DU, &DUS, &DISPLOADIN, &DISPLOADOUT,
                                 &DISPTINILOAD})
            clearEquations(*v, n);
        for (NodeArray* v : {&NODEDISPLOAD, &PILEDISP, &PILEROT, &PILEBM, &PILESF, &PILESR}) zero(*v, nodes);
        if (recorder) recorder->passStarts();

        // Move the prescribed head columns of the unconstrained matrix to the right-hand side.
        // KSS takes the secant moduli only as scratch here: the steps overwrite it.
        springs(DISPTINILOAD, KSS);
        bending(DISPT, LF);
        stiffness(KST, KSTA, assembledKSTA, HEADUNCONSTRAINED);
        if (headCode == HEADPINNED) {
            LOADB(2) = LM - LH * KSTA(2, 1);
            LOADB(3) = LOADB(3) - LH * KSTA(3, 1);
            LOADB(4) = LOADB(4) - LH * KSTA(4, 1);
        } else {
            // With the head spring, equation 2 solves for the head's rotation relative to the
            // cap, so the cap's rotation moves to the right-hand side like a prescribed one and
            // the spring, however stiff, puts nothing into the load vector.
            if (headCode == HEADSPRING) LOADB(2) = (LOADB(2) - LH * KSTA(2, 1)) - LM * KSTA(2, 2);
            LOADB(3) = (LOADB(3) - LH * KSTA(3, 1)) - LM * KSTA(3, 2);
            LOADB(4) = (LOADB(4) - LH * KSTA(4, 1)) - LM * KSTA(4, 2);
        }

        // Head values and node loads.
        LOADB(1) = LH;
        if (headCode == HEADRIGID) LOADB(2) = LM;
        NODEDISPLOAD(1) = DLDISP.empty() ? 0.0 : DLDISP[0];
        for (std::size_t j = 0; j < DLNODE.size(); ++j) {
            const int i = DLNODE[j];
            if (i < 2) continue;  // the head node takes only the head values
            LOADB(2 * i - 1) += DLH[j];
            LOADB(2 * i) += DLM[j];
            NODEDISPLOAD(i) = DLDISP[j];
        }
        for (int i = 1; i <= nodes; ++i) DISPTINILOAD(2 * i - 1) = NODEDISPLOAD(i) * 0.001;

        if (H == 1) {
            springs(DISPTINILOAD, KSSIN);
            bending(DISPTINILOAD, 0.0);
        }
        CALCULATEDISPLACEMENTLOAD(NE, pileLength, KSSIN, PUPEAK, NODEDISPLOAD, SOILDISP, DISPLOADIN, DLNODE);
        for (int i = 1; i <= n; ++i) EXTFORCE(i) = DISPLOADIN(i) + LOADB(i);
        // The head displacement is prescribed: a soil push there is a reaction, not a load.
        EXTFORCE(1) = LOADB(1);
        const double extNorm = normEquations(EXTFORCE, n);

        // Springs, bending stiffness and tangent are those of the state DISPT at LF after the
        // last iteration of an accepted step: the next step starts from them as they are.
        bool evaluatedAtDISPT = false;
        bool solveEnds = false;
        for (int J = 1; J <= stepLimit; ++J) {
            if (!evaluatedAtDISPT) {
                relativeDisplacement();
                springs(DISPTKST, KSS);
                bending(DISPT, LF);
                stiffness(KST, KSTA, assembledKSTA, headCode);
            }

            // A step that finds no usable solution (no arc-length root, a singular tangent)
            // goes back to the last accepted state with half the arc length.
            auto reject = [&](int code) {
                ARCL = ARCL * 0.5;
                LF = LFSAVE;
                DISPT = DISPTSAVE;
                DISPINCPREV = DISPINCSAVE;
                INTFORCE = INTFORCESAVE;
                status = code;
                evaluatedAtDISPT = false;
            };

            bool iterate = true;
            // The first step of a pass solves for the reference load once; its first iteration
            // would factorise the same tangent for the same load again.
            bool referenceSolved = false;
            if (!arcLengthSet) {
                if (co_await factorisation(KSTA, NE, skyline, EXTFORCE, DU)) {
                    ARCL = firstStep * normEquations(DU, n);
                    ARCLMAX = ARCLMAXF * ARCL;
                    arcLengthSet = true;
                    referenceSolved = true;
                } else {
                    clearEquations(DU, skyline.n);  // no reference solution
                    reject(PILESOLVE_NOROOT);
                    iterate = false;
                }
            }

            double DL = 0.0;
            for (int K = 1; iterate && K <= NSTEP; ++K) {
                ++iterationCount;
                clearEquations(DUS, n);
                if (K == 1) {
                    if (!referenceSolved && !co_await factorisation(KSTA, NE, skyline, EXTFORCE, DU)) {
                        reject(PILESOLVE_NOROOT);
                        break;
                    }
                    // Predictor along the direction of the last increment.
                    clearEquations(DISPINC, n);
                    const PredictorSums p = predictorSums(DU, DISPINCPREV, n);
                    DL = arcLengthPredictor(ARCL, std::sqrt(p.uu), p.uPrev);
                } else {
                    // Corrector: the step's increment keeps the arc length. The reference load
                    // and the residual share the tangent: one factorisation for both.
                    if (!co_await factorisation(KSTA, NE, skyline, EXTFORCE, DU, RESFORCE, DUS)) {
                        reject(PILESOLVE_NOROOT);
                        break;
                    }
                    auto [a, bq, c, incInc, usInc, uInc] = correctorSums(DU, DUS, DISPINC, n);
                    bq = 2.0 * bq;
                    c = c - ARCL * ARCL;
                    const double P = incInc + usInc;
                    const double Q = uInc;
                    if (!arcLengthCorrector(a, bq, c, P, Q, DL)) {
                        reject(PILESOLVE_NOROOT);
                        break;
                    }
                }

                LF = LF + DL;
                addIteration(DUS, DU, DL, n, ITERDISP, DISPT, DISPINC, DISPINCPREV);
                relativeDisplacement();
                springs(DISPTKST, KSS);
                bending(DISPT, LF);
                stiffness(KSS, KSSA, assembledKSSA, headCode);
                stiffness(KST, KSTA, assembledKSTA, headCode);
                evaluatedAtDISPT = true;
                double TOLSTEP = 0.0;
                internalForceAndResidual(KSSA, DISPT, INTFORCE, NE, EXTFORCE, RESFORCE, LF, TOLSTEP);

                if (TOLSTEP <= EPSSTEP && LF <= 1.0) {
                    ARCL = nextArcLength(ARCL, ARCLMAX, LF, LFSAVE, NITDES, K);
                    status = PILESOLVE_STEPACCEPTED;
                    LFSAVE = LF;
                    DISPTSAVE = DISPT;
                    DISPINCSAVE = DISPINC;
                    INTFORCESAVE = INTFORCE;
                    break;
                }
                if (TOLSTEP <= EPSSTEP && LF > 1.001) {
                    reject(PILESOLVE_OVERSHOOT);
                    break;
                }
                if (K >= NSTEP) {
                    reject(PILESOLVE_ITERATIONLIMIT);
                    break;
                }
            }

            if (recorder) {
                if (status == PILESOLVE_STEPACCEPTED)
                    CALCULATEPILEDISPFORCE(NE, pileLength, absolute(DISPT, LF), NODEDISPLOAD, KSS, NODEEI, PILEDISP,
                                           PILEROT, PILEBM, PILESF, PILESR);
                recorder->stepEnds(J, status, LF, absolute(DISPT, LF), PILEDISP, PILEROT, PILEBM, PILESF);
            }

            // End of step: the residual for the full load.
            double residual = 0.0;
            double YMAX = 0.0;
            stepEndSums(EXTFORCE, INTFORCE, absolute(DISPT, LF), n, residual, YMAX);
            const double TOLLOAD = extNorm > 0.0 ? std::sqrt(residual) / extNorm : std::sqrt(residual);
            steps = J;
            if (TOLLOAD <= TOL) {
                status = PILESOLVE_LOADREACHED;
                break;
            }
            if (J >= stepLimit) {
                status = PILESOLVE_STEPLIMIT;
                solveEnds = true;
                break;
            }
            if (MAXDISP <= YMAX) {
                status = PILESOLVE_DISPLIMIT;
                solveEnds = true;
                break;
            }
        }
        if (solveEnds) break;

        // Soil-displacement check: recompute the loads of the imposed soil displacement with the
        // springs averaged over the pass and the pile where the pass left it.
        SOILDISP = DISPT;
        for (int i = 1; i <= nodes; ++i) KSSIN(i) = 0.5 * (KSS(i) + KSSIN(i));
        CALCULATEDISPLACEMENTLOAD(NE, pileLength, KSSIN, PUPEAK, NODEDISPLOAD, SOILDISP, DISPLOADOUT, DLNODE);
        const double inNorm = normEquations(DISPLOADIN, n);
        double EPSDISPLOAD = 0.0;
        if (inNorm >= TOL && inNorm > 0.0) {
            double change = 0.0;
            for (int i = 1; i <= n; ++i) change += (DISPLOADOUT(i) - DISPLOADIN(i)) * (DISPLOADOUT(i) - DISPLOADIN(i));
            EPSDISPLOAD = std::sqrt(change) / inNorm;
        }
        if (EPSDISPLOAD <= TOL) {
            status = PILESOLVE_CONVERGED;
            break;
        }
    }

    if (status == PILESOLVE_CONVERGED && !recorder) {
        CALCULATEPILEDISPFORCE(NE, pileLength, absolute(DISPT, LF), NODEDISPLOAD, KSS, NODEEI, PILEDISP, PILEROT, PILEBM, PILESF,
                               PILESR);
    }
    if (iterations) *iterations = iterationCount;
    // Springs from unusable soil data must not leave the solve as numbers that are not numbers.
    for (int i = 1; i <= nodes; ++i) {
        if (!std::isfinite(KSS(i))) KSS(i) = 0.0;
        if (!std::isfinite(NODEEI(i))) NODEEI(i) = 0.0;
    }
}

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
                                    int& steps, int& status, int* iterations) {
    solveLateralPile(NE, NSTEP, stepLimit, TOL, MAXDISP, firstStep, pileLength, b, I, E, EISWITCH, PILESEGL,
                     PILESEGBMEI, headCode, headSpring, loadType, cycles, LH, LM, DLNODE, DLH, DLM, DLDISP,
                     pMultiplier, PUPEAK, PURES, YREF, EDEPTH, NDPYPROP, PILEDISP, PILEROT, PILEBM, PILESF, PILESR,
                     KSS, NODEEI, steps, status, LateralSolveOptions{}, iterations);
}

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
                                    int& steps, int& status, LateralSolveWork& work, int* iterations) {
    LateralSolveOptions options;
    options.work = &work;
    solveLateralPile(NE, NSTEP, stepLimit, TOL, MAXDISP, firstStep, pileLength, b, I, E, EISWITCH, PILESEGL,
                     PILESEGBMEI, headCode, headSpring, loadType, cycles, LH, LM, DLNODE, DLH, DLM, DLDISP,
                     pMultiplier, PUPEAK, PURES, YREF, EDEPTH, NDPYPROP, PILEDISP, PILEROT, PILEBM, PILESF, PILESR,
                     KSS, NODEEI, steps, status, options, iterations);
}
