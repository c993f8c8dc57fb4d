#include "solver/group/calculatepmsinglepile.h"

#include <cmath>

#include "toolkit/base/degreetrig.h"

namespace {

// The ellipse radius at BETA degrees from the x axis. Close to the z axis the z multiplier
// itself is taken, where the formula would divide by a vanishing cosine. Two infinite
// displacements make no angle: the multiplier stays 1.0.
double blend(double AA, double BB, double UX, double UZ) {
    const double BETA = vl::atand(std::fabs(UZ) / std::fabs(UX));
    if (std::isnan(BETA)) return 1.0;
    if (BETA >= 89.5) return BB;
    const double t = vl::tand(BETA);
    return 1.0 / (vl::cosd(BETA) * std::sqrt(1.0 / (AA * AA) + t * t / (BB * BB)));
}

// The sign of a displacement by exact comparison with 0.0; a displacement that is no number has
// none.
enum class Sign { None, Zero, Positive, Negative };

Sign signOf(double u) {
    if (u == 0.0) return Sign::Zero;
    if (u > 0.0) return Sign::Positive;
    if (u < 0.0) return Sign::Negative;
    return Sign::None;
}

}  // namespace

void CALCULATEPMSINGLEPILE(int n, const PileArray& PMX1, const PileArray& PMX2,
                           const PileArray& PMZ1, const PileArray& PMZ2, double UX, double UZ,
                           PileArray& PM) {
    const Sign x = signOf(UX), z = signOf(UZ);
    for (int i = 1; i <= n; ++i) {
        PM(i) = 1.0;
        // No direction (a displacement that is no number matches none) keeps 1.0.
        if (x == Sign::None || z == Sign::None || (x == Sign::Zero && z == Sign::Zero)) continue;
        const double AA = x == Sign::Positive ? PMX1(i) : PMX2(i);
        const double BB = z == Sign::Positive ? PMZ1(i) : PMZ2(i);
        if (z == Sign::Zero) PM(i) = AA;
        else if (x == Sign::Zero) PM(i) = BB;
        else PM(i) = blend(AA, BB, UX, UZ);
    }
}
