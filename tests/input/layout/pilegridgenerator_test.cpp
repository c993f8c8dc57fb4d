// The layout generator: rectangular grids and rings placed as hand-worked, the capacity refused,
// and what the slots above the new count hold.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "input/layout/calculatevellisontlayout.h"
#include "model/codesets.h"
#include "model/inputpara.h"
#include "tests/input/layout/pilegridfixture.h"

namespace {

constexpr double pi = 3.141592653589793;

// Where one pile is expected, by its number from 1; a case may list only some of its piles.
struct Head {
    int pile;
    double x, z;
};

// Writes the shared counts and spacings, then generates piles of length 20 and section 1. Spacings
// past the end of a vector keep what they held, so an empty vector means the stored ones are used.
void generate(int nx, int nz, const std::vector<double>& sx, const std::vector<double>& sz, int kind) {
    GRIDXNUM = nx;
    GRIDZNUM = nz;
    for (std::size_t i = 0; i < sx.size(); ++i) SPACINGXG(static_cast<int>(i) + 1) = sx[i];
    for (std::size_t j = 0; j < sz.size(); ++j) SPACINGZG(static_cast<int>(j) + 1) = sz[j];
    CALCULATEVELLISONTLAYOUT(20.0, 1, kind);
}

using LayoutGenerator = PileGrids;

// Piles are numbered along Z first, from the largest Z down, then by the next X, and a grid is
// centred on the origin. In the 2 x 3 case the Z spacings 2 and 4 span 6, so the rows lie at 3, 1
// and -3, and pile 4 starts the second X row at 1.5.
TEST_F(LayoutGenerator, PlacesGridsAndRingsAsWorkedByHand) {
    struct Case {
        const char* what;
        int kind, nx, nz;
        std::vector<double> sx, sz;
        std::vector<Head> heads;
    };
    // For kind 2, nx counts the rings and nz the piles on each; only the X spacings are given, and
    // they add up to the radii. Each ring starts at -Z.
    const std::vector<Case> cases = {
        {"2 x 2 grid", 1, 2, 2, {2}, {2}, {{1, -1, 1}, {2, -1, -1}, {3, 1, 1}, {4, 1, -1}}},
        {"two rings of two", 2, 2, 2, {2, 2}, {}, {{1, 0, -2}, {2, 0, 2}, {3, 0, -4}, {4, 0, 4}}},
        {"2 x 3 grid of uneven spacings", 1, 2, 3, {3}, {2, 4},
         {{1, -1.5, 3}, {2, -1.5, 1}, {3, -1.5, -3}, {4, 1.5, 3}, {5, 1.5, 1}, {6, 1.5, -3}}},
        // Radii 1 and 3; the second pile of a ring a third of a turn on: -r sin 120, -r cos 120.
        {"rings 1 and 2 apart of three", 2, 2, 3, {1, 2}, {},
         {{1, 0, -1}, {2, -std::sqrt(3.0) / 2, 0.5}, {4, 0, -3}, {6, 3 * std::sqrt(3.0) / 2, 1.5}}},
        {"two rings of four", 2, 2, 4, {2, 2}, {},
         {{1, 0, -2}, {2, -2, 0}, {3, 0, 2}, {4, 2, 0}, {5, 0, -4}, {6, -4, 0}, {7, 0, 4}, {8, 4, 0}}},
    };
    for (const Case& c : cases) {
        generate(c.nx, c.nz, c.sx, c.sz, c.kind);
        EXPECT_EQ(PILEN, c.nx * c.nz) << c.what;
        for (const Head& h : c.heads) {
            EXPECT_NEAR(PILEXG(h.pile), h.x, 1e-12) << c.what << " pile " << h.pile;
            EXPECT_NEAR(PILEZG(h.pile), h.z, 1e-12) << c.what << " pile " << h.pile;
        }
    }
}

// The tolerance is 1e-9 here against 1e-12 for the small cases, leaving room for rounding to build
// up over 100 piles a ring. As an example, i = 2 and j = 26 give pile 126 at radius 3 and a
// quarter turn, so x = -3 and z = 0.
TEST_F(LayoutGenerator, RingsFollowTheClosedFormWithinTheRoundingOfTheRotation) {
    generate(5, 100, {1.5, 1.5, 1.5, 1.5, 1.5}, {}, 2);
    ASSERT_EQ(PILEN, 500);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 100; ++j) {
            const int k = (i - 1) * 100 + j;
            const double r = 1.5 * i, a = 2 * pi * (j - 1) / 100;
            EXPECT_NEAR(PILEXG(k), -r * std::sin(a), 1e-9) << k;
            EXPECT_NEAR(PILEZG(k), -r * std::cos(a), 1e-9) << k;
        }
}

