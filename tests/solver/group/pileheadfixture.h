#pragma once
// A small pile group for the pile-head tests: vertical or raked piles of one section in a
// linear Winkler soil (p = KS y at every node), with linear axial and torsion head curves
// made by hand, so that every reaction can be worked out independently.
#include <memory>
#include <vector>

#include "model/inputpara.h"
#include "solver/group/calculatepilecaptopreaction.h"
#include "solver/group/calculateumatrixgrp.h"

struct PileHeadFixture {
    std::unique_ptr<GroupWorkArrays> run = std::make_unique<GroupWorkArrays>();
    std::unique_ptr<PileMatrixTable> UMATRIXALL = std::make_unique<PileMatrixTable>();
    std::unique_ptr<CapReactionWork> work = std::make_unique<CapReactionWork>();
    std::unique_ptr<PileSolveFailures> failures = std::make_unique<PileSolveFailures>();
    std::vector<double> NDPYPROPXG;

    // Soil and section of every pile: EI = E I in both planes.
    double KS = 20000.0;      // kN/m^2
    double E = 2.0e8;         // kPa
    double I = 0.005;         // m^4
    double width = 0.6;       // m
    double length = 30.0;     // m
    // Head curves: force = kc d in compression, kt d in uplift, torque = kr twist.
    double kc = 1.0e5, kt = 4.0e4, kr = 2.0e3;

    PileHeadFixture() {
        GroupWorkArrays& m = *run;
        m.clear();
        m.NE = 100;
        m.NSTEP = 100;
        m.TOL = 1.0e-8;
        m.MAXDISP = 1.0;
        m.POINTS = HEADCURVEPOINTS;
        m.LOADTYPE = 1;
        m.PS = 1;
        m.PDXS(1) = m.PDZS(1) = width;
        m.PIXXS(1) = m.PIZZS(1) = I;
        m.PES(1) = E;
        m.PTS(1) = 1;
        m.STS(1) = 1;
        m.P1S(1) = width;
    }

    // One layer of dry sand (φ 35°, γ 18) for the axial solves along the piles; the lateral
    // springs stay the linear ones of the node soil data.
    void addSandLayer() {
        GroupWorkArrays& m = *run;
        m.PLN = 1;
        m.LT(1) = 3;
        m.LW(1) = 0;
        m.LTHK(1) = 40.0;
        const double row[8] = {18, 35, 0, 0, 0, 31, 0, 0};
        for (int k = 1; k <= 8; ++k) m.SOILPROP(k, 1) = row[k - 1];
    }

    // Adds a pile with its head at (x, 0, z) and the given batters (horizontal per vertical).
    void addPile(double x, double z, int connection = 0, double spring = 0.0, double batterX = 0.0,
                 double batterZ = 0.0) {
        GroupWorkArrays& m = *run;
        const int k = ++m.PN;
        m.PXG(k) = x;
        m.PZG(k) = z;
        m.PAG(k) = batterAngle(batterX);
        m.PBG(k) = batterAngle(batterZ);
        m.PLG(k) = length;
        m.PTG(k) = 1;
        m.PILEHBCARRAY(k) = connection;
        m.PILEHBCSPRINGARRAY(k) = spring;
    }

    // Builds the soil data, transforms and curves once the piles stand.
    PileHeadInputs inputs() {
        GroupWorkArrays& m = *run;
        const int PN = m.PN, nodes = m.NE + 1;
        NDPYPROPXG.assign(static_cast<std::size_t>(PN) * nodes * 8, 0.0);
        for (int k = 1; k <= PN; ++k) {
            for (int j = 1; j <= nodes; ++j) {
                m.PUPXG(k, j) = m.PURXG(k, j) = m.PUPZG(k, j) = m.PURZG(k, j) = 1.0e6;  // never reached
                m.YREFXG(k, j) = m.YREFZG(k, j) = 0.01;
                m.EDEPTHXG(k, j) = m.EDEPTHZG(k, j) = length * (j - 1) / m.NE;
                auto py = [&](int col) { return (k - 1) + static_cast<std::size_t>(8 * (j - 1) + col - 1) * PN; };
                NDPYPROPXG[py(4)] = KS;
                NDPYPROPXG[py(5)] = 0.3;
                NDPYPROPXG[py(6)] = 52;  // linear: p = KS y
            }
            for (int i = 1; i <= HEADCURVEPOINTS; ++i) {
                const double d = 0.001 * (i - 1), twist = 0.2 * (i - 1) / (HEADCURVEPOINTS - 1);
                m.MODE3DISPC(k, i) = m.MODE3DISPT(k, i) = d;
                m.MODE3FORCEC(k, i) = kc * d;
                m.MODE3FORCET(k, i) = kt * d;
                m.MODE4TWIST(k, i) = twist;
                m.MODE4TORQUE(k, i) = kr * twist;
            }
        }
        CALCULATEUMATRIXALLGRP(PN, 0.0, m.PXG, m.PZG, m.PAG, m.PBG, *UMATRIXALL);
        return PileHeadInputs{m, m.PYG, NDPYPROPXG.data(), *UMATRIXALL, 0.1};
    }

    Vector6 reaction(const PileHeadInputs& in, const Vector6& D) {
        Vector6 R;
        CALCULATEPILECAPTOPREACTION(in, D, *work, R, *failures);
        return R;
    }
};

inline Vector6 capVector(double a, double b, double c, double d, double e, double f) {
    Vector6 v;
    v(1) = a; v(2) = b; v(3) = c; v(4) = d; v(5) = e; v(6) = f;
    return v;
}
