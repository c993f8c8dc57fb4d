/*
 * Builds the soil picture of a pile in three passes: layer boundaries and stresses from the top
 * down, then the layer and stress of each node, then the tributary lengths. Each pass reads what
 * the earlier ones stored in the profile, so their order matters.
 */
#include "soil/nodesoilprofile.h"

namespace {
constexpr double GAMMAWATER = 10.0;

// Only water state 1 counts as submerged: 18 becomes 8 there and stays 18 in any other state.
double effectiveUnitWeight(double unitWeight, int water) {
    return water == 1 ? unitWeight - GAMMAWATER : unitWeight;
}

// The model code held as a real, truncated; a value no integer can hold names no model.
int modelCode(double v) { return v > -1.0e6 && v < 1.0e6 ? static_cast<int>(v) : 0; }
}  // namespace

bool buildNodeSoilProfile(int NE, double pileLength, int LAYERNO, const int* LAYERTYPE,
                          const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
                          NodeSoilProfile& p) {
    const bool valid = NE >= 1 && NE + 1 <= MAXNODES && LAYERNO >= 0 && LAYERNO <= MAXLAYERS;
    // A refused element count cannot bound the clearing, so all MAXNODES nodes are cleared then.
    const int nodes = valid ? NE + 1 : MAXNODES;
    for (int i = 1; i <= nodes; ++i) {
        p.DEPTH(i) = 0.0;
        for (int k = 1; k <= PYPARAROWS; ++k) p.NDPYPROP(i, k) = 0.0;
        p.NODEM(i) = p.NODEW(i) = p.NODEPY(i) = p.NODELAYER(i) = 0;
        p.NDEPTHFROMLYT(i) = p.SIGMA(i) = p.DL(i) = 0.0;
    }
    p.NE = valid ? NE : 0;
    p.LAYERNO = valid ? LAYERNO : 0;
    if (!valid) return false;

    p.PL = pileLength;
    p.DPL = pileLength / static_cast<double>(NE);

    for (int j = 1; j <= LAYERNO; ++j) {
        p.LYT(j) = j == 1 ? 0.0 : p.LYB(j - 1);
        p.LYB(j) = p.LYT(j) + LAYERTHK[j - 1];
        p.TEMPGAMMA(j) = effectiveUnitWeight(PYPARA[(j - 1) * PYPARAROWS], WATERTABLE[j - 1]);
        p.SIGMALAYERTOP(j) = j == 1 ? 0.0 : p.SIGMALAYERBOT(j - 1);
        // Stress builds on the layer above: 3 m at 18 gives 54 at the bottom, and 2 m into a
        // submerged layer of the same weight below it, 54 + 2·8 = 70.
        p.SIGMALAYERBOT(j) = p.SIGMALAYERTOP(j) + p.TEMPGAMMA(j) * LAYERTHK[j - 1];
    }

    auto place = [&](int i, int j) {
        const double* row = PYPARA + (j - 1) * PYPARAROWS;
        for (int k = 1; k <= PYPARAROWS; ++k) p.NDPYPROP(i, k) = row[k - 1];
        p.NODEM(i) = LAYERTYPE[j - 1];
        p.NODEW(i) = WATERTABLE[j - 1];
        p.NODEPY(i) = modelCode(p.NDPYPROP(i, 6));
        p.NODELAYER(i) = j;
        p.NDEPTHFROMLYT(i) = depthBelowLayerTop(p.DEPTH(i), p, j);
        p.SIGMA(i) = p.SIGMALAYERTOP(j) + p.NDEPTHFROMLYT(i) * effectiveUnitWeight(p.NDPYPROP(i, 1), p.NODEW(i));
    };

    for (int i = 1; i <= NE + 1; ++i) {
        // Product first, then the division: the layer tests compare depths exactly.
        p.DEPTH(i) = pileLength * (i - 1) / NE;
        for (int j = 1; j <= LAYERNO; ++j) {
            // The top belongs to the layer and the bottom does not, so a node on a boundary takes
            // the lower layer. Nodes at or below the last bottom take the last layer; with no
            // layers they keep their zeros.
            if (p.LYT(j) <= p.DEPTH(i) && p.DEPTH(i) < p.LYB(j)) {
                place(i, j);
            } else if (p.DEPTH(i) >= p.LYB(LAYERNO)) {
                place(i, LAYERNO);
            }
        }
    }

    for (int i = 1; i <= NE + 1; ++i) p.DL(i) = p.DPL;
    // The end nodes stand for half an element, so the lengths add up to the pile: 20 m in 10
    // elements gives 9·2 + 2·1 = 20.
    p.DL(1) = 0.5 * p.DPL;
    p.DL(NE + 1) = 0.5 * p.DPL;
    return true;
}
