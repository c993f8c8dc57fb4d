#pragma once
// Conversions between the cap's global axes and a pile's own axes (u, v, w), for the plots
// and the 3D views. All take a point at y = 0.
#include "solver/group/grouparrays.h"

// The global displacement (dx, dy, dz) of the cap point (x, 0, z) for the cap displacement D
// (UX, UY, UZ, RX, RY, RZ): the translation plus (RX, RY, RZ) x (x, 0, z).
void CALCULATELOCALDISPXYZFROMGLOBALDISPXYZ(double x, double z, const Vector6& D, double& dx,
                                            double& dy, double& dz);

// The global components (x, y, z) of the vector (u, v, w) given in the axes of pile K
// (head at PXG(K), PZG(K), rake angles PILEALPHAG(K), PILEBETAG(K)).
void CONVERTUVWCOORD2XYZCOORD(int N, const PileArray& PXG, const PileArray& PZG,
                              const PileArray& PILEALPHAG, const PileArray& PILEBETAG, int K,
                              double u, double v, double w, double& x, double& y, double& z);

// The six node deformations of every pile turned from pile axes into global axes. The axial
// displacement and the twist fall linearly from their head values (columns 1 and 4 of
// DISPPILETOP) to zero at the toe; the lateral ones are the node values of the two planes
// (rotation about v = ROTW, rotation about w = ROTV, signs unchanged). A node's global
// translations are those of the reference point of the rigid motion that has the node's
// deformation at (NODEXG, 0, -NODEYG). NE must be at least 1, and N and NE + 1 within the
// tables' capacities: otherwise every deformation is zero. The local axial displacements of
// the first pile's nodes go to the debug file, one line each.
void CALCULATEPILEDEFORGLOBALAXESFROMLOCALAXES(
    int N, int NE, const PileNodeTable& NODEXG, const PileNodeTable& NODEYG,
    const PileArray& PILEALPHAG, const PileArray& PILEBETAG, const PileDofTable& DISPPILETOP,
    const PileNodeTable& DISPV, const PileNodeTable& DISPW, const PileNodeTable& ROTV,
    const PileNodeTable& ROTW, PileNodeTable& PILEDEFORDXGLOBAL, PileNodeTable& PILEDEFORDYGLOBAL,
    PileNodeTable& PILEDEFORDZGLOBAL, PileNodeTable& PILEDEFORRXGLOBAL,
    PileNodeTable& PILEDEFORRYGLOBAL, PileNodeTable& PILEDEFORRZGLOBAL);
