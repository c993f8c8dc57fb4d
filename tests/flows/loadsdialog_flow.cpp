// The engineer in the tabbed "Loads" dialog: the load case page shows the model's cases whenever
// its tab brings it forward, the close box stores the dialog's own pages, never the group factors
// of another dialog, and a layer's p-multiplier changed after a run takes the results away.
#include <string>
#include <vector>

#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

using namespace loads;

constexpr int kStartDialog = 139, kStartNew = 1148;
constexpr int kGroupFactors = 151, kGroupOk = 1337, kLateralGrid = 1330, kFactorX = 4;

}  // namespace

// The menu opens the dialog on its cyclic page; its tab then brings the load cases forward. The
// page shows the new project's one case (Fx 1500 kN, Fz 1000 kN), and its OK stores them as shown.
FLOW(LoadsDialog, TheLoadCasePageReachedByItsTabShowsAndKeepsTheCases) {
    flows::newProject(p);
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "General Loads");
    const std::vector<std::string> lines = p.fieldItems(LoadCasePage, CaseList);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 6), "     1");
    const std::vector<std::string> shown = {"0.00", "1500.00", "0.00", "1000.00", "0.00", "0.00", "0.00", "0.00"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(p.fieldText(LoadCasePage, CaseInputs[c]), shown[c]) << CaseInputs[c];
    for (int t = 0; t < 6; ++t) EXPECT_EQ(p.fieldText(LoadCasePage, CaseTotals[t]), shown[t]) << CaseTotals[t];

    p.click(LoadCasePage, OkCase);
    EXPECT_FALSE(p.dialogShown(LoadsDialog));
    EXPECT_EQ(p.read([] { return LOADNUM; }), 1);
    EXPECT_EQ(p.read([] { return FY(1); }), 0.0);
    EXPECT_EQ(p.read([] { return FX(1); }), 1500.0);
    EXPECT_EQ(p.read([] { return FZ(1); }), 1000.0);
}

// A project whose piles carry typed group factors of 0.7 is opened and its group factors dialog
// confirmed; then a new project is made. Its Loads dialog, turned to the group effects with
// "Manual settings" and closed with the close box, stores that page's choice and leaves the new
// project's group factors (none) as they are.
FLOW_ARGS(LoadsDialog, TheCloseBoxOnTheGroupEffectsStoresThatPageAndNoGroupFactors,
          flows::projectsBeforeStart({{"typed.grp", [] {
                                           PMOPTION = 2;
                                           PMXC.fill(0.7);
                                           PMZC.fill(0.7);
                                       }}})) {
    p.menu({"Define", "Pile Group Effects"});
    ASSERT_EQ(p.cellText(kGroupFactors, kLateralGrid, 1, kFactorX), "0.70");
    p.click(kGroupFactors, kGroupOk);
    p.menu({"File", "New"});
    p.click(kStartDialog, kStartNew);
    ASSERT_EQ(p.read([] { return PMOPTION; }), 1);

    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "Group Effects");
    p.click(GroupEffectPage, ManualGroupRadio);
    p.click(GroupEffectPage, DefineGroup);
    p.closeDialog(PMultiplierTable);
    p.closeDialog(LoadsDialog);
    EXPECT_FALSE(p.dialogShown(LoadsDialog));
    EXPECT_EQ(p.read([] { return DEFAULTGROUPEFFECTS; }), 0);
    EXPECT_EQ(p.read([] { return PMOPTION; }), 1);
    EXPECT_EQ(p.read([] { return PMXC(1); }), 1.0);
    EXPECT_EQ(p.read([] { return PMZC(4); }), 1.0);
}

// The p-multiplier of a soil layer, kept by the companion: typed after a run, it withdraws the
// results as any other change of input does.
FLOW(LoadsDialog, ALayerMultiplierTypedAfterARunWithdrawsTheResults) {
    flows::newProjectAndRun(p);
    ASSERT_TRUE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "Group Effects");
    p.click(GroupEffectPage, ManualGroupRadio);
    // The page and its table as they stand change nothing yet.
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 1);
    p.click(GroupEffectPage, DefineGroup);
    p.doubleClickCell(PMultiplierTable, PMultiplierGrid, 1, 2);
    p.typeText("0.5");
    p.closeDialog(PMultiplierTable);
    ASSERT_EQ(p.read([] { return PMARRAY(1); }), 0.5);
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
    EXPECT_EQ(p.read([] { return RESULTSDISPLAY; }), 0);
    EXPECT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
}

// The close box and Escape store the page the engineer looks at, as its OK would, whichever page
// the dialog opened on: a value typed into the load case page is kept, and so is a cycle count.
FLOW(LoadsDialog, TheCloseBoxStoresThePageShown) {
    flows::newProject(p);
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "General Loads");
    p.type(LoadCasePage, CaseInputs[0], "-2500");
    p.closeDialog(LoadsDialog);
    EXPECT_FALSE(p.dialogShown(LoadsDialog));
    EXPECT_EQ(p.read([] { return FY(1); }), -2500.0);
    EXPECT_EQ(p.read([] { return FX(1); }), 1500.0);

    // Back on the cyclic page, its count typed and the dialog left with Escape: the count is
    // stored.
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(LoadsDialog, LoadsTab, "General Loads");
    p.clickItem(LoadsDialog, LoadsTab, "Cyclic Loads");
    p.click(CyclicPage, CyclicRadio);
    p.type(CyclicPage, CycleField, "40");
    p.key(flows::Escape);
    EXPECT_FALSE(p.dialogShown(LoadsDialog));
    EXPECT_EQ(p.read([] { return DEFAULTCYCLELOADING; }), 0);
    EXPECT_EQ(p.read([] { return CYCLELOADNUMBER; }), 40);
}
