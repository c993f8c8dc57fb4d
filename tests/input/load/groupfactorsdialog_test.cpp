// The group factors dialog: the lateral options shown and stored, the generated multipliers
// against the pair-factor formulas worked by hand, and the store's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "input/load/groupfactorsdialog.h"
#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "tests/input/load/groupfactorsfixture.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace groupfactors;

namespace {

class GroupFactors : public GroupEffectDialogs {
protected:
    static std::string lateral(int column, int row) { return cell(GroupFactorsDialog, LateralGrid, column, row); }
    static bool checked(int id) { return fieldOf(GroupFactorsDialog, id).check == 1; }
    // The user typing a multiplier into a cell.
    static void typeFactor(int column, int row, double value) {
        WDialogSelect(GroupFactorsDialog);
        WGridPutCellDouble(LateralGrid, column, row, value);
    }
};

TEST_F(GroupFactors, ANewProjectOpensOnIgnoreWithEveryCellLockedAndTheAxialHalfAtOne) {
    OPENGROUPFACTORSDIALOG();
    EXPECT_TRUE(checked(IgnoreRadio));
    EXPECT_FALSE(checked(UserRadio) || checked(GeneratedRadio));
    EXPECT_TRUE(checked(AxialIgnoreRadio));
    EXPECT_EQ(rows(GroupFactorsDialog, LateralGrid), 4);
    EXPECT_EQ(rows(GroupFactorsDialog, AxialGrid), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(lateral(1, i), std::to_string(i));
        EXPECT_EQ(lateral(2, i), PILEXG(i) < 0 ? "-1.80" : "1.80");
        EXPECT_EQ(lateral(4, i), "1.00");
        EXPECT_EQ(lateral(5, i), "1.00");
        EXPECT_EQ(cell(GroupFactorsDialog, AxialGrid, 4, i), "1.00");
        for (int c = 1; c <= 5; ++c) EXPECT_TRUE(locked(GroupFactorsDialog, LateralGrid, c, i)) << c;
        for (int c = 1; c <= 4; ++c) EXPECT_TRUE(locked(GroupFactorsDialog, AxialGrid, c, i)) << c;
    }
    EXPECT_EQ(background(GroupFactorsDialog, LateralGrid, 4, 1), 255 + 256 * 255 + 65536 * 204);
}

// Generated multipliers against the pair factors worked by hand: in line, the trailing pile
// takes 0.48 (s/b)^0.38 and the leading one 0.7 (s/b)^0.26; side by side 0.64 (s/b)^0.34.
TEST_F(GroupFactors, GeneratedFactorsFollowTheLayoutAndAreStoredAsShown) {
    PILEN = 2;
    PILEXG(1) = 0;
    PILEXG(2) = 3;
    PILEZG(1) = PILEZG(2) = 0;
    PILEDXSECTION(1) = PILEDZSECTION(1) = 1.0;
    OPENGROUPFACTORSDIALOG();
    CLICKGROUPFACTOROPTIONS(3);
    EXPECT_TRUE(checked(GeneratedRadio));
    EXPECT_EQ(lateral(4, 1), "0.73");
    EXPECT_EQ(lateral(4, 2), "0.93");
    EXPECT_EQ(lateral(5, 1), "0.93");
    EXPECT_EQ(lateral(5, 2), "0.93");
    for (int c = 1; c <= 5; ++c) EXPECT_TRUE(locked(GroupFactorsDialog, LateralGrid, c, 1));
    SAVEVELLISONTOPTION();
    EXPECT_EQ(PMOPTION, 3);
    EXPECT_NEAR(PMXC(1), 0.48 * std::pow(3.0, 0.38), 1e-12);
    EXPECT_NEAR(PMXC(2), 0.7 * std::pow(3.0, 0.26), 1e-12);
    EXPECT_NEAR(PMZC(2), 0.64 * std::pow(3.0, 0.34), 1e-12);

    // Two heads at one position give no multiplier: the cells stay empty and the store keeps
    // what the model had.
    PILEXG(2) = 0;
    CLICKGROUPFACTOROPTIONS(1);
    CLICKGROUPFACTOROPTIONS(3);
    EXPECT_EQ(lateral(4, 1), "");
    EXPECT_EQ(lateral(5, 2), "");
    SAVEVELLISONTOPTION();
    EXPECT_NEAR(PMXC(1), 0.48 * std::pow(3.0, 0.38), 1e-12);

    // Heads a hair apart: a multiplier just below the cells' range, 0.48 * (1e-8)^0.38 = 0.00044,
    // leaves its cell empty and the pile's multiplier as it was; one just within it,
    // 0.48 * (1e-7)^0.38 = 0.00105, is shown and stored.
    PILEXG(2) = 1e-8;
    CLICKGROUPFACTOROPTIONS(3);
    EXPECT_EQ(lateral(4, 1), "");
    SAVEVELLISONTOPTION();
    EXPECT_NEAR(PMXC(1), 0.48 * std::pow(3.0, 0.38), 1e-12);
    PILEXG(2) = 1e-7;
    CLICKGROUPFACTOROPTIONS(3);
    EXPECT_EQ(lateral(4, 1), "0.00");
    SAVEVELLISONTOPTION();
    EXPECT_NEAR(PMXC(1), 0.48 * std::pow(1e-7, 0.38), 1e-15);

    // The new project's square of four: only the trailing row loses resistance, 0.48 * 6^0.38.
    DEFAULTNEWINPUTFILE();
    CLICKGROUPFACTOROPTIONS(3);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(lateral(4, i), PILEXG(i) < 0 ? "0.95" : "1.00") << i;
        EXPECT_EQ(lateral(5, i), PILEZG(i) < 0 ? "0.95" : "1.00") << i;
    }
}

