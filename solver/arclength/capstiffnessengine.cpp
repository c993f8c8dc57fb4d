/*
 * Carries a cap displacement to each pile's head through the transforms, reads the pile matrices
 * at the resulting head values and sums them back onto the cap. The transforms and response tables
 * are made once in prepare, which must come before the other calls because they only read them.
 * The head values and pile matrices are members overwritten at every evaluation, so they belong to
 * the latest call.
 */
#include "solver/arclength/capstiffnessengine.h"

#include <cmath>

#include "solver/arclength/calculategrpstiffnessarray.h"
#include "solver/arclength/calculatermatrixgrp.h"
#include "solver/arclength/calculatesmatrixallgrpv2.h"
#include "solver/group/calculateumatrixgrp.h"

// The multipliers are copied, so the caller's array need not outlive the constructor.
PileHeadStiffnessEngine::PileHeadStiffnessEngine(std::span<const double> PUPYM, double mode1Displacement,
                                                 double mode2Rotation)
    : PUPYM_(PUPYM.begin(), PUPYM.end()), mode1Displacement_(mode1Displacement), mode2Rotation_(mode2Rotation) {}

bool PileHeadStiffnessEngine::prepare(GroupWorkArrays& run) {
    CALCULATEUMATRIXALLGRP(run.PN, run.HEADLEVEL, run.PXG, run.PZG, run.PAG, run.PBG, *UMATRIXALL_);
    outcome_ = CALCULATEGRPSTIFFNESSARRAY(50, run.NSTEP, run.POINTS, 1.0e-5, run.MAXDISP, 0.05, run, PUPYM_,
                                         mode1Displacement_, mode2Rotation_, *tables_);
    return outcome_.ok();
}

void PileHeadStiffnessEngine::capMatrices(GroupWorkArrays& run, Matrix6* Ks, Matrix6& Kt) {
    CALCULATESMATRIXALLGRPV2(run.PN, run.POINTS, *tables_, *DISPH_, *DISPV_, *ROTIN_, *TWIST_, *SMATRIXALL_,
                             *SMATRIXTALL_);
    // The pile matrices have to be refreshed first, since both sums read them. A null Ks skips the
    // secant sum only; the secant pile matrices are made either way.
    CALCULATERMATRIXGRP(run.PN, *UMATRIXALL_, *SMATRIXTALL_, Kt);
    if (Ks) CALCULATERMATRIXGRP(run.PN, *UMATRIXALL_, *SMATRIXALL_, *Ks);
}

void PileHeadStiffnessEngine::startStiffness(GroupWorkArrays& run, Matrix6& Kt) {
    // With no cap displacement yet, small nonzero head values stand in, the same for every pile.
    // The positive DISPV_ selects the compression curve. DISPPILEG is left alone.
    for (int k = 1; k <= run.PN; ++k) {
        (*DISPH_)(k) = 0.0005;
        (*DISPV_)(k) = 0.001;
        (*ROTIN_)(k) = 1.0e-5;
        (*TWIST_)(k) = 1.0e-5;
    }
    capMatrices(run, nullptr, Kt);
}

// Every pile's head displacements at the cap displacement D, and the head values its matrices
// are read at.
void PileHeadStiffnessEngine::headDisplacements(GroupWorkArrays& run, const double D[6]) {
    double PILEDEFOR[6];
    for (int k = 1; k <= run.PN; ++k) {
        pileHeadDisplacementsOf(k, run.PN, *UMATRIXALL_, D, PILEDEFOR);
        for (int j = 1; j <= 6; ++j) run.DISPPILEG(k, j) = PILEDEFOR[j - 1];
        // Component 1 is axial, 2 and 3 are lateral, 4 is the twist, and 5 and 6 are rotations.
        // The lateral pairs are reduced to resultants: 0.003 and 0.004 give 0.005. Axial
        // displacement and twist keep their signs.
        auto d = [&](int j) { return run.DISPPILEG(k, j); };
        (*DISPH_)(k) = std::sqrt(d(2) * d(2) + d(3) * d(3));
        (*DISPV_)(k) = d(1);
        (*ROTIN_)(k) = std::sqrt(d(5) * d(5) + d(6) * d(6));
        (*TWIST_)(k) = d(4);
    }
}

void PileHeadStiffnessEngine::stepStiffness(GroupWorkArrays& run, const double D[6], Matrix6& Kt) {
    headDisplacements(run, D);
    capMatrices(run, nullptr, Kt);
}

void PileHeadStiffnessEngine::stiffness(GroupWorkArrays& run, const double D[6], Matrix6& Ks, Matrix6& Kt) {
    headDisplacements(run, D);
    capMatrices(run, &Ks, Kt);
    Matrix6 S;
    for (int k = 1; k <= run.PN; ++k) {
        // Needs the secant matrices that capMatrices has just made. The coefficients were read at
        // magnitudes, but the product uses the signed displacements, so each force follows the
        // direction of its displacement.
        CALCULATEMATRIXALLTOSINGLE(k, run.PN, *SMATRIXALL_, S);
        for (int r = 1; r <= 6; ++r) {
            double f = 0.0;
            for (int c = 1; c <= 6; ++c) f += S(r, c) * run.DISPPILEG(k, c);
            run.FORCEPILEG(k, r) = f;
        }
    }
}
