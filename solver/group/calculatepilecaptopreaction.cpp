#include "solver/group/calculatepilecaptopreaction.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "model/codesets.h"
#include "model/lateralplane.h"
#include "solver/axial/calculatemode3pileload.h"
#include "solver/group/calculateumatrixgrp.h"
#include "solver/lateral/toveksolvergrpmodelstiffnessv2.h"

namespace {

// The lateral solves get a fixed load-step limit; the options' step setting is not theirs.
constexpr int LATERALSTEPLIMIT = 150;
// A plane whose head displacement and rotation are both this small carries nothing.
constexpr double NEGLIGIBLEHEADMOTION = 1.0e-8;

// Looks x up in row k of a head curve (X, Y): the row is copied out first, since a pile's
// points are not contiguous in the table.
double lookUp(const PileCurveTable& X, const PileCurveTable& Y, int k, int n, double x, PileHeadWork& w) {
    for (int i = 1; i <= n; ++i) {
        w.TCURVEX(i) = X(k, i);
        w.TCURVEY(i) = Y(k, i);
    }
    double result = 0.0;
    CALCULATEMODE3PILELOAD(n, x, w.TCURVEX.at(1), w.TCURVEY.at(1), result);
    return result;
}

// The head condition of one lateral plane. capRotation is the cap's rotation in the plane, in
// the lateral solver's sense. A partially restrained head is held by its spring against the
// cap, so the cap's rotation matters to it only while the spring has stiffness.
PlaneHead planeHead(int connection, double spring, double displacement, double capRotation) {
    switch (connection) {
    case PINNED: return {true, HEADPINNED, displacement, 0.0, 0.0};
    case RIGID: return {true, HEADRIGID, displacement, capRotation, capRotation};
    case PARTIALLYRESTRAINED:
        return {true, HEADSPRING, displacement, capRotation, spring > 0.0 ? capRotation : 0.0};
    default: return {};
    }
}

void zero(NodeArray& a, int nodes) {
    for (int j = 1; j <= nodes; ++j) a(j) = 0.0;
}

bool negligible(const PlaneHead& h) {
    return std::sqrt(h.LH * h.LH + h.rotationLoad * h.rotationLoad) <= NEGLIGIBLEHEADMOTION;
}

// Two solves of a plane of one pile with the same head values, bit for bit, give the same answer.
bool sameHead(const PlaneHead& a, const PlaneHead& b) {
    return std::bit_cast<std::uint64_t>(a.LH) == std::bit_cast<std::uint64_t>(b.LH) &&
           std::bit_cast<std::uint64_t>(a.LM) == std::bit_cast<std::uint64_t>(b.LM);
}

// Pile k at the cap displacement D: its head displacements, its axial force and torque read
// off the head curves, and the head conditions of its two lateral planes. The lateral forces
// are left zero.
void pileHeadAt(int k, const PileHeadInputs& in, const Vector6& D, PileHeadWork& w, PileHeadResult& r,
                PlaneHead& headUV, PlaneHead& headUW) {
    const GroupWorkArrays& m = in.run;
    const int points = std::clamp(m.POINTS, 0, HEADCURVEPOINTS);

    // Head displacements in the pile's axes.
    pileHeadDisplacementsOf(k, m.PN, in.UMATRIXALL, D.data, r.PILEDEFOR.data);
    const double DISPU = r.PILEDEFOR(1), DISPV = r.PILEDEFOR(2), DISPW = r.PILEDEFOR(3);
    const double ROTU = r.PILEDEFOR(4), ROTV = r.PILEDEFOR(5), ROTW = r.PILEDEFOR(6);
    r.PILEFORCEL.fill(0.0);

    // Axial force from the load-settlement curves, which hold magnitudes: uplift reads the
    // tension curve and gives a negative force.
    if (DISPU >= 0.0) {
        r.PILEFORCEL(1) = lookUp(m.MODE3DISPC, m.MODE3FORCEC, k, points, DISPU, w);
    } else {
        r.PILEFORCEL(1) = -lookUp(m.MODE3DISPT, m.MODE3FORCET, k, points, std::fabs(DISPU), w);
    }

    // Torque from the torque-twist curve, with the sign of the twist.
    const double torque = lookUp(m.MODE4TWIST, m.MODE4TORQUE, k, points, std::fabs(ROTU), w);
    r.PILEFORCEL(4) = ROTU >= 0.0 ? torque : -torque;

    // Lateral planes. Along the pile the slope of the displacement along v is the rotation
    // about w, and that of the displacement along w is minus the rotation about v.
    const int connection = m.PILEHBCARRAY(k);
    const double spring = m.PILEHBCSPRINGARRAY(k);
    headUV = planeHead(connection, spring, DISPV, ROTW);
    headUW = planeHead(connection, spring, DISPW, -ROTV);
    r.statusUV = 0;
    r.statusUW = 0;
}

// Whether pile k's planes can be handed to a lateral solve at all.
bool lateralSolvable(int k, const GroupWorkArrays& m, const PlaneHead& headUV, const PlaneHead& headUW) {
    const int s = m.PTG(k);
    return headUV.known && headUW.known && s >= 1 && s <= m.PS && s <= MAXSECTIONS;
}

// Node soil rows of pile k into its work arrays; the p-y rows of the x widths serve both planes.
void loadPileSoil(int k, const PileHeadInputs& in, PileHeadWork& w) {
    const GroupWorkArrays& m = in.run;
    const int PN = m.PN;
    const int nodes = std::clamp(m.NE + 1, 1, MAXNODES);
    for (int j = 1; j <= nodes; ++j) {
        w.PUPX(j) = m.PUPXG(k, j);
        w.PURX(j) = m.PURXG(k, j);
        w.YREFX(j) = m.YREFXG(k, j);
        w.EDEPTHX(j) = m.EDEPTHXG(k, j);
        w.PUPZ(j) = m.PUPZG(k, j);
        w.PURZ(j) = m.PURZG(k, j);
        w.YREFZ(j) = m.YREFZG(k, j);
        w.EDEPTHZ(j) = m.EDEPTHZG(k, j);
        for (int col = 1; col <= PYPARAROWS; ++col)
            w.NDPYPROP(j, col) = in.NDPYPROPXG[(k - 1) + (PYPARAROWS * (j - 1) + col - 1) * PN];
    }
}

// What a plane's lateral solve reads and writes beside the pile's work arrays, for as long as
// the solve runs.
struct PlaneSolve {
    double segmentLength[1] = {0.0};
    double segmentEI[1] = {0.0};
    int loadNode[1] = {1};
    double none[1] = {0.0};
    int steps = 0;
    int status = 0;
    LateralSolveOptions options;
};

// The lateral solve of one plane of pile k (its soil rows loaded), into that plane's node
// results in the work arrays; its status goes to s.status.
LateralSolveTask planeSolveTask(int k, const PileHeadInputs& in, LateralPlane plane, const PlaneHead& h,
                                PileHeadWork& w, PlaneSolve& s) {
    const GroupWorkArrays& m = in.run;
    const int section = m.PTG(k);
    const double PILEL = m.PLG(k);
    const double PILEE = m.PES(section);
    const bool uv = plane == LateralPlane::UV;
    const PlaneSection shape = planeSection(plane, m.PDXS(section), m.PDZS(section), m.PIXXS(section),
                                            m.PIZZS(section));
    const double I = shape.inertia;

    // Constant bending stiffness in one segment, and no loads or soil movement along the pile.
    s.segmentLength[0] = PILEL;
    s.segmentEI[0] = I * PILEE;
    s.options.work = uv ? &w.lateralUV : &w.lateralUW;
    return lateralSolveTask(m.NE, m.NSTEP, LATERALSTEPLIMIT, m.TOL, m.MAXDISP, in.firstArc, PILEL, shape.width, I,
                            PILEE, 0, s.segmentLength, s.segmentEI, h.code, m.PILEHBCSPRINGARRAY(k), m.LOADTYPE,
                            m.CYCLES, h.LH, h.LM, s.loadNode, s.none, s.none, s.none, in.PMG(k),
                            planeSoil(plane, w.PUPX, w.PUPZ), planeSoil(plane, w.PURX, w.PURZ),
                            planeSoil(plane, w.YREFX, w.YREFZ), planeSoil(plane, w.EDEPTHX, w.EDEPTHZ), w.NDPYPROP,
                            uv ? w.PILEDISPUV : w.PILEDISPUW, uv ? w.PILEROTUV : w.PILEROTUW,
                            uv ? w.PILEBMUV : w.PILEBMUW, uv ? w.PILESFUV : w.PILESFUW, uv ? w.PILESRUV : w.PILESRUW,
                            uv ? w.KSSUV : w.KSSUW, uv ? w.NODEEIUV : w.NODEEIUW, s.steps, s.status, s.options);
}

// The head shear and moment of a plane's solve in the pile's axes: plane UV gives the shear
// along v and, with its sign turned, the moment about w; plane UW the shear along w and the
// moment about v.
void planeForces(LateralPlane plane, double shear, double moment, PileHeadResult& r) {
    if (plane == LateralPlane::UV) {
        r.PILEFORCEL(2) = shear;
        r.PILEFORCEL(6) = -moment;
    } else {
        r.PILEFORCEL(3) = shear;
        r.PILEFORCEL(5) = moment;
    }
}

// The same from the plane's node results in the work arrays.
void planeForces(LateralPlane plane, const PileHeadWork& w, PileHeadResult& r) {
    if (plane == LateralPlane::UV) planeForces(plane, w.PILESFUV(1), w.PILEBMUV(1), r);
    else planeForces(plane, w.PILESFUW(1), w.PILEBMUW(1), r);
}

// The solves of one plane of pile k (its soil rows loaded) at the trials listed, one after the
// other in the plane's own work arrays, each one's status and head forces into its trial's
// result.
class PlaneSolves final : public LateralSolveSequence {
public:
    PlaneSolves(int k, const PileHeadInputs& in, LateralPlane plane, const PlaneHead* head, const int* trials,
                int count, PileHeadWork& w, PileHeadResult* r)
        : k(k), in(in), plane(plane), head(head), trials(trials), n(count), w(w), r(r) {}
    int count() const override { return n; }
    LateralSolveTask start(int i) override {
        solve = PlaneSolve{};
        return planeSolveTask(k, in, plane, head[trials[i]], w, solve);
    }
    void ended(int i) override {
        PileHeadResult& result = r[trials[i]];
        (plane == LateralPlane::UV ? result.statusUV : result.statusUW) = solve.status;
        planeForces(plane, w, result);
    }

private:
    int k;
    const PileHeadInputs& in;
    LateralPlane plane;
    const PlaneHead* head;
    const int* trials;
    int n;
    PileHeadWork& w;
    PileHeadResult* r;
    PlaneSolve solve;
};

}  // namespace

