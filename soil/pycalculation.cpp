#include "soil/pycalculation.h"

#include "soil/calculateclayreeseasc.h"
#include "soil/calculatesandreeseasc.h"
#include "soil/calculatesandreesebsc.h"

#include <cmath>

namespace {

// The smaller of two curve values, as the curves define it: a first operand that is not a
// number yields the second (the initial straight line wins where a parabola is undefined).
inline double minCurve(double P1, double P2) { return P2 > P1 ? P1 : P2; }

// Soft clay, cyclic, beyond 3·YREF (models 21 and 22 alike): down from the plateau 0.72·pu to
// the residual at 15·YREF when the residual is lower.
inline double softClayCyclicTail(double y, double pu, double PUPEAK, double PURES, double YREF) {
    if (PUPEAK > PURES) {
        if (y <= 15.0 * YREF) return 0.72 * pu - (0.72 * pu - PURES) * (y - 3.0 * YREF) / (12.0 * YREF);
        return PURES;
    }
    return 0.72 * pu;
}

// Stiff clay without free water (model 23, also the curve of model 24).
inline double stiffClayCurve(double y, bool isStatic, int N, double PUPEAK, double YREF) {
    if (isStatic) {
        if (y <= 16.0 * YREF) return 0.5 * PUPEAK * std::pow(y / YREF, 0.25);
        return PUPEAK;
    }
    // The number of cycles enters through its logarithm in single precision.
    const float logN = std::log10(static_cast<float>(N));
    const double YC = 16.0 * YREF + 9.6 * YREF * logN;
    if (y <= YC) return PUPEAK * std::pow(y / YC, 0.25);
    return PUPEAK;
}

double stiffClayWithWater(double y, int loadType, double b, double z, double KS, double PUPEAK,
                          double YREF) {
    double P1;
    if (loadType == 1) {
        double ASC = 0.0;
        CALCULATECLAYREESEASC(b, z, loadType, ASC);
        const double ya = ASC * YREF;
        if (y <= ya) {
            P1 = 0.5 * PUPEAK * std::sqrt(y / YREF);
        } else if (y <= 6.0 * ASC * YREF) {
            P1 = 0.5 * PUPEAK * std::sqrt(y / YREF) - 0.055 * PUPEAK * std::pow((y - ya) / ya, 1.25);
        } else if (y <= 18.0 * ASC * YREF) {
            P1 = 0.5 * PUPEAK * std::sqrt(6.0 * ASC) - 0.411 * PUPEAK
                 - 0.0625 * PUPEAK * (y - 6.0 * ASC * YREF) / YREF;
        } else {
            P1 = 0.5 * PUPEAK * std::sqrt(6.0 * ASC) - 0.411 * PUPEAK - 0.75 * PUPEAK * ASC;
        }
    } else {
        double AS = 0.0, AC = 0.0;
        const int staticChart = 1, cyclicChart = 0;
        CALCULATECLAYREESEASC(b, z, staticChart, AS);
        CALCULATECLAYREESEASC(b, z, cyclicChart, AC);
        const double YP = 4.1 * AS * YREF;
        if (y <= 0.6 * YP) {
            P1 = AC * PUPEAK * (1.0 - std::pow(std::fabs((y - 0.45 * YP) / (0.45 * YP)), 2.5));
        } else if (y <= 1.8 * YP) {
            P1 = 0.936 * AC * PUPEAK - 0.085 * PUPEAK * (y - 0.6 * YP) / YREF;
        } else {
            P1 = 0.936 * AC * PUPEAK - 0.102 * PUPEAK * YP / YREF;
        }
    }
    return minCurve(P1, KS * z * y);
}

double reeseSand(double y, int loadType, double b, double z, double KS, double PUPEAK) {
    double ASC = 0.0, BSC = 0.0;
    CALCULATESANDREESEASC(b, z, loadType, ASC);
    CALCULATESANDREESEBSC(b, z, loadType, BSC);
    const double PU = PUPEAK;
    const double PM = BSC * PUPEAK / ASC;
    const double YM = b / 60.0;
    const double YU = 3.0 * b / 80.0;
    const double MM = (PU - PM) / (YU - YM);
    const double NN = PM / (MM * YM);
    const double CC = PM / std::pow(YM, 1.0 / NN);
    double P1;
    if (y <= YM) P1 = CC * std::pow(y, 1.0 / NN);
    else if (y <= YU) P1 = PM + MM * (y - YM);
    else P1 = PU;
    return minCurve(P1, KS * z * y);
}

// Liquefied sand: a power law in the displacement in mm, up to the displacement at which it
// reaches PUPEAK (at most 150 mm).
double liquefiedSand(double y, double b, double z, double PUPEAK) {
    const double AA = 3e-7 * std::pow(1.0 + z, 6.05);
    const double BB = 2.8 * std::pow(1.0 + z, 0.11);
    const double CC = 2.85 * std::pow(1.0 + z, -0.41);
    const double PD = b < 0.3 ? b / 0.3 : 3.81 * std::log(b) + 5.6;
    const double YU = std::exp(std::log(PUPEAK / (PD * AA)) / CC - std::log(BB)) / 1000.0;
    const double limit = YU <= 0.15 ? YU : 0.15;
    if (y <= limit) {
        const double P3M = minCurve(AA * std::pow(BB * 1000.0 * y, CC), 15.0);
        return P3M * PD;
    }
    return PUPEAK;
}

double weakRock(double y, double b, double z, double KS, double PUPEAK, double YREF) {
    const double P1 = y <= 16.0 * YREF ? 0.5 * PUPEAK * std::pow(y / YREF, 0.25) : PUPEAK;
    const double KIR = (z >= 0.0 && z <= 3.0 * b) ? 100.0 + 400.0 * z / (3.0 * b) : 500.0;
    const double MI = KIR * KS;
    return minCurve(P1, MI * y);
}

double strongRock(double y, double b, double PUPEAK, double YREF) {
    if (y <= YREF) return 2000.0 * (PUPEAK / b) * y;
    if (y <= 6.0 * YREF) return 0.8 * PUPEAK + 100.0 * (PUPEAK / b) * (y - 0.0004 * b);
    return PUPEAK;
}

double massiveRock(double y, double b, double KS, double EI, double PUPEAK) {
    constexpr double EXPMINUSHALF = 0.6065306597126334;
    const double b4 = b * b * b * b;
    const double KIR = KS * (b / 0.305) * EXPMINUSHALF * std::pow(EI / (KS * b4), 0.284);
    return y / (1.0 / KIR + y / PUPEAK);
}

// Initial stiffness of the calcareous rock and elastic-plastic curves.
inline double elasticKir(double KS, double MU) { return 0.65 * KS / (1.0 - MU * MU); }

double calcareousRock(double y, double b, double z, double KS, double MU, double PUPEAK) {
    const double KIR = elasticKir(KS, MU);
    const double YU = PUPEAK / KIR;
    const double DT = 6.0 * b;
    if (z > DT) return y <= YU ? KIR * y : PUPEAK;
    // Near the surface the rock softens beyond three times the yield displacement.
    if (y <= YU) return KIR * y;
    if (y <= 3.0 * YU) return PUPEAK;
    if (y <= 4.0 * YU) return PUPEAK - 0.5 * PUPEAK * (y - 3.0 * YU) / YU;
    if (y <= 10.0 * YU) return 0.5 * PUPEAK - 0.4 * PUPEAK * (y - 4.0 * YU) / (6.0 * YU);
    return 0.1 * PUPEAK;
}

}  // namespace

