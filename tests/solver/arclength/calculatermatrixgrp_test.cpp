#include <gtest/gtest.h>

#include <memory>

#include "solver/arclength/calculatermatrixgrp.h"
#include "solver/group/calculateumatrixgrp.h"

namespace {

TEST(CalculateRMatrixGrp, SumsEveryPilesContributionOnTheCap) {
    auto U = std::make_unique<PileMatrixTable>(), S = std::make_unique<PileMatrixTable>();
    PileArray X, Z, A, B;
    X(1) = X(2) = 2.0, Z(1) = Z(2) = -3.0;
    CALCULATEUMATRIXALLGRP(2, 0.0, X, Z, A, B, *U);
    (*S)(1, 1) = (*S)(2, 1) = 1000.0;  // axial stiffness only
    Matrix6 R;
    CALCULATERMATRIXGRP(2, *U, *S, R);
    const double c[6] = {0.0, -1.0, 0.0, -3.0, 0.0, -2.0};  // unit axial head force on the cap
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(R(i, j), 2.0 * 1000.0 * c[i - 1] * c[j - 1], 1e-9) << i << j;

    CALCULATERMATRIXGRP(0, *U, *S, R);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(R(i, j), 0.0);
}

}  // namespace
