#include "solver/calculatepilecaptopreaction.h"

#include <algorithm>
#include <cmath>

#include "model/inputpara.h"
#include "solver/calculatemode3pileload.h"
#include "solver/calculateumatrixgrp.h"
#include "solver/toveksolvergrpmodelstiffnessv2.h"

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
struct PlaneHead {
    bool known = false;
    int code = 0;
    double LH = 0.0;
    double LM = 0.0;
    double rotationLoad = 0.0;  // the rotation that loads the plane, for the skip test
};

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

}  // namespace

void solvePileHead(int k, const PileHeadInputs& in, const Vector6& D, PileHeadWork& w,
                   PileHeadResult& r) {
    const GroupWorkArrays& m = in.run;
    const int PN = m.PN;
    const int NE = m.NE;
    const int nodes = std::clamp(NE + 1, 1, MAXNODES);
    const int points = std::clamp(m.POINTS, 0, HEADCURVEPOINTS);

    // Head displacements in the pile's axes.
    Matrix6 U;
    CALCULATEMATRIXALLTOSINGLE(k, PN, in.UMATRIXALL, U);
    for (int j = 1; j <= 6; ++j) {
        r.PILEDEFOR(j) = 0.0;
        for (int i = 1; i <= 6; ++i) r.PILEDEFOR(j) += U(i, j) * D(i);
    }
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
    const int s = m.PTG(k);
    const bool sectionKnown = s >= 1 && s <= m.PS && s <= MAXSECTIONS;
    const int connection = m.PILEHBCARRAY(k);
    const double spring = m.PILEHBCSPRINGARRAY(k);
    const PlaneHead headUV = planeHead(connection, spring, DISPV, ROTW);
    const PlaneHead headUW = planeHead(connection, spring, DISPW, -ROTV);

    for (NodeArray* a : {&w.PILEDISPUV, &w.PILEROTUV, &w.PILEBMUV, &w.PILESFUV, &w.PILESRUV,
                         &w.PILEDISPUW, &w.PILEROTUW, &w.PILEBMUW, &w.PILESFUW, &w.PILESRUW})
        zero(*a, nodes);
    r.statusUV = 0;
    r.statusUW = 0;
    if (!headUV.known || !headUW.known || !sectionKnown) {
        // Nothing to hand a lateral solve: the planes carry nothing, and say so.
        r.statusUV = PILESOLVE_REFUSED;
        r.statusUW = PILESOLVE_REFUSED;
        return;
    }

    const double PILEL = m.PLG(k);
    const double PILEE = m.PES(s);
    const double PILEIXX = m.PIXXS(s);
    const double PILEIZZ = m.PIZZS(s);
    const double PM = in.PMG(k);

    // Node soil rows of the pile; the p-y rows of the x widths serve both planes.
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

    // Constant bending stiffness in one segment, and no loads or soil movement along the pile.
    const double segmentLength[1] = {PILEL};
    const int loadNode[1] = {1};
    const double none[1] = {0.0};

    auto solvePlane = [&](const PlaneHead& h, double width, double I, const NodeArray& PUP,
                          const NodeArray& PUR, const NodeArray& YREF, const NodeArray& EDEPTH,
                          NodeArray& DISP, NodeArray& ROT, NodeArray& BM, NodeArray& SF, NodeArray& SR) {
        if (std::sqrt(h.LH * h.LH + h.rotationLoad * h.rotationLoad) <= NEGLIGIBLEHEADMOTION) return 0;
        const double segmentEI[1] = {I * PILEE};
        int steps = 0, status = 0;
        TOVEKSOLVERGRPMODELSTIFFNESSV2(NE, m.NSTEP, LATERALSTEPLIMIT, m.TOL, m.MAXDISP, in.firstArc, PILEL,
                                       width, I, PILEE, 0, segmentLength, segmentEI, h.code, spring,
                                       m.LOADTYPE, m.CYCLES, h.LH, h.LM, loadNode, none, none,
                                       none, PM, PUP, PUR, YREF, EDEPTH, w.NDPYPROP, DISP, ROT, BM, SF, SR,
                                       w.KSS, w.NODEEI, steps, status, w.lateral);
        return status;
    };

    r.statusUV = solvePlane(headUV, m.PDXS(s), PILEIXX, w.PUPX, w.PURX, w.YREFX, w.EDEPTHX, w.PILEDISPUV,
                            w.PILEROTUV, w.PILEBMUV, w.PILESFUV, w.PILESRUV);
    r.PILEFORCEL(2) = w.PILESFUV(1);
    r.PILEFORCEL(6) = -w.PILEBMUV(1);

    r.statusUW = solvePlane(headUW, m.PDZS(s), PILEIZZ, w.PUPZ, w.PURZ, w.YREFZ, w.EDEPTHZ, w.PILEDISPUW,
                            w.PILEROTUW, w.PILEBMUW, w.PILESFUW, w.PILESRUW);
    r.PILEFORCEL(3) = w.PILESFUW(1);
    r.PILEFORCEL(5) = w.PILEBMUW(1);
}

void CALCULATEPILECAPTOPREACTION(const PileHeadInputs& in, const Vector6& D, CapReactionWork& work,
                                 Vector6& CAPREACTION, PileSolveFailures& failures) {
    const int PN = in.run.PN;
    work.PILEDEFOR.fill(0.0);
    work.PILEFORCEL.fill(0.0);
    work.PILEFORCEG.fill(0.0);

    // Each pile writes only its own rows of the tables.
    work.piles.prepare();
    vl::parallelFor(PN, [&](int item, int slot) {
        const int k = item + 1;
        PileHeadResult r;
        Matrix6 U;
        solvePileHead(k, in, D, work.piles[slot], r);
        CALCULATEMATRIXALLTOSINGLE(k, PN, in.UMATRIXALL, U);
        for (int i = 1; i <= 6; ++i) {
            work.PILEDEFOR(k, i) = r.PILEDEFOR(i);
            work.PILEFORCEL(k, i) = r.PILEFORCEL(i);
            double g = 0.0;
            for (int j = 1; j <= 6; ++j) g += U(i, j) * r.PILEFORCEL(j);
            work.PILEFORCEG(k, i) = g;
        }
        work.STATUSUV(k) = r.statusUV;
        work.STATUSUW(k) = r.statusUW;
    });

    // Sums and the failure list in pile order, whatever order the piles were solved in.
    CAPREACTION.fill(0.0);
    failures.clear();
    for (int k = 1; k <= PN; ++k) {
        for (int i = 1; i <= 6; ++i) CAPREACTION(i) += work.PILEFORCEG(k, i);
        if (lateralSolveFailed(work.STATUSUV(k))) failures.add(k, PileSolvePart::lateralUV, work.STATUSUV(k));
        if (lateralSolveFailed(work.STATUSUW(k))) failures.add(k, PileSolvePart::lateralUW, work.STATUSUW(k));
    }
}
