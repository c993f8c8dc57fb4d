#include "soil/pycalculation.h"

#include "soil/calculateclayreeseasc.h"
#include "soil/calculatesandreeseasc.h"
#include "soil/calculatesandreesebsc.h"

#include <cfloat>
#include <cmath>

namespace {

// The smaller of two curve values. A value that is not a number stays one: it must never let
// the other branch (the initial straight line) stand for a curve that is undefined.
inline double minCurve(double P1, double P2) { return std::isnan(P1) || P2 > P1 ? P1 : P2; }

// A node without ultimate resistance resists nothing at any displacement. Every model but the
// elastic one is bounded by its ultimate resistance, and their constants divide by it (the
// Reese sand parabola becomes 0/0), so a resistance too small to be a normal number counts as
// none.
inline bool resistsNothing(int modelCode, double PUPEAK) { return modelCode != 52 && !(PUPEAK >= DBL_MIN); }

// Soft clay, cyclic, beyond 3·YREF (models 21 and 22 alike): down from the plateau 0.72·pu to
// the residual at 15·YREF when the residual is lower.
inline double softClayCyclicTail(double y, double pu, double PUPEAK, double PURES, double YREF) {
    if (PUPEAK > PURES) {
        if (y <= 15.0 * YREF) return 0.72 * pu - (0.72 * pu - PURES) * (y - 3.0 * YREF) / (12.0 * YREF);
        return PURES;
    }
    return 0.72 * pu;
}

// Stiff clay without free water (model 23, also the curve of model 24); YC is the cyclic
// curve's displacement to the peak.
inline double stiffClayCurve(double y, bool isStatic, double YC, double PUPEAK, double YREF) {
    if (isStatic) {
        if (y <= 16.0 * YREF) return 0.5 * PUPEAK * std::pow(y / YREF, 0.25);
        return PUPEAK;
    }
    if (y <= YC) return PUPEAK * std::pow(y / YC, 0.25);
    return PUPEAK;
}

double stiffClayCyclicPeakDisplacement(int N, double YREF) {
    // The number of cycles enters through its logarithm in single precision.
    const float logN = std::log10(static_cast<float>(N));
    return 16.0 * YREF + 9.6 * YREF * logN;
}

// Model 25; ASC the chart coefficient of the static curve, AS and AC those of the cyclic one.
double stiffClayWithWater(double y, bool isStatic, double ASC, double AS, double AC, double KSz, double PUPEAK,
                          double YREF) {
    double P1;
    if (isStatic) {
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
        const double YP = 4.1 * AS * YREF;
        if (y <= 0.6 * YP) {
            P1 = AC * PUPEAK * (1.0 - std::pow(std::fabs((y - 0.45 * YP) / (0.45 * YP)), 2.5));
        } else if (y <= 1.8 * YP) {
            P1 = 0.936 * AC * PUPEAK - 0.085 * PUPEAK * (y - 0.6 * YP) / YREF;
        } else {
            P1 = 0.936 * AC * PUPEAK - 0.102 * PUPEAK * YP / YREF;
        }
    }
    return minCurve(P1, KSz * y);
}

// Reese sand: a parabola CC·y^(1/NN) to YM, a straight line to YU, then the ultimate value.
struct ReeseSand {
    double PM, YM, YU, MM, CC, exponent;
};

ReeseSand reeseSand(int loadType, double b, double z, double PUPEAK) {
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
    return {PM, YM, YU, MM, CC, 1.0 / NN};
}

double reeseSandCurve(double y, double PU, const double* c, double KSz) {
    const double PM = c[0], YM = c[1], YU = c[2], MM = c[3], CC = c[4], exponent = c[5];
    double P1;
    if (y <= YM) P1 = CC * std::pow(y, exponent);
    else if (y <= YU) P1 = PM + MM * (y - YM);
    else P1 = PU;
    return minCurve(P1, KSz * y);
}

// Liquefied sand: a power law in the displacement in mm, up to the displacement at which it
// reaches PUPEAK (at most 150 mm).
struct LiquefiedSand {
    double AA, BB1000, CC, PD, limit;
};

LiquefiedSand liquefiedSand(double b, double z, double PUPEAK) {
    const double AA = 3e-7 * std::pow(1.0 + z, 6.05);
    const double BB = 2.8 * std::pow(1.0 + z, 0.11);
    const double CC = 2.85 * std::pow(1.0 + z, -0.41);
    const double PD = b < 0.3 ? b / 0.3 : 3.81 * std::log(b) + 5.6;
    const double YU = std::exp(std::log(PUPEAK / (PD * AA)) / CC - std::log(BB)) / 1000.0;
    return {AA, BB * 1000.0, CC, PD, YU <= 0.15 ? YU : 0.15};
}

double liquefiedSandCurve(double y, const double* c, double PUPEAK) {
    const double AA = c[0], BB1000 = c[1], CC = c[2], PD = c[3], limit = c[4];
    if (y <= limit) {
        const double P3M = minCurve(AA * std::pow(BB1000 * y, CC), 15.0);
        return P3M * PD;
    }
    return PUPEAK;
}

double weakRockModulus(double b, double z, double KS) {
    const double KIR = (z >= 0.0 && z <= 3.0 * b) ? 100.0 + 400.0 * z / (3.0 * b) : 500.0;
    return KIR * KS;
}

double weakRock(double y, double MI, double PUPEAK, double YREF) {
    const double P1 = y <= 16.0 * YREF ? 0.5 * PUPEAK * std::pow(y / YREF, 0.25) : PUPEAK;
    return minCurve(P1, MI * y);
}

double strongRock(double y, double b, double PUPEAK, double YREF) {
    if (y <= YREF) return 2000.0 * (PUPEAK / b) * y;
    if (y <= 6.0 * YREF) return 0.8 * PUPEAK + 100.0 * (PUPEAK / b) * (y - 0.0004 * b);
    return PUPEAK;
}

// Massive rock: a hyperbola with the initial modulus KIR; returns 1 / KIR.
double massiveRockCompliance(double b, double KS, double EI) {
    constexpr double EXPMINUSHALF = 0.6065306597126334;
    const double b4 = b * b * b * b;
    const double KIR = KS * (b / 0.305) * EXPMINUSHALF * std::pow(EI / (KS * b4), 0.284);
    return 1.0 / KIR;
}

// Initial stiffness of the calcareous rock and elastic-plastic curves.
inline double elasticKir(double KS, double MU) { return 0.65 * KS / (1.0 - MU * MU); }

double calcareousRock(double y, double b, double z, double KIR, double YU, double PUPEAK) {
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

PyCurve preparePyCurve(int modelCode, int loadType, int N, double b, double z, double KS, double MU, double EI,
                       double PUPEAK, double PURES, double YREF, double pMultiplier) {
    PyCurve curve;
    curve.model = resistsNothing(modelCode, PUPEAK) ? NOCURVE : modelCode;
    curve.isStatic = loadType == 1;
    curve.b = b;
    curve.z = z;
    curve.KS = KS;
    curve.PUPEAK = PUPEAK;
    curve.PURES = PURES;
    curve.YREF = YREF;
    curve.pMultiplier = pMultiplier;
    double* c = curve.c;
    // c[0] for the models bounded by the initial straight line: KS·z, the line's slope.
    switch (curve.model) {
    case 23:
    case 24:
        c[0] = KS * z;
        if (!curve.isStatic) c[1] = stiffClayCyclicPeakDisplacement(N, YREF);
        break;
    case 25:
        c[0] = KS * z;
        if (curve.isStatic) {
            CALCULATECLAYREESEASC(b, z, loadType, c[1]);
        } else {
            const int staticChart = 1, cyclicChart = 0;
            CALCULATECLAYREESEASC(b, z, staticChart, c[2]);
            CALCULATECLAYREESEASC(b, z, cyclicChart, c[3]);
        }
        break;
    case 31:
        c[0] = KS * z;
        break;
    case 32: {
        c[0] = KS * z;
        const ReeseSand s = reeseSand(loadType, b, z, PUPEAK);
        const double values[6] = {s.PM, s.YM, s.YU, s.MM, s.CC, s.exponent};
        for (int i = 0; i < 6; ++i) c[1 + i] = values[i];
        break;
    }
    case 33: {
        const LiquefiedSand s = liquefiedSand(b, z, PUPEAK);
        const double values[5] = {s.AA, s.BB1000, s.CC, s.PD, s.limit};
        for (int i = 0; i < 5; ++i) c[i] = values[i];
        break;
    }
    case 41:
        c[0] = weakRockModulus(b, z, KS);
        break;
    case 43:
        c[0] = massiveRockCompliance(b, KS, EI);
        break;
    case 44:
    case 51:
        c[0] = elasticKir(KS, MU);
        c[1] = PUPEAK / c[0];
        break;
    default:
        break;
    }
    return curve;
}

namespace {

inline double resistance(const PyCurve& curve, double yIn) {
    const double y = std::fabs(yIn);
    // Every curve starts at the origin. Said here once, so that a zero reference displacement
    // (eps50 or Eps-rm entered as 0) gives 0 there rather than 0/0.
    if (y == 0.0) return 0.0;
    const bool isStatic = curve.isStatic;
    const double PUPEAK = curve.PUPEAK, PURES = curve.PURES, YREF = curve.YREF;
    const double* c = curve.c;
    double TEMPPUDISP = 0.0;

    switch (curve.model) {
    case NOCURVE:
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
        TEMPPUDISP = stiffClayCurve(y, isStatic, c[1], PUPEAK, YREF);
        break;
    case 24:
        TEMPPUDISP = minCurve(stiffClayCurve(y, isStatic, c[1], PUPEAK, YREF), c[0] * y);
        break;
    case 25:
        TEMPPUDISP = stiffClayWithWater(y, isStatic, c[1], c[2], c[3], c[0], PUPEAK, YREF);
        break;
    case 31:
        // A vanishing resistance would divide by zero inside the tanh.
        TEMPPUDISP = PUPEAK <= 0.01 ? 0.0 : PUPEAK * std::tanh(c[0] * y / PUPEAK);
        break;
    case 32:
        TEMPPUDISP = reeseSandCurve(y, PUPEAK, c + 1, c[0]);
        break;
    case 33:
        TEMPPUDISP = liquefiedSandCurve(y, c, PUPEAK);
        break;
    case 41:
        TEMPPUDISP = weakRock(y, c[0], PUPEAK, YREF);
        break;
    case 42:
        TEMPPUDISP = strongRock(y, curve.b, PUPEAK, YREF);
        break;
    case 43:
        TEMPPUDISP = y / (c[0] + y / PUPEAK);
        break;
    case 44:
        TEMPPUDISP = calcareousRock(y, curve.b, curve.z, c[0], c[1], PUPEAK);
        break;
    case 51:
        TEMPPUDISP = y <= c[1] ? c[0] * y : PUPEAK;
        break;
    case 52:
        TEMPPUDISP = curve.KS * y;
        break;
    default:
        break;
    }
    return curve.pMultiplier * TEMPPUDISP;
}

}  // namespace

double pyResistance(const PyCurve& curve, double y) { return resistance(curve, y); }

void pyResistances(const PyCurve& curve, const double* y, int count, double* p) {
    for (int k = 0; k < count; ++k) p[k] = resistance(curve, y[k]);
}

void PYCALCULATION(const int& modelCode, const int& loadType, const int& N, const double& b,
                   const double& z, const double& KS, const double& MU, const double& EI,
                   const double& PUPEAK, const double& PURES, const double& YREF, const double& yIn,
                   const double& pMultiplier, double& p) {
    p = pyResistance(preparePyCurve(modelCode, loadType, N, b, z, KS, MU, EI, PUPEAK, PURES, YREF, pMultiplier),
                     yIn);
}
