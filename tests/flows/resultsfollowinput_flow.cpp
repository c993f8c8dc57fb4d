// Results belong to the model that produced them. However an engineer changes the input of an
// analysed project (OK, Apply, the close box, Escape, a grid cell, an option page, the load case
// page of the Loads dialog, the wizard; the layout, soil and load table dialogs are locked while
// results stand), the result commands are withdrawn at once, Exit asks before the change is
// lost, the project saved keeps no results, and the next run gives the changed model's numbers.
// The distributed loads are the exception: the analysis does not read them, so entering them
// leaves the results standing; the companion keeps them, so Exit asks for them.
#include <string>

#include "app/resid.h"
#include "input/load/loadids.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kOptions = 104, kElements = 1029, kOptionsOk = 1248, kOptionsApply = 1354;
constexpr int kConnections = 135, kConnectionGrid = 1510, kConnectionColumn = 4;
constexpr int kCyclicPage = 125, kCyclicRadio = 1036, kCyclicOk = 1249;
constexpr int kGroupFactors = 151, kUserRadio = 1329, kLateralGrid = 1330, kFactorX = 4, kFactorZ = 5, kGroupOk = 1337;
constexpr int kWizard = 186, kFirstCount = 1533, kSecondCount = 1534;

// What the engineer is offered once the input no longer matches the results.
void expectResultsWithdrawn(flows::Program& p, const char* after) {
    EXPECT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"})) << after;
    EXPECT_FALSE(p.menuEnabled({"Forces 3D", "Bending Moment, Mx"})) << after;
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0) << after;
    EXPECT_EQ(p.read([] { return RESULTSDISPLAY; }), 0) << after;
}

// Exit asks before the change is lost; Cancel keeps the program going.
void expectExitAsks(flows::Program& p) {
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.menu({"File", "Exit"});
    ASSERT_FALSE(p.ended());
    ASSERT_FALSE(p.messages().empty());
    EXPECT_EQ(p.messages().back().rfind("Save changes to ", 0), 0u) << p.messages().back();
}

void run(flows::Program& p) {
    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    EXPECT_TRUE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
}

double capUx(flows::Program& p) {
    return p.read([] { return DISPTPILECAPGC(1); });
}

}  // namespace

FLOW(ResultsFollowInput, AnalysisOptionsStoredByOkWithdrawTheResultsAndTheNextRunUsesThem) {
    flows::newProjectAndRun(p);
    ASSERT_EQ(p.read([] { return NE; }), 50);
    p.menu({"Define", "Analysis Option"});
    p.type(kOptions, kElements, "60");
    p.click(kOptions, kOptionsOk);
    expectResultsWithdrawn(p, "OK");
    expectExitAsks(p);
    run(p);
    // Results of 60 elements: the pile bends down to nodes that 50 elements do not have.
    EXPECT_EQ(p.read([] { return NE; }), 60);
    EXPECT_NE(p.read([] { return DISPUV(1, 56); }), 0.0);
}

FLOW(ResultsFollowInput, TheCloseBoxAndEscapeStoreAndWithdrawAlike) {
    flows::newProjectAndRun(p);
    // The close box of the options.
    p.menu({"Define", "Analysis Option"});
    p.type(kOptions, kElements, "40");
    p.closeDialog(kOptions);
    expectResultsWithdrawn(p, "close box");
    run(p);
    // Escape from the pile-to-cap connections, after a cell chose another connection.
    p.menu({"Define", "Pile To Cap Connection"});
    p.chooseCell(kConnections, kConnectionGrid, 2, kConnectionColumn, "Pinned Pile Head");
    p.key(flows::Escape);
    ASSERT_FALSE(p.dialogShown(kConnections));
    expectResultsWithdrawn(p, "Escape");
    expectExitAsks(p);
}

FLOW(ResultsFollowInput, UserGroupFactorsWithdrawTheResultsAndTheNextRunMovesTheCap) {
    flows::newProjectAndRun(p);
    const double before = capUx(p);
    p.menu({"Define", "Pile Group Effects"});
    p.click(kGroupFactors, kUserRadio);
    for (int pile = 1; pile <= 4; ++pile)
        for (int column : {kFactorX, kFactorZ}) p.typeCell(kGroupFactors, kLateralGrid, pile, column, "0.8");
    p.click(kGroupFactors, kGroupOk);
    ASSERT_FALSE(p.dialogShown(kGroupFactors));
    ASSERT_EQ(p.read([] { return PMXC(1); }), 0.8);
    expectResultsWithdrawn(p, "group factors");
    run(p);
    // Softer soil: the cap moves further.
    EXPECT_GT(std::abs(capUx(p)), std::abs(before) * 1.01);
}

FLOW(ResultsFollowInput, TheCyclicLoadingOptionWithdrawsTheResults) {
    flows::newProjectAndRun(p);
    p.menu({"Define", "Cyclic Loading Option"});
    p.click(kCyclicPage, kCyclicRadio);
    p.click(kCyclicPage, kCyclicOk);
    ASSERT_EQ(p.read([] { return DEFAULTCYCLELOADING; }), 0);
    expectResultsWithdrawn(p, "cyclic loading");
}

