#pragma once
// Assembly of the beam model's stiffness matrix with the soil springs and the head condition.
#include "solver/lateral/pilefemodel.h"

// The 4 x 4 matrix of one beam element of length h with bending stiffness EI, lumping half an
// element of the springs ks1 (upper node) and ks2 (lower node), in the order displacement and
// rotation of the upper node, then of the lower node. KE[r][c], 0-based.
void beamElementMatrix(double EI, double h, double ks1, double ks2, double KE[4][4]);

// The bending terms of every element (12 EI/h³, 6 EI/h², 4 EI/h, 2 EI/h) for the bending
// stiffnesses and element length they were made from. Within a lateral solve the bending
// stiffness rarely changes while the springs change every iteration: an assembly given these
// terms recomputes only the elements whose NODEEI differs, with the same arithmetic.
struct BeamBendingTerms {
    double h = 0.0;  // 0: nothing made yet
    NodeArray EI, a, b, c, d;
    void forget() { h = 0.0; }
};

// Assembles NE elements of length pileLength / NE into A: element i takes NODEEI(i); KS(j) is
// the spring modulus of node j per metre of pile (kN/m2). Then the head condition:
// HEADPINNED makes equation 1 a unit row and column, HEADRIGID equations 1 and 2, HEADSPRING
// as HEADPINNED plus the rotational spring on equation 2; HEADUNCONSTRAINED leaves A as
// assembled. Every band entry of the n = 2 NE + 2 equations is written.
void CALCULATESTIFFNESSMATRIX(const NodeArray& NODEEI, const NodeArray& KS, double pileLength,
                              int NE, PileBandMatrix& A, int headCode, double rotationalSpring);
void CALCULATESTIFFNESSMATRIX(const NodeArray& NODEEI, const NodeArray& KS, double pileLength,
                              int NE, PileBandMatrix& A, int headCode, double rotationalSpring,
                              BeamBendingTerms& terms);

// The springs KS put anew into A, which holds the assembly of the same terms, element count and
// head condition with other springs: the springs enter only the diagonal entries of the node
// displacements, which are written as the whole assembly writes them.
void updateStiffnessSprings(const NodeArray& KS, int NE, PileBandMatrix& A, int headCode,
                            const BeamBendingTerms& terms);
