#pragma once
// The soil at the nodes of one pile: node depths, the layer each node lies in with its class,
// water state and p-y row, the node's depth below its layer top, the effective vertical
// stress there and the stretch of pile the node stands for. Every routine that walks down a
// pile node by node builds this picture first, so that they all place nodes alike.
#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"

struct NodeSoilProfile {
    int NE = 0;
    int LAYERNO = 0;
    double PL = 0.0;   // pile length (m)
    double DPL = 0.0;  // element length (m)

    // Per layer: top and bottom depth, effective unit weight, effective stress at top and bottom.
    vl::Array1<double, MAXLAYERS> LYT, LYB, TEMPGAMMA, SIGMALAYERTOP, SIGMALAYERBOT;

    // Per node, node 1 at the pile head.
    vl::Array1<double, MAXNODES> DEPTH;
    vl::Array2<double, MAXNODES, PYPARAROWS> NDPYPROP;  // (node, p-y row)
    vl::Array1<int, MAXNODES> NODEM;   // soil class of the node's layer
    vl::Array1<int, MAXNODES> NODEW;   // water state of the node's layer
    vl::Array1<int, MAXNODES> NODEPY;  // p-y model code
    vl::Array1<int, MAXNODES> NODELAYER;  // the node's layer, 0 when there are no layers
    vl::Array1<double, MAXNODES> NDEPTHFROMLYT;
    vl::Array1<double, MAXNODES> SIGMA;
    vl::Array1<double, MAXNODES> DL;
};

// The depth below the top of layer `layer` of a point at `depth`. Below the bottom of the
// profile the last layer simply continues downward: the depth is counted from its top once.
// Counting the layer's thickness again would put a toe at the bottom of the profile a whole
// layer deeper, its stress and modulus jumping from the node above.
inline double depthBelowLayerTop(double depth, const NodeSoilProfile& p, int layer) {
    return depth - p.LYT(layer);
}

// Builds the profile of a pile of `pileLength` with NE elements in the layers given by the four
// layer arrays (each starting at layer 1; pypara holds 8 rows per layer, row fastest).
// Returns false, with the profile cleared, when NE or LAYERNO lies outside the capacities.
bool buildNodeSoilProfile(int NE, double pileLength, int LAYERNO, const int* LAYERTYPE,
                          const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
                          NodeSoilProfile& profile);
