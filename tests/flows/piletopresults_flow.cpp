// The engineer reading one pile after another in Pile Top Results: choosing a pile in the
// dialog's list shows that pile's place and head actions, and makes it the pile of the results.
#include <string>

#include "app/tovekguipara.h"
#include "results/tables/pilecapresultsids.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

using namespace pilecapresults;

FLOW(PileTopResults, ChoosingAPileShowsItsNumbers) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(CapDialog));
    const std::string firstAxial = p.fieldText(CapDialog, PileAxialForceFy);
    // The new project's piles stand at (±1.8, ±1.8); the fourth diagonally across from the first.
    p.choose(CapDialog, PileMenu, "  4");
    EXPECT_EQ(p.fieldText(CapDialog, PileNumberField), "4");
    EXPECT_EQ(p.fieldText(CapDialog, PileX), "1.800");
    EXPECT_EQ(p.fieldText(CapDialog, PileZ), "1.800");
    EXPECT_NE(p.fieldText(CapDialog, PileAxialForceFy), firstAxial);
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 4);
}