void solvePileHead(int k, const PileHeadInputs& in, const Vector6& D, PileHeadWork& w,
                   PileHeadResult& r) {
    const int nodes = std::clamp(in.run.NE + 1, 1, MAXNODES);
    PlaneHead headUV, headUW;
    pileHeadAt(k, in, D, w, r, headUV, headUW);
    for (NodeArray* a : {&w.PILEDISPUV, &w.PILEROTUV, &w.PILEBMUV, &w.PILESFUV, &w.PILESRUV,
                         &w.PILEDISPUW, &w.PILEROTUW, &w.PILEBMUW, &w.PILESFUW, &w.PILESRUW})
        zero(*a, nodes);
    if (!lateralSolvable(k, in.run, headUV, headUW)) {
        // Nothing to hand a lateral solve: the planes carry nothing, and say so.
        r.statusUV = PILESOLVE_REFUSED;
        r.statusUW = PILESOLVE_REFUSED;
        return;
    }
    loadPileSoil(k, in, w);
    const int trial = 0;
    PlaneSolves uv(k, in, LateralPlane::UV, &headUV, &trial, negligible(headUV) ? 0 : 1, w, &r);
    PlaneSolves uw(k, in, LateralPlane::UW, &headUW, &trial, negligible(headUW) ? 0 : 1, w, &r);
    runLateralSolveSequences(uv, uw);
    planeForces(LateralPlane::UV, w, r);
    planeForces(LateralPlane::UW, w, r);
}

