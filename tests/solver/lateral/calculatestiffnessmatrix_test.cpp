/*
 * Compares assembled pile matrices entry by entry with values worked out by hand. Row 2j - 1
 * belongs to the displacement of node j and row 2j to its rotation, so elements of length h = L /
 * NE overlap in the two rows of their shared node. Bending terms, lumped soil springs and head
 * conditions are each isolated in turn, and the last case replaces the springs of a matrix that is
 * already assembled.
 */
#include "solver/lateral/calculatestiffnessmatrix.h"

#include <gtest/gtest.h>

namespace {

// Fills from index 1, as the solver counts nodes; the list must not be longer than the array.
NodeArray nodes(std::initializer_list<double> v) {
    NodeArray a;
    int i = 1;
    for (double x : v) a(i++) = x;
    return a;
}

TEST(CalculateStiffnessMatrix, TwoElementsAssembleByHand) {
    // An element takes the stiffness of its upper node, so E3 belongs to no element; its huge
    // value would swamp an entry it leaked into. With h = 5, A(1, 1) = 288 + 25 = 313 and A(3, 4)
    // = -720 + 1200 = 480.
    const double E1 = 3000.0, E2 = 5000.0, E3 = 1.0e9;
    const double k1 = 10.0, k2 = 20.0, k3 = 30.0;
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIX(nodes({E1, E2, E3}), nodes({k1, k2, k3}), 10.0, 2, A, HEADUNCONSTRAINED, 99.0);

    EXPECT_EQ(A.n, 6);
    EXPECT_DOUBLE_EQ(A(1, 1), 12 * E1 / 125 + 2.5 * k1);
    EXPECT_DOUBLE_EQ(A(3, 3), 12 * E1 / 125 + 12 * E2 / 125 + 5 * k2);
    EXPECT_DOUBLE_EQ(A(5, 5), 12 * E2 / 125 + 2.5 * k3);
    EXPECT_DOUBLE_EQ(A(2, 2), 4 * E1 / 5);
    EXPECT_DOUBLE_EQ(A(4, 4), 4 * E1 / 5 + 4 * E2 / 5);
    EXPECT_DOUBLE_EQ(A(6, 6), 4 * E2 / 5);
    EXPECT_DOUBLE_EQ(A(1, 2), 6 * E1 / 25);
    EXPECT_DOUBLE_EQ(A(3, 4), -6 * E1 / 25 + 6 * E2 / 25);
    EXPECT_DOUBLE_EQ(A(2, 4), 2 * E1 / 5);
    EXPECT_DOUBLE_EQ(A(1, 3), -12 * E1 / 125);
    // Nodes 1 and 3 share no element, so nothing may couple them.
    EXPECT_EQ(A(1, 5), 0.0);
    EXPECT_EQ(A(2, 5), 0.0);
    EXPECT_EQ(A(4, 3), A(3, 4));
    EXPECT_EQ(A(6, 3), A(3, 6));
}

TEST(CalculateStiffnessMatrix, OneElementRigidHead) {
    const double EI = 2.0e4, k2 = 40.0, L = 4.0;
    PileBandMatrix A;
    // The head spring of 7 and the rotational stiffness of 5 must leave no trace, since rows 1 and
    // 2 become unit rows. The toe keeps A(3, 3) = 3750 + 80 = 3830.
    CALCULATESTIFFNESSMATRIX(nodes({EI, EI}), nodes({7.0, k2}), L, 1, A, HEADRIGID, 5.0);
    EXPECT_EQ(A(1, 1), 1.0);
    EXPECT_EQ(A(2, 2), 1.0);
    for (int c = 1; c <= 4; ++c) {
        if (c != 1) { EXPECT_EQ(A(1, c), 0.0) << c; }
        if (c != 2) { EXPECT_EQ(A(2, c), 0.0) << c; }
    }
    EXPECT_DOUBLE_EQ(A(3, 3), 12 * EI / (L * L * L) + k2 * L / 2);
    EXPECT_DOUBLE_EQ(A(3, 4), -6 * EI / (L * L));
    EXPECT_DOUBLE_EQ(A(4, 4), 4 * EI / L);
}

// Each head code against the unconstrained matrix: which entries change and to what.
TEST(CalculateStiffnessMatrix, HeadCodesReplaceOnlyTheHeadRowsAndColumns) {
    const NodeArray EI = nodes({1.0e5, 2.0e5, 3.0e5, 4.0e5});
    const NodeArray KS = nodes({100.0, 200.0, 300.0, 400.0});
    const double spring = 1234.0;
    PileBandMatrix free, pinned, rigid, sprung, sprungZero;
    CALCULATESTIFFNESSMATRIX(EI, KS, 9.0, 3, free, HEADUNCONSTRAINED, spring);
    CALCULATESTIFFNESSMATRIX(EI, KS, 9.0, 3, pinned, HEADPINNED, spring);
    CALCULATESTIFFNESSMATRIX(EI, KS, 9.0, 3, rigid, HEADRIGID, spring);
    CALCULATESTIFFNESSMATRIX(EI, KS, 9.0, 3, sprung, HEADSPRING, spring);
    CALCULATESTIFFNESSMATRIX(EI, KS, 9.0, 3, sprungZero, HEADSPRING, 0.0);

    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            const double f = free(r, c);
            // Expected values follow from the free matrix: pinning clears row and column 1 and
            // puts 1 on the diagonal, a rigid head does so for 2 as well, and a sprung head is the
            // pinned one with the spring added at (2, 2). The spring is passed for every code to
            // show that the others ignore it.
            const double p = (r == 1 || c == 1) ? (r == c ? 1.0 : 0.0) : f;
            const double g = (r <= 2 || c <= 2) ? (r == c ? 1.0 : 0.0) : f;
            const double s = (r == 2 && c == 2) ? p + spring : p;
            EXPECT_EQ(pinned(r, c), p) << r << "," << c;
            EXPECT_EQ(rigid(r, c), g) << r << "," << c;
            EXPECT_EQ(sprung(r, c), s) << r << "," << c;
            EXPECT_EQ(sprungZero(r, c), p) << r << "," << c;
        }
}