TEST_F(GroupFactors, TypedFactorsAreStoredAndChoosingTypedAgainStartsEveryPileAtOne) {
    OPENGROUPFACTORSDIALOG();
    CLICKGROUPFACTOROPTIONS(2);
    EXPECT_TRUE(checked(UserRadio));
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(locked(GroupFactorsDialog, LateralGrid, c, 2));
    EXPECT_FALSE(locked(GroupFactorsDialog, LateralGrid, 4, 2));
    EXPECT_FALSE(locked(GroupFactorsDialog, LateralGrid, 5, 2));
    typeFactor(4, 2, 0.8);
    typeFactor(5, 2, 1.6);  // outside the column's range: refused
    EXPECT_EQ(lateral(5, 2), "1.00");
    // An emptied cell holds no number: that pile keeps what it had.
    PMZC(3) = 0.6;
    WGridClearCell(LateralGrid, 5, 3);
    SAVEVELLISONTOPTION();
    EXPECT_EQ(PMOPTION, 2);
    EXPECT_EQ(PMXC(2), 0.8);
    EXPECT_EQ(PMZC(2), 1.0);
    EXPECT_EQ(PMZC(3), 0.6);
    const std::vector<std::string> lines = harness::debugFileLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "PMOption ==2");

    // Reopened, the typed value is shown; ignoring shows 1.00 and leaves the model alone, but
    // choosing typed factors again resets them at once, before any OK.
    OPENGROUPFACTORSDIALOG();
    EXPECT_EQ(lateral(4, 2), "0.80");
    CLICKGROUPFACTOROPTIONS(1);
    EXPECT_EQ(lateral(4, 2), "1.00");
    EXPECT_EQ(PMXC(2), 0.8);
    CLICKGROUPFACTOROPTIONS(2);
    EXPECT_EQ(PMXC(2), 1.0);
    EXPECT_EQ(PMXC(500), 1.0);
    EXPECT_EQ(lateral(4, 2), "1.00");
}

TEST_F(GroupFactors, GeneratedFactorsReopenedAreWorkedOutAfreshFromTheLayout) {
    PMOPTION = 3;
    for (int i = 1; i <= 4; ++i) PMXC(i) = PMZC(i) = 0.5;
    OPENGROUPFACTORSDIALOG();
    EXPECT_TRUE(checked(GeneratedRadio));
    for (int i = 1; i <= 4; ++i) EXPECT_NE(lateral(4, i), "0.50");

    // Piles 9 m apart in x no longer shade each other: every PM-X is 1.00.
    for (int i = 1; i <= 4; ++i) PILEXG(i) *= 5;
    OPENGROUPFACTORSDIALOG();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(lateral(4, i), "1.00") << i;
}

TEST_F(GroupFactors, FiveHundredGeneratedFactorsAreAllStored) {
    rowOfPiles(500);
    for (int i = 1; i <= 500; ++i) PMXC(i) = PMZC(i) = 7.0;
    PMOPTION = 3;
    OPENGROUPFACTORSDIALOG();
    EXPECT_EQ(rows(GroupFactorsDialog, LateralGrid), 500);
    SAVEVELLISONTOPTION();
    for (int i = 1; i <= 500; ++i) {
        ASSERT_GT(PMXC(i), 0.0) << i;
        ASSERT_LE(PMXC(i), 1.0) << i;
        ASSERT_LE(PMZC(i), 1.0) << i;
    }
    // The far end of the row leads for loading towards +x; its neighbour 1.5 m behind
    // (s/b = 2.5) is the only pair factor below 1: 0.7 * 2.5^0.26.
    EXPECT_NEAR(PMXC(500), 0.7 * std::pow(2.5, 0.26), 1e-12);
}

// A group of no pile shows none of the group shown before, under every option, and takes no
// typing.
TEST_F(GroupFactors, NoPileShowsOneBlankRowThatTakesNoTyping) {
    OPENGROUPFACTORSDIALOG();
    PILEN = 0;
    PMOPTION = 2;
    OPENGROUPFACTORSDIALOG();
    for (int option = 1; option <= 3; ++option) {
        if (option > 1) CLICKGROUPFACTOROPTIONS(option);
        for (const auto& [grid, columns] : {std::pair{LateralGrid, 5}, std::pair{AxialGrid, 4}}) {
            EXPECT_EQ(rows(GroupFactorsDialog, grid), 1) << option;
            for (int c = 1; c <= columns; ++c) {
                EXPECT_EQ(cell(GroupFactorsDialog, grid, c, 1), "") << option << " " << grid << " " << c;
                EXPECT_TRUE(locked(GroupFactorsDialog, grid, c, 1)) << option << " " << grid << " " << c;
            }
        }
    }
}

TEST_F(GroupFactors, StoringWithoutTheDialogOrAnOptionChangesNothing) {
    PMOPTION = 3;
    PMXC(1) = 0.7;
    WDialogSelect(GroupFactorsDialog);
    WDialogUnload();
    SAVEVELLISONTOPTION();
    EXPECT_EQ(PMOPTION, 3);
    EXPECT_EQ(PMXC(1), 0.7);

    // Loaded, but with no lateral button checked.
    WDialogLoad(GroupFactorsDialog);
    for (int id : {IgnoreRadio, UserRadio, GeneratedRadio}) fieldOf(GroupFactorsDialog, id).check = 0;
    SAVEVELLISONTOPTION();
    EXPECT_EQ(PMOPTION, 3);
    EXPECT_EQ(PMXC(1), 0.7);
}

}  // namespace