void capReactionsAtTrials(const PileHeadInputs& in, int trials, const Vector6* D, CapReactionWork& work,
                          Vector6* CAPREACTION, PileSolveFailures& failures, vl::FunctionRef<void(int)> beforeTrial) {
    const int PN = in.run.PN;
    trials = std::clamp(trials, 0, MAXCAPTRIALS);
    work.piles.prepare();
    failures.clear();

    // One displacement after the other, each announced as its reaction is begun. Each pile
    // writes only its own rows of the tables; a plane whose head values at one displacement are
    // bit for bit those at an earlier one of the call takes that one's answer.
    for (int t = 0; t < trials; ++t) {
        CapTrialTables& tables = work.trial[t];
        tables.PILEDEFOR.fill(0.0);
        tables.PILEFORCEL.fill(0.0);
        tables.PILEFORCEG.fill(0.0);
        vl::parallelFor(PN, [&](int item, int slot) {
            const int k = item + 1;
            PileHeadWork& w = work.piles[slot];
            PileTrials& p = work.pileTrials(k);
            PileHeadResult* r = p.result;
            pileHeadAt(k, in, D[t], w, r[t], p.head[0][t], p.head[1][t]);
            const bool solvable = lateralSolvable(k, in.run, p.head[0][t], p.head[1][t]);

            // Each plane is solved, takes the answer of an earlier displacement with the same
            // head values, or carries nothing.
            int solveCount[2] = {0, 0}, same[2] = {-1, -1};
            for (int q = 0; q < 2; ++q) {
                const LateralPlane plane = q == 0 ? LateralPlane::UV : LateralPlane::UW;
                if (!solvable) {
                    (q == 0 ? r[t].statusUV : r[t].statusUW) = PILESOLVE_REFUSED;  // nothing to hand a solve
                    continue;
                }
                if (negligible(p.head[q][t])) {
                    planeForces(plane, 0.0, 0.0, r[t]);  // as from a plane left unsolved
                    continue;
                }
                for (int e = 0; e < t && same[q] < 0; ++e)
                    if (!negligible(p.head[q][e]) && sameHead(p.head[q][e], p.head[q][t])) same[q] = e;
                if (same[q] < 0) solveCount[q] = 1;
            }

            // The two planes' solves side by side.
            if (solveCount[0] + solveCount[1] > 0) loadPileSoil(k, in, w);
            PlaneSolves uv(k, in, LateralPlane::UV, p.head[0], &t, solveCount[0], w, r);
            PlaneSolves uw(k, in, LateralPlane::UW, p.head[1], &t, solveCount[1], w, r);
            runLateralSolveSequences(uv, uw);

            for (int q = 0; q < 2; ++q) {
                const int e = same[q];
                if (e < 0) continue;
                if (q == 0) r[t].statusUV = r[e].statusUV;
                else r[t].statusUW = r[e].statusUW;
                const int a = q == 0 ? 2 : 3, b = q == 0 ? 6 : 5;
                r[t].PILEFORCEL(a) = r[e].PILEFORCEL(a);
                r[t].PILEFORCEL(b) = r[e].PILEFORCEL(b);
            }

            Matrix6 U;
            CALCULATEMATRIXALLTOSINGLE(k, PN, in.UMATRIXALL, U);
            for (int i = 1; i <= 6; ++i) {
                tables.PILEDEFOR(k, i) = r[t].PILEDEFOR(i);
                tables.PILEFORCEL(k, i) = r[t].PILEFORCEL(i);
                double g = 0.0;
                for (int j = 1; j <= 6; ++j) g += U(i, j) * r[t].PILEFORCEL(j);
                tables.PILEFORCEG(k, i) = g;
            }
            tables.STATUSUV(k) = r[t].statusUV;
            tables.STATUSUW(k) = r[t].statusUW;
        }, {}, [&] {
            // Announced on this thread while the other threads start on the piles.
            if (beforeTrial) beforeTrial(t);
        });

        // The sum and the failure list in pile order, whatever order the piles were solved in.
        CAPREACTION[t].fill(0.0);
        for (int k = 1; k <= PN; ++k)
            for (int i = 1; i <= 6; ++i) CAPREACTION[t](i) += tables.PILEFORCEG(k, i);
        if (t == 0)
            for (int k = 1; k <= PN; ++k) {
                if (lateralSolveFailed(tables.STATUSUV(k))) failures.add(k, PileSolvePart::lateralUV, tables.STATUSUV(k));
                if (lateralSolveFailed(tables.STATUSUW(k))) failures.add(k, PileSolvePart::lateralUW, tables.STATUSUW(k));
            }
    }
}

void CALCULATEPILECAPTOPREACTION(const PileHeadInputs& in, const Vector6& D, CapReactionWork& work,
                                 Vector6& CAPREACTION, PileSolveFailures& failures) {
    capReactionsAtTrials(in, 1, &D, work, &CAPREACTION, failures);
}
