/*
 * Turns each pile's current head displacements into two 6 x 6 head stiffness matrices. For each
 * mode the pile's table row is copied out, the response is looked up at five equally spaced points
 * from the current displacement, and a secant and a tangent are formed from the readings. The six
 * coefficients are then placed in the matrices with the signs of the coupling terms. A failed
 * lateral lookup for one pile clears the matrices of all piles.
 */
#include "solver/arclength/calculatesmatrixallgrpv2.h"

#include <cmath>

#include "solver/axial/calculatemode3pileload.h"
#include "solver/arclength/findshearbmfromdisp.h"
#include "solver/numerics/forwardslope.h"

namespace {

using Row = vl::Array1<double, HEADCURVEPOINTS>;

// The lookups take plain arrays starting at point 1, whereas the tables are indexed by pile and
// point.
void copyRow(const PileCurveTable& table, int pile, int m, Row& row) {
    for (int j = 1; j <= m; ++j) row(j) = table(pile, j);
}

// Secant |f0| / x0 and tangent (five-point slope of the magnitudes) of a response looked up at
// x0, x0 + step, ..., x0 + 4 step.
struct Stiffness {
    double secant = 0.0, tangent = 0.0;
};
// x0 must be above zero, which the callers ensure by flooring it. Taking magnitudes drops the
// lateral solver's sign, so direction enters only through the signs given when the matrix is
// filled.
Stiffness stiffness(const double f[5], double x0, double step) {
    return {std::fabs(f[0]) / x0, forwardSlope5(std::fabs(f[0]), std::fabs(f[1]), std::fabs(f[2]), std::fabs(f[3]),
                                                std::fabs(f[4]), step)};
}

// Returns the magnitude, raised to the least value: with 0.00001, an input of 0.000004 gives
// 0.00001 and -0.02 gives 0.02. NaN passes through, and the lateral lookup then refuses it.
double floored(double x, double least) { return std::fabs(x) <= least ? least : std::fabs(x); }

}  // namespace

bool CALCULATESMATRIXALLGRPV2(int n, int m, const PileHeadResponseTables& T, const PileArray& DISPH,
                              const PileArray& DISPV, const PileArray& ROTIN, const PileArray& TWIST,
                              PileMatrixTable& SMATRIXALL, PileMatrixTable& SMATRIXTALL) {
    if (n < 0 || n > MAXPILES) return false;
    for (int I = 1; I <= n; ++I)
        for (int s = 1; s <= 36; ++s) SMATRIXALL(I, s) = SMATRIXTALL(I, s) = 0.0;
    // The lateral lookup fits a parabola through three points, so two are too few. The rows are
    // already zero here.
    if (m < 3 || m > HEADCURVEPOINTS) return false;
    // Earlier piles may already hold finished matrices, so every row is cleared again, not just
    // that of the failing pile.
    auto refuse = [&] {
        for (int I = 1; I <= n; ++I)
            for (int s = 1; s <= 36; ++s) SMATRIXALL(I, s) = SMATRIXTALL(I, s) = 0.0;
        return false;
    };

    Row disp, shear, moment, dispT, forceT;
    for (int I = 1; I <= n; ++I) {
        // Lateral modes: shear and moment at five points of the resultant displacement, then of
        // the resultant rotation.
        auto lateral = [&](const PileCurveTable& X, const PileCurveTable& V, const PileCurveTable& M, double x0,
                           double step, Stiffness& force, Stiffness& couple) {
            copyRow(X, I, m, disp);
            copyRow(V, I, m, shear);
            copyRow(M, I, m, moment);
            double f[5], c[5];
            // With x0 = 0.01 and step 0.001 the readings lie at 0.010, 0.011, 0.012, 0.013 and
            // 0.014. Once all five are past the table's largest abscissa they are equal, and the
            // tangent is zero.
            for (int k = 0; k < 5; ++k)
                if (!FINDSHEARBMFROMDISP(m, x0 + k * step, disp.at(1), shear.at(1), moment.at(1), f[k], c[k]))
                    return false;
            force = stiffness(f, x0, step);
            couple = stiffness(c, x0, step);
            return true;
        };
        const double DISPH0 = floored(DISPH(I), 0.00001);
        const double ROTIN0 = floored(ROTIN(I), 0.00001);
        Stiffness C1, C3, C2, C4;
        if (!lateral(T.MODE1DISP, T.MODE1SHEAR, T.MODE1BM, DISPH0, 0.001, C1, C3) ||
            !lateral(T.MODE2ROT, T.MODE2SHEAR, T.MODE2BM, ROTIN0, 0.00001, C2, C4))
            return refuse();

        // Axial: the compression curve for a push or a small pull, the tension curve beyond.
        const double DISPV0 = std::fabs(DISPV(I)) <= 0.00005 ? 0.00005 : DISPV(I);
        const bool compression = DISPV0 >= 0.0;
        copyRow(compression ? T.MODE3DISPC : T.MODE3DISPT, I, m, dispT);
        copyRow(compression ? T.MODE3FORCEC : T.MODE3FORCET, I, m, forceT);
        const double DELTAV = 0.00001;
        double f[5];
        for (int k = 0; k < 5; ++k) CALCULATEMODE3PILELOAD(m, std::fabs(DISPV0) + k * DELTAV, dispT.at(1), forceT.at(1), f[k]);
        const Stiffness C5 = stiffness(f, std::fabs(DISPV0), DELTAV);

        const double TWIST0 = floored(TWIST(I), 0.00001);
        const double DELTATWIST = 0.00001;
        // Torsion reuses dispT, forceT and f, so C5 has to be worked out before this point.
        copyRow(T.MODE4TWIST, I, m, dispT);
        copyRow(T.MODE4TORQUE, I, m, forceT);
        for (int k = 0; k < 5; ++k) CALCULATEMODE4PILETORQUE(m, TWIST0 + k * DELTATWIST, dispT.at(1), forceT.at(1), f[k]);
        const Stiffness C6 = stiffness(f, TWIST0, DELTATWIST);

        // Slots run row by row: element (3, 5) goes to 2 * 6 + 5 = 17 and (5, 3) to 4 * 6 + 3 =
        // 27. Elements not set here keep the zeros written at the start.
        auto set = [&](int r, int c, double secant, double tangent) {
            SMATRIXALL(I, (r - 1) * 6 + c) = secant;
            SMATRIXTALL(I, (r - 1) * 6 + c) = tangent;
        };
        set(1, 1, C5.secant, C5.tangent);
        set(2, 2, C1.secant, C1.tangent);
        set(2, 6, C2.secant, C2.tangent);
        set(3, 3, C1.secant, C1.tangent);
        set(3, 5, -C2.secant, -C2.tangent);
        set(4, 4, C6.secant, C6.tangent);
        set(5, 3, -C3.secant, -C3.tangent);
        set(5, 5, C4.secant, C4.tangent);
        set(6, 2, C3.secant, C3.tangent);
        set(6, 6, C4.secant, C4.tangent);
    }
    return true;
}
