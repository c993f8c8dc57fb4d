#include "solver/group/calculatepiletopreaction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pileheadfixture.h"
#include "solver/group/calculategrpaxialtorsionloadarray.h"

namespace {

// Three piles in Winkler soil under a cap that settles and turns about x and z: pile 1 (rigid,
// raked in x) bends in both planes, pile 2 (pinned, at the centre) only turns, so it bends in
// neither, and pile 3 (spring) bends in plane UV through its spring and is pulled up.
struct FinalResults {
    PileHeadFixture f;
    std::unique_ptr<PileHeadWorkSet> work = std::make_unique<PileHeadWorkSet>();
    Vector6 D = capVector(0.0, -0.0005, 0.0, 0.0008, 0.0, -0.0005);

    FinalResults() {
        f.addSandLayer();
        f.addPile(2.0, 0.0, 1, 0.0, 0.1, 0.0);
        f.addPile(0.0, 0.0, 0);
        f.addPile(-3.0, 0.0, 2, 1.0e5);
    }
};

TEST(PileTopReaction, HeadValuesAndProfilesAgreeWithTheCapReaction) {
    FinalResults t;
    const PileHeadInputs in = t.f.inputs();
    GroupWorkArrays& run = *t.f.run;
    run.PILESFUVG.fill(5.0);  // whatever was there before
    PileSolveFailures failures;
    CALCULATEPILETOPREACTION(in, t.D, *t.work, run, failures);
    EXPECT_EQ(failures.count, 0);

    // The head forces, turned onto the cap and summed, are the cap reaction.
    const Vector6 R = t.f.reaction(in, t.D);
    Vector6 sum;
    for (int k = 1; k <= 3; ++k) {
        Matrix6 U;
        CALCULATEMATRIXALLTOSINGLE(k, 3, *t.f.UMATRIXALL, U);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) sum(i) += U(i, j) * run.FORCEPILEG(k, j);
        for (int j = 1; j <= 6; ++j) {
            EXPECT_EQ(run.DISPPILEG(k, j), t.f.work->trial[0].PILEDEFOR(k, j));
            EXPECT_EQ(run.FORCEPILEG(k, j), t.f.work->trial[0].PILEFORCEL(k, j));
        }
        // Head shears and moments are the profiles' head values; only the UV moment turns.
        EXPECT_EQ(run.FORCEPILEG(k, 2), run.PILESFUVG(k, 1));
        EXPECT_EQ(run.FORCEPILEG(k, 6), -run.PILEBMUVG(k, 1));
        EXPECT_EQ(run.FORCEPILEG(k, 3), run.PILESFUWG(k, 1));
        EXPECT_EQ(run.FORCEPILEG(k, 5), run.PILEBMUWG(k, 1));
    }
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(sum(i), R(i), 1e-9 * (1.0 + std::fabs(R(i))));

    EXPECT_NE(run.PILEROTUVG(1, 1), 0.0);
    EXPECT_NE(run.PILEDISPUWG(1, 1), 0.0);
    EXPECT_NE(run.PILESRUWG(1, 5), 0.0);
    EXPECT_NE(run.PILEBMUVG(3, 1), 0.0);
    EXPECT_LT(run.PAFORCEG(3, 1), 0.0);  // pulled up
    EXPECT_GT(run.PAFORCEG(2, 1), 0.0);
    // The toe's row is written too, from the toe's own soil: a pile that bends turns at its
    // toe as well, and the soil there pushes back.
    EXPECT_NE(run.PILEROTUVG(1, run.NE + 1), 0.0);
    EXPECT_NE(run.PILEROTUWG(1, run.NE + 1), 0.0);
    EXPECT_NE(run.PILESRUVG(1, run.NE + 1), 0.0);
    for (int j = 1; j <= run.NE + 1; ++j) {
        for (auto* a : {&run.PILEDISPUVG, &run.PILEROTUVG, &run.PILEBMUVG, &run.PILESFUVG, &run.PILESRUVG,
                        &run.PILEDISPUWG, &run.PILEROTUWG, &run.PILEBMUWG, &run.PILESFUWG, &run.PILESRUWG})
            ASSERT_EQ((*a)(2, j), 0.0) << j;
    }
}

// A pile whose head does not move sideways bends nowhere: its profiles are zero down to the toe,
// whatever the work arrays held from a pile solved before it.
TEST(PileTopReaction, APileLeftUnbentHasZeroProfilesDownToItsToe) {
    PileHeadFixture f;
    f.addSandLayer();
    f.addPile(0.0, 0.0);
    GroupWorkArrays& run = *f.run;
    const PileHeadInputs in = f.inputs();
    PileHeadWorkSet work;
    PileSolveFailures failures;
    CALCULATEPILETOPREACTION(in, capVector(0.002, 0, 0.002, 0, 0, 0), work, run, failures);
    ASSERT_NE(run.PILEROTUVG(1, run.NE + 1), 0.0);  // the toe turns: the rows were written
    CALCULATEPILETOPREACTION(in, capVector(0, 0, 0, 0, 0, 0), work, run, failures);
    for (int j = 1; j <= run.NE + 1; ++j)
        for (auto* a : {&run.PILEDISPUVG, &run.PILEROTUVG, &run.PILEBMUVG, &run.PILESFUVG, &run.PILESRUVG,
                        &run.PILEDISPUWG, &run.PILEROTUWG, &run.PILEBMUWG, &run.PILESFUWG, &run.PILESRUWG})
            ASSERT_EQ((*a)(1, j), 0.0) << j;
}

