#pragma once
// Lateral soil properties of one pile in one loading direction at its NE + 1 nodes (node 1 at
// the pile head, node NE + 1 at the toe): the node p-y rows, the effective vertical stress, and
// the peak and residual ultimate lateral resistance, reference displacement and equivalent
// depth in layered soil. A node's resistance is that of its own soil at its equivalent depth:
// the depth at which its soil, from the surface down, offers the same cumulative resistance as
// the real layers above the node's stretch, plus the half element to the node.
//
// Arguments, in order:
//   NE              elements of the pile (1 .. MAXNODES - 1)
//   b               pile width in the loading direction (m)
//   PL              pile length (m)
//   PBANGLE         pile batter angle (degrees)
//   GSANGLE         ground slope angle (degrees)
//   LOADTYPEOPTION  1 static, any other value cyclic
//   NL              number of soil layers (0 .. MAXLAYERS)
//   LAYERTYPE, WATERTABLE, LAYERTHK   NL entries each: soil class, water state (1 below the
//                   water table), thickness (m)
//   PYPARA          8 values per layer, the layer's p-y parameter row first (the model's
//                   PYPARA.column(1) or &PYPARA(1, 1))
//   directionFactor multiplies both angles; a product of 0 leaves that correction out
//   PMARRAY         NL p-multipliers, one per layer
// Outputs, NE + 1 entries each, node 1 first:
//   EDEPTH          equivalent depth (m)
//   NDPYPROP        NE + 1 rows of 8 columns, node fastest: NDPYPROP[(I-1) + (k-1)*(NE+1)] is
//                   column k of node I (the layer row, column 4 carried to the node depth for
//                   codes 41, 43, 44, 51, 52)
//   PUPEAK, PURES   peak and residual ultimate resistance (kN/m), times the layer's p-multiplier
//   YREF            reference displacement of the node's p-y curve (m)
//   SIGMAVC         effective vertical stress (kPa)
// Every output entry is written. Returns false and refuses when NE lies outside its range
// (writing nothing) or NL does (outputs cleared). With no layers every node is bare: no
// resistance and the equivalent depth is the node depth.
bool CALCULATEPILENODEPULAYERED(const int& NE, const double& b, const double& PL, const double& PBANGLE,
                                const double& GSANGLE, const int& LOADTYPEOPTION, const int& NL,
                                const int* LAYERTYPE, const int* WATERTABLE, const double* LAYERTHK,
                                const double* PYPARA, const double& directionFactor, const double* PMARRAY,
                                double* EDEPTH, double* NDPYPROP, double* PUPEAK, double* PURES, double* YREF,
                                double* SIGMAVC);
