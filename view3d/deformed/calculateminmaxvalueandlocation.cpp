/*
 * Finds the largest and the smallest node value with their locations, using one search that is run
 * twice with opposite comparisons and starting infinities.
 */
#include "view3d/deformed/calculateminmaxvalueandlocation.h"

#include <limits>

namespace {

// The extreme that `better` picks: per pile the first node that improves on it, then the
// first pile whose extreme improves on that.
template <class Better>
void extreme(int NE, int PN, const PileValues& PILELG, const PileNodeArray& values, double start, Better better,
             double& value, int& pile, int& node, double& depth) {
    value = start;
    // Pile 1 and node 1 are set in advance, so the indices stay valid even if no value beats the
    // start, as when all are NaN.
    pile = PN > 0 ? 1 : 0;
    node = PN > 0 ? 1 : 0;
    for (int i = 1; i <= PN; ++i) {
        double best = start;
        int bestNode = 1;
        for (int k = 1; k <= NE + 1; ++k)
            if (better(values(i, k), best)) {
                best = values(i, k);
                bestNode = k;
            }
        // The strict comparison leaves an equal extreme with the earlier pile.
        if (better(best, value)) {
            value = best;
            pile = i;
            node = bestNode;
        }
    }
    // Node 1 is at depth 0, so a 12 m pile with NE = 10 puts node 4 at 1.2 * 3 = 3.6 m. Without
    // piles the length is not read, as pile 0 does not exist.
    depth = PN > 0 ? PILELG(pile) / NE * (node - 1) : 0.0;
}

}  // namespace

void CALCULATEMINMAXVALUEANDLOCATION(int NE, int PN, const PileValues& PILELG, const PileNodeArray& values,
                                     double& OUTPUTMAX, int& MAXPILENUM, int& MAXPILENODE, double& MAXPILEDEPTH,
                                     double& OUTPUTMIN, int& MINPILENUM, int& MINPILENODE, double& MINPILEDEPTH) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    extreme(NE, PN, PILELG, values, -inf, [](double a, double b) { return a > b; }, OUTPUTMAX, MAXPILENUM,
            MAXPILENODE, MAXPILEDEPTH);
    extreme(NE, PN, PILELG, values, inf, [](double a, double b) { return a < b; }, OUTPUTMIN, MINPILENUM,
            MINPILENODE, MINPILEDEPTH);
}
