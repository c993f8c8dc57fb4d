#pragma once
// Node results of the lateral beam model: displacement, rotation, bending moment, shear force
// and soil reaction along the pile.
#include "solver/lateral/pilefemodel.h"

// From the displacement vector DISPT, the imposed soil displacements NODEDISPLOAD (mm), the
// secant spring moduli KSS and the node bending stiffnesses NODEEI. Moment and shear at nodes
// 1 .. NE come from the upper end of the element below the node, at the toe from the lower end
// of the last element; the shear includes the spring force of the node's half element. The
// soil reaction is KSS (soil displacement - pile displacement), kN/m.
void CALCULATEPILEDISPFORCE(int NE, double pileLength, const EquationArray& DISPT,
                            const NodeArray& NODEDISPLOAD, const NodeArray& KSS, const NodeArray& NODEEI,
                            NodeArray& PILEDISP, NodeArray& PILEROT, NodeArray& PILEBM, NodeArray& PILESF,
                            NodeArray& PILESR);
