#include "solver/group/calculatepmsinglepile.h"

#include <cmath>

#include "toolkit/base/degreetrig.h"

namespace {

// The ellipse radius at BETA degrees from the x axis. Close to the z axis the z multiplier
// itself is taken, where the formula would divide by a vanishing cosine.
double blend(double AA, double BB, double UX, double UZ) {
    const double BETA = vl::atand(std::fabs(UZ) / std::fabs(UX));
    if (BETA >= 89.5) return BB;
    const double t = vl::tand(BETA);
    return 1.0 / (vl::cosd(BETA) * std::sqrt(1.0 / (AA * AA) + t * t / (BB * BB)));
}

}  // namespace

void CALCULATEPMSINGLEPILE(int n, const PileArray& PMX1, const PileArray& PMX2,
                           const PileArray& PMZ1, const PileArray& PMZ2, double UX, double UZ,
                           PileArray& PM) {
    for (int i = 1; i <= n; ++i) {
        if (UX == 0.0 && UZ == 0.0) {
            PM(i) = 1.0;
        } else if (UZ == 0.0) {
            PM(i) = UX > 0.0 ? PMX1(i) : PMX2(i);
        } else if (UX == 0.0) {
            PM(i) = UZ > 0.0 ? PMZ1(i) : PMZ2(i);
        } else {
            const double AA = UX > 0.0 ? PMX1(i) : PMX2(i);
            const double BB = UZ > 0.0 ? PMZ1(i) : PMZ2(i);
            PM(i) = blend(AA, BB, UX, UZ);
        }
    }
}
