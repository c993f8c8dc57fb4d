#include "soil/calculateclayreeseasc.h"

#include "soil/threepointchart.h"

namespace {

// Chart points x/b and the coefficients read off the published curves; static and cyclic
// charts share their points.
constexpr double XS[7] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
constexpr double FS[7] = {0.235, 0.364, 0.459, 0.525, 0.567, 0.591, 0.6};
constexpr double XC[7] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
constexpr double FC[7] = {0.2, 0.259, 0.29, 0.3, 0.3, 0.3, 0.3};
constexpr double ENDSTATIC = 0.6;
constexpr double ENDCYCLIC = 0.3;

}  // namespace

void CALCULATECLAYREESEASC(const double& b, const double& x, const int& loadType, double& A) {
    const double Y = x / b;
    A = loadType == 1 ? readThreePointChart(XS, FS, ENDSTATIC, Y) : readThreePointChart(XC, FC, ENDCYCLIC, Y);
}
