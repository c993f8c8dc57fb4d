/*
 * Builds the node table in a local profile, carries its moduli to node depth only if the build
 * succeeded, then copies it out column by column, as zeros after a failed build.
 */
#include "soil/calculatepilenodepyprop.h"

// Call it once per profile: column 4 is overwritten, so a second pass would add the depth
// increment again. With 5000 at the layer top, increment 200 and 3 m, it becomes 5600.
void carryModulusToNodeDepth(NodeSoilProfile& p) {
    for (int i = 1; i <= p.NE + 1; ++i) {
        switch (p.NODEPY(i)) {
        case 41:
        case 43:
        case 44:
        case 51:
        case 52: {
            double E = p.NDPYPROP(i, 8) * p.NDEPTHFROMLYT(i) + p.NDPYPROP(i, 4);
            if (E <= 0.001) E = 0.001;
            p.NDPYPROP(i, 4) = E;
            break;
        }
        default:
            break;
        }
    }
}

bool CALCULATEPILENODEPYPROP(const int& NE, const double& pileLength, const int& LAYERNO, const int* LAYERTYPE,
                             const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
                             double* NDPYPROP) {
    if (NE < 1 || NE + 1 > MAXNODES) return false;
    const int nodes = NE + 1;
    NodeSoilProfile p;
    const bool built = buildNodeSoilProfile(NE, pileLength, LAYERNO, LAYERTYPE, WATERTABLE, LAYERTHK, PYPARA, p);
    if (built) carryModulusToNodeDepth(p);
    for (int k = 1; k <= PYPARAROWS; ++k)
        for (int i = 1; i <= nodes; ++i) NDPYPROP[(i - 1) + (k - 1) * nodes] = built ? p.NDPYPROP(i, k) : 0.0;
    return built;
}
