/*
 * Checks the resistance calculation for a group of piles against the calculation for one pile. A
 * group run and separate single-pile runs use the same soil profile, and each pile's row in the
 * group arrays must equal its single-pile result exactly, with no tolerance. The group run also
 * records the progress reports, so their number, order and contents can be checked. Further tests
 * cover a section number outside the list, empty input and input at the size limits.
 */
#include "soil/calculatepilenodepulayered.h"
#include "soil/calculatepilenodepulayeredall.h"
#include "soil/engineprogress.h"
#include "soiltestlayers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Recorder : EngineProgress {
    struct Step {
        int pile, iteration, column;
        double v1, v2;
    };
    std::vector<Step> steps;
    void stepInfo(int pile, int iteration, int column, double v1, double v2) override {
        steps.push_back({pile, iteration, column, v1, v2});
    }
};

// Inputs and outputs of one group run. The arrays are stored by column with one row per pile and
// 1-based indices: with NP = 4, pile 2 in column 406 is element 1 + 405 * 4 = 1621.
struct Group {
    int NE = 0, NP = 0;
    bool ok = false;
    std::vector<double> PUP, PUR, YREF, EDEPTH, SIGMAV, NDPYPROP;
    Recorder progress;
    double at(const std::vector<double>& a, int I, int J) const { return a[(I - 1) + (J - 1) * NP]; }
};

// Each entry of type is a 1-based index into widths. The pile count comes from type alone, so
// length and pm need one entry for each pile too.
Group runGroup(const TestLayers& s, int NE, std::vector<int> type, std::vector<double> length,
               std::vector<double> widths, std::vector<double> pm, int cycles = 0) {
    Group g;
    g.NE = NE;
    g.NP = static_cast<int>(type.size());
    const int n = g.NP * (NE + 1);
    // A filler that no test expects, so an output left unwritten differs from both a computed
    // value and the zeros of a refused run.
    g.PUP.assign(n, -999.0);
    g.PUR = g.YREF = g.EDEPTH = g.SIGMAV = g.PUP;
    g.NDPYPROP.assign(8 * n, -999.0);
    setEngineProgress(&g.progress);
    g.ok = CALCULATEPILENODEPULAYEREDALL(NE, g.NP, type.data(), length.data(), static_cast<int>(widths.size()),
                                         widths.data(), s.n, s.type, s.water, s.thk, s.pypara, 1, cycles, pm.data(),
                                         g.PUP.data(), g.PUR.data(), g.YREF.data(), g.EDEPTH.data(), g.SIGMAV.data(),
                                         g.NDPYPROP.data());
    // The recorder lives inside the local g, so the registered pointer must not outlast this call.
    setEngineProgress(nullptr);
    return g;
}

struct OnePile {
    std::vector<double> EDEPTH, NDPYPROP, PUP, PUR, YREF, SIGMAV;
};

// Reference run for one pile. It takes the width itself rather than a section number, and one
// multiplier per layer, so the pile's single pm is repeated for all layers.
OnePile runPile(const TestLayers& s, int NE, double b, double PL, double pm) {
    OnePile r;
    r.EDEPTH.assign(NE + 1, 0.0);
    r.PUP = r.PUR = r.YREF = r.SIGMAV = r.EDEPTH;
    r.NDPYPROP.assign(8 * (NE + 1), 0.0);
    std::vector<double> pms(s.n, pm);
    CALCULATEPILENODEPULAYERED(NE, b, PL, 0.0, 0.0, 1, s.n, s.type, s.water, s.thk, s.pypara, 0.0, pms.data(),
                               r.EDEPTH.data(), r.NDPYPROP.data(), r.PUP.data(), r.PUR.data(), r.YREF.data(),
                               r.SIGMAV.data());
    return r;
}

// 5 m of sand over 25 m of clay: a 20 m pile crosses the boundary and ends in the clay.
TestLayers sandOverClay() {
    TestLayers s;
    s.add(3, 0, 5.0, {17, 35, 0, 0, 20000, 32, 0, 0}).add(2, 1, 25.0, {18, 40, 0.01, 0.25, 0, 21, 1.5, 0});
    return s;
}

void expectRowIsPile(const Group& g, int I, const OnePile& p) {
    SCOPED_TRACE(I);
    for (int J = 1; J <= g.NE + 1; ++J) {
        EXPECT_EQ(g.at(g.PUP, I, J), p.PUP[J - 1]);
        EXPECT_EQ(g.at(g.PUR, I, J), p.PUR[J - 1]);
        EXPECT_EQ(g.at(g.YREF, I, J), p.YREF[J - 1]);
        EXPECT_EQ(g.at(g.EDEPTH, I, J), p.EDEPTH[J - 1]);
        EXPECT_EQ(g.at(g.SIGMAV, I, J), p.SIGMAV[J - 1]);
        // The two property layouts differ. The group keeps a node's eight values in adjacent
        // columns, while the single pile has one column per property. For NE = 50, node 51 and
        // property 6 are group column 406 and single-pile element 50 + 5 * 51 = 305.
        for (int K = 1; K <= 8; ++K)
            EXPECT_EQ(g.at(g.NDPYPROP, I, 8 * (J - 1) + K), p.NDPYPROP[(J - 1) + (K - 1) * (g.NE + 1)]);
    }
}

