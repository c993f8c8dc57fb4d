/*
 * Turns the node displacements of each pile from its own axes into global components, as a
 * weighted sum of the pile's three axis directions.
 */
#include "view3d/deformed/calculatedispxyzfromdispuvw.h"

#include <array>

#include "solver/group/calculatelocaldispxyzfromglobaldispxyz.h"

void CALCULATEDISPXYZFROMDISPUVW(int PN, int NE, const PileValues& PXG, const PileValues& PZG, const PileValues& PAG,
                                 const PileValues& PBG, const PileNodeArray& DISPPILETOP, const PileNodeArray& DISPV,
                                 const PileNodeArray& DISPW, PileNodeArray& DISPX, PileNodeArray& DISPY,
                                 PileNodeArray& DISPZ) {
    DISPX.fill(0.0);
    DISPY.fill(0.0);
    DISPZ.fill(0.0);
    for (int I = 1; I <= PN; ++I) {
        // The conversion is linear: the pile's axes u, v and w in global components, taken once
        // per pile, turn every node.
        std::array<std::array<double, 3>, 3> axis{};
        // The comparisons pass 1 for one axis and 0 for the others: a = 0 converts (1, 0, 0),
        // which leaves the global direction of u in axis[0].
        for (int a = 0; a < 3; ++a)
            CONVERTUVWCOORD2XYZCOORD(PN, PXG, PZG, PAG, PBG, I, a == 0, a == 1, a == 2, axis[a][0], axis[a][1],
                                     axis[a][2]);
        const double head = DISPPILETOP(I, 1);
        for (int J = 1; J <= NE + 1; ++J) {
            // With a head value of 0.010 and NE = 10, u is 0.010 at node 1, 0.005 at node 6 and 0
            // at node 11.
            const double u = head - head * (J - 1) / NE, v = DISPV(I, J), w = DISPW(I, J);
            DISPX(I, J) = u * axis[0][0] + v * axis[1][0] + w * axis[2][0];
            DISPY(I, J) = u * axis[0][1] + v * axis[1][1] + w * axis[2][1];
            DISPZ(I, J) = u * axis[0][2] + v * axis[1][2] + w * axis[2][2];
        }
    }
}
