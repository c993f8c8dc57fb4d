// The layout wizard (186) and its spacing table (187): labels by type, the counts and spacings
// stored as they are edited, and the layout generated on OK or the close box.
#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/layout/calculatevellisontlayout.h"
#include "input/layout/pilegridevents.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "tests/input/layout/pilegridfixture.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

constexpr int Wizard = 186, Spacing = 187, SpacingGrid = 1539, TypeMenu = 1526, XCount = 1533, ZCount = 1534,
              XSpacing = 1540, ZSpacing = 1541, SectionMenu = 1527, Length = 1528, Ok = 1537, Cancel = 1538;

class LayoutWizard : public PileGrids {
protected:
    static void open() {
        openLayoutWizard();
        ASSERT_TRUE(shown(Wizard));
    }
    static void chooseType(int type) {
        choose(Wizard, TypeMenu, type);
        ASSERT_TRUE(pileGridFieldChanged(Wizard, TypeMenu));
    }
    static std::string title(int dialog) { return findDialogById(dialog)->record.caption; }
};

TEST_F(LayoutWizard, TheTypeRelabelsTheCountsAndHidesTheSecondSpacingForRings) {
    open();
    chooseType(2);
    EXPECT_EQ(trimmedText(Wizard, 1529), "Number of rows in Radial direction");
    EXPECT_EQ(trimmedText(Wizard, 1530), "Number of rows in Tangential direction");
    EXPECT_EQ(state(Wizard, ZSpacing), 3);
    chooseType(1);
    EXPECT_EQ(trimmedText(Wizard, 1529), "Number of rows in X direction");
    EXPECT_EQ(trimmedText(Wizard, 1530), "Number of rows in Z direction");
    EXPECT_EQ(state(Wizard, ZSpacing), 1);
}

TEST_F(LayoutWizard, TheSpacingTableShowsOneRowPerGapOrPerRing) {
    open();
    type(Wizard, XCount, "4");
    type(Wizard, ZCount, "3");
    SPACINGXG(3) = 2.5;
    ASSERT_TRUE(pileGridButton(Wizard, XSpacing));
    EXPECT_TRUE(shown(Spacing));
    EXPECT_EQ(GRIDXNUM, 4);
    EXPECT_EQ(GRIDZNUM, 3);
    EXPECT_EQ(title(Spacing), "Defining the pile spacing in X direction");
    ASSERT_EQ(rows(Spacing, SpacingGrid), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(cell(Spacing, SpacingGrid, 1, i), i);
        EXPECT_EQ(cellText(Spacing, SpacingGrid, 2, i), std::to_string(i + 1));
    }
    EXPECT_EQ(cell(Spacing, SpacingGrid, 3, 3), 2.5);
    pileGridButton(Spacing, 2);

    pileGridButton(Wizard, ZSpacing);
    EXPECT_EQ(title(Spacing), "Defining the pile spacing in Z direction");
    EXPECT_EQ(rows(Spacing, SpacingGrid), 2);
    pileGridButton(Spacing, 2);

    chooseType(2);
    pileGridButton(Wizard, XSpacing);
    EXPECT_EQ(title(Spacing), "Defining the pile spacing in radial direction");
    ASSERT_EQ(rows(Spacing, SpacingGrid), 4);
    EXPECT_EQ(cell(Spacing, SpacingGrid, 1, 1), 0);
    EXPECT_EQ(cellText(Spacing, SpacingGrid, 2, 4), "4");
}

// Filling the spacing table sets no current cell: it stays on the cell it was left at.
TEST_F(LayoutWizard, TheSpacingTableOpensOnTheCellItWasLeftAt) {
    open();
    type(Wizard, XCount, "4");
    pileGridButton(Wizard, XSpacing);
    WDialogSelect(Spacing);
    WGridSetCell(SpacingGrid, 1, 3);
    pileGridButton(Spacing, 2);
    pileGridButton(Wizard, XSpacing);
    WDialogSelect(Spacing);
    EXPECT_EQ(WInfoGrid(SpacingGrid, 4), 1);
    EXPECT_EQ(WInfoGrid(SpacingGrid, 5), 3);
}

TEST_F(LayoutWizard, EditedSpacingsAndCountsOutliveACancel) {
    const int piles = PILEN;
    open();
    type(Wizard, XCount, "3");
    pileGridButton(Wizard, XSpacing);
    WDialogSelect(Spacing);
    WGridPutCellDouble(SpacingGrid, 3, 2, 5.0);
    ASSERT_TRUE(pileGridButton(Spacing, 2));
    EXPECT_FALSE(shown(Spacing));
    EXPECT_EQ(SPACINGXG(2), 5.0);
    ASSERT_TRUE(pileGridButton(Wizard, Cancel));
    EXPECT_FALSE(shown(Wizard));
    EXPECT_EQ(GRIDXNUM, 3);
    EXPECT_EQ(SPACINGXG(2), 5.0);
    EXPECT_EQ(PILEN, piles);
}

