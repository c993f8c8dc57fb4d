#include "solver/group/calculateumatrixgrp.h"

#include <cmath>

#include "toolkit/base/degreetrig.h"

using vl::atand;
using vl::cosd;
using vl::sind;
using vl::tand;

namespace {

// The angle between the pile axis and a horizontal global axis, from the rake `along` that
// axis and the rake `across` it. Exactly 90 for no rake along the axis; continuous there.
double axisAngle(double along, double across) {
    if (along > 0.0) return atand(1.0 / (cosd(across) * tand(along)));
    if (along < 0.0) return 180.0 + atand(1.0 / (cosd(across) * tand(along)));
    return 90.0;
}

}  // namespace

void CALCULATEUMATRIXGRP(double x, double y, double z, double alpha, double beta, Matrix6& U) {
    // Both rakes as the angles of the toe's run towards +x and +z: atand(Xb) and atand(Zb).
    const double ALPHA = -alpha;
    const double BETA = -beta;
    const double INTA = axisAngle(ALPHA, BETA);   // u against +x
    const double OMEGA = axisAngle(BETA, ALPHA);  // u against +z
    const double LAMDA = 180.0 - atand(std::sqrt(tand(BETA) * tand(BETA) + tand(ALPHA) * tand(ALPHA)));

    // Direction cosines of u; S = sin(OMEGA) = |projection of u on the x-y plane| > 0.
    const double ETA = cosd(INTA);
    const double MU = cosd(OMEGA);
    const double NU = cosd(LAMDA);
    const double S = sind(OMEGA);

    U.fill(0.0);
    // R: columns u, v = w x u, w = (-u_y, u_x, 0) / S.
    U(1, 1) = ETA;  U(1, 2) = ETA * MU / S;  U(1, 3) = -NU / S;
    U(2, 1) = NU;   U(2, 2) = MU * NU / S;   U(2, 3) = ETA / S;
    U(3, 1) = MU;   U(3, 2) = -S;            U(3, 3) = 0.0;

    // Arm block: column j is r x (column j of R), the moment about the origin of a unit
    // force along that axis at the point.
    for (int j = 1; j <= 3; ++j) {
        U(4, j) = y * U(3, j) - z * U(2, j);
        U(5, j) = z * U(1, j) - x * U(3, j);
        U(6, j) = x * U(2, j) - y * U(1, j);
    }
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) U(i + 3, j + 3) = U(i, j);
}

void CALCULATEUMATRIXALLGRP(int pileCount, double headLevel, const PileArray& PILEXG,
                            const PileArray& PILEZG, const PileArray& PILEALPHAG,
                            const PileArray& PILEBETAG, PileMatrixTable& UMATRIXALL) {
    UMATRIXALL.fill(0.0);
    Matrix6 U;
    for (int I = 1; I <= pileCount; ++I) {
        CALCULATEUMATRIXGRP(PILEXG(I), headLevel, PILEZG(I), PILEALPHAG(I), PILEBETAG(I), U);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) UMATRIXALL(I, 6 * (i - 1) + j) = U(i, j);
    }
}

void CALCULATEMATRIXALLTOSINGLE(int pile, int /*pileCount*/, const PileMatrixTable& MATRIXALL,
                                Matrix6& MATRIXSINGLE) {
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) MATRIXSINGLE(i, j) = MATRIXALL(pile, 6 * (i - 1) + j);
}

void pileHeadDisplacementsOf(int pile, int pileCount, const PileMatrixTable& UMATRIXALL, const double* D,
                             double* PILEDEFOR) {
    Matrix6 U;
    CALCULATEMATRIXALLTOSINGLE(pile, pileCount, UMATRIXALL, U);
    for (int j = 1; j <= 6; ++j) {
        double s = 0.0;
        for (int i = 1; i <= 6; ++i) s += U(i, j) * D[i - 1];
        PILEDEFOR[j - 1] = s;
    }
}
