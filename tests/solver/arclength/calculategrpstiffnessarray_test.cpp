#include "solver/arclength/calculategrpstiffnessarray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Bored piles of 1 m (E I = 1e5 kN m2) in one clay layer (su 50 kPa) whose lateral springs are
// linear (model 52, Kh = 1e4 kN/m2): piles 1 and 3 are 25 m long, pile 2 is 30 m.
struct Group {
    std::unique_ptr<GroupWorkArrays> run = std::make_unique<GroupWorkArrays>();
    std::unique_ptr<PileHeadResponseTables> tables = std::make_unique<PileHeadResponseTables>();
    double E = 2.5e7, I = 0.004, Kh = 1.0e4;
    std::vector<double> PUPYM{1.0};
    Group(int piles) {
        GroupWorkArrays& r = *run;
        r.clear();
        r.NE = 50;
        r.NSTEP = 100;
        r.PS = 1;
        r.PTS(1) = 2;
        r.STS(1) = 1;
        r.PDXS(1) = r.PDZS(1) = 1.0;
        r.PIXXS(1) = r.PIZZS(1) = I;
        r.PES(1) = E;
        r.P1S(1) = 1.0;
        r.PLN = 1;
        r.LT(1) = 2;
        r.LTHK(1) = 40.0;
        const double row[8] = {18, 50, 0.01, Kh, 0, 52, 0, 0};
        for (int k = 1; k <= 8; ++k) r.SOILPROP(k, 1) = row[k - 1];
        r.LOADTYPE = 1;
        for (int k = 1; k <= piles; ++k) {
            r.PN = k;
            r.PTG(k) = 1;
            r.PLG(k) = k == 2 ? 30.0 : 25.0;
        }
        tables->MODE1SHEAR.fill(9.0);
        tables->MODE4TORQUE.fill(9.0);
    }
    HeadCurveOutcome tabulate(int points = HEADCURVEPOINTS) {
        return CALCULATEGRPSTIFFNESSARRAY(50, 100, points, 1e-6, 1.0, 0.05, *run, PUPYM, 0.01, 0.002, *tables);
    }
};

int lastPoint(const PileCurveTable& X, int k) {
    int last = 0;
    for (int j = 1; j <= HEADCURVEPOINTS; ++j)
        if (X(k, j) != 0.0) last = j;
    return last;
}

// The lateral modes are those of plane UV, as the cap reaction solves it: the soil bears on the
// width across z and the section bends about x. In soft clay, whose curves scale with the width, a
// section 3 m across x and 1 m across z, nine times as stiff about z, answers as the 1 m square
// stiff about x alone; the head shear of a pushed head in the linear springs is k y0 / beta.
TEST(GrpStiffnessArray, LateralModesAreThoseOfPlaneUV) {
    Group square(1), rectangle(1);
    rectangle.run->PDXS(1) = 3.0;
    rectangle.run->PIZZS(1) = 9.0 * rectangle.I;
    const double clay[8] = {18, 50, 0.01, 0, 0, 22, 0, 0};
    for (Group* g : {&square, &rectangle}) {
        for (int k = 1; k <= 8; ++k) g->run->SOILPROP(k, 1) = clay[k - 1];
        ASSERT_TRUE(g->tabulate().ok());
    }
    for (int j = 1; j <= HEADCURVEPOINTS; ++j) {
        EXPECT_EQ(rectangle.tables->MODE1SHEAR(1, j), square.tables->MODE1SHEAR(1, j)) << j;
        EXPECT_EQ(rectangle.tables->MODE2BM(1, j), square.tables->MODE2BM(1, j)) << j;
    }
    EXPECT_NE(square.tables->MODE1SHEAR(1, 2), 0.0);
}

