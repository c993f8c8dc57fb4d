#include <cmath>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "view3d/calculatepile3dnodexyz.h"

namespace {

struct OnePile {
    PileValues L{}, X{}, Z{}, A{}, B{};
    PileNodeArray NX, NY, NZ;
    void nodes(int NE, double Y0) {
        NX.allocate(1, NE + 1);
        NY.allocate(1, NE + 1);
        NZ.allocate(1, NE + 1);
        CALCULATEPILE3DNODEXYZ(NE, 1, L, X, Z, A, B, Y0, NX, NY, NZ);
    }
};

}  // namespace

TEST(PileNodes, VerticalPileKeepsItsPlanPositionEveryFifthOfItsLength) {
    OnePile p;
    p.L(1) = 20;
    p.X(1) = 2;
    p.Z(1) = -3;  // the builders pass minus the head z
    p.nodes(4, 10);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_DOUBLE_EQ(p.NX(1, j), 2) << j;
        EXPECT_DOUBLE_EQ(p.NY(1, j), -3) << j;
        EXPECT_DOUBLE_EQ(p.NZ(1, j), 10 - 5.0 * (j - 1)) << j;
    }
}

TEST(PileNodes, RakedPileRunsAlongItsLength) {
    // A batter of -45 degrees in x: the toe of a pile sqrt(2) x 10 long lies 10 down and 10 on.
    OnePile p;
    p.L(1) = std::sqrt(2.0) * 10;
    p.A(1) = -45;
    p.nodes(1, 0);
    EXPECT_NEAR(p.NX(1, 2), 10, 1e-12);
    EXPECT_NEAR(p.NY(1, 2), 0, 1e-12);
    EXPECT_NEAR(p.NZ(1, 2), -10, 1e-12);
    // A batter in z runs the second coordinate the same way.
    p.A(1) = 0;
    p.B(1) = 45;
    p.nodes(1, 0);
    EXPECT_NEAR(p.NX(1, 2), 0, 1e-12);
    EXPECT_NEAR(p.NY(1, 2), 10, 1e-12);
}

// No elements: the head is no distance along the pile (0 / 0), so the nodes stay at 0 rather
// than become NaN that would reach the scene's extents.
TEST(PileNodes, NoElementsLeaveTheNodesAtZero) {
    OnePile p;
    p.L(1) = 20;
    p.X(1) = 2;
    p.nodes(0, 10);
    EXPECT_EQ(p.NX(1, 1), 0.0);
    EXPECT_EQ(p.NY(1, 1), 0.0);
    EXPECT_EQ(p.NZ(1, 1), 0.0);
}

TEST(PileNodes, MeanWidthIsThreeTimesTheMeanOfAllSectionWidths) {
    PILESECNUM = 2;
    PILEDXSECTION(1) = 0.6;
    PILEDZSECTION(1) = 0.6;
    PILEDXSECTION(2) = 1.0;
    PILEDZSECTION(2) = 0.4;
    CALCULATINGAVERAGEPILEDIAMETER();
    EXPECT_DOUBLE_EQ(AVERAGEPILEDIAMETER, 1.95);
    // No section, or a count past the table's 100: the symbols still get a size, and no width
    // is read beyond the table.
    for (const int count : {0, 101}) {
        PILESECNUM = count;
        CALCULATINGAVERAGEPILEDIAMETER();
        EXPECT_DOUBLE_EQ(AVERAGEPILEDIAMETER, 1.0) << count;
    }
}
