#include "solver/axial/calculatekstksspileaxl.h"

#include <cmath>

#include "solver/numerics/forwardslope.h"
#include "soil/qzcalculation.h"
#include "soil/tzcalculation.h"

namespace {

// Tangent and secant of curve(y, value) at the magnitude y.
template <class Curve>
AxialStatus tangentAndSecant(const Curve& curve, double y, double YC, double DH, double& tangent, double& secant) {
    double P[5] = {};
    if (y <= YC) {
        const AxialStatus s = curve(YC, P[0]);
        tangent = secant = P[0] / YC;
        return s;
    }
    for (int k = 0; k < 5; ++k) {
        const AxialStatus s = curve(y + k * DH, P[k]);
        if (s != AxialStatus::Ok) return s;
    }
    tangent = forwardSlope5(P[0], P[1], P[2], P[3], P[4], DH);
    secant = P[0] / y;
    return AxialStatus::Ok;
}

}  // namespace

AxialStatus CALCULATEKSTKSSPILEAXL(const AxialPileModel& pile, const EquationArray& DISPT, double headLoad,
                                   NodeArray& KST, NodeArray& KSS, double& KTEB, double& KSEB) {
    const int NE = pile.NE;
    if (!elementCountFits(NE)) return AxialStatus::BadElementCount;
    const int toe = NE + 1;
    const double D = pile.D;
    const double YC = 0.001 * D;
    const double DH = 0.0001 * D;
    const double DPL = pile.PL / NE;
    KTEB = KSEB = 0.0;
    for (int i = 1; i <= toe; ++i) KST(i) = KSS(i) = 0.0;
    auto refuse = [&](AxialStatus s) {
        for (int i = 1; i <= toe; ++i) KST(i) = KSS(i) = 0.0;
        KTEB = KSEB = 0.0;
        return s;
    };

    for (int i = 1; i <= toe; ++i) {
        const int NODEM = pile.NODEM(i);
        if (NODEM == 1) continue;
        // The curves of clay and sand are proportional to their ultimate value and take the
        // node's force as it is. The rock hyperbola's initial slope is a modulus per unit area:
        // fed the node's force in place of a stress, it would give every node the same initial
        // spring whatever the length of pile it stands for, so rock takes a unit friction that
        // the node's shaft area turns back into a force.
        const bool rock = NODEM == 4;
        const double area = rock ? pile.perimeter * (i == 1 || i == toe ? 0.5 * DPL : DPL) : 1.0;
        const double tmax = rock ? pile.MAXSHAFTFRICTION(i) / area : pile.MAXSHAFTFRICTION(i);
        const double strength = pile.NDPYPROP(i, 2);
        auto shaft = [&](double y, double& force) {
            double t = 0.0;
            const AxialStatus s = TZCALCULATION(NODEM, pile.installationType, D, strength, tmax, y, t);
            force = rock ? t * area : t;
            return s;
        };
        const AxialStatus s = tangentAndSecant(shaft, std::fabs(DISPT(i)), YC, DH, KST(i), KSS(i));
        if (s != AxialStatus::Ok) return refuse(s);
    }

    const int NODEM = pile.NODEM(toe);
    if (NODEM == 1 || headLoad > 0.0) return AxialStatus::Ok;
    const double strength = pile.NDPYPROP(toe, 2);
    auto base = [&](double y, double& force) {
        return QZCALCULATION(NODEM, pile.installationType, D, pile.grossArea, strength, pile.endBearing, y, force);
    };
    const AxialStatus s = tangentAndSecant(base, std::fabs(DISPT(toe)), YC, DH, KTEB, KSEB);
    return s == AxialStatus::Ok ? s : refuse(s);
}
