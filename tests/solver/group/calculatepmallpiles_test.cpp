/*
 * Lays out small pile groups, has the multipliers for motion along +x, -x, +z and -z computed for
 * every pile, and compares them with pair laws restated here and with numbers worked by hand. A
 * test fills a Layout pile by pile, runs it once, then checks the piles by their number. The last
 * test covers the search for heads at one position and the message that names them.
 */
#include "solver/group/calculatepmallpiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The published pair laws, each capped at 1.
double sideBySide(double r) { return std::min(1.0, 0.64 * std::pow(r, 0.34)); }
double leading(double r) { return std::min(1.0, 0.7 * std::pow(r, 0.26)); }
double trailing(double r) { return std::min(1.0, 0.48 * std::pow(r, 0.38)); }

struct Layout {
    std::unique_ptr<PileArray> dx = std::make_unique<PileArray>(), dz = std::make_unique<PileArray>(),
                               x = std::make_unique<PileArray>(), z = std::make_unique<PileArray>();
    std::unique_ptr<PileArray> pmx1 = std::make_unique<PileArray>(), pmx2 = std::make_unique<PileArray>(),
                               pmz1 = std::make_unique<PileArray>(), pmz2 = std::make_unique<PileArray>();
    // Both the pile count and the index of the last pile added, as the arrays count from 1.
    int n = 0;

    void add(double px, double pz, double widthX, double widthZ) {
        ++n;
        (*x)(n) = px;
        (*z)(n) = pz;
        (*dx)(n) = widthX;
        (*dz)(n) = widthZ;
    }
    // The fill value of -7 is no possible multiplier, so an entry the calculation leaves unwritten
    // fails the comparison instead of passing by chance.
    void run() {
        for (PileArray* a : {pmx1.get(), pmx2.get(), pmz1.get(), pmz2.get()}) a->fill(-7.0);
        CALCULATEPMALLPILES(n, *dx, *dz, *x, *z, *pmx1, *pmx2, *pmz1, *pmz2);
    }
    // The expected values come in the order +x, -x, +z, -z.
    void expectPile(int k, double wx1, double wx2, double wz1, double wz2, double tol = 1e-12) const {
        EXPECT_NEAR((*pmx1)(k), wx1, tol) << "pile " << k << " +x";
        EXPECT_NEAR((*pmx2)(k), wx2, tol) << "pile " << k << " -x";
        EXPECT_NEAR((*pmz1)(k), wz1, tol) << "pile " << k << " +z";
        EXPECT_NEAR((*pmz2)(k), wz2, tol) << "pile " << k << " -z";
    }
};

TEST(GroupPMultipliers, OnePileIsUnreduced) {
    Layout g;
    g.add(3.0, -2.0, 0.6, 0.6);
    g.run();
    g.expectPile(1, 1, 1, 1, 1);
}

TEST(GroupPMultipliers, TwoPilesInLineAlongX) {
    Layout g;
    g.add(0.0, 0.0, 0.5, 0.5);
    g.add(1.5, 0.0, 0.5, 0.5);  // r = 3
    g.run();
    // Pile 2 has its neighbour behind it in a motion towards +x and in front of it towards -x;
    // motion along z puts the pair side by side.
    g.expectPile(2, leading(3), trailing(3), sideBySide(3), sideBySide(3));
    g.expectPile(1, trailing(3), leading(3), sideBySide(3), sideBySide(3));
    // Plain numbers, so that a slip in the law helpers above cannot hide.
    g.expectPile(2, 0.9314, 0.7287, 0.9298, 0.9298, 1e-4);
}

// Three piles of 0.5 m in a row along x, 1.5 m apart: neighbours at r = 3, the two ends at
// r = 6. Worked by hand: leading 0.7·3^0.26 = 0.93143, trailing 0.48·3^0.38 = 0.72870,
// side by side 0.64·3^0.34 = 0.92982; at r = 6 only the trailing law stays below 1
// (0.48·6^0.38 = 0.94828). The middle pile leads one neighbour and trails the other.
TEST(GroupPMultipliers, ThreePilesInLineAlongX) {
    Layout g;
    g.add(0.0, 0.0, 0.5, 0.5);
    g.add(1.5, 0.0, 0.5, 0.5);
    g.add(3.0, 0.0, 0.5, 0.5);
    g.run();
    // Wide enough for products of factors rounded to five decimals.
    const double tol = 5e-5;
    // Factors of several neighbours multiply: towards -x pile 3 trails both others, 0.72870 ·
    // 0.94828 = 0.6910.
    g.expectPile(3, 0.93143, 0.72870 * 0.94828, 0.92982, 0.92982, tol);
    g.expectPile(2, 0.93143 * 0.72870, 0.93143 * 0.72870, 0.92982 * 0.92982, 0.92982 * 0.92982, tol);
    g.expectPile(1, 0.72870 * 0.94828, 0.93143, 0.92982, 0.92982, tol);
}

