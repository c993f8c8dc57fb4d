// The lists of sections and piles and the layout table as the engineer works them: a project
// just made or unlocked after a run offers every list button, and the lists' own Add and Delete
// then offer Delete only where there is something it may delete; Add is greyed once the Section
// page holds ten sections, but right after Unlock adds an eleventh; an H section whose web or
// flanges outgrow it is refused and stays in view to be mended; a section chosen in a row of the
// table stays chosen when a pile is added, waiting for the save as the numbers typed into the
// rows do; and the layout wizard, closed after an edit, stays up when the engineer cancels the
// question and, refusing too many piles, keeps the counts typed for its next opening; a pile
// added after a delete takes the head connection its slot holds. The Section page's "Run" and
// its empty frame lie beyond its edge, out of sight and out of reach.
#include <string>
#include <vector>

#include "app/resid.h"
#include "input/layout/pilecore.h"
#include "input/section/sectionfields.h"
#include "model/capacities.h"
#include "model/inputpara.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/dialogs/table/dialogtable.h"

namespace {

constexpr int kInputTabs = 224, kTabs = 1555;
constexpr int kSectionPage = 223, kSectionList = 1260, kSectionAdd = 1261, kSectionDelete = 1262, kSectionEdit = 1522;
constexpr int kSectionRun = 1075, kSectionFrame = 1151;
constexpr int kDefineSection = 183, kTypeMenu = 1124, kShapeMenu = 1471, kWeb = 1081, kFlange = 1082, kSectionOk = 1520;
constexpr int kPilePage = 182, kPileAdd = 1202, kPileDelete = 1192;
constexpr int kTable = 166, kTableGrid = 1484, kTableAdd = 1488, kTableSave = 1490, kTableOk = 1491;
constexpr int kSectionColumn = 7;
constexpr int kWizard = 186, kFirstCount = 1533, kSecondCount = 1534, kLayoutPlot = 185;

}  // namespace

FLOW(PilesAndSections, DeleteFollowsTheListOnceTheListIsWorked) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Section");
    // The opening's unlock offers every button; the list's own Delete refuses the last section.
    EXPECT_TRUE(flows::offered(p, kSectionPage, kSectionDelete)) << "the new project, unlocked";
    EXPECT_TRUE(flows::offered(p, kSectionPage, kSectionAdd));
    p.click(kSectionPage, kSectionAdd);
    EXPECT_TRUE(flows::offered(p, kSectionPage, kSectionDelete));
    p.click(kSectionPage, kSectionDelete);
    ASSERT_EQ(p.read([] { return PILESECNUM; }), 1);
    EXPECT_FALSE(flows::offered(p, kSectionPage, kSectionDelete));

    // Locked by a run, then unlocked: every button offered again.
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    EXPECT_FALSE(flows::offered(p, kSectionPage, kSectionAdd));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.toolbar("Unlock");
    EXPECT_TRUE(flows::offered(p, kSectionPage, kSectionDelete)) << "one section, unlocked";
    p.click(kSectionPage, kSectionDelete);
    EXPECT_EQ(p.read([] { return PILESECNUM; }), 1) << "the last section is kept";
    EXPECT_TRUE(flows::offered(p, kSectionPage, kSectionAdd));
    p.clickItem(kInputTabs, kTabs, "Pile");
    EXPECT_TRUE(flows::offered(p, kPilePage, kPileDelete)) << "four piles";
    EXPECT_TRUE(flows::offered(p, kPilePage, kPileAdd));
    p.clickItem(kPilePage, 1078, "Pile    1");
    p.click(kPilePage, kPileDelete);
    p.click(kPilePage, kPileDelete);
    ASSERT_EQ(p.read([] { return PILEN; }), 2);
    EXPECT_FALSE(flows::offered(p, kPilePage, kPileDelete)) << "the last two piles";
}

