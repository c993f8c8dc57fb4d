/*
 * Branches on a, then b or the sign of the discriminant, and sets IFAIL on every path.
 */
#include "solver/numerics/quadeqsolver.h"

#include <cmath>

void QUADEQSOLVER(double a, double b, double c, double& R1, double& R2, double& RLIN, int& IFAIL) {
    if (a == 0.0) {
        if (b == 0.0) {
            IFAIL = 2;
        } else {
            RLIN = -(c / b);
            R1 = RLIN;
            IFAIL = 1;
        }
        return;
    }
    const double DELTA = b * b - 4.0 * a * c;
    if (DELTA < 0.0) {
        IFAIL = 2;
    } else if (DELTA == 0.0) {
        RLIN = -(b / (2.0 * a));
        R1 = RLIN;
        IFAIL = 1;
    } else if (DELTA > 0.0) {
        // For 1, -3, 2 DELTA is 1 and the roots are 2 and 1; with a negative, R1 is the smaller
        // root.
        R1 = (-b + std::sqrt(DELTA)) / (2.0 * a);
        R2 = (-b - std::sqrt(DELTA)) / (2.0 * a);
        IFAIL = 0;
    } else {
        IFAIL = 2;  // a coefficient that is not a number has no root
    }
}
