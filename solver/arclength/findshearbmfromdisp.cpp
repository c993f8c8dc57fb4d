/*
 * Searches the table for the interval holding X and interpolates shear and moment together with
 * the same weights. The search returns at the first case that applies: below the table, inside an
 * interval, or at or past the largest abscissa. The outputs are written only when a case applies,
 * so a false return leaves them untouched.
 */
#include "solver/arclength/findshearbmfromdisp.h"

#include <cmath>

bool FINDSHEARBMFROMDISP(int n, double X, const double* DISPTARRAY, const double* SHEARARRAY,
                         const double* BMARRAY, double& shear, double& moment) {
    if (n < 3 || std::isnan(X)) return false;
    auto x = [&](int i) { return DISPTARRAY[i - 1]; };
    // Below a table that starts at the origin no parabola runs through the origin and the
    // first point.
    if (X < 0.0 && x(1) == 0.0) return false;
    auto V = [&](int i) { return SHEARARRAY[i - 1]; };
    auto M = [&](int i) { return BMARRAY[i - 1]; };

    // Through (X0, f0), (X1, f1), (X2, f2); on the interval [a, b] between two of them when the
    // abscissae coincide.
    auto interpolate = [&](double X0, double X1, double X2, double V0, double V1, double V2, double M0, double M1,
                           double M2, double a, double b, double Va, double Vb, double Ma, double Mb) {
        // Equal abscissae would make a denominator of the weights zero. The straight line can't
        // divide by zero, because both callers pass an interval with distinct ends.
        if (X0 == X1 || X1 == X2 || X0 == X2) {
            const double r = (X - a) / (b - a);
            shear = Va + r * (Vb - Va);
            moment = Ma + r * (Mb - Ma);
            return;
        }
        // Lagrange weights. For abscissae 0, 1, 2 with shears 0, 10, 16 and X = 0.5, L1 is 0.75
        // and L2 is -0.125, so the shear is 7.5 - 2 = 5.5.
        const double L0 = (X - X1) * (X - X2) / ((X0 - X1) * (X0 - X2));
        const double L1 = (X - X0) * (X - X2) / ((X1 - X0) * (X1 - X2));
        const double L2 = (X - X0) * (X - X1) / ((X2 - X0) * (X2 - X1));
        shear = L0 * V0 + L1 * V1 + L2 * V2;
        moment = L0 * M0 + L1 * M1 + L2 * M2;
    };

    // Scanned rather than taken from point n, because a table whose run stopped early ends in
    // zeros.
    double largest = x(1);
    for (int j = 2; j <= n; ++j) largest = std::fmax(largest, x(j));

    for (int I = 1; I <= n - 1; ++I) {
        if (X < x(I)) {
            interpolate(0.0, x(1), x(2), 0.0, V(1), V(2), 0.0, M(1), M(2), 0.0, x(1), 0.0, V(1), 0.0, M(1));
            return true;
        }
        if (x(I) <= X && X < x(I + 1)) {
            // The last interval has no point after it, so it borrows the one before: with n = 5
            // and I = 4, points 3, 4 and 5 are used.
            const int i0 = I <= n - 2 ? I : I - 1;
            interpolate(x(i0), x(i0 + 1), x(i0 + 2), V(i0), V(i0 + 1), V(i0 + 2), M(i0), M(i0 + 1), M(i0 + 2),
                        x(I), x(I + 1), V(I), V(I + 1), M(I), M(I + 1));
            return true;
        }
        if (X >= largest) {
            shear = std::fabs(V(1));
            moment = std::fabs(M(1));
            for (int j = 2; j <= n; ++j) {
                shear = std::fmax(shear, std::fabs(V(j)));
                moment = std::fmax(moment, std::fabs(M(j)));
            }
            return true;
        }
    }
    // Reached only when a NaN among the abscissae makes the comparisons fail, as with 1, NaN, 3
    // and X = 2.
    return false;
}

bool CALCULATEMODE1SHEARBM(int n, double X, const double* DISPTARRAY, const double* SHEARARRAY,
                           const double* BMARRAY, double& shear, double& moment) {
    return FINDSHEARBMFROMDISP(n, X, DISPTARRAY, SHEARARRAY, BMARRAY, shear, moment);
}

bool CALCULATEMODE2SHEARBM(int n, double X, const double* DISPTARRAY, const double* SHEARARRAY,
                           const double* BMARRAY, double& shear, double& moment) {
    return FINDSHEARBMFROMDISP(n, X, DISPTARRAY, SHEARARRAY, BMARRAY, shear, moment);
}