// The sides are 3.6 m, so r = 3.6 / 0.6 = 6, where only trailing is below 1. The diagonal, at r =
// 8.5, reduces nothing.
TEST(GroupPMultipliers, SquareOfFour) {
    Layout g;
    // The inner loop runs over z, which fixes the pile numbers used below.
    for (double px : {1.8, -1.8})
        for (double pz : {1.8, -1.8}) g.add(px, pz, 0.6, 0.6);
    g.run();
    const double t = trailing(6.0);
    EXPECT_NEAR(t, 0.9483, 1e-4);
    g.expectPile(1, 1, t, 1, t);  // (1.8, 1.8)
    g.expectPile(2, 1, t, t, 1);  // (1.8, -1.8)
    g.expectPile(3, t, 1, 1, t);  // (-1.8, 1.8)
    g.expectPile(4, t, 1, t, 1);  // (-1.8, -1.8)
}

TEST(GroupPMultipliers, SkewedPairBlendsByAngle) {
    // Line at 45 degrees; the z widths differ to show that each direction takes its own
    // mean width.
    Layout g;
    const double d = std::sqrt(2.0) / 2.0;
    g.add(0.0, 0.0, 0.5, 0.25);
    g.add(d, d, 0.5, 0.25);  // RR = 1: r = 2 in x, r = 4 in z
    g.run();
    // The halves are the squared cosine and sine of 45 degrees, weighting the in-line and
    // side-by-side laws.
    auto blend = [](double inLine, double side) {
        return std::sqrt(0.5 * inLine * inLine + 0.5 * side * side);
    };
    g.expectPile(2, blend(leading(2), sideBySide(2)), blend(trailing(2), sideBySide(2)),
                 blend(leading(4), sideBySide(4)), blend(trailing(4), sideBySide(4)));
    g.expectPile(1, blend(trailing(2), sideBySide(2)), blend(leading(2), sideBySide(2)),
                 blend(trailing(4), sideBySide(4)), blend(leading(4), sideBySide(4)));
    EXPECT_NEAR((*g.pmx1)(2), 0.8243, 1e-4);
    EXPECT_NEAR((*g.pmx2)(2), 0.7233, 1e-4);
}

TEST(GroupPMultipliers, FarApartCoincidentAndZeroWidth) {
    Layout far;
    far.add(0, 0, 0.5, 0.5);
    far.add(3.45, 0, 0.5, 0.5);  // r = 6.9: every law capped
    far.add(0, 3.45, 0.5, 0.5);
    far.run();
    for (int k = 1; k <= 3; ++k) far.expectPile(k, 1, 1, 1, 1);

    Layout same;
    same.add(2, 2, 0.5, 0.5);
    same.add(2, 2, 0.5, 0.5);
    same.run();
    // At r = 0 each power law gives 0, so neither pile keeps any resistance.
    same.expectPile(1, 0, 0, 0, 0);
    same.expectPile(2, 0, 0, 0, 0);

    Layout zeroWidth;  // distinct piles of no width are infinitely far apart in widths
    zeroWidth.add(0, 0, 0, 0);
    zeroWidth.add(1, 0, 0, 0);
    zeroWidth.run();
    zeroWidth.expectPile(1, 1, 1, 1, 1);

    Layout none;
    none.run();
    EXPECT_EQ((*none.pmx1)(1), -7.0);  // n = 0 writes nothing
}

TEST(GroupPMultipliers, CoincidentHeadsAreFound) {
    struct Case {
        std::vector<std::pair<double, double>> heads;
        int first, second;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {0, 1}}, 0, 0},
        {{{0, 0}, {1, 0}, {0, 1}, {1, 0}}, 2, 4},
        {{{5, 5}, {5, 5}, {5, 5}}, 1, 2},
        {{{0, 0}, {0, 1e-3}}, 0, 0},  // a millimetre apart is a real layout
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        Layout g;
        for (auto [px, pz] : c.heads) g.add(px, pz, 0.5, 0.5);
        // Starting from -1 shows that both numbers are set to 0 when no pair is found. With
        // several coincident heads the lowest pair is expected, 1 and 2 for three alike.
        int first = -1, second = -1;
        EXPECT_EQ(findCoincidentPileHeads(g.n, *g.x, *g.z, first, second), c.first != 0);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
    EXPECT_EQ(coincidentPileHeadsMessage(2, 4),
              "Piles 2 and 4 have their heads at the same position, which leaves no soil to either under "
              "p-multipliers from the pile layout. Move one of them, or choose another group factor option, "
              "before running the analysis.");
}

}  // namespace
