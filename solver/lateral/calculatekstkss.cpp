/*
 * Splits the soil spring calculation into a part fixed by pile and soil and a part that follows
 * the displacements. nodeSprings prepares each node's p-y curve, difference step and
 * small-displacement modulus; nodeSpringModuli then evaluates them for each new DISP. The
 * NodeSprings object carries the curves between the two and has to be filled first.
 * CALCULATEKSTKSS runs both on a temporary object, so it reuses nothing from earlier calls.
 */
#include "solver/lateral/calculatekstkss.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>

#include "solver/numerics/forwardslope.h"

namespace {

// Up to this displacement (m) both moduli are the secant at it.
constexpr double YC = 0.0005;

}  // namespace

void nodeSprings(int NE, int loadType, int cycles, const NodeArray& DEPTH, const NodePyTable& NDPYPROP,
                 const NodeArray& PUPEAK, const NodeArray& PURES, const NodeArray& YREF, double b,
                 const NodeArray& NODEEI, double pMultiplier, NodeSprings& springs) {
    if (!elementCountFits(NE)) {
        springs.nodes = 0;
        return;
    }
    double from[std::size(springs.madeFrom)];
    double* f = from;
    for (const double v : {static_cast<double>(NE), static_cast<double>(loadType), static_cast<double>(cycles), b,
                           pMultiplier})
        *f++ = v;
    // Every node input the curves depend on has to be in this list, or a change in it would leave
    // old curves in use. A longer list also needs a larger NODEINPUTS, which sizes the array.
    for (int i = 1; i <= NE + 1; ++i)
        for (const double v : {NDPYPROP(i, 4), NDPYPROP(i, 5), NDPYPROP(i, 6), DEPTH(i), PUPEAK(i), PURES(i),
                               YREF(i), NODEEI(i)})
            *f++ = v;
    const std::size_t bytes = static_cast<std::size_t>(f - from) * sizeof(double);
    // The comparison is by bytes, so 0.0 and -0.0 count as different and only cause a rebuild.
    if (springs.nodes == NE + 1 && std::memcmp(from, springs.madeFrom, bytes) == 0) return;
    std::memcpy(springs.madeFrom, from, bytes);

    springs.nodes = NE + 1;
    for (int i = 1; i <= NE + 1; ++i) {
        const int code = static_cast<int>(NDPYPROP(i, 6));
        const double z = DEPTH(i);
        double peak = PUPEAK(i);

        double modulus = 0.0;
        double second = 0.0;
        switch (code) {
        case 24: case 25: case 31: case 32:
            modulus = NDPYPROP(i, 5);
            break;
        case 41: case 44: case 51: case 52:
            modulus = NDPYPROP(i, 4);
            second = NDPYPROP(i, 5);
            break;
        case 43:
            modulus = NDPYPROP(i, 4);
            break;
        default:
            break;
        }

        // Reference displacement: the elastic models reach their peak at peak / KIR.
        double YR;
        if (code == 43 || code == 44 || code == 51 || code == 52) {
            const double KIR = 0.65 * modulus / (1.0 - second * second);
            // The floor keeps YR from collapsing to zero with the peak, and the raised peak also
            // goes into the curve. With modulus 10000, second 0.3 and peak 50, KIR is 6500 / 0.91
            // = 7143 and YR is 0.007.
            if (peak <= 0.1) peak = 0.1;
            YR = peak / KIR;
        } else {
            YR = YREF(i);
        }

        double DH = std::min(0.1 * YR, 0.001 * b);
        if (code == 21 || code == 22 || code == 23 || code == 24) {
            DH = 0.1 * YR;
        } else if (code == 33) {
            // With b = 1, a YR of 0.004 is raised to 0.01 with DH 0.001, 0.05 gives DH 0.005, and
            // 0.2 gives DH 0.01. The raised YR is also the one the curve receives.
            if (YR <= 0.01 * b) {
                YR = 0.01 * b;
                DH = 0.1 * YR;
            } else {
                DH = YR <= 0.1 * b ? 0.1 * YR : 0.05 * YR;
            }
        }

        NodeSprings::Node& n = springs.node[i - 1];
        n.null = code == 11 || code == 12;
        n.DH = DH;
        n.curve = preparePyCurve(code, loadType, cycles, b, z, modulus, second, NODEEI(i), peak, PURES(i), YR,
                                 pMultiplier);
        // Most of a pile's length moves less than the threshold in most iterations.
        n.KC = pyResistance(n.curve, YC) / YC;
    }
}

void nodeSpringModuli(const NodeSprings& springs, const EquationArray& DISP, NodeArray& KST, NodeArray& KSS) {
    for (int i = 1; i <= springs.nodes; ++i) {
        const NodeSprings::Node& n = springs.node[i - 1];
        // The curve is read at the magnitude, so both moduli are the same for either direction of
        // movement.
        const double YS = std::fabs(DISP(2 * i - 1));
        if (n.null) {
            KST(i) = 0.0;
            KSS(i) = 0.0;
        } else if (YS <= YC) {
            KST(i) = n.KC;
            KSS(i) = n.KC;
        } else {
            const double DH = n.DH;
            // The samples run only forward from YS, so with a positive DH none falls back below
            // the threshold. P[0], at YS itself, also serves the secant.
            const double y[5] = {YS, YS + DH, YS + 2.0 * DH, YS + 3.0 * DH, YS + 4.0 * DH};
            double P[5];
            pyResistances(n.curve, y, 5, P);
            KST(i) = forwardSlope5(P[0], P[1], P[2], P[3], P[4], DH);
            KSS(i) = P[0] / YS;
        }
    }
}

void CALCULATEKSTKSS(int NE, int loadType, int cycles, const NodeArray& DEPTH, const NodePyTable& NDPYPROP,
                     const NodeArray& PUPEAK, const NodeArray& PURES, const NodeArray& YREF, double b,
                     const NodeArray& NODEEI, const EquationArray& DISP, double pMultiplier, NodeArray& KST,
                     NodeArray& KSS) {
    // The object holds inputs and curves for MAXNODES nodes, so it is put on the heap. It starts
    // with nodes at 0, which makes nodeSprings build the curves.
    auto springs = std::make_unique<NodeSprings>();
    nodeSprings(NE, loadType, cycles, DEPTH, NDPYPROP, PUPEAK, PURES, YREF, b, NODEEI, pMultiplier, *springs);
    nodeSpringModuli(*springs, DISP, KST, KSS);
}
