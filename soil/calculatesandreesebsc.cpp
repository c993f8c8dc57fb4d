/*
 * Reads B at the ratio z/b from one of two charts, static for loadType 1 and cyclic otherwise.
 */
#include "soil/calculatesandreesebsc.h"

#include "soil/threepointchart.h"

namespace {

constexpr double XS[11] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0};
constexpr double FS[11] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.62, 0.53, 0.515, 0.50};
constexpr double XC[11] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0};
// Unlike A, the two curves end apart: past z/b = 5 the static value is 0.50, the cyclic 0.55.
constexpr double FC[11] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.625, 0.55, 0.55, 0.55};

}  // namespace

void CALCULATESANDREESEBSC(const double& b, const double& z, const int& loadType, double& B) {
    const double Y = z / b;
    B = loadType == 1 ? readThreePointChart(XS, FS, FS[10], Y) : readThreePointChart(XC, FC, FC[10], Y);
}