FLOW(ResultsFollowInput, ALayoutFromTheWizardIsSavedWithoutTheOldResults) {
    flows::newProjectAndRun(p);
    p.menu({"Define", "Pile Length and Layout Wizard"});
    p.type(kWizard, kFirstCount, "3");
    p.type(kWizard, kSecondCount, "3");
    p.answers().answerMessageBox(plat::ButtonYes);
    p.closeDialog(kWizard);
    ASSERT_EQ(p.read([] { return PILEN; }), 9);
    expectResultsWithdrawn(p, "wizard");
    // Saved and opened again: the layout, without results.
    const std::string name = p.read([] { return INPUTFILENAME.trimmed(); });
    p.menu({"File", "Save"});
    p.menu({"File", "New"});
    p.answers().answerFile(name);
    p.click(IDD_START, IDC_STARTOPEN);
    EXPECT_EQ(p.read([] { return PILEN; }), 9);
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
    EXPECT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
}

// Apply stores and leaves the dialog open: the results go at once, not when it closes.
FLOW(ResultsFollowInput, ApplyWithdrawsTheResultsWhileTheDialogStaysOpen) {
    flows::newProjectAndRun(p);
    p.menu({"Define", "Analysis Option"});
    p.type(kOptions, kElements, "40");
    p.click(kOptions, kOptionsApply);
    ASSERT_TRUE(p.dialogShown(kOptions));
    ASSERT_EQ(p.read([] { return NE; }), 40);
    expectResultsWithdrawn(p, "Apply");
    p.click(kOptions, kOptionsOk);
    expectExitAsks(p);
}

// The load case page, reached by its tab while the load table is locked: a load typed there and
// stored by OK withdraws the results, and the next run carries the heavier load; the close box
// stores and withdraws alike.
FLOW(ResultsFollowInput, ALoadCaseChangedOnTheLoadsPageWithdrawsTheResultsAndTheNextRunCarriesIt) {
    flows::newProjectAndRun(p);
    const double before = capUx(p);
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(loads::LoadsDialog, loads::LoadsTab, "General Loads");
    // The page as it stands changes nothing yet.
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 1);
    p.type(loads::LoadCasePage, loads::CaseInputs[1], "2000");
    p.click(loads::LoadCasePage, loads::OkCase);
    ASSERT_FALSE(p.dialogShown(loads::LoadsDialog));
    ASSERT_EQ(p.read([] { return FX(1); }), 2000.0);
    expectResultsWithdrawn(p, "OK of the load case page");
    expectExitAsks(p);
    run(p);
    // A third more lateral load: the cap moves further.
    EXPECT_GT(std::abs(capUx(p)), std::abs(before) * 1.2);

    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(loads::LoadsDialog, loads::LoadsTab, "General Loads");
    p.type(loads::LoadCasePage, loads::CaseInputs[1], "1500");
    p.closeDialog(loads::LoadsDialog);
    ASSERT_EQ(p.read([] { return FX(1); }), 1500.0);
    expectResultsWithdrawn(p, "close box of the load case page");
    expectExitAsks(p);
}

// Manual distributed loads with a row added after a run: stored, and the results stand, since
// the analysis does not read them; the companion keeps them, so Exit asks, and a save keeps them
// with the results.
FLOW(ResultsFollowInput, DistributedLoadsEnteredAfterARunLeaveTheResultsStanding) {
    flows::newProjectAndRun(p);
    flows::openDistributedLoadTable(p);
    p.click(loads::DistributedTable, loads::AddLoad);
    p.typeCell(loads::DistributedTable, loads::DistributedGrid, 2, 3, "10");
    p.click(loads::DistributedTable, loads::ApplyLoads);
    p.closeDialog(loads::DistributedTable);
    p.click(loads::DistributedPage, loads::OkDistributed);
    ASSERT_FALSE(p.dialogShown(loads::LoadsDialog));
    ASSERT_EQ(p.read([] { return DEFAULTDISTRIBUTEDLOAD; }), 0);
    ASSERT_EQ(p.read([] { return DISTRILOADNUM; }), 2);
    EXPECT_EQ(p.read([] { return DISTRIHORLOADARRAY(DISTRILOADNODEARRAY(2)); }), 10.0);
    EXPECT_TRUE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 1);
    EXPECT_EQ(p.read([] { return RESULTSDISPLAY; }), 1);
    expectExitAsks(p);
    const std::string name = p.read([] { return INPUTFILENAME.trimmed(); });
    p.menu({"File", "Save"});
    p.menu({"File", "New"});
    p.answers().answerFile(name);
    p.click(IDD_START, IDC_STARTOPEN);
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 1);
    ASSERT_EQ(p.read([] { return DISTRILOADNUM; }), 2);
    EXPECT_EQ(p.read([] { return DISTRIHORLOADARRAY(DISTRILOADNODEARRAY(2)); }), 10.0);
}