// A pile's head connection goes with it when an earlier pile is deleted, while the slot freed at
// the end keeps what it held: a pile added there takes that connection.
FLOW(PilesAndSections, APileAddedAfterADeleteTakesTheConnectionItsSlotHolds) {
    constexpr int kConnection = 135, kConnectionGrid = 1510, kConnectionColumn = 4, kConnectionOk = 1253;
    const std::string pinned = "Pinned Pile Head";
    flows::newProject(p);
    p.menu({"Define", "Pile To Cap Connection"});
    ASSERT_TRUE(p.dialogShown(kConnection));
    p.chooseCell(kConnection, kConnectionGrid, 4, kConnectionColumn, pinned);
    p.click(kConnection, kConnectionOk);
    ASSERT_EQ(p.read([] { return BOUNDARYOPTIONARRAY(4); }), PINNED);

    p.clickItem(kInputTabs, kTabs, "Pile");
    p.clickItem(kPilePage, 1078, "Pile    2");
    p.click(kPilePage, kPileDelete);
    ASSERT_EQ(p.read([] { return PILEN; }), 3);
    p.click(kPilePage, kPileAdd);
    ASSERT_EQ(p.read([] { return PILEN; }), 4);
    p.menu({"Define", "Pile To Cap Connection"});
    ASSERT_TRUE(p.dialogShown(kConnection));
    EXPECT_NE(p.cellText(kConnection, kConnectionGrid, 2, kConnectionColumn), pinned);
    EXPECT_EQ(p.cellText(kConnection, kConnectionGrid, 3, kConnectionColumn), pinned);
    EXPECT_EQ(p.cellText(kConnection, kConnectionGrid, 4, kConnectionColumn), pinned);
}

FLOW(PilesAndSections, AddIsGreyedOnceTheSectionPageHoldsTen) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Section");
    for (int n = 2; n <= 10; ++n) p.click(kSectionPage, kSectionAdd);
    ASSERT_EQ(p.read([] { return PILESECNUM; }), 10);
    EXPECT_EQ(p.fieldItems(kSectionPage, 1260).back(), "Section    10");
    EXPECT_FALSE(flows::offered(p, kSectionPage, kSectionAdd)) << "ten sections";
    EXPECT_TRUE(flows::offered(p, kSectionPage, kSectionDelete));
    // One deleted (no pile stands on the last), Add is offered again.
    p.click(kSectionPage, kSectionDelete);
    ASSERT_EQ(p.read([] { return PILESECNUM; }), 9);
    EXPECT_TRUE(flows::offered(p, kSectionPage, kSectionAdd));
}

// Right after Unlock the Section page offers Add whatever the count: with ten sections it adds an
// eleventh, and then greys itself.
FLOW(PilesAndSections, AfterUnlockAddAddsAnEleventhSectionAndThenIsGreyed) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Section");
    for (int n = 2; n <= 10; ++n) p.click(kSectionPage, kSectionAdd);
    ASSERT_EQ(p.read([] { return PILESECNUM; }), 10);
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.toolbar("Unlock");
    p.clickItem(kInputTabs, kTabs, "Section");
    EXPECT_TRUE(flows::offered(p, kSectionPage, kSectionAdd)) << "ten sections, unlocked";
    p.click(kSectionPage, kSectionAdd);
    EXPECT_EQ(p.read([] { return PILESECNUM; }), 11);
    EXPECT_EQ(p.fieldItems(kSectionPage, 1260).back(), "Section    11");
    EXPECT_FALSE(flows::offered(p, kSectionPage, kSectionAdd)) << "eleven sections";
}

// A project opened with ten sections and 500 piles: the opening offers both pages' Add, the
// Section page's adding an eleventh section, the Pile page's adding no pile.
FLOW_ARGS(PilesAndSections, AfterAnOpeningAddIsOfferedPastTenSectionsAndAt500PilesAddsNone,
          flows::projectsBeforeStart({{"full.grp", [] {
              PILESECNUM = 10;
              for (int s = 2; s <= 10; ++s) section::copySection(1, s);
              for (int i = 5; i <= MAXPILES; ++i) {
                  copyPile(4, i);
                  PILEXG(i) = 1.8 + 3.6 * ((i - 1) % 25);
                  PILEZG(i) = 1.8 + 3.6 * ((i - 1) / 25);
              }
              PILEN = MAXPILES;
          }}})) {
    p.clickItem(kInputTabs, kTabs, "Section");
    ASSERT_TRUE(flows::offered(p, kSectionPage, kSectionAdd)) << "ten sections, just opened";
    p.click(kSectionPage, kSectionAdd);
    EXPECT_EQ(p.read([] { return PILESECNUM; }), 11);
    EXPECT_FALSE(flows::offered(p, kSectionPage, kSectionAdd)) << "eleven sections";
    p.clickItem(kInputTabs, kTabs, "Pile");
    ASSERT_TRUE(flows::offered(p, kPilePage, kPileAdd)) << "500 piles, just opened";
    p.click(kPilePage, kPileAdd);
    EXPECT_EQ(p.read([] { return PILEN; }), MAXPILES);
}

