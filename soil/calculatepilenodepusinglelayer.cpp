#include "soil/calculatepilenodepusinglelayer.h"

#include "soil/calculateclayreeseasc.h"
#include "soil/calculatesandreeseasc.h"

#include <cmath>

namespace {

constexpr double PI = 3.141592653589793;
constexpr double SQRT2 = 1.4142135623730951;

// The smaller of the wedge (shallow) and flow-around (deep) values. The deep value governs
// when the two are equal and when the shallow value is undefined.
double governing(double shallow, double deep) { return deep > shallow ? shallow : deep; }

// Reduction of the resistance on sloping ground for the clays and rocks: the ground falls
// away in the loading direction when GSFI > 0 and rises when GSFI < 0.
double groundSlopeFactor(double GSFI, double THETA) {
    if (GSFI > 0.0) return 1.0 / (1.0 + std::tan(THETA));
    if (GSFI < 0.0) return std::cos(THETA) / (SQRT2 * std::cos(THETA + PI / 4.0));
    return 1.0;
}

// Wedge of a clay (su > 0) at depth z: (3 + sigma/su + J z/b) su b, at most 9 su b.
double clayWedge(double GSF, double SIGMA, double su, double J, double b, double z) {
    const double PUS = GSF * (3.0 + SIGMA / su + J * z / b) * su * b;
    const double PUD = 9.0 * su * b;
    return governing(PUS, PUD);
}

// Passive wedge at shallow depth and flow around the pile at depth, for the sands (31, 32)
// and the granular elastic-plastic model (51, which takes no slope limit and the flat-ground
// active pressure).
double sandWedge(int code, double phiDeg, double b, double z, double SIGMA, double GSFI, double THETA) {
    const double PHI = phiDeg * PI / 180.0;
    const double ALPHA = PHI / 2.0;
    const double BETA = PI / 4.0 + PHI / 2.0;
    const double K0 = 0.4;

    double KA;
    if (code == 51) {
        const double t = std::tan(PI / 4.0 - PHI / 2.0);
        KA = t * t;
    } else {
        // The wedge cannot be steeper than the sand stands.
        if (GSFI > 0.0) {
            if (THETA >= PHI) THETA = 0.99 * PHI;
        } else if (GSFI < 0.0) {
            const double CTHETA = PI / 4.0 - PHI / 2.0;
            if (THETA >= CTHETA) THETA = 0.95 * CTHETA;
        } else {
            THETA = 0.0;
        }
        const double c = std::cos(THETA);
        const double cphi = std::cos(PHI);
        const double r = std::sqrt(c * c - cphi * cphi);
        KA = c * (c - r) / (c + r);
    }

    const double tanB = std::tan(BETA), tanA = std::tan(ALPHA), tanP = std::tan(PHI);
    const double tanBP = std::tan(BETA - PHI);
    const double sinB = std::sin(BETA);

    double PST1 = K0 * z * tanP * sinB / (tanBP * std::cos(ALPHA));
    double PST2;
    double PST3 = K0 * z * tanB * (tanP * sinB - tanA);
    if (GSFI > 0.0 || GSFI < 0.0) {
        const double t = tanB * std::tan(THETA);
        const double DD1 = t / (1.0 + t);
        const double DD2 = 1.0 - DD1;
        const double DD3 = t / (1.0 - t);
        const double DD4 = 1.0 + DD3;
        const double D1 = GSFI > 0.0 ? DD1 : DD3;
        const double D2 = GSFI > 0.0 ? DD2 : DD4;
        const double F = 4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0;
        PST1 *= F;
        PST3 *= F;
        PST2 = tanB * (b * D2 + z * tanB * tanA * D2 * D2) / tanBP;
    } else {
        PST2 = tanB * (b + z * tanB * tanA) / tanBP;
    }
    const double PST4 = KA * b;
    const double PST = SIGMA * (PST1 + PST2 + PST3 - PST4);

    const double tanB4 = tanB * tanB * tanB * tanB;
    const double PSD = KA * b * SIGMA * (tanB4 * tanB4 - 1.0) + K0 * b * SIGMA * tanP * tanB4;
    return governing(PST, PSD);
}

// Weak rock of strength UCS (MPa) and quality RQD (%): the resistance grows down to three
// widths, below which the rock mass governs without the slope effect.
double weakRock(double UCS, double RQD, double GSF, double b, double z) {
    const double ALPHA = 1.0 - 2.0 * RQD / 300.0;
    const double sigmaci = 1000.0 * UCS;
    if (z > 3.0 * b) return 5.2 * ALPHA * sigmaci * b;
    return GSF * ALPHA * sigmaci * b * (1.0 + 1.4 * z / b);
}

// Massive rock: the Hoek-Brown strength of the rock mass as a friction angle and a cohesion at
// one third of the vertical stress, feeding a wedge; flow around the pile at depth.
double massiveRock(double gamma, double UCS, double Mi, double GSI, double GSF, double THETA,
                   double SIGMA, double b, double z) {
    const double sigmaci = 1000.0 * UCS;
    const double MB = Mi * std::exp((GSI - 100.0) / 28.0);
    double SB, AB;
    if (GSI >= 25.0) {
        SB = std::exp((GSI - 100.0) / 9.0);
        AB = 0.5;
    } else {
        SB = 0.0;
        AB = 0.65 - GSI / 200.0;
    }

    const double SIGMA3 = SIGMA / 3.0;
    const double SIGMA1 = SIGMA3 + sigmaci * std::pow(MB * SIGMA3 / sigmaci + SB, AB);
    const double D = SIGMA1 - SIGMA3;
    const double SIGMAN = SIGMA3 + D * D / (2.0 * D + 0.5 * MB * sigmaci);
    const double TAU = (SIGMAN - SIGMA3) * std::sqrt(1.0 + MB * sigmaci / (2.0 * D));
    const double PHI = PI / 2.0 - std::asin(2.0 * TAU / D);
    const double CB = TAU - SIGMAN * std::tan(PHI);

    const double THETA0 = PHI / 2.0;
    const double BETA = PI / 4.0 + PHI / 2.0;
    const double K0 = 1.0 - std::sin(PHI);
    const double SIGMAT = 0.0;
    const double c = CB;
    const double tanB = std::tan(BETA), tanT0 = std::tan(THETA0), tanP = std::tan(PHI);
    const double cosB = std::cos(BETA), sinB = std::sin(BETA), cosT0 = std::cos(THETA0);

    const double C1 = z * tanB / cosT0 * (c + K0 * SIGMAT * tanP + 0.5 * z * K0 * gamma * tanP);
    const double C31 = b * tanB * (z * gamma + SIGMAT);
    const double C32 = z * tanB * tanB * tanT0 * (2.0 * SIGMAT + z * gamma);
    const double C33 = c * (b + 2.0 * z * tanB * tanT0);
    const double C34 = 2.0 * c * cosB * cosT0;
    const double C35 = sinB - tanP * cosB;
    const double C3 = (C31 + C32 + C33 + C34) / C35;
    const double C2 = C3 * tanP + c * (b / cosB + 2.0 * z * tanB * tanT0 / cosB);
    const double C4 = K0 * z * tanB * (0.5 * gamma * z + SIGMAT) / cosT0;
    const double tKA = std::tan(PI / 4.0 - PHI / 2.0);
    const double KA = tKA * tKA;
    const double Z0 = 2.0 * c / (gamma * std::sqrt(KA)) - SIGMAT / gamma;
    const double C5v = gamma * KA * (z - Z0) * b;
    const double C5 = C5v > 0.0 ? C5v : 0.0;  // max(0, ...): 0 when undefined

    const double PUS = GSF * (2.0 * C1 * std::cos(THETA) * sinB + C2 * sinB + C3 * cosB -
                              2.0 * C4 * std::sin(THETA) - C5);

    const double PL = SIGMA + sigmaci * std::pow(MB * SIGMA / sigmaci + SB, AB);
    const double PAv = KA * SIGMA - 2.0 * c * std::sqrt(KA);
    const double PA = PAv > 0.0 ? PAv : 0.0;  // max(0, ...): 0 when undefined
    const double TAUM = 0.45 * std::sqrt(UCS) * 1000.0;
    const double PUD = b * (PI * PL / 4.0 + 2.0 * TAUM / 3.0 - PA);
    return governing(PUS, PUD);
}

// A strength of 0 makes some formulas 0/0 or infinite; such a node offers no resistance rather
// than a number that would spoil every sum and solve it enters.
double finiteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

void CALCULATEPILENODEPUSINGLELAYER(const int& code, const int& soilClass, const int& /*waterState*/,
                                    const double& param1, const double& param2, const double& param3,
                                    const double& param4, const int& loadType, const double& slopeAngle,
                                    const double& batterAngle, const double& directionFactor,
                                    const double& b, const double& z, double& peak, double& residual,
                                    double& yref) {
    const double GAMMA = param1;
    const double SIGMA = GAMMA * z;
    const double GSFI = slopeAngle * directionFactor;
    const double BAFI = batterAngle * directionFactor;
    const double THETA = std::fabs(slopeAngle) * PI / 180.0;
    const bool isStatic = loadType == 1;

    // An output a model does not write keeps the caller's value: the null models write no
    // reference displacement, the elastic model none either, an unknown code nothing at all.
    switch (code) {
    case 11:
    case 12:
        peak = 0.0;
        residual = 0.0;
        break;
    case 21:
    case 22: {
        const double su = param2, EPS50 = param3, JPARA = param4;
        yref = 2.5 * EPS50 * b;
        const double PC = clayWedge(groundSlopeFactor(GSFI, THETA), SIGMA, su, JPARA, b, z);
        if (isStatic) {
            peak = residual = PC;
        } else {
            // Below XR the flat-ground wedge reaches the flow-around value 9 su b.
            const double XR = 6.0 * su * b / (GAMMA * b + JPARA * su);
            peak = 0.72 * PC;
            residual = z < XR ? 0.72 * PC * z / XR : 0.72 * PC;
        }
        break;
    }
    case 23:
    case 24: {
        yref = 2.5 * param3 * b;
        peak = residual = clayWedge(groundSlopeFactor(GSFI, THETA), SIGMA, param2, param4, b, z);
        break;
    }
    case 25: {
        const double su = param2, CA = param2, EPS50 = param3;
        yref = EPS50 * b;
        const double PCT = groundSlopeFactor(GSFI, THETA) * (2.0 * CA * b + SIGMA * b + 2.83 * CA * z);
        const double PCD = 11.0 * su * b;
        const double PC = governing(PCT, PCD);
        double ASC, AS;
        CALCULATECLAYREESEASC(b, z, loadType, ASC);
        CALCULATECLAYREESEASC(b, z, 1, AS);
        peak = PC;
        if (isStatic) {
            residual = PC * (1.225 * std::sqrt(ASC) - 0.75 * ASC - 0.411);
        } else {
            const double Y50 = EPS50 * b;
            const double YP = 4.1 * AS * yref;
            // With no strain at half strength the ratio is 0/0: its value for any other strain.
            const double ratio = Y50 != 0.0 ? YP / Y50 : 4.1 * AS;
            residual = 0.936 * ASC * PC - 0.102 * PC * ratio;
        }
        break;
    }
    case 31: {
        yref = 3.0 * b / 80.0;
        const double PC = sandWedge(code, param2, b, z, SIGMA, GSFI, THETA);
        if (isStatic) {
            const double ASANDAPI = 3.0 - 0.8 * z / b;
            peak = (ASANDAPI > 0.9 ? ASANDAPI : 0.9) * PC;  // max(A, 0.9); 0.9 when A is undefined
        } else {
            peak = 0.9 * PC;
        }
        residual = peak;
        break;
    }
    case 32: {
        yref = 3.0 * b / 80.0;
        const double PC = sandWedge(code, param2, b, z, SIGMA, GSFI, THETA);
        double ASC;
        CALCULATESANDREESEASC(b, z, loadType, ASC);
        peak = residual = ASC * PC;
        break;
    }
    case 33: {
        // p = AA (BB y)^CC, p in kN/m and y in mm, taken at 150 mm and at most 15 kN/m.
        const double AA = 3.0e-7 * std::pow(z + 1.0, 6.05);
        const double BB = 2.8 * std::pow(z + 1.0, 0.11);
        const double CC = 2.85 * std::pow(z + 1.0, -0.41);
        double PUM = AA * std::pow(150.0 * BB, CC);
        if (PUM > 15.0) PUM = 15.0;
        const double PD = b < 0.3 ? b / 0.3 : 3.81 * std::log(b) + 5.6;
        peak = residual = PD * PUM;
        const double ymm = std::exp(std::log(peak / (PD * AA)) / CC - std::log(BB));
        yref = (ymm < 150.0 ? ymm : 150.0) / 1000.0;  // min(y, 150); 150 when y is undefined
        break;
    }
    case 41:
        yref = param4 * b;
        peak = residual = weakRock(param2, param3, groundSlopeFactor(GSFI, THETA), b, z);
        break;
    case 42:
        yref = 0.0004 * b;
        peak = residual = groundSlopeFactor(GSFI, THETA) * 0.5 * 1000.0 * param2 * b;
        break;
    case 43:
        yref = 0.0;
        peak = residual =
            massiveRock(GAMMA, param2, param3, param4, groundSlopeFactor(GSFI, THETA), THETA, SIGMA, b, z);
        break;
    case 44: {
        const double sigmaci = 1000.0 * param2;
        const double PUS = groundSlopeFactor(GSFI, THETA) * b * sigmaci * (0.3 + 0.1 * z / b);
        const double PUD = 0.9 * sigmaci * b;
        yref = 0.0;
        peak = residual = governing(PUS, PUD);
        break;
    }
    case 51:
        // By the layer's soil class; a null layer has no rule and gets nothing written.
        if (soilClass == 2) {
            peak = residual = clayWedge(groundSlopeFactor(GSFI, THETA), SIGMA, param2, 0.5, b, z);
        } else if (soilClass == 3) {
            peak = residual = sandWedge(code, param2, b, z, SIGMA, GSFI, THETA);
        } else if (soilClass == 4) {
            peak = residual = weakRock(param2, param3, groundSlopeFactor(GSFI, THETA), b, z);
        }
        if (soilClass >= 2 && soilClass <= 4) yref = 0.0;
        break;
    case 52:
        peak = residual = 0.1 * param4 * b * b;
        break;
    default:
        break;
    }

    // Batter of the pile against (BAFI > 0) or with (BAFI < 0) the loading direction.
    if (BAFI > 0.0 || BAFI < 0.0) {
        const double OMEGA = BAFI > 0.0 ? std::fabs(batterAngle) : -std::fabs(batterAngle);
        const double BAF = 1.0 - 0.029 * OMEGA + 0.0003 * OMEGA * OMEGA - 0.000005 * OMEGA * OMEGA * OMEGA;
        peak *= BAF;
        residual *= BAF;
    }

    peak = finiteOrZero(peak);
    residual = finiteOrZero(residual);
    yref = finiteOrZero(yref);
}
