#include "soil/calculatepycurveplotdisp.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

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

// Every point of every list: the Part's multiplier times the list's scale, for each model code
// and loading that takes the list. b, YREF and A_s (0.6 from three widths deep) differ, so a list
// on the wrong scale shows; the null material's points are built by summation.
TEST(PyCurvePlotDisplacements, EveryMultiplierOfEveryList) {
    const double b = 0.6, z = 3.0, YREF = 0.01, AS = 0.6;
    const struct {
        std::vector<int> codes, loadTypes;
        double scale;
        std::array<double, PYCURVEPOINTS> m;
    } lists[] = {
        {{11, 12}, {1, 0}, b,
         {0, 0.005, 0.01, 0.015, 0.02, 0.025, 0.03, 0.035, 0.04, 0.045, 0.05, 0.055, 0.06,
          0.065, 0.07, 0.075, 0.08, 0.085, 0.09, 0.095, 0.1, 0.105, 0.11, 0.115, 0.12}},
        {{21, 22}, {1}, YREF,
         {0, 0.008, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75,
          3.0, 8.0, 8.2, 8.4, 8.6, 8.8, 9.0, 9.2, 9.4, 9.6, 9.8, 10.0}},
        {{21, 22}, {0, 2}, YREF,
         {0, 0.008, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75,
          3.0, 5.0, 7.0, 9.0, 11.0, 13.0, 15.0, 17.0, 19.0, 21.0, 23.0, 25.0}},
        {{23, 24}, {1, 0}, YREF,
         {0, 0.00016, 0.0008, 0.0016, 0.008, 0.016, 0.08, 0.16, 0.4, 0.8, 1.2, 1.6, 4.0,
          8.0, 16.0, 16.4, 16.8, 17.2, 17.6, 18.0, 18.4, 18.8, 19.2, 19.6, 20.0}},
        {{25}, {1}, AS * YREF,
         {0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0,
          10.0, 14.0, 18.0, 19.0, 20.0, 21.0, 22.0, 23.0, 24.0, 25.0, 26.0, 27.0}},
        {{25}, {0}, 4.1 * AS * YREF,
         {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.48, 0.51, 0.54,
          0.57, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6}},
        {{31, 32}, {1, 0}, b,
         {0, 0.0017, 0.0033, 0.005, 0.0067, 0.0083, 0.01, 0.0117, 0.0133, 0.015, 0.0167, 0.0188, 0.0208,
          0.0229, 0.025, 0.0271, 0.0292, 0.0313, 0.0333, 0.0354, 0.0375, 0.0396, 0.0417, 0.0438, 0.0458}},
        {{33}, {1, 0}, YREF,
         {0, 0.07, 0.13, 0.2, 0.27, 0.33, 0.4, 0.47, 0.53, 0.6, 0.67, 0.73, 0.8,
          0.87, 0.93, 1.0, 1.07, 1.13, 1.2, 1.27, 1.33, 1.4, 1.47, 1.53, 1.6}},
        {{41}, {1, 0}, YREF,
         {0, 0.8, 1.6, 2.4, 3.2, 4.0, 4.8, 5.6, 6.4, 7.2, 8.0, 8.8, 9.6,
          10.4, 11.2, 12.0, 12.8, 13.6, 14.4, 15.2, 16.0, 16.8, 17.6, 18.4, 19.2}},
        {{42}, {1, 0}, b,
         {0, 0.0004, 0.0005, 0.0006, 0.0007, 0.0008, 0.0009, 0.001, 0.0011, 0.0012, 0.0013, 0.0014, 0.0015,
          0.0016, 0.0017, 0.0018, 0.0019, 0.002, 0.0021, 0.0022, 0.0023, 0.0024, 0.0025, 0.0026, 0.0027}},
        {{43, 52}, {1, 0}, b,
         {0, 0.005, 0.01, 0.015, 0.02, 0.025, 0.03, 0.035, 0.04, 0.045, 0.05, 0.055, 0.06,
          0.065, 0.07, 0.075, 0.08, 0.085, 0.09, 0.095, 0.1, 0.105, 0.11, 0.115, 0.12}},
        {{44}, {1, 0}, YREF,
         {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.4, 1.8, 2.2, 2.6, 3.0, 3.2, 3.4,
          3.6, 3.8, 4.0, 5.2, 6.4, 7.6, 8.8, 10.0, 10.5, 11.0, 11.5, 12.0}},
        {{51}, {1, 0}, YREF,
         {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6,
          0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15, 1.2}},
    };
    for (const auto& list : lists)
        for (const int code : list.codes)
            for (const int loadType : list.loadTypes) {
                vl::Array1<double, PYCURVEPOINTS> d;
                d.fill(-1.0);
                CALCULATEPYCURVEPLOTDISP(code, loadType, b, z, YREF, d);
                for (int J = 1; J <= PYCURVEPOINTS; ++J) {
                    const double want = list.m[J - 1] * list.scale;
                    EXPECT_NEAR(d(J), want, 1e-13 * list.scale) << "model " << code << " load " << loadType << " point " << J;
                }
            }
}

}  // namespace
