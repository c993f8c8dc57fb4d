#include "soil/calculatepilenodepulayered.h"

#include "soil/calculatepilenodepyprop.h"
#include "soil/calculatepilepusum.h"
#include "soil/nodesoilprofile.h"

#include <cmath>

namespace {

constexpr double GAMMAWATER = 10.0;

bool isNull(int code) { return code == 11 || code == 12; }

// The work arrays of one call; they live on the caller's stack, nothing survives the call.
struct LayeredWork {
    NodeSoilProfile p;
    vl::Array1<UniformSoil, MAXNODES> soil;  // each node's own soil, as a uniform layer
    vl::Array1<double, MAXLAYERS> NULLABOVE;  // thickness of the null layers above each layer
    vl::Array1<double, MAXNODES> NLT, NLB;  // top and bottom of the node's stretch
    vl::Array1<double, MAXNODES> EDEPTH, PUPEAK, PUM, YREF, NODEPUSUM, PUPYM;
};

// 3 when no layer below the first is liquefied sand; otherwise 1 when the deepest liquefied
// sand layer lies directly below another one, 0 when it does not. Only then (0) is the
// equivalent depth of a liquefied node read from its stress.
int liquefiedSandFlag(int NL, const double* PYPARA) {
    int LSANDONTOP = 3;
    for (int L = 2; L <= NL; ++L) {
        if (PYPARA[(L - 1) * PYPARAROWS + 5] == 33.0)
            LSANDONTOP = PYPARA[(L - 2) * PYPARAROWS + 5] == 33.0 ? 1 : 0;
    }
    return LSANDONTOP;
}

// The node's soil handed to the uniform-layer resistance: the unit weight for the resistance,
// the strength at the node's depth and the parameters each model reads, from the layer row
// before its column 4 is carried to the node depth.
void setNodeSoil(LayeredWork& w, int I, UniformSoil& s) {
    const NodeSoilProfile& p = w.p;
    auto P = [&](int k) { return p.NDPYPROP(I, k); };
    const double z = p.NDEPTHFROMLYT(I);
    const double strength = P(2) + P(7) * z;

    // Average effective unit weight of the soil between the ground and the node. The ground
    // lies below the null layers above the node; a null layer deeper down plays no part.
    const double GAMMA = p.NODEW(I) == 1 ? P(1) - GAMMAWATER : P(1);
    const double FREELEN = p.NODELAYER(I) > 0 ? w.NULLABOVE(p.NODELAYER(I)) : 0.0;
    const double EPSD = std::fabs(p.DEPTH(I) - FREELEN);
    const double gammaR = (I == 1 || EPSD < 1.0e-08) ? GAMMA : p.SIGMA(I) / (p.DEPTH(I) - FREELEN);

    s.code = p.NODEPY(I);
    s.soilClass = p.NODEM(I);
    s.waterState = p.NODEW(I);
    s.param1 = gammaR;
    s.param2 = s.param3 = s.param4 = 0.0;
    switch (s.code) {
    case 21: case 22: case 23: case 24:
        s.param2 = strength; s.param3 = P(3); s.param4 = P(4);
        break;
    case 25:
        s.param2 = strength; s.param3 = P(3);
        break;
    case 31: case 32: case 33:
        s.param2 = P(2);  // a friction angle takes no increase with depth
        break;
    case 41:
        s.param2 = strength; s.param3 = P(5); s.param4 = P(3);
        break;
    case 42: case 44:
        s.param2 = strength;
        break;
    case 43:
        s.param2 = strength; s.param3 = P(3); s.param4 = P(5);
        break;
    case 51:
        if (s.soilClass == 2) {
            s.param2 = strength; s.param3 = P(3); s.param4 = P(4);
        } else if (s.soilClass == 3) {
            s.param2 = P(2);
        } else if (s.soilClass == 4) {
            s.param2 = strength; s.param3 = P(5);
        }
        break;
    case 52:
        s.param4 = P(4);
        break;
    default:  // null material and unknown codes offer no resistance
        break;
    }
}

// Depth in the node's own soil whose cumulative resistance equals `target`, by Newton steps with
// a five-point forward difference, from a start a quarter element above the node.
double equivalentDepthOfStretchTop(CumulativeResistance& cum, double DEPTH, double DPL, double target,
                                   double& NODEPUSUM) {
    double TEMPDEPTH = DEPTH - 0.25 * DPL;
    const double TEMPDINCREM = 0.05 * DPL;
    NODEPUSUM = cum.sumTo(TEMPDEPTH);
    double EPSPU = NODEPUSUM - target;
    int M = 1;
    while (std::fabs(EPSPU) >= 1.0e-06 && M < 25) {
        double PUSUM[5];
        for (int J = 1; J <= 5; ++J) PUSUM[J - 1] = cum.sumTo(TEMPDEPTH + (J - 1) * TEMPDINCREM);
        const double DEFPUSUM = (-25.0 * PUSUM[0] + 48.0 * PUSUM[1] - 36.0 * PUSUM[2] + 16.0 * PUSUM[3] -
                                 3.0 * PUSUM[4]) / (12.0 * TEMPDINCREM);
        const double correction = EPSPU / DEFPUSUM;
        if (!std::isfinite(correction)) break;  // the soil adds nothing here: keep the estimate
        TEMPDEPTH = TEMPDEPTH - correction;
        NODEPUSUM = cum.sumTo(TEMPDEPTH);
        EPSPU = NODEPUSUM - target;
        M = M + 1;
    }
    return TEMPDEPTH;
}

}  // namespace

