/*
 * Solves symmetric band systems by factorising K into unit upper multipliers L and a diagonal D,
 * without pivoting. The factorise functions set the equation count and the column profile MM in
 * the work set; colsolSolve then uses the stored factors, so one factorisation can serve several
 * right-hand sides. The factorised flag links the two steps: without it a solve returns false and
 * a zero solution.
 */
#include "solver/colsol_solver.h"

#include <algorithm>
#include <cmath>

namespace {

// Row r of column c sits at r - c + OFFSET: the diagonal would be at 4 and the farthest row, c -
// 3, at 1.
constexpr int OFFSET = PileBandMatrix::HALFBAND + 1;

double& multiplier(SkylineWork& w, int r, int c) { return w.L(r - c + OFFSET, c); }

// Factorises K within the profile work.MM of work.n equations.
bool factoriseProfile(const PileBandMatrix& K, SkylineWork& work) {
    const int n = work.n;
    const auto& MM = work.MM;
    work.factorised = false;
    auto& D = work.D;
    D(1) = K.upper(1, 1);
    // Negative pivots are accepted; a zero or non-finite one ends the factorisation with the flag
    // still false, since later columns divide by it.
    if (D(1) == 0.0 || !std::isfinite(D(1))) return false;

    // G holds the reduced entries of the current column only: rows J - 3 .. J - 1.
    double G[OFFSET];
    for (int J = 2; J <= n; ++J) {
        const int AN = MM(J);
        const int BN = J - 1;
        for (int I = AN; I <= BN; ++I) {
            double g;
            if (I == MM(J)) {
                g = K.upper(I, J);
            } else {
                // Rows above the top of either column hold nothing. For J = 5 and I = 4 the tops
                // are 3 and 1 in the beam profile, so the sum takes row 3 alone.
                const int NMAX = std::max(MM(I), MM(J));
                const int CN = I - 1;
                double AA = 0.0;
                for (int R = NMAX; R <= CN; ++R) AA += multiplier(work, R, I) * G[R - J + OFFSET];
                g = K.upper(I, J) - AA;
            }
            G[I - J + OFFSET] = g;
            // G keeps the value before division by the pivot, because the sums need one factor
            // with D in it and one without.
            multiplier(work, I, J) = g / D(I);
        }
        double BB = 0.0;
        for (int R = AN; R <= BN; ++R) BB += G[R - J + OFFSET] * multiplier(work, R, J);
        D(J) = K.upper(J, J) - BB;
        if (D(J) == 0.0 || !std::isfinite(D(J))) return false;
    }
    work.factorised = true;
    return true;
}

}  // namespace

bool colsolFactorise(const PileBandMatrix& K, int NE, SkylineWork& work) {
    work.factorised = false;
    if (!elementCountFits(NE)) {
        work.n = MAXEQUATIONS;  // a solve then clears its whole solution
        return false;
    }
    const int n = 2 * NE + 2;
    work.n = n;
    auto& MM = work.MM;
    for (int j = 1; j <= 4; ++j) MM(j) = 1;
    // From the third node on, both equations of a node reach up to the first equation of the node
    // above: equations 5 and 6 start at row 3.
    for (int i = 5; i <= n - 1; i += 2) {
        MM(i) = i - 2;
        MM(i + 1) = i - 2;
    }
    return factoriseProfile(K, work);
}

bool colsolFactoriseAxl(const PileBandMatrix& K, int NE, SkylineWork& work) {
    work.factorised = false;
    if (!elementCountFits(NE)) {
        work.n = MAXEQUATIONS;
        return false;
    }
    const int n = NE + 1;
    work.n = n;
    work.MM(1) = 1;
    // A bar node couples with the node directly above it, which makes the profile tridiagonal.
    for (int j = 2; j <= n; ++j) work.MM(j) = j - 1;
    return factoriseProfile(K, work);
}

bool colsolSolve(SkylineWork& work, const EquationArray& B, EquationArray& C) {
    const int n = work.n;
    auto zero = [&] {
        for (int i = 1; i <= n; ++i) C(i) = 0.0;
        return false;
    };
    if (!work.factorised) return zero();

    const auto& MM = work.MM;
    auto& V = work.V;
    auto& VV = work.VV;

    V(1) = B(1);
    for (int I = 2; I <= n; ++I) {
        double s = 0.0;
        for (int R = MM(I); R <= I - 1; ++R) s += multiplier(work, R, I) * V(R);
        V(I) = B(I) - s;
    }
    for (int I = 1; I <= n; ++I) VV(I) = V(I) / work.D(I);

    C(n) = VV(n);
    for (int I = n; I >= 2; --I) {
        for (int R = MM(I); R <= I - 1; ++R) VV(R) = VV(R) - multiplier(work, R, I) * C(I);
        C(I - 1) = VV(I - 1);
    }

    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(C(i))) return zero();
    return true;
}

bool COLSOL_SOLVER(const PileBandMatrix& K, const EquationArray& B, EquationArray& C, int NE,
                   SkylineWork& work) {
    colsolFactorise(K, NE, work);
    return colsolSolve(work, B, C);  // without factors it zeroes C
}

bool COLSOL_SOLVERAXL(const PileBandMatrix& K, const EquationArray& B, EquationArray& C, int NE,
                      SkylineWork& work) {
    colsolFactoriseAxl(K, NE, work);
    return colsolSolve(work, B, C);
}