TEST(CalculateStiffnessMatrix, InnerNodesCarryAWholeElementOfSpring) {
    // With no bending stiffness the matrix is the lumped springs alone.
    const int NE = 4;
    const double L = 8.0;
    NodeArray EI, KS;
    for (int j = 1; j <= NE + 1; ++j) KS(j) = 10.0 * j;
    PileBandMatrix A;
    CALCULATESTIFFNESSMATRIX(EI, KS, L, NE, A, HEADUNCONSTRAINED, 0.0);
    const double h = L / NE;
    for (int j = 1; j <= NE + 1; ++j) {
        // End nodes carry half an element: with h = 2, node 1 gets 10 * 1 and node 3 gets 30 * 2 =
        // 60.
        const double w = (j == 1 || j == NE + 1) ? h / 2 : h;
        EXPECT_DOUBLE_EQ(A(2 * j - 1, 2 * j - 1), KS(j) * w) << j;
        EXPECT_EQ(A(2 * j, 2 * j), 0.0) << j;
    }
}

// The springs put anew into an assembled matrix reach every node down to the toe, under every
// head code; with no bending stiffness each diagonal is the node's new spring over its length.
TEST(CalculateStiffnessMatrix, NewSpringsReachEveryNodeTheToeIncluded) {
    const int NE = 4;
    const double L = 8.0, h = L / NE;
    NodeArray EI, before, after;
    for (int j = 1; j <= NE + 1; ++j) {
        before(j) = 10.0 * j;
        after(j) = 7.0 * j + 100.0;
    }
    for (int code : {HEADUNCONSTRAINED, HEADPINNED, HEADRIGID, HEADSPRING}) {
        PileBandMatrix A;
        BeamBendingTerms terms;
        CALCULATESTIFFNESSMATRIX(EI, before, L, NE, A, code, 0.0, terms);
        // The update needs the terms filled by the assembly above and the same head code. The old
        // and new springs differ at each node, so one left out would show: the toe must go from 50
        // to 135.
        updateStiffnessSprings(after, NE, A, code, terms);
        for (int j = 1; j <= NE + 1; ++j) {
            const double w = (j == 1 || j == NE + 1) ? h / 2 : h;
            // A constrained head keeps its unit diagonal; its new spring must not be added there.
            const double expected = (j == 1 && code != HEADUNCONSTRAINED) ? 1.0 : after(j) * w;
            EXPECT_DOUBLE_EQ(A(2 * j - 1, 2 * j - 1), expected) << "head code " << code << ", node " << j;
        }
    }
}

}  // namespace