bool CALCULATEPILENODEPULAYERED(const int& NE, const double& b, const double& PL, const double& PBANGLE,
                                const double& GSANGLE, const int& LOADTYPEOPTION, const int& NL,
                                const int* LAYERTYPE, const int* WATERTABLE, const double* LAYERTHK,
                                const double* PYPARA, const double& directionFactor, const double* PMARRAY,
                                double* EDEPTH, double* NDPYPROP, double* PUPEAK, double* PURES, double* YREF,
                                double* SIGMAVC) {
    if (NE < 1 || NE + 1 > MAXNODES) return false;
    const int N = NE + 1;
    for (int i = 0; i < N; ++i) EDEPTH[i] = PUPEAK[i] = PURES[i] = YREF[i] = SIGMAVC[i] = 0.0;
    for (int i = 0; i < PYPARAROWS * N; ++i) NDPYPROP[i] = 0.0;
    if (NL < 0 || NL > MAXLAYERS) return false;

    LayeredWork w;
    NodeSoilProfile& p = w.p;
    buildNodeSoilProfile(NE, PL, NL, LAYERTYPE, WATERTABLE, LAYERTHK, PYPARA, p);
    const double DPL = p.DPL;
    if (NL == 0) {
        for (int I = 1; I <= N; ++I) EDEPTH[I - 1] = p.DEPTH(I);
        return true;
    }

    double nullThickness = 0.0;
    for (int L = 1; L <= NL; ++L) {
        w.NULLABOVE(L) = nullThickness;
        if (LAYERTYPE[L - 1] == 1) nullThickness += LAYERTHK[L - 1];
    }
    const int LSANDONTOP = liquefiedSandFlag(NL, PYPARA);

    for (int I = 1; I <= N; ++I) {
        w.NLT(I) = I == 1 ? 0.0 : w.NLB(I - 1);
        w.NLB(I) = w.NLT(I) + (I == 1 || I == N ? DPL / 2.0 : DPL);
        w.PUPYM(I) = p.NODELAYER(I) > 0 ? PMARRAY[p.NODELAYER(I) - 1] : 0.0;
        w.soil(I).loadType = LOADTYPEOPTION;
        w.soil(I).slopeAngle = GSANGLE;
        w.soil(I).batterAngle = PBANGLE;
        w.soil(I).directionFactor = directionFactor;
        w.soil(I).b = b;
        setNodeSoil(w, I, w.soil(I));
        w.EDEPTH(I) = w.PUPEAK(I) = w.PUM(I) = w.YREF(I) = w.NODEPUSUM(I) = 0.0;
    }
    carryModulusToNodeDepth(p);

    CumulativeResistance cum;
    for (int I = 1; I <= N; ++I) {
        const UniformSoil& soil = w.soil(I);
        cum.reset(soil, PL);
        if (I == 1) {
            // The pile head: its soil from the surface, down to the bottom of the head stretch.
            w.EDEPTH(1) = p.DEPTH(1);
            soil.resistance(w.EDEPTH(1), w.PUPEAK(1), w.PUM(1), w.YREF(1));
            w.NODEPUSUM(1) = cum.sumTo(DPL / 2.0);
        } else if (isNull(p.NODEPY(I))) {
            w.EDEPTH(I) = p.DEPTH(I);
        } else if (isNull(p.NODEPY(I - 1))) {
            // First soil node below null material: the ground starts at its stretch top.
            w.EDEPTH(I) = p.DEPTH(I) - w.NLT(I);
            soil.resistance(w.EDEPTH(I), w.PUPEAK(I), w.PUM(I), w.YREF(I));
            w.NODEPUSUM(I) = cum.sumTo(w.EDEPTH(I));
        } else {
            double NODEPUSUM;
            const double TEMPDEPTH = equivalentDepthOfStretchTop(cum, p.DEPTH(I), DPL, w.NODEPUSUM(I - 1), NODEPUSUM);
            w.EDEPTH(I) = p.DEPTH(I) - w.NLT(I) + TEMPDEPTH;
            if (LSANDONTOP == 0 && p.NODEPY(I) == 33) w.EDEPTH(I) = p.SIGMA(I) / GAMMAWATER;
            // Rock takes its strength from its own top, whatever lies above.
            if (p.NODEPY(I) == 41 || p.NODEPY(I) == 42) w.EDEPTH(I) = p.NDEPTHFROMLYT(I);
            soil.resistance(w.EDEPTH(I), w.PUPEAK(I), w.PUM(I), w.YREF(I));
            // What the next node must match; the toe has no next node.
            w.NODEPUSUM(I) = I < N ? cum.sumTo(w.EDEPTH(I) + DPL / 2.0) : NODEPUSUM;
        }
    }

    for (int I = 1; I <= N; ++I) {
        EDEPTH[I - 1] = w.EDEPTH(I);
        PUPEAK[I - 1] = w.PUPYM(I) * w.PUPEAK(I);
        PURES[I - 1] = w.PUPYM(I) * w.PUM(I);
        YREF[I - 1] = w.YREF(I);
        SIGMAVC[I - 1] = p.SIGMA(I);
        for (int k = 1; k <= PYPARAROWS; ++k) NDPYPROP[(I - 1) + (k - 1) * N] = p.NDPYPROP(I, k);
    }
    return true;
}
