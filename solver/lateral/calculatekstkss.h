#pragma once
// Tangent and secant moduli of the lateral soil springs of every node, from the node's p-y curve.
#include "soil/pycalculation.h"
#include "solver/lateral/pilefemodel.h"

// For node i the curve is taken at |DISP(2i - 1)| (the pile's displacement relative to the soil):
// KST(i) the slope by a five-point forward difference, KSS(i) = p / |y|. Up to 0.0005 m both
// are the secant at 0.0005 m; null material gives 0. The modulus and second parameter come
// from NDPYPROP columns 4 and 5 as the model needs them; the model code is column 6.
// Moduli in kN/m2 per metre of pile; every entry 1 .. NE + 1 of both outputs is written.
void CALCULATEKSTKSS(int NE, int loadType, int cycles, const NodeArray& DEPTH, const NodePyTable& NDPYPROP,
                     const NodeArray& PUPEAK, const NodeArray& PURES, const NodeArray& YREF, double b,
                     const NodeArray& NODEEI, const EquationArray& DISP, double pMultiplier, NodeArray& KST,
                     NodeArray& KSS);

// The node curves of CALCULATEKSTKSS made once for the displacements to come: a lateral solve
// takes the moduli of the same curves in every iteration. nodeSpringModuli(springs, DISP, ...)
// after nodeSprings(NE, ...) gives what CALCULATEKSTKSS(NE, ..., DISP, ...) gives, bit for bit.
//
// Springs made again from inputs bit for bit those of the last making are kept as they are: the
// planes of one pile at several cap displacements are solved on the same curves.
struct NodeSprings {
    // What the curves were made from: the model's values, then per node the p-y columns 4 to
    // 6, depth, PUPEAK, PURES, YREF and bending stiffness.
    static constexpr int NODEINPUTS = 8;
    double madeFrom[5 + NODEINPUTS * MAXNODES] = {};
    struct Node {
        bool null = true;  // null material: no spring
        double DH = 0.0;   // the step of the forward difference
        double KC = 0.0;   // both moduli up to the threshold displacement: the secant there
        PyCurve curve;
    };
    int nodes = 0;  // 0: NE did not fit, nothing to write
    Node node[MAXNODES];
};

void nodeSprings(int NE, int loadType, int cycles, const NodeArray& DEPTH, const NodePyTable& NDPYPROP,
                 const NodeArray& PUPEAK, const NodeArray& PURES, const NodeArray& YREF, double b,
                 const NodeArray& NODEEI, double pMultiplier, NodeSprings& springs);
void nodeSpringModuli(const NodeSprings& springs, const EquationArray& DISP, NodeArray& KST, NodeArray& KSS);