TEST_F(LayoutGenerator, GivesEveryPileTheLengthAndSectionUprightAndLeavesTheSlotsTheirConnections) {
    PILESECNUM = 2;
    // Six piles shrink to four below, so slots 5 and 6 have old positions to be cleared.
    rowOfPiles(6);
    for (int i = 1; i <= 6; ++i) {
        PILEXBG(i) = 0.2;
        PILEZBG(i) = -0.1;
        PILEALPHAG(i) = -11.3;
        PILEBETAG(i) = 5.7;
    }
    BOUNDARYOPTIONARRAY(3) = PARTIALLYRESTRAINED;
    PILEHEADSPRINGARRAY(3) = 800.0;
    BOUNDARYOPTIONARRAY(5) = PINNED;
    PMXC(5) = 0.7;
    PILE3DSELECT(6) = 0;
    const double topLevel = PILETOPRL;
    GRIDXNUM = GRIDZNUM = 2;
    // Called directly because generate() fixes the length at 20 and the section at 1, which would
    // not show that both arguments reach the piles.
    CALCULATEVELLISONTLAYOUT(17.5, 2, 1);
    ASSERT_EQ(PILEN, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(PILELG(i), 17.5);
        EXPECT_EQ(PILETYPEG(i), 2);
        EXPECT_EQ(PILEXBG(i), 0);
        EXPECT_EQ(PILEZBG(i), 0);
        EXPECT_EQ(PILEALPHAG(i), 0);
        EXPECT_EQ(PILEBETAG(i), 0);
    }
    // Every slot keeps its connection, multipliers and show flag, below the new count and above.
    EXPECT_EQ(BOUNDARYOPTIONARRAY(3), PARTIALLYRESTRAINED);
    EXPECT_EQ(PILEHEADSPRINGARRAY(3), 800.0);
    for (int i : {5, 6, 500}) {
        EXPECT_EQ(PILEXG(i), 0) << i;
        EXPECT_EQ(PILEZG(i), 0) << i;
    }
    EXPECT_EQ(BOUNDARYOPTIONARRAY(5), PINNED);
    EXPECT_EQ(PMXC(5), 0.7);
    EXPECT_EQ(PILE3DSELECT(6), 0);
    EXPECT_EQ(PILETOPRL, topLevel);
}

TEST_F(LayoutGenerator, TakesFiveHundredPilesAndRefusesMoreWithTheLayoutUnchanged) {
    generate(20, 25, std::vector<double>(19, 1.8), std::vector<double>(24, 1.8), 1);
    ASSERT_EQ(PILEN, 500);
    // The last pile is the corner at the largest X and smallest Z: 19 gaps of 1.8 span 34.2, half
    // of it 17.1, and 24 gaps give -21.6.
    EXPECT_NEAR(PILEXG(500), 19 * 1.8 / 2, 1e-12);
    EXPECT_NEAR(PILEZG(500), -24 * 1.8 / 2, 1e-12);

    // A known row, with pile 2 at x = 1.5, shows whether a refusal touched the layout. The counts
    // cover 520 piles, 501 as the first number over the limit, and products that overflow 32 bits.
    rowOfPiles(4);
    // 65536 x 65536 is 0 in 32 bits.
    for (auto [nx, nz] : {std::pair{20, 26}, {3, 167}, {65536, 65536}, {2147483647, 2}}) {
        // The answer has to be queued before the call that raises the message, and the record is
        // cleared after each pass so that exactly one question is counted.
        harness::answers().answerMessageBox(1);
        generate(nx, nz, {}, {}, 1);
        EXPECT_EQ(PILEN, 4) << nx << " x " << nz;
        EXPECT_EQ(PILEXG(2), 1.5) << nx << " x " << nz;
        ASSERT_EQ(harness::answers().asked().size(), 1u);
        EXPECT_EQ(harness::answers().asked()[0].title, "Pile Group Layout Input");
        EXPECT_EQ(harness::answers().asked()[0].text,
                  "The maximum pile number of 500 has been exceeded. Please reduce the input grid number.");
        harness::answers().clear();
    }
}

// Kinds 3 and 0 are neither grid nor rings, and a zero or negative count leaves no piles to place;
// in each case the row of three must stay as it was.
TEST_F(LayoutGenerator, AnUnknownKindOrAnEmptyCountGeneratesNothing) {
    rowOfPiles(3);
    for (auto [kind, nx, nz] : {std::tuple{3, 2, 2}, {0, 2, 2}, {1, 0, 4}, {2, 3, -1}}) {
        generate(nx, nz, {}, {}, kind);
        EXPECT_EQ(PILEN, 3) << kind << " " << nx << " " << nz;
        EXPECT_EQ(PILEXG(3), 3.0);
    }
}

TEST_F(LayoutGenerator, SpacingsBeyondTheCountsKeepTheirValues) {
    generate(2, 2, {2, 7, 9}, {2, 5}, 1);
    EXPECT_EQ(SPACINGXG(2), 7);
    EXPECT_EQ(SPACINGXG(3), 9);
    EXPECT_EQ(SPACINGZG(2), 5);
    // The empty vectors leave the stored 2 and 7 in place, and a third X row brings the 7 into
    // use: the span is 9. Pile 5 is the first of that row, (3 - 1) * 2 + 1.
    generate(3, 2, {}, {}, 1);
    // Rows at -4.5, -2.5 and 4.5 now that the second spacing counts.
    EXPECT_NEAR(PILEXG(5), 4.5, 1e-12);
}

}  // namespace
