/*
 * Draws one p-y curve per listed node in two steps: the plot routine lays out the displacements
 * for the node's model, then the evaluator gives the soil reaction at each of them. Both get the
 * same reference displacement, so the points stay in line with the bends of the curve. Each pass
 * starts from fresh local arrays and ends by copying them to the output column of the list
 * position, not of the node number.
 */
#include "soil/calculatepycurvesforselectednodes.h"

#include "soil/calculatepycurveplotdisp.h"
#include "soil/pycalculation.h"

void CALCULATEPYCURVESFORSELECTEDNODES(
    const int& NE, const int& loadType, const int& N, const vl::Array1<double, MAXNODES>& DEPTH,
    const vl::Array2<double, MAXNODES, PYPARAROWS>& NDPYPROP, const vl::Array1<double, MAXNODES>& PUPEAK,
    const vl::Array1<double, MAXNODES>& PURES, const vl::Array1<double, MAXNODES>& YREF, const double& b,
    const vl::Array1<double, MAXNODES>& NODEEI, const vl::Array1<int, MAXNODES>& NODEARRAY, const int& NSEL,
    const double& pMultiplier, vl::Array2<double, PYCURVEPOINTS, MAXNODES>& PYDISP,
    vl::Array2<double, PYCURVEPOINTS, MAXNODES>& PYPU) {
    const int nodeCount = NE + 1;
    // The list and the output columns hold at most MAXNODES entries, so a longer count is cut; a
    // count of zero or less writes nothing.
    const int listed = NSEL < MAXNODES ? NSEL : MAXNODES;
    for (int I = 1; I <= listed; ++I) {
        vl::Array1<double, PYCURVEPOINTS> YDISP;  // zeros for a model without a display list
        vl::Array1<double, PYCURVEPOINTS> PUDISP;
        const int NODE = NODEARRAY(I);
        // The node number is checked before it indexes any node array.
        if (NODE >= 1 && NODE <= nodeCount && NODE <= MAXNODES) {
            const int PM = static_cast<int>(NDPYPROP(NODE, 6));
            const double z = DEPTH(NODE);
            const double PUP = PUPEAK(NODE);
            double KS = 0.0, MU = 0.0;
            // Columns 4 and 5 of the row change meaning with the model, so the modulus is picked
            // per code; for models not listed here KS and MU stay zero.
            switch (PM) {
            case 24: case 25: case 31: case 32:
                KS = NDPYPROP(NODE, 5);
                break;
            case 41: case 44: case 51: case 52:
                KS = NDPYPROP(NODE, 4);
                MU = NDPYPROP(NODE, 5);
                break;
            case 43:
                KS = NDPYPROP(NODE, 4);
                break;
            default:
                break;
            }
            // Models 44 and 51 are drawn against the displacement at which they reach PUPEAK.
            double reference = YREF(NODE);
            if (PM == 44 || PM == 51) {
                // With KS = 150000 and MU = 0.5, KIR = 97500/0.75 = 130000; a PUP of 1300 then
                // gives a reference of 0.01.
                const double KIR = 0.65 * KS / (1.0 - MU * MU);
                reference = PUP / KIR;
            }
            CALCULATEPYCURVEPLOTDISP(PM, loadType, b, z, reference, YDISP);
            for (int J = 1; J <= PYCURVEPOINTS; ++J) {
                PYCALCULATION(PM, loadType, N, b, z, KS, MU, NODEEI(NODE), PUP, PURES(NODE), reference,
                              YDISP(J), pMultiplier, PUDISP(J));
            }
        }
        // This copy stands outside the node check, so a refused node overwrites its column with
        // zeros and no old curve is left there.
        for (int J = 1; J <= PYCURVEPOINTS; ++J) {
            PYDISP(J, I) = YDISP(J);
            PYPU(J, I) = PUDISP(J);
        }
    }
}
