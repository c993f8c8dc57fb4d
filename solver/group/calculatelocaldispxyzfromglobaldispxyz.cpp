#include "solver/group/calculatelocaldispxyzfromglobaldispxyz.h"

#include "solver/group/calculateumatrixgrp.h"
#include "solver/numerics/gauss_solver.h"
#include "toolkit/base/debugfile.h"

namespace {

// Solves transpose(U) S = B for a UMATRIX U with the dense solver. transpose(U) is regular
// (both diagonal blocks are the rotation R, the block above them zero), so the solve always
// succeeds.
void solveTransposedUmatrix(const Matrix6& U, const double (&B)[6], double (&S)[6]) {
    Matrix6 T;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) T(i, j) = U(j, i);
    GAUSS_SOLVER(T.data, B, S, 6);
}

}  // namespace

void CALCULATELOCALDISPXYZFROMGLOBALDISPXYZ(double x, double z, const Vector6& D, double& dx,
                                            double& dy, double& dz) {
    // The head displacements of a vertical pile at the point: u = -y, v = -z, w = +x.
    Matrix6 U;
    CALCULATEUMATRIXGRP(x, 0.0, z, 0.0, 0.0, U);
    double G[3] = {0.0, 0.0, 0.0};
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 6; ++i) G[j - 1] += U(i, j) * D(i);
    dx = G[2];
    dy = -G[0];
    dz = -G[1];
}

void CONVERTUVWCOORD2XYZCOORD(int /*N*/, const PileArray& PXG, const PileArray& PZG,
                              const PileArray& PILEALPHAG, const PileArray& PILEBETAG, int K,
                              double u, double v, double w, double& x, double& y, double& z) {
    Matrix6 U;
    CALCULATEUMATRIXGRP(PXG(K), 0.0, PZG(K), PILEALPHAG(K), PILEBETAG(K), U);
    const double B[6] = {u, v, w, 0.0, 0.0, 0.0};
    double S[6];
    solveTransposedUmatrix(U, B, S);
    x = S[0];
    y = S[1];
    z = S[2];
}

void CALCULATEPILEDEFORGLOBALAXESFROMLOCALAXES(
    int N, int NE, const PileNodeTable& NODEXG, const PileNodeTable& NODEYG,
    const PileArray& PILEALPHAG, const PileArray& PILEBETAG, const PileDofTable& DISPPILETOP,
    const PileNodeTable& DISPV, const PileNodeTable& DISPW, const PileNodeTable& ROTV,
    const PileNodeTable& ROTW, PileNodeTable& PILEDEFORDXGLOBAL, PileNodeTable& PILEDEFORDYGLOBAL,
    PileNodeTable& PILEDEFORDZGLOBAL, PileNodeTable& PILEDEFORRXGLOBAL,
    PileNodeTable& PILEDEFORRYGLOBAL, PileNodeTable& PILEDEFORRZGLOBAL) {
    PILEDEFORDXGLOBAL.fill(0.0);
    PILEDEFORDYGLOBAL.fill(0.0);
    PILEDEFORDZGLOBAL.fill(0.0);
    PILEDEFORRXGLOBAL.fill(0.0);
    PILEDEFORRYGLOBAL.fill(0.0);
    PILEDEFORRZGLOBAL.fill(0.0);
    // Counts beyond the tables' capacities are refused as a zero deformation, never read past them.
    if (NE < 1 || NE + 1 > MAXNODES || N > MAXPILES) return;

    Matrix6 U;
    for (int I = 1; I <= N; ++I) {
        const double headAxial = DISPPILETOP(I, 1);
        const double headTwist = DISPPILETOP(I, 4);
        for (int J = 1; J <= NE + 1; ++J) {
            const double B[6] = {
                headAxial - (J - 1) * headAxial / NE,
                DISPV(I, J),
                DISPW(I, J),
                headTwist - (J - 1) * headTwist / NE,
                ROTW(I, J),  // rotation about v: the slope of plane UW
                ROTV(I, J),  // rotation about w: the slope of plane UV
            };
            if (I == 1) WDebugDouble("PileDeforDULocal ", B[0]);
            CALCULATEUMATRIXGRP(NODEXG(I, J), 0.0, -NODEYG(I, J), PILEALPHAG(I), PILEBETAG(I), U);
            double S[6];
            solveTransposedUmatrix(U, B, S);
            PILEDEFORDXGLOBAL(I, J) = S[0];
            PILEDEFORDYGLOBAL(I, J) = S[1];
            PILEDEFORDZGLOBAL(I, J) = S[2];
            PILEDEFORRXGLOBAL(I, J) = S[3];
            PILEDEFORRYGLOBAL(I, J) = S[4];
            PILEDEFORRZGLOBAL(I, J) = S[5];
        }
    }
}
