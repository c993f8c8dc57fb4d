#include "soil/calculatepileultimateshaftfriction.h"

#include <cmath>

namespace {

constexpr double PI = 3.141592653589793;
constexpr double ATMOSPHERE = 101.3;  // kPa

// Adhesion factor of a driven pile in clay (and in rock taken as clay of su = UCS/2).
double drivenAlpha(double SU, double sigma) {
    const double FEI = SU / (sigma > 0.5 ? sigma : 0.5);
    // ψ = 0 is the limit of the first branch, which the cap of 1 holds.
    double ALPHA = 1.0;
    if (FEI > 0.0) ALPHA = FEI <= 1.0 ? 0.5 / std::sqrt(FEI) : 0.5 * std::pow(FEI, -0.25);
    return ALPHA > 1.0 ? 1.0 : ALPHA;
}

double boredAlpha(double SU) {
    const double FEI = SU / ATMOSPHERE;
    if (FEI <= 1.5) return 0.55;
    if (FEI <= 3.0) return 0.55 - 0.1 * (FEI - 1.5);
    return 0.4;
}

}  // namespace

double strengthAtNode(const NodeSoilProfile& p, int i) {
    switch (p.NODEM(i)) {
    case 2:
    case 4: return p.NDPYPROP(i, 2) + p.NDPYPROP(i, 7) * p.NDEPTHFROMLYT(i);
    case 3: return p.NDPYPROP(i, 2);
    default: return 0.0;
    }
}

bool strengthAcceptable(int soilClass, double strength) {
    if (!std::isfinite(strength)) return false;
    // A negative su or UCS would turn resistance into pull; a negative friction angle still
    // rests on the rules (no wall friction for driven piles, the depth rule for bored ones).
    return strength >= 0.0 || (soilClass != 2 && soilClass != 4);
}

double unitShaftFriction(int soilClass, int installationType, double strength, double depth,
                         double sigma) {
    const bool driven = installationType == 1;
    switch (soilClass) {
    case 2:
        return (driven ? drivenAlpha(strength, sigma) : boredAlpha(strength)) * strength;
    case 3: {
        double BETA;
        if (driven) {
            const double KO = 1.0;
            const double THETA = strength - 5.0;
            BETA = KO * std::tan(THETA * PI / 180.0);
            // At 5° and less the wall friction angle φ − 5° would drag the pile along.
            if (BETA < 0.0) BETA = 0.0;
        } else {
            BETA = 1.5 - 0.245 * std::sqrt(depth);
            if (BETA < 0.25) BETA = 0.25;
            if (BETA > 1.2) BETA = 1.2;
        }
        return BETA * sigma;
    }
    case 4:
        if (driven) {
            const double SU = 0.5 * strength * 1000.0;
            return drivenAlpha(SU, sigma) * SU;
        }
        return 0.25 * std::sqrt(strength) * 1000.0;
    default:
        return 0.0;
    }
}

AxialStatus CALCULATEPILEULTIMATESHAFTFRICTION(
    const int& NE, const double& /*D*/, const double& PL, const int& installationType,
    const int& /*sectionShape*/, const double& perimeter, const int& LAYERNO, const int* LAYERTYPE,
    const int* WATERTABLE, const double* LAYERTHK, const double* PYPARA,
    double* MAXSHAFTFRICTION, vl::Array2<double, MAXNODES, PYPARAROWS>& NDPYPROP, double* SIGMA,
    int* NODEM) {
    if (NE < 1 || NE + 1 > MAXNODES) return AxialStatus::BadElementCount;
    const int nodes = NE + 1;
    auto refuse = [&](AxialStatus s) {
        for (int i = 1; i <= nodes; ++i) {
            MAXSHAFTFRICTION[i - 1] = SIGMA[i - 1] = 0.0;
            NODEM[i - 1] = 0;
            for (int k = 1; k <= PYPARAROWS; ++k) NDPYPROP(i, k) = 0.0;
        }
        return s;
    };
    AxialStatus s = checkPileInSoil(NE, PL, LAYERNO);
    if (s == AxialStatus::Ok && (!(perimeter >= 0.0) || !std::isfinite(perimeter))) s = AxialStatus::BadPerimeter;
    if (s != AxialStatus::Ok) return refuse(s);

    NodeSoilProfile profile;
    buildNodeSoilProfile(NE, PL, LAYERNO, LAYERTYPE, WATERTABLE, LAYERTHK, PYPARA, profile);

    for (int i = 1; i <= nodes; ++i) {
        const int nodeClass = profile.NODEM(i);
        const double strength = strengthAtNode(profile, i);
        if (!strengthAcceptable(nodeClass, strength)) return refuse(AxialStatus::BadStrength);
        for (int k = 1; k <= PYPARAROWS; ++k) NDPYPROP(i, k) = profile.NDPYPROP(i, k);
        if (nodeClass == 2 || nodeClass == 4) NDPYPROP(i, 2) = strength;
        NODEM[i - 1] = nodeClass;
        SIGMA[i - 1] = profile.SIGMA(i);
        const double f = unitShaftFriction(nodeClass, installationType, strength,
                                           profile.DEPTH(i), profile.SIGMA(i));
        MAXSHAFTFRICTION[i - 1] = f * profile.DL(i) * perimeter;
    }
    return AxialStatus::Ok;
}
