// A number of the project beyond the range of the field that shows it (a steep batter from an
// older project, the inertia of a very small section) is shown as it is, and closing the dialog
// keeps it: the field does not go on showing the number of the pile or section shown before.
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {
constexpr int kInputTabs = 224, kTabs = 1555;
constexpr int kPilePage = 182, kPileList = 1078, kPileEdit = 1519;
constexpr int kPosition = 184, kXBatter = 1075, kPositionOk = 1247;
constexpr int kSectionPage = 223, kSectionEdit = 1522;
constexpr int kDefine = 183, kDiameter = 1079, kIxx = 1085, kApply = 1521;
}  // namespace

FLOW_ARGS(ValuesBeyondRanges, ASteepBatterIsShownAndKept,
          flows::projectsBeforeStart({{"steep.grp", [] { PILEXBG(2) = 1.5; }}})) {
    p.clickItem(kInputTabs, kTabs, "Pile");
    p.clickItem(kPilePage, kPileList, "Pile    1");
    p.click(kPilePage, kPileEdit);
    p.click(kPosition, kPositionOk);
    p.clickItem(kPilePage, kPileList, "Pile    2");
    p.click(kPilePage, kPileEdit);
    EXPECT_EQ(p.fieldText(kPosition, kXBatter), "1.500");
    p.click(kPosition, kPositionOk);
    EXPECT_EQ(p.read([] { return PILEXBG(2); }), 1.5);
}

FLOW(ValuesBeyondRanges, AVerySmallSectionShowsItsOwnInertia) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Section");
    p.click(kSectionPage, kSectionEdit);
    p.type(kDefine, kDiameter, "0.01");
    p.click(kDefine, kApply);
    EXPECT_EQ(p.fieldText(kDefine, kIxx), "4.909E-10");
}

FLOW_ARGS(ValuesBeyondRanges, ALongPileShowsItsLengthInTheLayoutTable,
          flows::projectsBeforeStart({{"long.grp", [] { PILELG(3) = 250.0; }}})) {
    p.menu({"Define", "Pile Length and Layout"});
    EXPECT_EQ(p.cellText(166, 1484, 3, 4), "250.000");
    p.click(166, 1491);
    EXPECT_EQ(p.read([] { return PILELG(3); }), 250.0);
}