// The axial force along a pile carries the sign of its head force and meets the head curve:
// at a head displacement that is a point of the curve, the force at the head is that point's.
TEST(PileTopReaction, AxialForceAlongThePile) {
    struct Case {
        const char* what;
        bool uplift;
        int point;
        int section;
    };
    const Case cases[] = {{"compression", false, 30, 1},
                          {"uplift", true, 25, 1},
                          {"nothing", false, 1, 1},
                          {"a section in the table's last place", false, 30, MAXSECTIONS}};
    for (const Case& c : cases) {
        PileHeadFixture f;
        f.addPile(0.0, 0.0);
        GroupWorkArrays& run = *f.run;
        const int s = c.section;
        run.PS = s;
        run.PTG(1) = s;
        run.NE = 40;
        run.PLG(1) = 20.0;
        run.PTS(s) = 1;
        run.STS(s) = 1;
        run.P1S(s) = f.width;
        run.PDXS(s) = run.PDZS(s) = f.width;
        run.PIXXS(s) = run.PIZZS(s) = f.I;
        run.PES(s) = 2.5e7;
        run.PLN = 1;  // dry sand, φ 35°
        run.LT(1) = 3;
        run.LTHK(1) = 30.0;
        const double row[8] = {18, 35, 0, 0, 0, 31, 0, 0};
        for (int k = 1; k <= 8; ++k) run.SOILPROP(k, 1) = row[k - 1];
        const PileHeadInputs in = f.inputs();
        ASSERT_TRUE(CALCULATEGRPAXIALTORSIONLOADARRAY(run).ok());

        const double d = c.uplift ? run.MODE3DISPT(1, c.point) : run.MODE3DISPC(1, c.point);
        const double P = c.uplift ? -run.MODE3FORCET(1, c.point) : run.MODE3FORCEC(1, c.point);
        // A vertical pile at the origin: DISPU = -UY.
        const Vector6 D = capVector(0, c.uplift ? d : -d, 0, 0, 0, 0);
        PileHeadWorkSet work;
        PileSolveFailures failures;
        CALCULATEPILETOPREACTION(in, D, work, run, failures);
        EXPECT_EQ(failures.count, 0) << c.what;
        EXPECT_NEAR(run.FORCEPILEG(1, 1), P, 1e-9 * (1.0 + std::fabs(P))) << c.what;
        // The search along the pile meets the head displacement within 1e-6 m.
        EXPECT_NEAR(run.PAFORCEG(1, 1), P, c.point > 1 ? 2.0e-6 * std::fabs(P) / d : 1e-9) << c.what;
        if (c.point > 1) {
            // The force falls along the pile as the shaft takes it; the uplifted toe carries none.
            EXPECT_LT(std::fabs(run.PAFORCEG(1, 21)), std::fabs(run.PAFORCEG(1, 1))) << c.what;
            EXPECT_EQ(run.PAFORCEG(1, 41) == 0.0, c.uplift) << c.what;
        }
    }
}

TEST(PileTopReaction, FailuresAreListed) {
    PileHeadFixture f;
    f.run->MAXDISP = 1.0e-4;
    f.addPile(0.0, 0.0);
    const PileHeadInputs in = f.inputs();  // no soil layers: the axial solve refuses
    PileHeadWorkSet work;
    PileSolveFailures failures;
    CALCULATEPILETOPREACTION(in, capVector(0, 0, 0.001, 0, 0, 0), work, *f.run, failures);
    ASSERT_EQ(failures.count, 2);
    EXPECT_EQ(failures.list(1).part, PileSolvePart::lateralUV);
    EXPECT_EQ(failures.list(1).status, 106);
    EXPECT_EQ(failures.list(2).part, PileSolvePart::axialForce);
    EXPECT_EQ(pileSolveFailureText(failures.list(2)), "Pile 1: The soil profile has no layer or too many layers");
    EXPECT_EQ(f.run->PILEDISPUVG(1, 1), 0.0);

    // A section number outside the table: no solve at all, the lateral planes listed as refused,
    // no axial force along the pile.
    PileHeadFixture g;
    g.addSandLayer();
    g.addPile(0.0, 0.0);
    g.run->PTG(1) = 0;
    const PileHeadInputs gin = g.inputs();
    g.run->PAFORCEG.fill(3.0);
    CALCULATEPILETOPREACTION(gin, capVector(0, -0.001, 0.001, 0, 0, 0), work, *g.run, failures);
    ASSERT_EQ(failures.count, 2);
    EXPECT_EQ(failures.list(1).status, PILESOLVE_REFUSED);
    EXPECT_EQ(failures.list(2).status, PILESOLVE_REFUSED);
    EXPECT_EQ(g.run->PAFORCEG(1, 1), 0.0);
}

}  // namespace
