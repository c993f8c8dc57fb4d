/*
 * Checks how node forces and the toe force follow from head load, displacements and springs.
 */
#include <gtest/gtest.h>

#include "solver/axial/calculatepiledispforceaxl.h"

namespace {

TEST(AxialBarNodeResults, ForcesFollowTheShaftResistance) {
    EquationArray U;
    NodeArray KSS, EA, F, V, S;
    double toe = -1.0;
    CALCULATEPILEDISPFORCEAXL(3, 6.0, U, KSS, 10.0, EA, 250.0, F, V, S, toe);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(F(i), 250.0);
    EXPECT_EQ(toe, 0.0);

    // Each node sheds 1000 * 0.01 = 10: one share leaves 40 of 50 at F(1), four leave 10 at F(4);
    // the toe takes 500 * 0.01 = 5.
    for (int i = 1; i <= 4; ++i) {
        U(i) = 0.01;
        KSS(i) = 1000.0;
    }
    CALCULATEPILEDISPFORCEAXL(3, 6.0, U, KSS, 500.0, EA, 50.0, F, V, S, toe);
    EXPECT_DOUBLE_EQ(F(1), 40.0);
    EXPECT_DOUBLE_EQ(F(4), 10.0);
    EXPECT_DOUBLE_EQ(S(2), 10.0);
    EXPECT_DOUBLE_EQ(toe, 5.0);
    EXPECT_EQ(V(3), 0.01);
}

}  // namespace
