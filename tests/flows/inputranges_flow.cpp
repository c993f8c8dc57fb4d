// The ranges of the pile and p-multiplier inputs as the engineer meets them: a number just past
// an end keeps the user in the field or cell and says the range there, the end itself is taken
// and stored. One table of cases per dialog: the pile position dialog, the layout table, the
// group factors and the p-multipliers of the soil layers.
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

using flows::Program;

constexpr int kInputTabs = 224, kTabs = 1555, kPilePage = 182, kPileEdit = 1519;
constexpr int kPosition = 184, kPileNumber = 1523, kX = 1265, kZ = 1204, kLength = 1048, kXb = 1075, kZb = 1269,
              kTopLevel = 1049, kPositionOk = 1247;
constexpr int kLayoutTable = 166, kLayoutGrid = 1484, kLengthColumn = 4, kLayoutOk = 1491;
constexpr int kGroupFactors = 151, kUserRadio = 1329, kLateralGrid = 1330, kPmX = 4, kPmZ = 5, kGroupOk = 1337;
constexpr int kLoads = 110, kLoadsTabs = 1110, kGroupPage = 123, kManual = 1114, kDefine = 1111, kGroupPageOk = 1251;
constexpr int kMultipliers = 127, kMultiplierGrid = 1117, kMultiplierColumn = 2;

// A number just past one end of a range, the end itself, and what the field says of the first.
struct Bound {
    const char* outside;
    const char* end;
    const char* why;
};

std::string statusText(Program& p) { return p.statusTexts().at(0); }

// In a field: the number past the end keeps the user there and says the range, at the field
// and in the status bar; the end lets the user go, and the words go with it.
void expectFieldBound(Program& p, int dialog, int field, const Bound& b) {
    SCOPED_TRACE(std::string(b.outside) + " / " + b.end);
    p.type(dialog, field, b.outside);
    p.key(flows::Tab);
    EXPECT_TRUE(p.fieldHasFocus(dialog, field));
    EXPECT_EQ(p.toolTipText(), b.why);
    EXPECT_EQ(statusText(p), b.why);
    p.type(dialog, field, b.end);
    p.key(flows::Tab);
    EXPECT_FALSE(p.fieldHasFocus(dialog, field));
    EXPECT_EQ(p.toolTipText(), "");
    EXPECT_EQ(statusText(p), "");
}

// The same in a grid cell, which keeps the typed text while it keeps the user; left by a key
// that moves to another cell.
void expectCellBound(Program& p, int dialog, int grid, int row, int column, const Bound& b, int leave = flows::Tab) {
    SCOPED_TRACE(std::string(b.outside) + " / " + b.end);
    p.typeCell(dialog, grid, row, column, b.outside);
    p.key(leave);
    EXPECT_TRUE(p.dialogShown(dialog));
    EXPECT_EQ(p.cellText(dialog, grid, row, column), b.outside);
    EXPECT_EQ(p.toolTipText(), b.why);
    EXPECT_EQ(statusText(p), b.why);
    p.key('A', flows::Control);
    p.typeText(b.end);
    p.key(leave);
    EXPECT_EQ(p.toolTipText(), "");
    EXPECT_EQ(statusText(p), "");
}

}  // namespace

