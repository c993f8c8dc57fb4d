#include "solver/group/pilegroupengine.h"

#include <gtest/gtest.h>

#include "pileheadfixture.h"

namespace {

// Two vertical piles in sand, the second 2 m along x: every pile and every node down to the toe
// is carried into the run's tables, and every pile's head follows the cap.
TEST(PileGroupEngine, EveryPileAndNodeIsCarriedIntoTheRun) {
    PileHeadFixture f;
    f.addSandLayer();
    f.addPile(0.0, 0.0);
    f.addPile(2.0, 0.0);
    GroupWorkArrays& run = *f.run;
    run.NE = 20;
    for (int k = 1; k <= 2; ++k) run.PMG(k) = 1.0;
    PileGroupEngine engine;
    ASSERT_EQ(engine.preparePass(run), "");

    // Uniform sand: the ultimate resistance grows with depth, to the toe.
    for (int k = 1; k <= 2; ++k)
        for (int j = 2; j <= run.NE + 1; ++j) {
            EXPECT_GT(run.PUPXG(k, j), run.PUPXG(k, j - 1)) << "pile " << k << ", node " << j;
            EXPECT_GT(run.PUPZG(k, j), run.PUPZG(k, j - 1)) << "pile " << k << ", node " << j;
        }

    // The cap goes down 10 mm and turns 0.002 rad about x and 0.001 about y. A vertical pile's
    // axis u points down (-y), w along +x: the head settles 10 mm along u, twists by -0.001
    // about u and turns by 0.002 about w; pile 2's arm adds -0.002 along z, which is -v.
    const double u[6] = {0.0, -0.01, 0.0, 0.002, 0.001, 0.0};
    engine.pileHeadDisplacements(run, u);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_NEAR(run.DISPPILEG(k, 1), 0.01, 1e-15) << k;
        EXPECT_NEAR(run.DISPPILEG(k, 4), -0.001, 1e-15) << k;
        EXPECT_NEAR(run.DISPPILEG(k, 6), 0.002, 1e-15) << k;
    }
    EXPECT_NEAR(run.DISPPILEG(1, 2), 0.0, 1e-15);
    EXPECT_NEAR(run.DISPPILEG(2, 2), 0.002, 1e-15);
}

}  // namespace