// The text companion written by Save gives a pile's section number one character: a pile on
// section 10 shows one asterisk there (the project file holds the number; no open reads that line).
FLOW(PilesAndSections, TheCompanionGivesAPileOnSectionTenOneAsterisk) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Section");
    for (int n = 2; n <= 10; ++n) p.click(kSectionPage, kSectionAdd);
    ASSERT_EQ(p.read([] { return PILESECNUM; }), 10);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kTable));
    p.chooseCell(kTable, kTableGrid, 2, kSectionColumn, "Section    10");
    p.chooseCell(kTable, kTableGrid, 3, kSectionColumn, "Section    9");
    p.click(kTable, kTableSave);
    p.click(kTable, kTableOk);
    ASSERT_EQ(p.read([] { return PILETYPEG(2); }), 10);
    p.menu({"File", "Save"});

    const std::string text = flows::fileBytes(p.path("NewFile.DAT"));
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    // Version, "Title", six title lines, "Option", seven options, "Pile", two counts, then 12 lines
    // a section and six a pile, the section number first.
    const std::size_t firstPile = 19 + 12 * 10;
    ASSERT_GT(lines.size(), firstPile + 12);
    EXPECT_EQ(lines[firstPile], "1");
    EXPECT_EQ(lines[firstPile + 6], "*");
    EXPECT_EQ(lines[firstPile + 12], "9");
}

// The H section of 0.5 m width and 0.6 m height: a web of 0.6 m, or flanges of 0.31 m, would
// give it more inertia than the full rectangle.
FLOW(PilesAndSections, AnHSectionWhoseWebOrFlangesOutgrowItIsRefused) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Section");
    p.click(kSectionPage, kSectionEdit);
    ASSERT_TRUE(p.dialogShown(kDefineSection));
    p.choose(kDefineSection, kTypeMenu, "Driven Pile");
    p.choose(kDefineSection, kShapeMenu, "H Section");
    ASSERT_EQ(p.read([] { return STSECTION(1); }), 4);
    const double Ixx = p.read([] { return PILEIXXSECTION(1); });

    p.type(kDefineSection, kWeb, "0.6");
    p.answers().answerMessageBox(plat::ButtonOk);
    p.click(kDefineSection, kSectionOk);
    ASSERT_FALSE(p.messages().empty());
    EXPECT_EQ(p.messages().back(),
              "Section 1 is not stored: the web thickness 0.6 m is more than the width 0.5 m. An H section's web is "
              "no thicker than the section is wide, and its two flanges together are no thicker than it is high.");
    EXPECT_TRUE(p.dialogShown(kDefineSection)) << "kept up to be mended";
    EXPECT_EQ(p.fieldText(kDefineSection, kWeb), "0.6");
    EXPECT_EQ(p.read([] { return P3SECTION(1); }), 0.05);
    EXPECT_EQ(p.read([] { return PILEIXXSECTION(1); }), Ixx);

    p.type(kDefineSection, kWeb, "0.05");
    p.type(kDefineSection, kFlange, "0.31");
    p.answers().answerMessageBox(plat::ButtonOk);
    p.key(flows::Escape);
    EXPECT_NE(p.messages().back().find("the flange thickness 0.31 m is more than half the height 0.6 m"),
              std::string::npos);
    EXPECT_TRUE(p.dialogShown(kDefineSection)) << "Escape keeps it up too";
    EXPECT_EQ(p.read([] { return P4SECTION(1); }), 0.05);

    const std::size_t told = p.messages().size();
    p.type(kDefineSection, kFlange, "0.3");
    p.click(kDefineSection, kSectionOk);
    EXPECT_FALSE(p.dialogShown(kDefineSection));
    EXPECT_EQ(p.messages().size(), told);
    EXPECT_EQ(p.read([] { return P4SECTION(1); }), 0.3);
}

