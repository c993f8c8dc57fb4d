#include "solver/group/calculatepmallpiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "toolkit/base/degreetrig.h"
#include "toolkit/base/threadpool.h"

namespace {

enum class PairPosition { sideBySide, leading, trailing };

double capped(double factor) { return factor >= 1.0 ? 1.0 : factor; }

// The distance over the mean width. A zero width puts distinct piles infinitely far apart
// in widths (factor 1); coincident piles stay at zero distance (factor 0).
double widthRatio(double RR, double DD) {
    if (DD > 0.0) return RR / DD;
    return RR > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
}

double sideBySideFactor(double r) { return capped(0.64 * std::pow(r, 0.34)); }
double leadingFactor(double r) { return capped(0.7 * std::pow(r, 0.26)); }
double trailingFactor(double r) { return capped(0.48 * std::pow(r, 0.38)); }

// The factor of pile i for one load direction. alongI/alongJ are the coordinates of the two
// heads along the load axis, acrossGap and alongGap the plan distances across and along it;
// `positive` is true for loading towards +axis.
double pairFactor(double alongI, double alongJ, bool positive, double alongGap, double acrossGap,
                  double r) {
    const double BETAA = sideBySideFactor(r);
    if (alongI == alongJ) return BETAA;
    // Loading towards +axis: the pile further along +axis leads.
    const bool iLeads = positive ? alongI > alongJ : alongI < alongJ;
    const double BETAB = iLeads ? leadingFactor(r) : trailingFactor(r);
    const double ANGLE = vl::atand(acrossGap / alongGap);
    const double a = vl::cosd(ANGLE) * BETAB;
    const double b = vl::sind(ANGLE) * BETAA;
    return std::sqrt(a * a + b * b);
}

}  // namespace

void CALCULATEPMALLPILES(int n, const PileArray& PILEDX, const PileArray& PILEDZ,
                         const PileArray& XCOORD, const PileArray& ZCOORD, PileArray& PMX1,
                         PileArray& PMX2, PileArray& PMZ1, PileArray& PMZ2) {
    // Every pile's products on the thread pool; each is formed over j in order, as on one thread.
    vl::parallelFor(std::max(n, 0), [&](int item, int) {
        const int i = item + 1;
        const double X0 = XCOORD(i);
        const double Z0 = ZCOORD(i);
        double productX1 = 1.0, productX2 = 1.0, productZ1 = 1.0, productZ2 = 1.0;
        for (int j = 1; j <= n; ++j) {
            if (j == i) continue;  // a pile does not reduce itself
            const double X1 = XCOORD(j);
            const double Z1 = ZCOORD(j);
            const double dx = std::fabs(X0 - X1);
            const double dz = std::fabs(Z0 - Z1);
            const double RR = std::sqrt((X0 - X1) * (X0 - X1) + (Z0 - Z1) * (Z0 - Z1));
            const double rX = widthRatio(RR, (PILEDX(j) + PILEDX(i)) * 0.5);
            const double rZ = widthRatio(RR, (PILEDZ(j) + PILEDZ(i)) * 0.5);
            productX1 *= pairFactor(X0, X1, true, dx, dz, rX);
            productX2 *= pairFactor(X0, X1, false, dx, dz, rX);
            productZ1 *= pairFactor(Z0, Z1, true, dz, dx, rZ);
            productZ2 *= pairFactor(Z0, Z1, false, dz, dx, rZ);
        }
        PMX1(i) = productX1;
        PMX2(i) = productX2;
        PMZ1(i) = productZ1;
        PMZ2(i) = productZ2;
    });
}

bool findCoincidentPileHeads(int n, const PileArray& XCOORD, const PileArray& ZCOORD, int& first,
                             int& second) {
    // Well below any input precision of a pile position, so only true duplicates are caught.
    constexpr double SAMEPOSITION = 1.0e-6;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (std::fabs(XCOORD(i) - XCOORD(j)) <= SAMEPOSITION &&
                std::fabs(ZCOORD(i) - ZCOORD(j)) <= SAMEPOSITION) {
                first = i;
                second = j;
                return true;
            }
        }
    }
    first = 0;
    second = 0;
    return false;
}

std::string coincidentPileHeadsMessage(int first, int second) {
    return "Piles " + std::to_string(first) + " and " + std::to_string(second) +
           " have their heads at the same position, which leaves no soil to either under p-multipliers from the "
           "pile layout. Move one of them, or choose another group factor option, before running the analysis.";
}
