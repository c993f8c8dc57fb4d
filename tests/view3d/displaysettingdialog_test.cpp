/*
 * These tests drive the display options dialog both ways between the global view state and its
 * controls. Loading copies the options, colours and pile selection into fields and a pile grid;
 * saving writes the controls back to the same globals. A save therefore needs a load before it,
 * and the tests set the globals first, load, change controls if needed, save, then compare the
 * globals. They also cover input that is not taken over, such as an empty thickness, and a
 * selection left with no pile.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "tests/view3d/view3dfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "view3d/displaysettingdialog.h"

namespace {

Field& field(int id) { return *findDialogById(view3d::DisplayOptionsDialog)->field(id); }

// The buffer starts zeroed and the string takes all 32 characters, so trailing NULs and blanks are
// cut before a cell can equal a short text such as "3".
std::string cell(int column, int row) {
    std::array<char, 32> text{};
    WGridGetCellString(view3d::PileGrid, column, row, text);
    std::string s(text.data(), text.size());
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

// Column 4 holds the tick boxes. The loop runs to PILEN, so the grid must have been loaded with
// that same pile count.
void untickAllPiles() {
    for (int i = 1; i <= PILEN; ++i) WGridPutCellCheckBox(view3d::PileGrid, 4, i, 0);
}

}  // namespace

TEST_F(View3D, DisplayOptionsDialogShowsTheOptionsColoursAndPiles) {
    DisplayOptions3D& o = VIEW3DSTATE.options;
    o.CONTOUROPTION = 3;
    o.SHOWLOCALAXES = 0;
    o.SHOWPILELOADS = 2;  // anything but 1 shows unticked
    o.PILETHICKNESS = 7;
    PILECOLOR3D = 0x123456;
    o.AXIALCOLOR3D = 0x00FF00;
    PILEXG(1) = 1.8;
    PILE3DSELECT(2) = 0;
    LOADDISPLAYSETTINGDIALOG();
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_TRUE(findDialogById(view3d::DisplayOptionsDialog)->record.shown);
    // Option 3 pairs with button 1364: the read-back test presses that button and gets 3.
    EXPECT_EQ(field(1364).check, 1);
    EXPECT_EQ(field(1358).check, 0);
    EXPECT_EQ(field(1360).check, 1);
    EXPECT_EQ(field(1446).check, 0);
    EXPECT_EQ(field(1516).check, 0);
    EXPECT_EQ(field(1365).record.background, 0x123456);
    EXPECT_EQ(field(1513).record.background, 0x00FF00);
    int thickness = 0;
    WDialogGetInteger(1454, thickness);
    EXPECT_EQ(thickness, 7);
    // The new model's four piles, numbered, with their plan coordinates written "(F8.2)".
    EXPECT_EQ(WInfoGrid(view3d::PileGrid, 3), 4);
    EXPECT_EQ(cell(1, 3), "3");
    EXPECT_EQ(cell(2, 1), "1.80");  // "(F8.2)", the grid keeps no leading blanks
    // Starting at -1, neither tick state, makes a read that writes nothing fail the check.
    int state = -1;
    WGridGetCellCheckBox(view3d::PileGrid, 4, 2, state);
    EXPECT_EQ(state, 0);
    WGridGetCellCheckBox(view3d::PileGrid, 4, 1, state);
    EXPECT_EQ(state, 1);
}

TEST_F(View3D, DisplayOptionsDialogReadsBack) {
    struct Case {
        const char* name;
        int contour;         // the option before loading
        int clickButton;     // 0: none
        const char* spin;    // typed into 1454; null: as loaded
        bool untickPiles;
        int expectContour, expectLoads, expectThickness;
    };
    const Case cases[] = {
        {"as loaded", 1, 0, nullptr, false, 1, 0, 2},
        {"contour 4 leaves the group", 4, 0, nullptr, false, 2, 0, 2},
        {"a button chosen", 2, 1364, "9", false, 3, 0, 9},
        {"empty thickness keeps the old", 2, 0, "", false, 2, 0, 2},
        {"thickness out of range keeps the old", 2, 0, "11", false, 2, 0, 2},
        {"no pile shown keeps pile 1", 2, 0, nullptr, true, 2, 0, 2},
    };
    for (const Case& c : cases) {
        // Option 4 does not move the radio group, so this first load fixes which button stays
        // chosen: the second case then reads back 2, not 4.
        VIEW3DSTATE.options.CONTOUROPTION = 2;
        LOADDISPLAYSETTINGDIALOG();  // the group starts at "Show Soil Volume - Open"
        DisplayOptions3D& o = VIEW3DSTATE.options;
        // Set afresh for each case, since the previous save wrote to these globals; "a button
        // chosen" leaves a thickness of 9, for example.
        o.CONTOUROPTION = c.contour;
        o.SHOWPILELOADS = 2;
        o.PILETHICKNESS = 2;
        PILE3DSELECT.fill(1);
        LOADDISPLAYSETTINGDIALOG();
        if (c.clickButton) WDialogPutRadioButton(c.clickButton);
        if (c.spin) WDialogPutString(1454, c.spin);
        if (c.untickPiles) untickAllPiles();
        SAVEDISPLAYSETTINGDIALOG();
        EXPECT_EQ(o.CONTOUROPTION, c.expectContour) << c.name;
        // The 2 loads as unticked and an unticked box saves as 0, so the original number is not
        // kept.
        EXPECT_EQ(o.SHOWPILELOADS, c.expectLoads) << c.name;
        EXPECT_EQ(o.PILETHICKNESS, c.expectThickness) << c.name;
        EXPECT_EQ(o.SHOWGLOBALAXES, 1) << c.name;
        // With every box cleared the save still turns pile 1 on, giving 1, 0, 0, 0.
        const std::array<int, 4> piles = {1, c.untickPiles ? 0 : 1, c.untickPiles ? 0 : 1, c.untickPiles ? 0 : 1};
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(PILE3DSELECT(i), piles[i - 1]) << c.name << " pile " << i;
    }
}

TEST_F(View3D, DisplayOptionsDialogWithoutPilesKeepsTheGridAndShowsPileOne) {
    LOADDISPLAYSETTINGDIALOG();
    const int PILES = PILEN;
    PILEN = 0;
    // Only pile 3 is selected, so the save must add pile 1 and leave piles 2 and 3 as they were.
    PILE3DSELECT.fill(0);
    PILE3DSELECT(3) = 1;
    LOADDISPLAYSETTINGDIALOG();
    EXPECT_EQ(WInfoError(1), 1113);
    EXPECT_EQ(WInfoGrid(view3d::PileGrid, 3), PILES);
    SAVEDISPLAYSETTINGDIALOG();
    EXPECT_EQ(PILE3DSELECT(1), 1);
    EXPECT_EQ(PILE3DSELECT(2), 0);
    EXPECT_EQ(PILE3DSELECT(3), 1);
    PILEN = PILES;
}
