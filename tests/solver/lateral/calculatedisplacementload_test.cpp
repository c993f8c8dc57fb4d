/*
 * Checks how soil movement becomes nodal load on a pile: stiffness times movement over the node's
 * length, limited by the resistance, and written to the displacement equations of listed nodes
 * that exist in the model.
 */
#include "solver/lateral/calculatedisplacementload.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CalculateDisplacementLoad, SoilPushCappedByTheResistance) {
    // NE = 4 on 2 m: L / NE = 0.5 m; inner nodes 2..4, head 1, toe 5.
    struct Case {
        const char* what;
        int node;
        double soilMm, pileDisp, expected;
    };
    // Inner node: 10 mm gives 0.010 · 2000 · 0.5 = 10; at 40 mm, 80 exceeds the resistance 50,
    // leaving 50 · 0.5 = 25. End nodes carry half the length. A pile displacement of 0.004 lifts
    // the limit to 50 + 2000 · 0.004 = 58, hence 29.
    const Case cases[] = {
        {"inner node", 3, 10.0, 0.0, 10.0},
        {"inner node capped", 3, 40.0, 0.0, 25.0},
        {"head node half", 1, 10.0, 0.0, 5.0},
        {"head node capped", 1, 40.0, 0.0, 12.5},
        {"toe node capped", 5, 40.0, 0.0, 12.5},
        {"negative push is not capped", 3, -40.0, 0.0, -40.0},
        {"pile displacement raises the cap", 3, 40.0, 0.004, 29.0},
    };
    for (const Case& c : cases) {
        NodeArray KSS, PU, DISP;
        KSS.fill(2000.0);
        PU.fill(50.0);
        DISP(c.node) = c.soilMm;
        EquationArray SOILDISP, LOAD;
        SOILDISP(2 * c.node - 1) = c.pileDisp;
        // Stale values show that the call clears the model's equations before loading them.
        LOAD.fill(9.0);
        const std::vector<int> list{c.node};
        CALCULATEDISPLACEMENTLOAD(4, 2.0, KSS, PU, DISP, SOILDISP, LOAD, list);
        for (int k = 1; k <= 10; ++k)
            EXPECT_DOUBLE_EQ(LOAD(k), k == 2 * c.node - 1 ? c.expected : 0.0) << c.what << " entry " << k;
    }
}

TEST(CalculateDisplacementLoad, EmptyListAndBadNodesGiveNoLoad) {
    NodeArray KSS, PU, DISP;
    KSS.fill(2000.0);
    PU.fill(50.0);
    DISP.fill(10.0);
    EquationArray SOILDISP, LOAD;
    LOAD.fill(3.0);
    CALCULATEDISPLACEMENTLOAD(4, 2.0, KSS, PU, DISP, SOILDISP, LOAD, std::vector<int>{});
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(LOAD(k), 0.0);
    // Node 6 of a four-element pile lies inside the arrays: only the node check keeps its load
    // out of the equations beyond the model.
    CALCULATEDISPLACEMENTLOAD(4, 2.0, KSS, PU, DISP, SOILDISP, LOAD, std::vector<int>{6});
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(LOAD(k), 0.0);
    // Entry 11 is 2 · 6 - 1, node 6's displacement equation; clearing stops at 2 · NE + 2 = 10, so
    // the fill value survives.
    EXPECT_EQ(LOAD(11), 3.0);
    CALCULATEDISPLACEMENTLOAD(4, 2.0, KSS, PU, DISP, SOILDISP, LOAD, std::vector<int>{0, 6, -3});
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(LOAD(k), 0.0);
}

}  // namespace