// "Define Pile Length and Position": both ends of every range are taken, a number just past
// either is refused; OK stores the upper ends, typed last.
FLOW(InputRanges, ThePileFieldsTakeTheEndsOfTheirRangesAndNothingPast) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Pile");
    p.click(kPilePage, kPileEdit);
    ASSERT_TRUE(p.dialogShown(kPosition));
    const int pile = std::stoi(p.fieldText(kPosition, kPileNumber));
    const std::string position = "Enter a number from -999 to 999", batter = "Enter a number from -1 to 1";
    const struct {
        int field;
        std::vector<Bound> bounds;
    } cases[] = {
        {kX, {{"-999.001", "-999", position.c_str()}, {"999.001", "999", position.c_str()}}},
        {kZ, {{"-999.001", "-999", position.c_str()}, {"999.001", "999", position.c_str()}}},
        {kXb, {{"-1.001", "-1", batter.c_str()}, {"1.001", "1", batter.c_str()}}},
        {kZb, {{"-1.001", "-1", batter.c_str()}, {"1.001", "1", batter.c_str()}}},
        {kLength, {{"0.499", "0.5", "Enter a number from 0.5 to 200"}, {"200.001", "200", "Enter a number from 0.5 to 200"}}},
        {kTopLevel,
         {{"-9999.001", "-9999", "Enter a number from -9999 to 9999"}, {"9999.001", "9999", "Enter a number from -9999 to 9999"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        for (const Bound& b : c.bounds) expectFieldBound(p, kPosition, c.field, b);
    }
    p.click(kPosition, kPositionOk);
    EXPECT_FALSE(p.dialogShown(kPosition));
    EXPECT_EQ(p.read([pile] { return PILEXG(pile); }), 999.0);
    EXPECT_EQ(p.read([pile] { return PILEZG(pile); }), 999.0);
    EXPECT_EQ(p.read([pile] { return PILEXBG(pile); }), 1.0);
    EXPECT_EQ(p.read([pile] { return PILEZBG(pile); }), 1.0);
    EXPECT_EQ(p.read([pile] { return PILELG(pile); }), 200.0);
    EXPECT_EQ(p.read([] { return PILETOPRL; }), 9999.0);
}

// The layout table's length column takes no length below 0, and 0 itself.
FLOW(InputRanges, TheLayoutTablesLengthColumnTakesZeroAndNothingBelow) {
    flows::newProject(p);
    p.menu({"Define", "Pile Length and Layout"});
    ASSERT_TRUE(p.dialogShown(kLayoutTable));
    expectCellBound(p, kLayoutTable, kLayoutGrid, 2, kLengthColumn, {"-0.001", "0", "Enter a number from 0 to 1.79E+308"});
    p.click(kLayoutTable, kLayoutOk);
    EXPECT_EQ(p.read([] { return PILELG(2); }), 0.0);
}

// The user's group factors, PM-X and PM-Z: 0.001 to 1.5 in both columns, the lower end stored for
// pile 1 and the upper for pile 2.
FLOW(InputRanges, TheGroupFactorColumnsTakeTheEndsOfTheirRangeAndNothingPast) {
    flows::newProject(p);
    p.menu({"Define", "Pile Group Effects"});
    p.click(kGroupFactors, kUserRadio);
    const char* why = "Enter a number from 0.001 to 1.5";
    for (int column : {kPmX, kPmZ}) {
        SCOPED_TRACE(column);
        expectCellBound(p, kGroupFactors, kLateralGrid, 1, column, {"0.00099", "0.001", why});
        expectCellBound(p, kGroupFactors, kLateralGrid, 2, column, {"1.501", "1.5", why});
    }
    p.click(kGroupFactors, kGroupOk);
    EXPECT_EQ(p.read([] { return PMXC(1); }), 0.001);
    EXPECT_EQ(p.read([] { return PMZC(1); }), 0.001);
    EXPECT_EQ(p.read([] { return PMXC(2); }), 1.5);
    EXPECT_EQ(p.read([] { return PMZC(2); }), 1.5);
}

// The p-multipliers of the soil layers: 0.01 to 2, the lower end stored for layer 1 and the
// upper for layer 2. The table's one number column is left up or down.
FLOW(InputRanges, TheLayerMultiplierColumnTakesTheEndsOfItsRangeAndNothingPast) {
    flows::newProject(p);
    p.menu({"Define", "Cyclic Loading Option"});
    p.clickItem(kLoads, kLoadsTabs, "Group Effects");
    p.click(kGroupPage, kManual);
    p.click(kGroupPage, kDefine);
    ASSERT_TRUE(p.dialogShown(kMultipliers));
    const char* why = "Enter a number from 0.01 to 2";
    expectCellBound(p, kMultipliers, kMultiplierGrid, 1, kMultiplierColumn, {"0.0099", "0.01", why}, flows::Down);
    expectCellBound(p, kMultipliers, kMultiplierGrid, 2, kMultiplierColumn, {"2.001", "2", why}, flows::Up);
    p.closeDialog(kMultipliers);
    p.click(kGroupPage, kGroupPageOk);
    EXPECT_EQ(p.read([] { return PMARRAY(1); }), 0.01);
    EXPECT_EQ(p.read([] { return PMARRAY(2); }), 2.0);
}
