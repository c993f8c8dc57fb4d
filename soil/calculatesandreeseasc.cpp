/*
 * Turns depth over width into a chart position and reads A from the static or the cyclic curve;
 * for b = 2 and z = 3 the ratio 1.5 falls on the points 1.76 and 1.11.
 */
#include "soil/calculatesandreeseasc.h"

#include "soil/threepointchart.h"

namespace {

// Points z/b and the coefficients read off the published curves.
constexpr double XS[11] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0};
constexpr double FS[11] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.98, 0.90, 0.89, 0.88};
// The cyclic curve peaks at z/b = 1.5 and equals the static one from 4 on.
constexpr double XC[11] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0};
constexpr double FC[11] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.92, 0.90, 0.89, 0.88};

}  // namespace

void CALCULATESANDREESEASC(const double& b, const double& z, const int& loadType, double& A) {
    const double Y = z / b;
    A = loadType == 1 ? readThreePointChart(XS, FS, FS[10], Y) : readThreePointChart(XC, FC, FC[10], Y);
}