// Blank counts and emptied spacing cells hold no number: the stored counts and spacings stay.
TEST_F(LayoutWizard, BlankCountsAndEmptiedSpacingsKeepTheStoredOnes) {
    open();
    type(Wizard, XCount, "4");
    ASSERT_TRUE(pileGridButton(Wizard, XSpacing));
    const double second = SPACINGXG(2);
    WDialogSelect(Spacing);
    WGridPutCellDouble(SpacingGrid, 3, 1, 3.5);
    WGridClearCell(SpacingGrid, 3, 2);
    ASSERT_TRUE(pileGridButton(Spacing, 2));
    EXPECT_EQ(SPACINGXG(1), 3.5);
    EXPECT_EQ(SPACINGXG(2), second);

    type(Wizard, XCount, "");
    type(Wizard, ZCount, "");
    ASSERT_TRUE(pileGridButton(Wizard, XSpacing));
    EXPECT_EQ(GRIDXNUM, 4);
    EXPECT_EQ(GRIDZNUM, 2);
    EXPECT_EQ(rows(Spacing, SpacingGrid), 3);
    ASSERT_TRUE(pileGridButton(Spacing, 2));
}

TEST_F(LayoutWizard, OkGeneratesTheChosenSectionAndLength) {
    PILESECNUM = 3;
    open();
    type(Wizard, XCount, "20");
    type(Wizard, ZCount, "25");
    type(Wizard, Length, "18.5");
    choose(Wizard, SectionMenu, 3);
    ASSERT_TRUE(pileGridButton(Wizard, Ok));
    EXPECT_FALSE(shown(Wizard));
    ASSERT_EQ(PILEN, 500);
    EXPECT_EQ(PILELG(500), 18.5);
    EXPECT_EQ(PILETYPEG(250), 3);
    EXPECT_EQ(fieldOf(182, 1078).options.size(), 500u);

    // A choice that names no section of the model (the sections went down behind the menu)
    // gives the piles section 1, never a section past the table.
    open();
    type(Wizard, XCount, "2");
    type(Wizard, ZCount, "2");
    choose(Wizard, SectionMenu, 3);
    PILESECNUM = 2;
    ASSERT_TRUE(pileGridButton(Wizard, Ok));
    ASSERT_EQ(PILEN, 4);
    EXPECT_EQ(PILETYPEG(4), 1);
}

// A refused layout, by OK or by the close box, leaves the wizard hidden with what was typed; what
// follows the button follows all the same: the pile list refreshed (its last pile chosen) and,
// after the close box, the plot of the unchanged layout.
TEST_F(LayoutWizard, TooManyPilesAreRefusedAndTheWizardKeepsItsEntries) {
    // The close box first, on a wizard edited since it opened.
    for (int button : {2, Ok}) {
        choose(182, 1078, 2);
        WDialogSelect(185);
        WDialogHide();
        open();
        type(Wizard, XCount, "20");
        type(Wizard, ZCount, "26");
        type(Wizard, Length, "18.5");
        harness::answers().clear();
        // The close box of an edited wizard asks first.
        if (button == 2) harness::answers().answerMessageBox(AnswerYes);
        harness::answers().answerMessageBox(1);
        ASSERT_TRUE(pileGridButton(Wizard, button));
        ASSERT_EQ(harness::answers().asked().size(), button == 2 ? 2u : 1u) << button;
        EXPECT_EQ(harness::answers().asked().back().text,
                  "The maximum pile number of 500 has been exceeded. Please reduce the input grid number.");
        EXPECT_FALSE(shown(Wizard)) << button;
        EXPECT_EQ(shown(185), button == 2) << button;
        EXPECT_EQ(fieldOf(182, 1078).current, 4) << button;
        EXPECT_EQ(trimmedText(Wizard, XCount), "20") << button;
        EXPECT_EQ(trimmedText(Wizard, ZCount), "26") << button;
        EXPECT_EQ(trimmedText(Wizard, Length), "18.5") << button;
        EXPECT_EQ(PILEN, 4);
    }
    // The counts come back at the next opening.
    type(Wizard, XCount, "");
    open();
    EXPECT_EQ(trimmedText(Wizard, XCount), "20");
    EXPECT_EQ(trimmedText(Wizard, ZCount), "26");
    // Mended, OK generates the layout and closes the wizard.
    type(Wizard, Length, "18.5");
    type(Wizard, ZCount, "25");
    ASSERT_TRUE(pileGridButton(Wizard, Ok));
    EXPECT_FALSE(shown(Wizard));
    EXPECT_EQ(PILEN, 500);
}

