#include "soil/calculatepycurveplotdisp.h"

#include <gtest/gtest.h>

namespace {

// The plot displacements of each model's list, worked by hand: the tabulated multiplier times
// the model's scale (YREF, b, or A_s YREF for the stiff clay with free water). Models other than
// the soft clays and model 25 take the same list under both loadings.
TEST(PyCurvePlotDisplacements, ListAndScalePerModel) {
    const struct {
        int model, loadType;
        double b, z, YREF;
        int J;
        double want;
    } cases[] = {
        {23, 1, 0.6, 2.0, 0.01, 2, 0.00016 * 0.01},
        {23, 0, 0.6, 2.0, 0.01, 25, 20.0 * 0.01},
        {24, 0, 0.6, 2.0, 0.01, 15, 16.0 * 0.01},     // where the static curve reaches PUPEAK
        {32, 0, 0.6, 2.0, 0.01, 25, 0.0458 * 0.6},    // fractions of b, not of YREF
        {33, 1, 0.6, 2.0, 0.12, 16, 1.0 * 0.12},
        {33, 0, 0.6, 2.0, 0.12, 25, 1.6 * 0.12},
        {41, 1, 0.6, 2.0, 0.0005, 21, 16.0 * 0.0005}, // 16 yrm, the end of the quarter-power branch
        {42, 0, 0.6, 2.0, 0.0005, 2, 0.0004 * 0.6},   // 0.0004 b and 6 times that
        {42, 1, 0.6, 2.0, 0.0005, 22, 0.0024 * 0.6},
        {51, 0, 0.6, 2.0, 0.004, 21, 1.0 * 0.004},
        {51, 1, 0.6, 2.0, 0.004, 25, 1.2 * 0.004},
        {52, 0, 0.6, 2.0, 0.004, 25, 0.12 * 0.6},
        // z/b = 0.25, between chart points: A_s = 0.375*0.235 + 0.75*0.364 - 0.125*0.459 = 0.30375.
        {25, 1, 1.0, 0.25, 0.01, 14, 10.0 * 0.01 * 0.30375},
        {25, 0, 1.0, 0.25, 0.01, 25, 2.6 * 0.01 * 4.1 * 0.30375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " load " << c.loadType << " point " << c.J);
        vl::Array1<double, PYCURVEPOINTS> d;
        d.fill(-1.0);
        CALCULATEPYCURVEPLOTDISP(c.model, c.loadType, c.b, c.z, c.YREF, d);
        EXPECT_EQ(d(1), 0.0);
        EXPECT_NEAR(d(c.J), c.want, 1e-14 * c.want);
    }
}

}  // namespace
