// The pile list panel, the pile position dialog (184) and the pile layout dialog (133): filling,
// storing, adding and deleting piles, and the spacing warning.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "input/inputstate.h"
#include "input/layout/addpilelength.h"
#include "input/layout/pilelayoutdialog.h"
#include "input/layout/pilelayoutevents.h"
#include "input/layout/pilepositiondialog.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "tests/input/layoutfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/screen/elementrecorder.h"

namespace {

constexpr int Panel = 182, Position = 184, Layout = 133;

class PileLayout : public LayoutDialogs {
protected:
    static std::vector<std::string> entries(int dialog) { return fieldOf(dialog, 1078).options; }
    static int chosen(int dialog) { return fieldOf(dialog, 1078).current; }
    static int state(int dialog, int id) { return fieldOf(dialog, id).record.state; }
    static bool shown(int dialog) { return findDialogById(dialog)->record.shown; }
    // Dialog 184 opened by "Edit" on pile n of the panel.
    static void edit(int n) {
        choose(Panel, 1078, n);
        ASSERT_TRUE(pileLayoutButton(Panel, 1519));
    }
    static std::string value(int dialog, int id) {
        std::string s = trimmedText(dialog, id);
        return s.substr(s.find_first_not_of(' '));
    }
};

TEST_F(PileLayout, ThePanelListsEveryPileWithTheLastChosenAndEditOpensIt) {
    EXPECT_EQ(entries(Panel), (std::vector<std::string>{"Pile    1", "Pile    2", "Pile    3", "Pile    4"}));
    EXPECT_EQ(chosen(Panel), 4);
    pileLayoutButton(Panel, 1519);
    EXPECT_TRUE(shown(Position));
    EXPECT_EQ(value(Position, 1523), "4");
    EXPECT_EQ(value(Position, 1265), "1.800");
    EXPECT_EQ(value(Position, 1204), "1.800");
    EXPECT_EQ(fieldOf(Position, 1275).options, (std::vector<std::string>{"Section    1"}));

    // Entries of three digits, and the section menu of a hundred sections.
    rowOfPiles(100);
    PILESECNUM = 100;
    PILETYPEG(100) = 100;
    LOADPILEPOSLIST();
    EXPECT_EQ(entries(Panel)[11], "Pile    12");
    EXPECT_EQ(entries(Panel)[99], "Pile    100");
    edit(100);
    EXPECT_EQ(fieldOf(Position, 1275).options[99], "Section    100");
    EXPECT_EQ(fieldOf(Position, 1275).current, 100);
}

TEST_F(PileLayout, TheShowButtonsShowThePlotAndTheAxesAndOtherButtonsAreLeftAlone) {
    ASSERT_TRUE(pileLayoutButton(Panel, 1524));
    EXPECT_TRUE(shown(185));
    EXPECT_EQ(CURRENTITEMNUM, 4);
    ASSERT_TRUE(pileLayoutButton(Layout, 1339));
    EXPECT_TRUE(shown(154));
    EXPECT_EQ(fieldOf(154, 1338).imageKind, 2);
    EXPECT_EQ(fieldOf(154, 1338).imageId, 2040);
    for (auto [dialog, button] : {std::pair{Panel, 1525}, {Layout, 1483}, {Layout, 1505}, {Layout, 1346}, {Panel, 1339},
                                  {Position, 1202}, {120, 1274}})
        EXPECT_FALSE(pileLayoutButton(dialog, button)) << dialog << " " << button;
    EXPECT_EQ(PILEN, 4);
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(PileLayout, ApplyStoresThePileEditLoadedAndTheCloseBoxStoresToo) {
    edit(3);
    type(Position, 1265, "4.5");
    type(Position, 1269, "0.25");
    ASSERT_TRUE(pileLayoutButton(Position, 1274));
    EXPECT_EQ(PILEXG(3), 4.5);
    EXPECT_NEAR(PILEBETAG(3), -14.036, 5e-4);
    EXPECT_TRUE(shown(Position));
    EXPECT_EQ(value(Position, 1265), "4.500");
    EXPECT_NEAR(PILEXG(4), 1.8, 1e-12);

    // The panel's choice moving on does not send the edit to another pile.
    choose(Panel, 1078, 1);
    type(Position, 1048, "31.5");
    ASSERT_TRUE(pileLayoutButton(Position, 2));
    EXPECT_EQ(PILELG(3), 31.5);
    EXPECT_EQ(PILELG(1), 25.0);
    EXPECT_FALSE(shown(Position));

    // A store on top of another pile says nothing here.
    edit(2);
    type(Position, 1265, "-1.8");
    type(Position, 1204, "-1.8");
    pileLayoutButton(Position, 1247);
    EXPECT_EQ(PILEZG(2), -1.8);
    EXPECT_TRUE(harness::answers().asked().empty());
}

// A project may hold a pile beyond the ranges of the fields that show it: it is shown as it is and
// stored back unchanged, not with the numbers the pile shown before left in the fields.
TEST_F(PileLayout, APileBeyondItsFieldsRangesIsShownAndStoredAsItIs) {
    PILEXBG(2) = 1.5;
    PILELG(2) = 250.0;
    edit(1);
    ASSERT_TRUE(pileLayoutButton(Position, 1247));
    edit(2);
    EXPECT_EQ(value(Position, 1075), "1.500");
    EXPECT_EQ(value(Position, 1048), "250.000");
    ASSERT_TRUE(pileLayoutButton(Position, 1247));
    EXPECT_EQ(PILEXBG(2), 1.5);
    EXPECT_EQ(PILELG(2), 250.0);
    EXPECT_EQ(fieldOf(Position, 1075).record.maximum, 1.0);
    EXPECT_EQ(WInfoError(1), 0);
}

// Both pile dialogs give their fields the ranges of the pile values: head position -999 to 999 m,
// length 0.5 to 200 m, batters -1 to 1, pile top level -9999 to 9999 m.
TEST_F(PileLayout, BothPileDialogsGiveTheirFieldsThePileValuesRanges) {
    edit(1);
    LOADPILELENGTHINFO();
    const struct {
        int field;
        double low, high;
    } ranges[] = {{1265, -999.0, 999.0}, {1204, -999.0, 999.0}, {1048, 0.5, 200.0},
                  {1075, -1.0, 1.0},     {1269, -1.0, 1.0},     {1049, -9999.0, 9999.0}};
    for (int dialog : {Position, Layout})
        for (const auto& r : ranges) {
            SCOPED_TRACE(std::to_string(dialog) + "/" + std::to_string(r.field));
            EXPECT_EQ(fieldOf(dialog, r.field).record.minimum, r.low);
            EXPECT_EQ(fieldOf(dialog, r.field).record.maximum, r.high);
        }
}

// A field left blank holds no number: the store keeps what the pile had rather than the
// toolkit's undefined value, in dialog 184 by Apply and in dialog 133 by its close.
TEST_F(PileLayout, ABlankFieldStoresNothing) {
    PILETOPRL = -1.5;
    edit(3);
    const double x3 = PILEXG(3), l3 = PILELG(3);
    for (int id : {1265, 1048, 1049}) type(Position, id, "");
    // A section menu without a choice keeps the section: there is no section 0.
    choose(Position, 1275, 0);
    ASSERT_TRUE(pileLayoutButton(Position, 1274));
    EXPECT_EQ(PILETYPEG(3), 1);
    EXPECT_EQ(PILEXG(3), x3);
    EXPECT_EQ(PILELG(3), l3);
    EXPECT_EQ(PILETOPRL, -1.5);

    PILEXBG(2) = 0.3;
    CURRENTITEMNUM = 2;
    LOADPILELENGTHINFO();
    const double z2 = PILEZG(2);
    type(Layout, 1204, "");
    type(Layout, 1075, "");
    ASSERT_TRUE(pileLayoutButton(Layout, 2));
    EXPECT_EQ(PILEZG(2), z2);
    EXPECT_EQ(PILEXBG(2), 0.3);
}

TEST_F(PileLayout, TheLayoutDialogShowsTheCurrentPileAndStoresBattersAsAngles) {
    // With nothing chosen in the panel, the plot drawn at the end leaves the 0 as well.
    choose(Panel, 1078, 0);
    CURRENTITEMNUM = 0;
    LOADPILELENGTHINFO();
    EXPECT_EQ(CURRENTITEMNUM, 0);
    EXPECT_EQ(chosen(Layout), 1);
    EXPECT_EQ(value(Layout, 1265), "-1.800");
    EXPECT_FALSE(shown(Layout));

    choose(Layout, 1078, 3);
    ASSERT_TRUE(pileLayoutFieldChanged(Layout, 1078));
    EXPECT_EQ(value(Layout, 1265), "1.800");
    EXPECT_EQ(value(Layout, 1204), "-1.800");

    type(Layout, 1075, "0.5");
    type(Layout, 1269, "-1");
    type(Layout, 1049, "-2.5");
    ASSERT_TRUE(pileLayoutButton(Layout, 1274));
    EXPECT_NEAR(PILEALPHAG(3), -26.565, 5e-4);
    EXPECT_NEAR(PILEBETAG(3), 45.0, 1e-12);
    EXPECT_EQ(PILETOPRL, -2.5);
    EXPECT_TRUE(harness::answers().asked().empty());

    // Sections 10 to 99: the layout's own filling writes them in two digits, showing a single
    // pile in three, one blank before them; 100 is three digits either way.
    PILESECNUM = 100;
    LOADPILELENGTHINFO();
    EXPECT_EQ(fieldOf(Layout, 1275).options[11], "Section    12");
    DISPLAYPILELENGTH(3);
    EXPECT_EQ(fieldOf(Layout, 1275).options[8], "Section    9");
    EXPECT_EQ(fieldOf(Layout, 1275).options[11], "Section     12");
    EXPECT_EQ(fieldOf(Layout, 1275).options[99], "Section    100");
}

// The layout dialog's store in its order: the pile's values, the plan drawn, then the batter
// angles worked from the stored ratios (the plan draws the ratios).
TEST_F(PileLayout, TheLayoutStoreDrawsThePlanBeforeItWorksTheAngles) {
    CURRENTITEMNUM = 2;
    LOADPILELENGTHINFO();
    type(Layout, 1075, "0.5");
    type(Layout, 1048, "12.0");
    struct Seen {
        bool drawn = false;
        int current = 0;
        double length = 0, alpha = 0;
    } seen;
    ElementRecorder::start();
    ElementRecorder::answer([&seen](ElementRecorder::Channel, int) {
        if (seen.drawn) return;
        seen = {true, CURRENTITEMNUM, PILELG(2), PILEALPHAG(2)};
    });
    ASSERT_TRUE(pileLayoutButton(Layout, 1274));
    ElementRecorder::stop();
    ASSERT_TRUE(seen.drawn);
    EXPECT_EQ(seen.current, 2);
    EXPECT_EQ(seen.length, 12.0);
    EXPECT_EQ(seen.alpha, 0.0);
    EXPECT_NEAR(PILEALPHAG(2), -26.565, 5e-4);
}

TEST_F(PileLayout, HeadsTooCloseAreStoredAndWarnedOfOnceWithTheDialogShownAgain) {
    // Pile 1 is stored at the typed place; piles 2 and 3 are put beforehand.
    struct Case {
        const char* what;
        const char *x1, *z1;
        double x3, z3;
        bool warned;
    } cases[] = {
        {"0.05 m from pile 2", "0.05", "0.0", 1.8, -1.8, true},
        {"two other piles exactly 0.1 m apart", "-1.8", "-1.8", 0.0, 0.1, true},
        {"0.1001 m apart", "0.1001", "0.0", 1.8, -1.8, false},
    };
    for (const Case& c : cases) {
        DEFAULTNEWINPUTFILE();
        PILEXG(2) = PILEZG(2) = 0.0;
        PILEXG(3) = c.x3;
        PILEZG(3) = c.z3;
        CURRENTITEMNUM = 1;
        LOADPILELENGTHINFO();
        type(Layout, 1265, c.x1);
        type(Layout, 1204, c.z1);
        type(Layout, 1048, "12.0");
        if (c.warned) harness::answers().answerMessageBox(1);
        pileLayoutButton(Layout, 1247);
        EXPECT_EQ(PILELG(1), 12.0) << c.what;
        EXPECT_EQ(harness::answers().asked().size(), c.warned ? 1u : 0u) << c.what;
        if (c.warned) {
            EXPECT_EQ(harness::answers().asked()[0].text, "Duplicate piles or pile spacing too small. Please correct.");
            EXPECT_EQ(harness::answers().asked()[0].title, "Pile Layout Input");
        }
        EXPECT_EQ(shown(Layout), c.warned) << c.what;
        WDialogSelect(Layout);
        WDialogHide();
        harness::answers().clear();
    }
}

TEST_F(PileLayout, AddCopiesTheLastPileSixWidthsAlongXThenZ) {
    PILELG(4) = 18.0;
    PILEXBG(4) = 0.2;
    PILEALPHAG(4) = -11.3;
    BOUNDARYOPTIONARRAY(4) = 2;
    PILEHEADSPRINGARRAY(4) = 750.0;
    PMXC(4) = 0.7;
    ASSERT_NEAR(PILEXG(4), 1.8, 1e-12);
    ASSERT_NEAR(PILEZG(4), 1.8, 1e-12);
    pileLayoutButton(Panel, 1202);
    pileLayoutButton(Layout, 1202);
    ASSERT_EQ(PILEN, 6);
    EXPECT_NEAR(PILEXG(5), 5.4, 1e-12);
    EXPECT_NEAR(PILEZG(5), 1.8, 1e-12);
    EXPECT_NEAR(PILEXG(6), 5.4, 1e-12);
    EXPECT_NEAR(PILEZG(6), 5.4, 1e-12);
    // Pile 4's layout; the connection, spring and multiplier their own slots held.
    for (int i : {5, 6}) {
        EXPECT_EQ(PILELG(i), 18.0);
        EXPECT_EQ(PILEXBG(i), 0.2);
        EXPECT_EQ(PILEALPHAG(i), -11.3);
        EXPECT_EQ(BOUNDARYOPTIONARRAY(i), 1);
        EXPECT_EQ(PILEHEADSPRINGARRAY(i), 5000.0);
        EXPECT_EQ(PMXC(i), 1.0);
    }
    EXPECT_EQ(chosen(Panel), 6);
    EXPECT_EQ(entries(Panel).size(), 6u);
    // Dialog 133 shows the new pile, so that storing it writes the new pile's own values.
    EXPECT_EQ(chosen(Layout), 6);
    EXPECT_EQ(value(Layout, 1204), "5.400");
    EXPECT_EQ(CURRENTITEMNUM, 6);
}

TEST_F(PileLayout, DeleteMovesTheLaterPilesWithTheirConnectionsAndTheFreedSlotKeepsItsOwn) {
    BOUNDARYOPTIONARRAY(3) = 0;
    PILEHEADSPRINGARRAY(4) = 900.0;
    BOUNDARYOPTIONARRAY(4) = 2;
    PMZC(4) = 0.6;
    PILE3DSELECT(3) = 0;
    PILE3DSELECT(4) = 0;
    choose(Panel, 1078, 2);
    pileLayoutButton(Panel, 1192);
    ASSERT_EQ(PILEN, 3);
    EXPECT_NEAR(PILEXG(2), 1.8, 1e-12);
    EXPECT_NEAR(PILEZG(2), -1.8, 1e-12);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(2), 0);
    EXPECT_EQ(PILE3DSELECT(2), 0);
    EXPECT_EQ(BOUNDARYOPTIONARRAY(3), 2);
    EXPECT_EQ(PILEHEADSPRINGARRAY(3), 900.0);
    EXPECT_EQ(PMZC(3), 0.6);
    EXPECT_EQ(PILE3DSELECT(3), 0);
    // The slot above the count keeps what it held, and a pile added there takes it.
    EXPECT_EQ(BOUNDARYOPTIONARRAY(4), 2);
    EXPECT_EQ(PILEHEADSPRINGARRAY(4), 900.0);
    EXPECT_EQ(PMZC(4), 0.6);
    EXPECT_EQ(PILE3DSELECT(4), 0);
    EXPECT_EQ(chosen(Layout), 2);
    EXPECT_EQ(value(Layout, 1204), "-1.800");
    EXPECT_EQ(chosen(Panel), 3);

    // The last pile: dialog 133 shows the new last one. Its own Delete removes its own choice.
    rowOfPiles(4);
    LOADPILELENGTHINFO();
    choose(Layout, 1078, 4);
    pileLayoutButton(Layout, 1192);
    ASSERT_EQ(PILEN, 3);
    EXPECT_EQ(chosen(Layout), 3);
    EXPECT_EQ(value(Layout, 1265), "3.000");
}

// Dialog 133's list after an Add writes piles 10 to 99 three digits wide, one blank before them;
// after a Delete, and in the panel, without it.
TEST_F(PileLayout, TheLayoutListAfterAddWritesTwoDigitPilesThreeWide) {
    rowOfPiles(11);
    LOADPILELENGTHINFO();
    ADDPILELENGTH();
    ASSERT_EQ(PILEN, 12);
    EXPECT_EQ(entries(Layout)[8], "Pile    9");
    EXPECT_EQ(entries(Layout)[11], "Pile     12");
    EXPECT_EQ(entries(Panel)[11], "Pile    12");
    EXPECT_EQ(chosen(Layout), 12);
    // The fields show the new pile.
    EXPECT_NEAR(std::stod(value(Layout, 1265)), PILEXG(12), 1e-3);
    EXPECT_NEAR(std::stod(value(Layout, 1204)), PILEZG(12), 1e-3);

    ADDPILELENGTH();
    DELETEPILELENGTH(13);
    ASSERT_EQ(PILEN, 12);
    EXPECT_EQ(entries(Layout)[11], "Pile    12");
    EXPECT_EQ(entries(Panel)[11], "Pile    12");
}

TEST_F(PileLayout, TheButtonsFollowTheCountAndAStaleButtonOrChoiceChangesNothing) {
    struct Case {
        int piles, del, add;
    } cases[] = {{2, 2, 1}, {3, 1, 1}, {499, 1, 1}, {500, 1, 2}};
    for (const Case& c : cases) {
        rowOfPiles(c.piles);
        LOADPILEPOSLIST();
        EXPECT_EQ(state(Panel, 1192), c.del) << c.piles;
        EXPECT_EQ(state(Panel, 1202), c.add) << c.piles;
    }
    // 500 piles: Add refuses. 499 -> 500 by Add greys Add in both dialogs.
    ADDPILELENGTH();
    EXPECT_EQ(PILEN, 500);
    rowOfPiles(499);
    ADDPILELENGTH();
    EXPECT_EQ(PILEN, 500);
    EXPECT_EQ(state(Panel, 1202), 2);
    EXPECT_EQ(state(Layout, 1202), 2);

    // 2 piles: Delete refuses; a choice beyond the count or none removes nothing.
    rowOfPiles(2);
    DELETEPILELENGTH(1);
    EXPECT_EQ(PILEN, 2);
    rowOfPiles(3);
    LOADPILEPOSLIST();
    for (int stale : {0, 4}) {
        choose(Panel, 1078, stale);
        pileLayoutButton(Panel, 1192);
        EXPECT_EQ(PILEN, 3) << stale;
    }
    // Dialog 133 with no pile chosen stores into no pile.
    LOADPILELENGTHINFO();
    const double x3 = PILEXG(3), level = PILETOPRL;
    choose(Layout, 1078, 0);
    SAVEPILELENGTH();
    EXPECT_EQ(PILEXG(3), x3);
    EXPECT_EQ(PILETOPRL, level);
    // The reads of no choice above were reported; a delete of a pile chosen reports nothing.
    WInfoError(1);
    choose(Panel, 1078, 3);
    pileLayoutButton(Panel, 1192);
    EXPECT_EQ(PILEN, 2);
    EXPECT_EQ(state(Panel, 1192), 2);
    EXPECT_EQ(WInfoError(1), 0);
}

}  // namespace