TEST(AllPilesResistance, EachPileWithItsOwnSectionLengthAndMultiplier) {
    const TestLayers s = sandOverClay();
    // Piles 1 and 3 alike; pile 2 on the wider section, pile 4 with another multiplier.
    const Group g = runGroup(s, 50, {1, 2, 1, 1}, {20, 20, 20, 20}, {0.6, 0.8}, {1.0, 1.0, 1.0, 0.8});
    ASSERT_TRUE(g.ok);
    expectRowIsPile(g, 1, runPile(s, 50, 0.6, 20.0, 1.0));
    expectRowIsPile(g, 2, runPile(s, 50, 0.8, 20.0, 1.0));
    expectRowIsPile(g, 3, runPile(s, 50, 0.6, 20.0, 1.0));
    expectRowIsPile(g, 4, runPile(s, 50, 0.6, 20.0, 0.8));
    // Columns 401 to 408 of a pile's row hold the toe node (51) of NE = 50.
    EXPECT_EQ(g.at(g.NDPYPROP, 2, 406), 21.0);
    // 18 and 21 come from the clay row; the sand row would give 17 and 32.
    EXPECT_EQ(g.at(g.NDPYPROP, 2, 401), 18.0);

    // Must stop the test on a mismatch, because the loop below indexes four entries.
    ASSERT_EQ(g.progress.steps.size(), 4u);
    for (int I = 1; I <= 4; ++I) {
        const auto& st = g.progress.steps[I - 1];
        EXPECT_EQ(st.pile, I);
        EXPECT_EQ(st.iteration, -1);
        EXPECT_EQ(st.column, -1);
        EXPECT_EQ(st.v1, 0.1);
        EXPECT_EQ(st.v2, 0.1);
    }

    // The number of load cycles changes nothing.
    const Group h = runGroup(s, 50, {1, 2, 1, 1}, {20, 20, 20, 20}, {0.6, 0.8}, {1.0, 1.0, 1.0, 0.8}, 100);
    EXPECT_EQ(h.PUP, g.PUP);
    EXPECT_EQ(h.EDEPTH, g.EDEPTH);
}

TEST(AllPilesResistance, BadSectionNumberIsRefused) {
    const TestLayers s = sandOverClay();
    // Two widths make 1 and 2 the valid numbers, so these lie just outside either end.
    for (int bad : {0, 3}) {
        const Group g = runGroup(s, 10, {1, bad}, {20, 20}, {0.6, 0.8}, {1.0, 1.0});
        EXPECT_FALSE(g.ok);
        EXPECT_TRUE(g.progress.steps.empty());
        // Covers the row of pile 1 as well: one bad section number refuses the whole group, valid
        // piles included.
        for (double v : g.PUP) EXPECT_EQ(v, 0.0);
        for (double v : g.NDPYPROP) EXPECT_EQ(v, 0.0);
    }
    const Group none = runGroup(s, 10, {}, {}, {0.6}, {});
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.progress.steps.empty());
}

// The capacities themselves: one element and 200, as many piles, layers and sections as a model
// holds, and none at all.
TEST(AllPilesResistance, TheCapacitiesThemselvesAreAccepted) {
    const TestLayers s = sandOverClay();
    EXPECT_TRUE(runGroup(s, 1, {1}, {20}, {0.6}, {1.0}).ok);
    EXPECT_TRUE(runGroup(s, 200, {1}, {20}, {0.6}, {1.0}).ok);
    const Group many = runGroup(s, 10, std::vector<int>(MAXPILES, 1), std::vector<double>(MAXPILES, 20), {0.6},
                                std::vector<double>(MAXPILES, 1.0));
    EXPECT_TRUE(many.ok);
    // Identical piles must agree at the toe, node 11 of NE = 10, up to the last row.
    EXPECT_EQ(many.at(many.PUP, MAXPILES, 11), many.at(many.PUP, 1, 11));
    TestLayers full;
    for (int L = 1; L <= MAXLAYERS; ++L) full.add(2, 0, 1.0, {18, 40, 0.01, 0.25, 0, 21, 0, 0});
    EXPECT_TRUE(runGroup(full, 10, {1}, {20}, {0.6}, {1.0}).ok);
    // The pile uses the last section, so the highest section number is tested along with the
    // section count.
    EXPECT_TRUE(runGroup(s, 10, {MAXSECTIONS}, {20}, std::vector<double>(MAXSECTIONS, 0.6), {1.0}).ok);
    EXPECT_TRUE(runGroup(TestLayers{}, 10, {1}, {20}, {0.6}, {1.0}).ok);
    EXPECT_TRUE(runGroup(s, 10, {}, {}, {}, {}).ok);
}

}  // namespace
