// A picture opened from an input dialog stays up beside it while the engineer goes on in the
// dialog: the pile dialog's "Show Coordinate System", clicked back on the pile dialog by hand
// under a window manager, gives the pile dialog the clicks and the keys.
#include "app/projectdialogs/projectdialogids.h"
#include "input/layout/layoutids.h"
#include "model/inputpara.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {
constexpr int kInputTabs = 224, kTabs = 1555;
}  // namespace

using namespace pilelayout;

DESKTOP_FLOW(PictureBeside, ThePileDialogTakesClicksAndKeysBesideItsCoordinateSystem) {
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Pile");
    p.clickItem(PileListPanel, PileList, "Pile    2");
    p.click(PileListPanel, EditButton);
    ASSERT_TRUE(p.dialogShown(PilePositionDialog));
    p.click(PilePositionDialog, CoordinatesButton);
    ASSERT_TRUE(p.dialogShown(CoordinateSystemDialog));

    // The picture lies over the middle of the pile dialog: a click on the dialog's free corner
    // brings it up, and its field is then there to be clicked (a click on a covered point fails).
    p.clickOnScreen(flows::Target::dialogArea(PilePositionDialog));
    p.clickOnScreen(flows::Target::dialogField(PilePositionDialog, XPosition));
    p.keysOnScreen({"ctrl+a", "1", "2", "period", "5"});
    EXPECT_EQ(p.fieldText(PilePositionDialog, XPosition), "12.5");
    p.clickOnScreen(flows::Target::dialogField(PilePositionDialog, ApplyButton));
    EXPECT_EQ(p.read([] { return PILEXG(2); }), 12.5);
    EXPECT_TRUE(p.dialogShown(CoordinateSystemDialog)) << "the picture went";

    // Back in the picture and again in the dialog, as often as the engineer likes.
    p.clickOnScreen(flows::Target::dialogArea(CoordinateSystemDialog));
    p.clickOnScreen(flows::Target::dialogArea(PilePositionDialog));
    p.clickOnScreen(flows::Target::dialogField(PilePositionDialog, ZPosition));
    p.keysOnScreen({"ctrl+a", "3"});
    EXPECT_EQ(p.fieldText(PilePositionDialog, ZPosition), "3");

    // OK leaves the picture up on its own, the main window taking input again; its close box
    // closes it.
    p.clickOnScreen(flows::Target::dialogField(PilePositionDialog, OkButton));
    EXPECT_FALSE(p.dialogShown(PilePositionDialog));
    EXPECT_EQ(p.read([] { return PILEZG(2); }), 3.0);
    ASSERT_TRUE(p.dialogShown(CoordinateSystemDialog));
    p.menu({"Define", "Project Title"});
    ASSERT_TRUE(p.dialogShown(projectdialogs::TitleDialog));
    p.closeDialog(projectdialogs::TitleDialog);
    p.closeDialog(CoordinateSystemDialog);
    EXPECT_FALSE(p.dialogShown(CoordinateSystemDialog));
}