// A long pile with its head held in rotation and pushed y0 answers with the shear k y0 / beta
// and the moment k y0 / (2 beta²); turned by theta0 with its head held in place, with the shear
// 2 EI beta² theta0 and the moment 2 EI beta theta0 (k = 4 EI beta⁴).
TEST(GrpStiffnessArray, LateralModesReachTheWinklerBeam) {
    Group g(1);
    ASSERT_TRUE(g.tabulate().ok());
    const PileHeadResponseTables& t = *g.tables;
    const double EI = g.E * g.I, beta = std::pow(g.Kh / (4.0 * EI), 0.25);

    const int m1 = lastPoint(t.MODE1DISP, 1);
    ASSERT_GT(m1, 1);
    ASSERT_LT(m1, HEADCURVEPOINTS);
    EXPECT_NEAR(t.MODE1DISP(1, m1), 0.01, 1e-8);
    EXPECT_NEAR(std::fabs(t.MODE1SHEAR(1, m1)), g.Kh * 0.01 / beta, 0.01 * g.Kh * 0.01 / beta);
    EXPECT_NEAR(std::fabs(t.MODE1BM(1, m1)), 2.0 * EI * beta * beta * 0.01, 0.01 * 2.0 * EI * beta * beta * 0.01);
    for (int j = m1 + 1; j <= HEADCURVEPOINTS; ++j) {
        EXPECT_EQ(t.MODE1DISP(1, j), 0.0);
        EXPECT_EQ(t.MODE1SHEAR(1, j), 0.0);
    }

    const int m2 = lastPoint(t.MODE2ROT, 1);
    ASSERT_GT(m2, 1);
    EXPECT_NEAR(t.MODE2ROT(1, m2), 0.002, 1e-9);
    EXPECT_NEAR(std::fabs(t.MODE2SHEAR(1, m2)), 2.0 * EI * beta * beta * 0.002, 0.01 * 2.0 * EI * beta * beta * 0.002);
    EXPECT_NEAR(std::fabs(t.MODE2BM(1, m2)), 2.0 * EI * beta * 0.002, 0.01 * 2.0 * EI * beta * 0.002);
}

TEST(GrpStiffnessArray, AxialAndTorsionRowsAreTheHeadCurvesOfEachPile) {
    Group g(3);
    ASSERT_TRUE(g.tabulate().ok());
    const PileHeadResponseTables& t = *g.tables;
    ASSERT_TRUE(CALCULATEGRPAXIALTORSIONLOADARRAY(*g.run).ok());  // the analysis's curves, NE = 50
    const GroupWorkArrays& r = *g.run;
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= HEADCURVEPOINTS; ++j) {
            EXPECT_EQ(t.MODE3DISPC(k, j), r.MODE3DISPC(k, j));
            EXPECT_EQ(t.MODE3FORCET(k, j), r.MODE3FORCET(k, j));
            EXPECT_EQ(t.MODE4TORQUE(k, j), r.MODE4TORQUE(k, j));
        }
    // Rows belong to piles: equal piles share them, a longer pile has its own.
    EXPECT_EQ(t.MODE1SHEAR(3, 5), t.MODE1SHEAR(1, 5));
    EXPECT_NE(t.MODE3FORCEC(2, 20), t.MODE3FORCEC(1, 20));
}

// A pile whose runs take fewer steps than the pile before it: the points after its last step read
// zero in all three tables of the mode, not what the longer runs left, and its rows are those
// it has tabulated alone.
TEST(GrpStiffnessArray, AShorterRunAfterALongerOneLeavesZerosBehindItsLastStep) {
    // In soft clay (Matlock) a pile of 5 m with a tenth of the modulus reaches the imposed head
    // values in fewer steps than one of 25 m.
    const auto softClay = [](Group& g) {
        const double clay[8] = {18, 50, 0.01, 0, 0, 22, 0, 0};
        for (int k = 1; k <= 8; ++k) g.run->SOILPROP(k, 1) = clay[k - 1];
    };
    Group pair(2), alone(1);
    for (Group* g : {&pair, &alone}) softClay(*g);
    GroupWorkArrays& r = *pair.run;
    r.PS = 2;
    r.PTS(2) = 2, r.STS(2) = 1, r.PDXS(2) = r.PDZS(2) = 1.0, r.P1S(2) = 1.0;
    r.PIXXS(2) = r.PIZZS(2) = pair.I;
    r.PES(2) = pair.E / 10;
    r.PTG(2) = 2;
    r.PLG(2) = 5.0;
    alone.run->PES(1) = pair.E / 10;
    alone.run->PLG(1) = 5.0;
    ASSERT_TRUE(pair.tabulate().ok());
    ASSERT_TRUE(alone.tabulate().ok());

    const PileHeadResponseTables& t = *pair.tables;
    const PileHeadResponseTables& a = *alone.tables;
    struct Mode {
        const char* name;
        const PileCurveTable &X, &V, &M, &soloX, &soloV, &soloM;
        double imposed;
    };
    const Mode modes[] = {
        {"mode 1", t.MODE1DISP, t.MODE1SHEAR, t.MODE1BM, a.MODE1DISP, a.MODE1SHEAR, a.MODE1BM, 0.01},
        {"mode 2", t.MODE2ROT, t.MODE2SHEAR, t.MODE2BM, a.MODE2ROT, a.MODE2SHEAR, a.MODE2BM, 0.002},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        const int longer = lastPoint(m.X, 1), shorter = lastPoint(m.X, 2);
        ASSERT_LT(shorter, longer);
        EXPECT_NEAR(m.X(2, shorter), m.imposed, 1e-6 * m.imposed);
        for (int j = shorter + 1; j <= HEADCURVEPOINTS; ++j) {
            EXPECT_EQ(m.V(2, j), 0.0) << j;
            EXPECT_EQ(m.M(2, j), 0.0) << j;
        }
        EXPECT_NE(m.V(1, longer), 0.0);
        for (int j = 1; j <= HEADCURVEPOINTS; ++j) {
            EXPECT_EQ(m.X(2, j), m.soloX(1, j)) << j;
            EXPECT_EQ(m.V(2, j), m.soloV(1, j)) << j;
            EXPECT_EQ(m.M(2, j), m.soloM(1, j)) << j;
        }
    }
}

