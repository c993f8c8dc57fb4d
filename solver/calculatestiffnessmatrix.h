#pragma once
// Assembly of the beam model's stiffness matrix with the soil springs and the head condition.
#include "solver/pilefemodel.h"

// The 4 x 4 matrix of one beam element of length h with bending stiffness EI, lumping half an
// element of the springs ks1 (upper node) and ks2 (lower node), in the order displacement and
// rotation of the upper node, then of the lower node. KE[r][c], 0-based.
void beamElementMatrix(double EI, double h, double ks1, double ks2, double KE[4][4]);

// Assembles NE elements of length pileLength / NE into A: element i takes NODEEI(i); KS(j) is
// the spring modulus of node j per metre of pile (kN/m2). Then the head condition:
// HEADPINNED makes equation 1 a unit row and column, HEADRIGID equations 1 and 2, HEADSPRING
// as HEADPINNED plus the rotational spring on equation 2; HEADUNCONSTRAINED leaves A as
// assembled. Every band entry of the n = 2 NE + 2 equations is written.
void CALCULATESTIFFNESSMATRIX(const NodeArray& NODEEI, const NodeArray& KS, double pileLength,
                              int NE, PileBandMatrix& A, int headCode, double rotationalSpring);
