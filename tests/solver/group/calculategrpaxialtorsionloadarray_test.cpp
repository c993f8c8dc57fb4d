#include "solver/group/calculategrpaxialtorsionloadarray.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "soil/calculatepiletorsion.h"
#include "soil/engineprogress.h"
#include "soil/pileaxlsolvergrp.h"

namespace {

struct ProgressRecorder : EngineProgress {
    std::vector<std::vector<int>> calls;
    void stepInfo(int pile, int iteration, int column, double, double) override {
        calls.push_back({pile, iteration, column});
    }
};

// Driven piles in one dry sand layer (φ 35°, γ 18): section 1 is 0.6 m across x and 0.9 m
// across z, section 2 a 0.4 m pile. Piles 1 and 2 share section and length but not position
// or rake; pile 3 has section 2.
struct SandGroup {
    std::unique_ptr<GroupWorkArrays> run = std::make_unique<GroupWorkArrays>();
    SandGroup() {
        GroupWorkArrays& r = *run;
        r.clear();
        r.NE = 40;
        r.NSTEP = 100;
        r.POINTS = 50;
        r.PS = 2;
        const double width[2] = {0.6, 0.4};
        for (int s = 1; s <= 2; ++s) {
            r.PTS(s) = 1;
            r.STS(s) = 1;
            r.PDXS(s) = width[s - 1];
            r.PDZS(s) = 0.9;
            r.PES(s) = 2.5e7;
            r.P1S(s) = width[s - 1];
        }
        r.PLN = 1;
        r.LT(1) = 3;
        r.LW(1) = 0;
        r.LTHK(1) = 30.0;
        const double row[8] = {18, 35, 0, 0, 0, 31, 0, 0};
        for (int k = 1; k <= 8; ++k) r.SOILPROP(k, 1) = row[k - 1];
        const int section[3] = {1, 1, 2};
        for (int I = 1; I <= 3; ++I) {
            r.PN = I;
            r.PTG(I) = section[I - 1];
            r.PLG(I) = 20.0;
            r.PXG(I) = 2.0 * I;
            r.PAG(I) = -5.0 * I;
        }
    }
    // The curves of section s straight from the axial routines, for comparison.
    void direct(int s, double direction, std::vector<double>& load, std::vector<double>& disp,
                double length = 20.0) const {
        const GroupWorkArrays& r = *run;
        load.assign(50, 0.0);
        disp.assign(50, 0.0);
        ASSERT_EQ(PILEAXLSOLVERGRP(r.NE, r.NSTEP, 50, 1, length, r.PDXS(s), r.PES(s), r.P1S(s), 0.0, 0.0, 0.0, 1,
                                   r.LT.at(1), 1, r.LW.at(1), r.LTHK.at(1), r.SOILPROP.column(1), direction,
                                   load.data(), disp.data()),
                  AxialStatus::Ok);
    }
};

TEST(HeadCurves, CurvesOfEveryPile) {
    SandGroup g;
    ProgressRecorder progress;
    setEngineProgress(&progress);
    const HeadCurveOutcome outcome = CALCULATEGRPAXIALTORSIONLOADARRAY(*g.run);
    setEngineProgress(nullptr);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    const GroupWorkArrays& r = *g.run;

    EXPECT_EQ(progress.calls, (std::vector<std::vector<int>>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));

    for (int I = 1; I <= 3; ++I) {
        for (auto* a : {&r.MODE3DISPC, &r.MODE3FORCEC, &r.MODE3DISPT, &r.MODE3FORCET, &r.MODE4TWIST,
                        &r.MODE4TORQUE})
            EXPECT_EQ((*a)(I, 1), 0.0);
        // Twists 0 to 0.2 rad in 49 equal steps, the same for every pile.
        EXPECT_DOUBLE_EQ(r.MODE4TWIST(I, 2), 0.2 / 49);
        EXPECT_DOUBLE_EQ(r.MODE4TWIST(I, 50), 0.2);
        // Sand carries the toe in compression only: more force at every point of that curve.
        for (int J = 2; J <= 50; ++J) {
            EXPECT_GT(r.MODE3FORCEC(I, J), r.MODE3FORCET(I, J)) << I << "," << J;
            EXPECT_GT(r.MODE3FORCET(I, J), 0.0);
            EXPECT_GT(r.MODE4TORQUE(I, J), r.MODE4TORQUE(I, J - 1));
        }
    }
    // Position and rake do not enter; the section does, with its width across x.
    for (int J = 1; J <= 50; ++J) {
        EXPECT_EQ(r.MODE3FORCEC(1, J), r.MODE3FORCEC(2, J));
        EXPECT_EQ(r.MODE3DISPT(1, J), r.MODE3DISPT(2, J));
        EXPECT_EQ(r.MODE4TORQUE(1, J), r.MODE4TORQUE(2, J));
    }
    EXPECT_LT(r.MODE3FORCEC(3, 50), r.MODE3FORCEC(1, 50));
    std::vector<double> load, disp;
    for (int s = 1; s <= 2; ++s) {
        const int I = s == 1 ? 1 : 3;
        g.direct(s, 1.0, load, disp);
        for (int J = 1; J <= 50; ++J) {
            EXPECT_EQ(r.MODE3FORCET(I, J), load[J - 1]);
            EXPECT_EQ(r.MODE3DISPT(I, J), disp[J - 1]);
        }
        g.direct(s, -1.0, load, disp);
        for (int J = 1; J <= 50; ++J) {
            EXPECT_EQ(r.MODE3FORCEC(I, J), load[J - 1]);
            EXPECT_EQ(r.MODE3DISPC(I, J), disp[J - 1]);
        }
    }
    // The torque at a twist is the sum over all nodes, head and toe included.
    double TORQUE[MAXNODES];
    ASSERT_EQ(CALCULATEPILETORSION(r.NE, 0.4, 20.0, 1, 1, 1, r.LT.at(1), r.LW.at(1), r.LTHK.at(1),
                                   r.SOILPROP.column(1), r.MODE4TWIST(3, 7), TORQUE),
              AxialStatus::Ok);
    double sum = 0.0;
    for (int j = 0; j <= r.NE; ++j) sum += TORQUE[j];
    EXPECT_EQ(r.MODE4TORQUE(3, 7), sum);
}

// Piles of one section but another length have curves of their own.
TEST(HeadCurves, LengthMakesItsOwnCurves) {
    SandGroup g;
    g.run->PLG(2) = 15.0;
    ASSERT_TRUE(CALCULATEGRPAXIALTORSIONLOADARRAY(*g.run).ok());
    const GroupWorkArrays& r = *g.run;
    std::vector<double> load, disp;
    for (const double length : {20.0, 15.0}) {
        const int I = length == 20.0 ? 1 : 2;
        g.direct(1, -1.0, load, disp, length);
        for (int J = 1; J <= 50; ++J) {
            EXPECT_EQ(r.MODE3FORCEC(I, J), load[J - 1]) << I << "," << J;
            EXPECT_EQ(r.MODE3DISPC(I, J), disp[J - 1]) << I << "," << J;
        }
    }
    EXPECT_LT(r.MODE3FORCEC(2, 50), r.MODE3FORCEC(1, 50));
    EXPECT_LT(r.MODE4TORQUE(2, 50), r.MODE4TORQUE(1, 50));
}

TEST(HeadCurves, RefusedPilesAreNamed) {
    SandGroup g;
    g.run->PLG(2) = 0.0;
    g.run->PTG(3) = 5;
    const HeadCurveOutcome outcome = CALCULATEGRPAXIALTORSIONLOADARRAY(*g.run);
    EXPECT_EQ(outcome.pile, 2);
    EXPECT_EQ(outcome.message, "Pile 2: The pile length must be positive");
    const GroupWorkArrays& r = *g.run;
    EXPECT_GT(r.MODE3FORCEC(1, 50), 0.0);  // the others are made all the same
    EXPECT_EQ(r.MODE3FORCEC(2, 50), 0.0);
    EXPECT_EQ(r.MODE4TWIST(2, 50), 0.0);
    EXPECT_EQ(r.MODE4TORQUE(3, 50), 0.0);

    SandGroup fewPoints;
    fewPoints.run->POINTS = 1;
    EXPECT_EQ(CALCULATEGRPAXIALTORSIONLOADARRAY(*fewPoints.run).message, "A pile-head curve needs 2 to 50 points");

    SandGroup badSection;
    badSection.run->PTG(1) = 0;
    EXPECT_EQ(CALCULATEGRPAXIALTORSIONLOADARRAY(*badSection.run).message, "Pile 1: its section 0 is not defined");
}

}  // namespace