TEST(GrpStiffnessArray, EmptyGroupAndBadPointCount) {
    Group none(0);
    EXPECT_TRUE(none.tabulate().ok());
    EXPECT_EQ(none.tables->MODE1SHEAR(1, 1), 0.0);
    EXPECT_EQ(none.tables->MODE4TORQUE(3, 7), 0.0);

    EXPECT_EQ(none.tabulate(1).pile, 0);  // a bad count in a group of no pile names none

    Group g(1);
    const HeadCurveOutcome out = g.tabulate(1);
    EXPECT_FALSE(out.ok());
    EXPECT_EQ(out.pile, 1);
    EXPECT_EQ(g.tabulate(HEADCURVEPOINTS + 1).pile, 1);

    // Two points are enough, and the last of them is written.
    Group two(1);
    ASSERT_TRUE(two.tabulate(2).ok());
    EXPECT_GT(two.tables->MODE1DISP(1, 1), 0.0);
    EXPECT_GT(two.tables->MODE1DISP(1, 2), two.tables->MODE1DISP(1, 1));
    EXPECT_GT(two.tables->MODE1SHEAR(1, 2), two.tables->MODE1SHEAR(1, 1));
    EXPECT_GT(std::fabs(two.tables->MODE2BM(1, 2)), std::fabs(two.tables->MODE2BM(1, 1)));

    // Fewer layer p-multipliers than soil layers: none is read from past the list.
    Group fewMultipliers(1);
    fewMultipliers.PUPYM.clear();
    EXPECT_EQ(fewMultipliers.tabulate().pile, 1);

    // A pile the lateral runs refuse (no width across z) is named, its rows all zero, and the
    // piles after it are tabulated all the same.
    Group noWidth(2);
    noWidth.run->PS = 2;
    for (auto* a : {&noWidth.run->PDXS, &noWidth.run->PIXXS, &noWidth.run->PIZZS, &noWidth.run->PES,
                    &noWidth.run->P1S})
        (*a)(2) = (*a)(1);
    noWidth.run->PTS(2) = 2;
    noWidth.run->STS(2) = 1;
    noWidth.run->PTG(1) = 2;
    const HeadCurveOutcome refused = noWidth.tabulate();
    EXPECT_EQ(refused.pile, 1);
    EXPECT_EQ(refused.message, "Pile 1: the lateral solver refused its input");
    const PileHeadResponseTables& t = *noWidth.tables;
    for (int j = 1; j <= HEADCURVEPOINTS; ++j) {
        EXPECT_EQ(t.MODE1DISP(1, j), 0.0) << j;
        EXPECT_EQ(t.MODE3FORCEC(1, j), 0.0) << j;
    }
    EXPECT_NE(t.MODE1SHEAR(2, 2), 0.0);
    EXPECT_NE(t.MODE3FORCEC(2, 2), 0.0);
}

}  // namespace
