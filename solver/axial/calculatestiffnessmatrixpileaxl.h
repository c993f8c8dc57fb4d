#pragma once
// Stiffness matrix of the axial bar model of one pile: NE bar elements of length PL / NE, nodes
// 1 (head) to NE + 1 (toe), one axial displacement per node (equation i is node i).
#include "solver/lateral/pilefemodel.h"

// Element i takes the mean of its two nodes' rigidities NODEEA (kN). KS(j) is node j's soil
// spring as a force per unit displacement (kN/m, its tributary length already in it) and enters
// its diagonal once; toeSpring (kN/m) adds to the toe's diagonal. The matrix is symmetric and
// tridiagonal, held by its band; every band entry of the NE + 1 equations is written.
void CALCULATESTIFFNESSMATRIXPILEAXL(const NodeArray& NODEEA, const NodeArray& KS, double toeSpring,
                                     double pileLength, int NE, PileBandMatrix& A);
