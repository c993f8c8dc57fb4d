#include "soil/calculatesandreeseasc.h"
#include "soil/calculatesandreesebsc.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct ChartCase {
    const char* what;
    double b, z;
    double As, Ac, Bs, Bc;
};

// Chart points, values between them (Lagrange parabolas worked by hand from the three points
// of the interval) and values beyond the last point.
const ChartCase kCharts[] = {
    {"surface", 1.0, 0.0, 2.83, 0.75, 2.14, 0.53},
    {"on point 1.5", 1.0, 1.5, 1.76, 1.11, 1.27, 0.86},
    {"on point 4.5", 2.0, 9.0, 0.89, 0.89, 0.515, 0.55},
    // 0.25: weights 0.375, 0.75, -0.125 on the points 0, 0.5, 1.0.
    {"between 0 and 0.5", 1.0, 0.25, 2.6575, 0.845, 1.9825, 0.635},
    // 1.2: weights 0.48, 0.64, -0.12 on 1.0, 1.5, 2.0 (not on 0.5, 1.0, 1.5).
    {"between 1.0 and 1.5", 0.5, 0.6, 1.9616, 1.1004, 1.426, 0.8504},
    // 4.75: the last interval looks back: weights -0.125, 0.75, 0.375 on 4.0, 4.5, 5.0.
    // 2.75: the same weights on 2.5, 3.0, 3.5.
    {"between 2.5 and 3.0", 2.0, 5.5, 1.13375, 0.9575, 0.7775, 0.735625},
    // 3.75: the same weights on 3.5, 4.0, 4.5.
    {"between 3.5 and 4.0", 1.0, 3.75, 0.93125, 0.90875, 0.565625, 0.578125},
    {"last interval", 1.0, 4.75, 0.885, 0.885, 0.5075, 0.55},
    {"last point", 1.0, 5.0, 0.88, 0.88, 0.5, 0.55},
    {"beyond the chart", 1.0, 7.2, 0.88, 0.88, 0.5, 0.55},
    {"zero width", 0.0, 3.0, 0.88, 0.88, 0.5, 0.55},
    // Outside the chart's domain the surface value holds rather than garbage.
    {"negative depth", 1.0, -0.5, 2.83, 0.75, 2.14, 0.53},
    {"zero over zero", 0.0, 0.0, 2.83, 0.75, 2.14, 0.53},
};

TEST(SandReeseCharts, PointsBetweenAndBeyond) {
    for (const auto& c : kCharts) {
        SCOPED_TRACE(c.what);
        double A = std::numeric_limits<double>::quiet_NaN(), B = A;
        CALCULATESANDREESEASC(c.b, c.z, 1, A);
        CALCULATESANDREESEBSC(c.b, c.z, 1, B);
        EXPECT_NEAR(A, c.As, 1e-12);
        EXPECT_NEAR(B, c.Bs, 1e-12);
        for (int cyclic : {0, 2, -1}) {
            CALCULATESANDREESEASC(c.b, c.z, cyclic, A);
            CALCULATESANDREESEBSC(c.b, c.z, cyclic, B);
            EXPECT_NEAR(A, c.Ac, 1e-12);
            EXPECT_NEAR(B, c.Bc, 1e-12);
        }
    }
}

TEST(SandReeseCharts, ContinuousAcrossChartPoints) {
    const double eps = 1e-9;
    for (double x = 0.5; x < 5.0; x += 0.5) {
        for (int lt : {1, 0}) {
            double below, above;
            CALCULATESANDREESEASC(1.0, x - eps, lt, below);
            CALCULATESANDREESEASC(1.0, x, lt, above);
            EXPECT_NEAR(below, above, 1e-7) << "A at " << x;
            CALCULATESANDREESEBSC(1.0, x - eps, lt, below);
            CALCULATESANDREESEBSC(1.0, x, lt, above);
            EXPECT_NEAR(below, above, 1e-7) << "B at " << x;
        }
    }
}

}  // namespace