void PYCALCULATION(const int& modelCode, const int& loadType, const int& N, const double& b,
                   const double& z, const double& KS, const double& MU, const double& EI,
                   const double& PUPEAK, const double& PURES, const double& YREF, const double& yIn,
                   const double& pMultiplier, double& p) {
    const double y = std::fabs(yIn);
    // Every curve starts at the origin. Said here once, so that a zero reference displacement
    // (eps50 or Eps-rm entered as 0) gives 0 there rather than 0/0.
    if (y == 0.0) {
        p = 0.0;
        return;
    }
    const bool isStatic = loadType == 1;
    double TEMPPUDISP = 0.0;

    switch (modelCode) {
    case 11:
    case 12:
        break;
    case 21:
        if (isStatic) {
            if (y <= YREF) TEMPPUDISP = 0.5 * PUPEAK * y / YREF;
            else if (y <= 3.0 * YREF) TEMPPUDISP = 0.5 * PUPEAK + 0.11 * PUPEAK * (y - YREF) / YREF;
            else if (y <= 8.0 * YREF) TEMPPUDISP = 0.72 * PUPEAK + 0.28 * PUPEAK * (y - 3.0 * YREF) / (5.0 * YREF);
            else TEMPPUDISP = PUPEAK;
        } else {
            const double pu = PUPEAK / 0.72;
            if (y <= YREF) TEMPPUDISP = 0.5 * pu * y / YREF;
            else if (y <= 3.0 * YREF) TEMPPUDISP = 0.5 * pu + 0.11 * pu * (y - YREF) / YREF;
            else TEMPPUDISP = softClayCyclicTail(y, pu, PUPEAK, PURES, YREF);
        }
        break;
    case 22:
        if (isStatic) {
            TEMPPUDISP = y <= 8.0 * YREF ? 0.5 * PUPEAK * std::cbrt(y / YREF) : PUPEAK;
        } else {
            const double pu = PUPEAK / 0.72;
            if (y <= 3.0 * YREF) TEMPPUDISP = 0.5 * pu * std::cbrt(y / YREF);
            else TEMPPUDISP = softClayCyclicTail(y, pu, PUPEAK, PURES, YREF);
        }
        break;
    case 23:
        TEMPPUDISP = stiffClayCurve(y, isStatic, N, PUPEAK, YREF);
        break;
    case 24:
        TEMPPUDISP = minCurve(stiffClayCurve(y, isStatic, N, PUPEAK, YREF), KS * z * y);
        break;
    case 25:
        TEMPPUDISP = stiffClayWithWater(y, loadType, b, z, KS, PUPEAK, YREF);
        break;
    case 31:
        // A vanishing resistance would divide by zero inside the tanh.
        TEMPPUDISP = PUPEAK <= 0.01 ? 0.0 : PUPEAK * std::tanh(KS * z * y / PUPEAK);
        break;
    case 32:
        TEMPPUDISP = reeseSand(y, loadType, b, z, KS, PUPEAK);
        break;
    case 33:
        TEMPPUDISP = liquefiedSand(y, b, z, PUPEAK);
        break;
    case 41:
        TEMPPUDISP = weakRock(y, b, z, KS, PUPEAK, YREF);
        break;
    case 42:
        TEMPPUDISP = strongRock(y, b, PUPEAK, YREF);
        break;
    case 43:
        TEMPPUDISP = massiveRock(y, b, KS, EI, PUPEAK);
        break;
    case 44:
        TEMPPUDISP = calcareousRock(y, b, z, KS, MU, PUPEAK);
        break;
    case 51: {
        const double KIR = elasticKir(KS, MU);
        const double YU = PUPEAK / KIR;
        TEMPPUDISP = y <= YU ? KIR * y : PUPEAK;
        break;
    }
    case 52:
        TEMPPUDISP = KS * y;
        break;
    default:
        break;
    }
    p = pMultiplier * TEMPPUDISP;
}