// A blank length would give every pile the toolkit's undefined number: it is refused and the
// layout stays.
TEST_F(LayoutWizard, ABlankLengthIsRefused) {
    const double x1 = PILEXG(1), l1 = PILELG(1);
    for (const char* length : {"", "   "}) {
        open();
        type(Wizard, XCount, "3");
        type(Wizard, ZCount, "3");
        type(Wizard, Length, length);
        harness::answers().clear();
        harness::answers().answerMessageBox(1);
        ASSERT_TRUE(pileGridButton(Wizard, Ok));
        ASSERT_EQ(harness::answers().asked().size(), 1u) << '"' << length << '"';
        EXPECT_EQ(harness::answers().asked()[0].text, "Please enter the pile length.");
        EXPECT_EQ(PILEN, 4) << '"' << length << '"';
        EXPECT_EQ(PILEXG(1), x1);
        EXPECT_EQ(PILELG(1), l1);
    }
}

// Closed unedited, the wizard leaves the layout alone; edited, it asks whether to generate: Yes
// generates and shows the plot, No closes it without a change, Cancel keeps it open.
TEST_F(LayoutWizard, TheCloseBoxGeneratesOnlyWhatTheUserEditedAndAgreedTo) {
    const double x1 = PILEXG(1);
    open();
    harness::answers().clear();
    ASSERT_TRUE(pileGridButton(Wizard, 2));
    EXPECT_TRUE(harness::answers().asked().empty());
    EXPECT_FALSE(shown(Wizard));
    EXPECT_EQ(PILEN, 4);
    EXPECT_EQ(PILEXG(1), x1);

    const struct {
        int answer;
        bool open;
        int piles;
    } cases[] = {{AnswerCancel, true, 4}, {AnswerNo, false, 4}, {AnswerYes, false, 9}};
    for (const auto& c : cases) {
        open();
        type(Wizard, XCount, "3");
        type(Wizard, ZCount, "3");
        harness::answers().clear();
        harness::answers().answerMessageBox(c.answer);
        ASSERT_TRUE(pileGridButton(Wizard, 2));
        ASSERT_EQ(harness::answers().asked().size(), 1u) << c.answer;
        EXPECT_EQ(harness::answers().asked().back().text,
                  "Generate the pile layout from the wizard? It replaces the piles of the project.");
        EXPECT_EQ(shown(Wizard), c.open) << c.answer;
        EXPECT_EQ(PILEN, c.piles) << c.answer;
        EXPECT_EQ(shown(185), c.piles == 9) << c.answer;
        // The plot, drawn after the pile list, marks the pile the refreshed list chooses.
        if (c.piles == 9) {
            EXPECT_EQ(CURRENTITEMNUM, 9);
        }
        if (c.open) {
            ASSERT_TRUE(pileGridButton(Wizard, Cancel));
        }
    }
}

TEST_F(LayoutWizard, TheSectionMenuProposesTheCurrentPilesSection) {
    PILESECNUM = 3;
    PILETYPEG(1) = 2;
    PILETYPEG(3) = 3;
    // Past the four piles: the slot's own section, or section 1 where the slot names none.
    PILETYPEG(7) = 3;
    PILETYPEG(8) = 9;
    for (auto [current, section] : {std::pair{0, 2}, {3, 3}, {7, 3}, {8, 1}, {1, 2}}) {
        CURRENTITEMNUM = current;
        open();
        EXPECT_EQ(fieldOf(Wizard, SectionMenu).options.size(), 3u);
        EXPECT_EQ(fieldOf(Wizard, SectionMenu).current, section) << current;
    }
    EXPECT_EQ(CURRENTITEMNUM, 1);

    // A new project makes its first pile the current one: the item the model's defaults set is
    // the one the layout pages and the wizard take.
    CURRENTITEMNUM = 3;
    DEFAULTNEWINPUTFILE();
    EXPECT_EQ(CURRENTITEMNUM, 1);
    PILESECNUM = 3;
    PILETYPEG(1) = 2;
    PILETYPEG(3) = 3;
    open();
    EXPECT_EQ(fieldOf(Wizard, SectionMenu).current, 2);
}

}  // namespace
