// The axial bar model: its matrix, the skyline solve and the residual on it.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/axial/calculatestiffnessmatrixpileaxl.h"
#include "solver/lateral/calculateinternalforce.h"
#include "solver/lateral/colsol_solver.h"
#include "solver/lateral/convercheck.h"

namespace {

TEST(AxialBarMatrix, AssemblesEachSpringOnceWithMeanElementRigidity) {
    NodeArray EA, KS;
    EA(1) = 100.0, EA(2) = 200.0, EA(3) = 400.0;
    KS(1) = 1.0, KS(2) = 2.0, KS(3) = 3.0;
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, 7.0, 10.0, 2, A);
    const double a = 150.0 / 5.0, b = 300.0 / 5.0;
    EXPECT_DOUBLE_EQ(A(1, 1), a + 1.0);
    EXPECT_DOUBLE_EQ(A(2, 2), a + b + 2.0);
    EXPECT_DOUBLE_EQ(A(3, 3), b + 3.0 + 7.0);
    EXPECT_DOUBLE_EQ(A(1, 2), -a);
    EXPECT_DOUBLE_EQ(A(2, 1), -a);
    EXPECT_DOUBLE_EQ(A(2, 3), -b);
    EXPECT_EQ(A(1, 3), 0.0);

    // One element takes both end springs whole.
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, 7.0, 10.0, 1, A);
    EXPECT_DOUBLE_EQ(A(1, 1), 15.0 + 1.0);
    EXPECT_DOUBLE_EQ(A(2, 2), 15.0 + 2.0 + 7.0);
}

// A bar hanging on its toe spring alone: the toe moves P / kt and every element above adds
// P Le / EA.
TEST(AxialBarSolve, BarOnToeSpringMatchesClosedForm) {
    const int NE = 8;
    const double L = 16.0, EAv = 2.0e6, kt = 5.0e4, P = -300.0;
    NodeArray EA, KS;
    for (int i = 1; i <= NE + 1; ++i) EA(i) = EAv;
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, kt, L, NE, A);
    EquationArray B, C;
    B(1) = P;
    const PileBandMatrix A0 = A;
    SkylineWork work;
    ASSERT_TRUE(COLSOL_SOLVERAXL(A, B, C, NE, work));
    const double Le = L / NE;
    for (int i = 1; i <= NE + 1; ++i) EXPECT_NEAR(C(i), P / kt + (NE + 1 - i) * P * Le / EAv, 1e-15);
    EXPECT_EQ(B(1), P);
    for (int c = 1; c <= NE + 1; ++c)
        for (int r = 1; r <= NE + 1; ++r) EXPECT_EQ(A(r, c), A0(r, c));
}

TEST(AxialBarSolve, FloatingBarIsReportedNotSolved) {
    NodeArray EA, KS;
    for (int i = 1; i <= 4; ++i) EA(i) = 1.0e6;
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, 0.0, 9.0, 3, A);
    EquationArray B, C;
    B(1) = 10.0;
    C(2) = 99.0;
    SkylineWork work;
    EXPECT_FALSE(COLSOL_SOLVERAXL(A, B, C, 3, work));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(C(i), 0.0);
}

// The bar terms of every column cancel, so the internal forces sum to the spring forces.
TEST(AxialBarSolve, InternalForcesSumToSpringForcesAndResidualIsTheirBalance) {
    const int NE = 5;
    NodeArray EA, KS;
    EquationArray U, F, ext, res;
    for (int i = 1; i <= NE + 1; ++i) {
        EA(i) = 1.0e5 * i;
        KS(i) = 100.0 + 10.0 * i;
        U(i) = -0.001 * i * i;
    }
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIXPILEAXL(EA, KS, 50.0, 12.0, NE, A);
    CALCULATEINTERNALFORCEAXL(A, U, F, NE);
    double sum = 0.0, springs = 50.0 * U(NE + 1);
    for (int i = 1; i <= NE + 1; ++i) {
        sum += F(i);
        springs += KS(i) * U(i);
    }
    EXPECT_NEAR(sum, springs, 1e-10);

    ext(1) = 3.0;
    ext(2) = 4.0;
    double ratio = 0.0;
    CONVERCHECKAXL(NE, F, ext, res, 0.0, ratio);
    double f2 = 0.0;
    for (int i = 1; i <= NE + 1; ++i) {
        EXPECT_EQ(res(i), -F(i));
        f2 += F(i) * F(i);
    }
    EXPECT_DOUBLE_EQ(ratio, std::sqrt(f2) / 5.0);

    // Without a reference load the ratio divides by zero: no number passes for equilibrium.
    const EquationArray none;
    CONVERCHECKAXL(NE, F, none, res, 0.5, ratio);
    EXPECT_FALSE(std::isfinite(ratio));
    EXPECT_EQ(res(2), -F(2));
}

}  // namespace
