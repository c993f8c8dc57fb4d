#include "model/pilesectionproperties.h"

#include "model/inputpara.h"
#include "toolkit/base/numberformat.h"

namespace {
constexpr double PI = 3.141592653589793;

// Integer powers as the compiler forms x**n: by squaring.
double pow3(double x) { return x * x * x; }
double pow4(double x) { const double x2 = x * x; return x2 * x2; }

// H section: flanges B × tf along x, web tw between them along z.
double hSectionIStrong(double B, double H, double tw, double tf) {
    return (pow3(H) * B - (B - tw) * pow3(H - 2 * tf)) / 12;
}
double hSectionIWeak(double B, double H, double tw, double tf) {
    return pow3(B) * tf / 6 + (H - 2 * tf) * pow3(tw) / 12;
}
}  // namespace

void PILESECTIONPROPERTIES(const int& shape, const double& P1, const double& P2, const double& P3,
                           const double& P4, const double& P5, double& perimeter, double& grossArea,
                           double& netArea, double& Ixx, double& Izz) {
    switch (shape) {
    case 1:  // circular
        perimeter = PI * P1;
        grossArea = 0.25 * PI * (P1 * P1);
        netArea = grossArea;
        Ixx = pow4(P1) * PI * 0.015625;
        Izz = Ixx;
        break;
    case 2:  // rectangular: B along x, H along z
    case 7:  // the same turned by 90 degrees
        perimeter = 2 * (P1 + P2);
        grossArea = P1 * P2;
        netArea = P1 * P2;
        Ixx = pow3(P2) * P1 / 12;
        Izz = pow3(P1) * P2 / 12;
        if (shape == 7) {
            Ixx = pow3(P1) * P2 / 12;
            Izz = pow3(P2) * P1 / 12;
        }
        break;
    case 3:  // regular octagon, P1 across flats
        perimeter = P1 * 8 / 2.414213562373095;
        grossArea = 2 * (P1 * P1) * 0.41421356237309515;
        netArea = grossArea;
        // 0.0547·D⁴ about either axis through the centre (D across flats); the coefficient
        // belongs to D itself, not to D/2.
        Ixx = 0.0547 * pow4(P1);
        Izz = Ixx;
        break;
    case 4:  // H section
    case 8:  // the same turned by 90 degrees
        perimeter = 2 * (P1 + P2);
        grossArea = P1 * P2;
        netArea = 2 * P1 * P4 + (P2 - 2 * P4) * P3;
        if (shape == 4) {
            Ixx = hSectionIStrong(P1, P2, P3, P4);
            Izz = hSectionIWeak(P1, P2, P3, P4);
        } else {
            Ixx = hSectionIWeak(P1, P2, P3, P4);
            Izz = hSectionIStrong(P1, P2, P3, P4);
        }
        break;
    case 5:  // pipe: outside P1, inside P2
        perimeter = PI * P1;
        grossArea = 0.25 * PI * (P1 * P1);
        netArea = (P1 * P1 - P2 * P2) * PI * 0.25;
        Ixx = (pow4(P1) - pow4(P2)) * PI * 0.015625;
        Izz = Ixx;
        break;
    case 6:  // user defined: typed perimeter, area and inertias
        perimeter = P2;
        grossArea = P3;
        netArea = P3;
        Ixx = P4;
        Izz = P5;
        break;
    default:
        break;
    }
}

void updateSectionPerimeterAndArea(int s) {
    double netArea = 0, Ixx = 0, Izz = 0;
    PILESECTIONPROPERTIES(STSECTION(s), P1SECTION(s), P2SECTION(s), P3SECTION(s), P4SECTION(s), P5SECTION(s),
                          PILELSSECTION(s), PILEASSECTION(s), netArea, Ixx, Izz);
}

std::string sectionDimensionsFault(int shape, double P1, double P2, double P3, double P4) {
    if (shape != 4 && shape != 8) return {};
    const auto m = [](double v) { return vl::shortestText(v) + " m"; };
    if (P3 > P1) return "the web thickness " + m(P3) + " is more than the width " + m(P1);
    if (2 * P4 > P2) return "the flange thickness " + m(P4) + " is more than half the height " + m(P2);
    return {};
}