// Add sets every row's section from the layout: a section chosen in the table but not saved goes
// back to the stored one; chosen again and saved, it stays.
FLOW(PilesAndSections, AddReturnsASectionChosenButNotSavedToTheStoredOne) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Section");
    p.click(kSectionPage, kSectionAdd);
    ASSERT_EQ(p.read([] { return PILESECNUM; }), 2);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kTable));
    p.chooseCell(kTable, kTableGrid, 1, kSectionColumn, "Section    2");
    p.click(kTable, kTableAdd);
    ASSERT_EQ(p.read([] { return PILEN; }), 5);
    EXPECT_EQ(p.cellText(kTable, kTableGrid, 1, kSectionColumn), "Section    1");
    EXPECT_EQ(p.cellText(kTable, kTableGrid, 5, kSectionColumn), "Section    1");
    EXPECT_EQ(p.read([] { return PILETYPEG(1); }), 1);
    p.chooseCell(kTable, kTableGrid, 1, kSectionColumn, "Section    2");
    p.click(kTable, kTableSave);
    EXPECT_EQ(p.read([] { return PILETYPEG(1); }), 2);
    EXPECT_EQ(p.read([] { return PILETYPEG(5); }), 1);
    EXPECT_EQ(p.cellText(kTable, kTableGrid, 1, kSectionColumn), "Section    2");
    p.click(kTable, kTableOk);
    EXPECT_FALSE(p.dialogShown(kTable));
}

FLOW(PilesAndSections, TheWizardStaysUpAfterCancelAndKeepsWhatWasTypedAfterARefusedLayout) {
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout Wizard"});
    p.type(kWizard, kFirstCount, "3");
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.closeDialog(kWizard);
    EXPECT_TRUE(p.dialogShown(kWizard)) << "Cancel";
    EXPECT_EQ(p.fieldText(kWizard, kFirstCount), "3");
    p.answers().answerMessageBox(plat::ButtonCancel);
    p.key(flows::Escape);
    EXPECT_TRUE(p.dialogShown(kWizard)) << "Escape, then Cancel";

    // 20 by 26 piles are too many: refused, the wizard put away with the counts kept for mending;
    // the layout plot comes up all the same, with the layout as it was.
    p.type(kWizard, kFirstCount, "20");
    p.type(kWizard, kSecondCount, "26");
    p.answers().answerMessageBox(plat::ButtonYes);
    p.answers().answerMessageBox(plat::ButtonOk);
    ASSERT_FALSE(p.dialogShown(kLayoutPlot));
    p.closeDialog(kWizard);
    EXPECT_EQ(p.messages().back(), "The maximum pile number of 500 has been exceeded. Please reduce the input grid number.");
    EXPECT_FALSE(p.dialogShown(kWizard)) << "refused";
    EXPECT_TRUE(p.dialogShown(kLayoutPlot)) << "refused";
    EXPECT_EQ(p.read([] { return PILEN; }), 4);
    p.menu({"Define", "Pile Length and Layout Wizard"});
    EXPECT_EQ(p.fieldText(kWizard, kFirstCount), "20");
    EXPECT_EQ(p.fieldText(kWizard, kSecondCount), "26");
    p.type(kWizard, kSecondCount, "25");
    p.answers().answerMessageBox(plat::ButtonYes);
    p.closeDialog(kWizard);
    EXPECT_FALSE(p.dialogShown(kWizard));
    EXPECT_EQ(p.read([] { return PILEN; }), 500);
}

// The Section page holds a button "Run" and an empty frame beyond its right edge, where the page
// clips them: neither shows, and Tab never reaches the button.
FLOW(PilesAndSections, TheSectionPagesRunButtonAndFrameLieBeyondItsEdge) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Section");
    EXPECT_EQ(p.fieldText(kSectionPage, kSectionRun), "Run");
    const std::vector<bool> beyond = p.read([] {
        Dialog* d = findDialogById(kSectionPage);
        const int width = d->host->clientRect().width;
        std::vector<bool> out;
        for (int id : {kSectionRun, kSectionFrame}) {
            const Field* f = d->field(id);
            out.push_back(f && f->control && f->control->geometry().x >= width);
        }
        return out;
    });
    EXPECT_EQ(beyond, (std::vector<bool>{true, true}));
    p.click(kSectionPage, kSectionList);
    for (int k = 0; k < 6; ++k) {
        p.key(flows::Tab);
        EXPECT_FALSE(p.fieldHasFocus(kSectionPage, kSectionRun)) << k;
    }
}
