#pragma once
#include <cmath>
// The lateral beam model of one pile in one plane: NE equal elements, nodes 1 (head) to NE + 1
// (toe); equation 2i - 1 is the lateral displacement and 2i the rotation (slope with depth) of
// node i. Node arrays and equation vectors have the model's fixed capacities; the stiffness
// matrices keep only their band, since no entry lies further than three equations from the
// diagonal.
#include "model/capacities.h"
#include "toolkit/base/fixedarray.h"

constexpr int MAXELEMENTS = MAXNODES - 1;
constexpr int MAXEQUATIONS = 2 * MAXNODES;

using NodeArray = vl::Array1<double, MAXNODES>;
using EquationArray = vl::Array1<double, MAXEQUATIONS>;

// Vector arithmetic over the first n equations.
inline double dotEquations(const EquationArray& u, const EquationArray& v, int n) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += u(i) * v(i);
    return s;
}
inline double normEquations(const EquationArray& u, int n) { return std::sqrt(dotEquations(u, u, n)); }
inline void clearEquations(EquationArray& u, int n) {
    for (int i = 1; i <= n; ++i) u(i) = 0.0;
}
// Node p-y property rows (node, column); column 4 the modulus at the node, 5 the fifth p-y
// parameter, 6 the model code as a real.
using NodePyTable = vl::Array2<double, MAXNODES, PYPARAROWS>;

// The routines of the model work only on element counts their arrays can hold; given any
// other count they write nothing (the equation solver reports failure).
inline bool elementCountFits(int NE) { return NE >= 1 && NE <= MAXELEMENTS; }

// Head condition of a lateral solve.
enum PILEHEADCODE {
    HEADUNCONSTRAINED = 0,  // only to assemble the unconstrained matrix
    HEADPINNED = 3,         // head displacement prescribed, head moment given
    HEADRIGID = 4,          // head displacement and rotation prescribed
    HEADSPRING = 5          // head displacement prescribed, rotational spring to the cap
};

// Outcome of a lateral solve. 100 to 103 describe one load step and never stay as the final
// value; 104 to 108 are final, and only 107 comes with node results.
enum PILESOLVERSTATUS {
    PILESOLVE_NOROOT = 100,          // no usable solution of the arc-length step: step rejected
    PILESOLVE_STEPACCEPTED = 101,
    PILESOLVE_OVERSHOOT = 102,       // equilibrium beyond the full load: step rejected
    PILESOLVE_ITERATIONLIMIT = 103,  // step rejected
    PILESOLVE_LOADREACHED = 104,     // full load reached, soil-displacement passes not converged
    PILESOLVE_STEPLIMIT = 105,
    PILESOLVE_DISPLIMIT = 106,
    PILESOLVE_CONVERGED = 107,
    PILESOLVE_REFUSED = 108          // input refused before solving (count, length or stiffness)
};

// Symmetric matrix of the beam model held by its upper band: entry (r, c) with c - 3 <= r <= c.
// Reading outside the band gives 0; the lower triangle is the mirror of the upper.
struct PileBandMatrix {
    static constexpr int HALFBAND = 3;
    int n = 0;
    vl::Array2<double, HALFBAND + 1, MAXEQUATIONS> band;  // (r - c + 4, c)

    // An entry on or above the diagonal inside the band, r <= c <= r + 3.
    double& upper(int r, int c) { return band(r - c + HALFBAND + 1, c); }
    double upper(int r, int c) const { return band(r - c + HALFBAND + 1, c); }

    double operator()(int r, int c) const {
        if (r > c) { int t = r; r = c; c = t; }
        return c - r > HALFBAND ? 0.0 : upper(r, c);
    }

    void clear(int size) {
        n = size;
        for (int c = 1; c <= size; ++c)
            for (int k = 1; k <= HALFBAND + 1; ++k) band(k, c) = 0.0;
    }
};
