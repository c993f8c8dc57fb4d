// The grid print settings as the print options read them, and the units of their page set-up.
#include <gtest/gtest.h>

#include "tests/harness/guiharness.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/dialogs/grid/window/gridprintsettings.h"

namespace {

// Reads a page set-up back as codes, with lengths in points, then changes its units. Letter paper
// less its margins is (8500 - 2000) x 72 / 1000 = 468 points across and (11000 - 1250) x 72 / 1000
// = 702 down. YYGridPageSetup converts the stored lengths although its dialog is cancelled, and
// the points stay the same. The set is shared, so it is saved and put back.
TEST_F(Dialogs, PrintSettingsInPointsAndTheirUnitsConverted) {
    YYPrintSettingsInit();
    GridPrintSettingsSet& s = gridPrintSettings(1);
    const GridPrintSettingsSet saved = s;
    const int otherWidth = YYPageSetupInfo(1, 2);
    s.page.inches = true;
    s.page.paperWidth = 8500;     // letter, thousandths of an inch
    s.page.paperHeight = 11000;
    s.page.left = s.page.right = 1000;
    s.page.top = 500;
    s.page.bottom = 750;
    // Stored as 2, landscape reads back as 1 through code 5.
    s.page.deviceMode.orientation = 2;
    s.printColours = 1;
    s.printBackgrounds = 0;
    struct Case { int code, value; };
    for (const Case& c : {Case{1, 468}, Case{2, 702}, Case{3, 72}, Case{4, 36}, Case{37, 54}, Case{5, 1}, Case{9, 1},
                          Case{10, 100}, Case{33, 0}}) {
        EXPECT_EQ(YYPageSetupInfo(c.code, 1), c.value) << c.code;
    }
    EXPECT_EQ(YYPageSetupInfo(1, 2), otherWidth) << "the other set is apart";

    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
    YYGridPageSetup(2, 1);
    EXPECT_FALSE(s.page.inches);
    EXPECT_EQ(s.page.paperWidth, 21596);   // 8500 x 2.54065
    // 1000 x 2.54065 is 2540.65, rounded to the nearest.
    EXPECT_EQ(s.page.left, 2541);
    EXPECT_EQ(YYPageSetupInfo(1, 1), 468) << "the same page in points";
    harness::answers().cancelNext(plat::ScriptedAnswers::Kind::PageSetup);
    YYGridPageSetup(0, 1);
    EXPECT_EQ(s.page.paperWidth, 8500);
    s = saved;
}

}  // namespace
