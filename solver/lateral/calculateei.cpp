/*
 * Gives each node a bending stiffness by finding the table segment at its depth, then taking the
 * segment's value or limiting the elastic moment to it. Only the limiting case reads DISP, so only
 * there does the result change as a solve proceeds.
 */
#include "solver/lateral/calculateei.h"

#include <cmath>

void CALCULATEEI(int NE, double pileLength, double E, double I, int EISWITCH,
                 std::span<const double> PILESEGL, std::span<const double> PILESEGBMEI,
                 const EquationArray& DISP, NodeArray& NODEEI) {
    if (!elementCountFits(NE)) return;
    const double EIP = E * I;
    const double h = pileLength / NE;
    const int nseg = static_cast<int>(PILESEGL.size());
    // No table: every node keeps the pile's own stiffness, with no yield moment to reach.
    if (nseg == 0) {
        for (int i = 1; i <= NE + 1; ++i) NODEEI(i) = EIP;
        return;
    }

    for (int i = 1; i <= NE; ++i) {
        const double DY = (pileLength / NE) * (i - 1);
        double TEMPEIBM = PILESEGBMEI[nseg - 1];
        double PSEGTOP = 0.0;
        for (int j = 0; j < nseg; ++j) {
            const double PSEGBOT = PSEGTOP + PILESEGL[j];
            // Both ends count and the search runs on after a match, so a node at 5 m between
            // segments 0 to 5 and 5 to 10 ends with the second.
            if (PSEGTOP <= DY && DY <= PSEGBOT) TEMPEIBM = PILESEGBMEI[j];
            PSEGTOP = PSEGBOT;
        }

        if (EISWITCH != 1) {
            NODEEI(i) = TEMPEIBM;
        } else {
            // Curvature at the element's upper end from its Hermite shape.
            const double A1 = 6.0 * DISP(2 * i - 1) / (h * h);
            const double A2 = 4.0 * DISP(2 * i) / h;
            const double A3 = -6.0 * DISP(2 * i + 1) / (h * h);
            const double A4 = 2.0 * DISP(2 * i + 2) / h;
            const double A = std::fabs(A1 + A2 + A3 + A4);
            const double ABM = A * EIP;
            const double MAXBM = TEMPEIBM;
            // With EIP 1000 and curvature 0.02 the elastic moment is 20; a yield moment of 15 then
            // gives 15 / 0.02 = 750.
            NODEEI(i) = ABM > MAXBM ? MAXBM / A : EIP;
        }
    }
    NODEEI(NE + 1) = NODEEI(NE);
}
