// The main program: the root window's size, the start with and without a project, the main
// window a project gets, and the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/commands/refreshsteps.h"
#include "app/opendefaultwindowinput.h"
#include "app/resid.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/load/loadoptions.h"
#include "model/inputpara.h"
#include "model/saveprojectfiles.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "platform/windows/frame.h"
#include "platform/windows/statusbar.h"
#include "platform/windows/userinput.h"
#include "tests/app/shellfixture.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"

namespace {

class Ruderi : public Shell {};

TEST(RootWindowSize, WideScreensGetTheFullSizeWhateverTheirHeight) {
    struct Case {
        int screenWidth, screenHeight, width, height;
    };
    const Case cases[] = {
        {1366, 768, 1366, 768}, {1920, 600, 1366, 768}, {1365, 768, 1092, 614}, {1024, 700, 819, 560},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        rootWindowSize(c.screenWidth, c.screenHeight, w, h);
        EXPECT_EQ(w, c.width) << c.screenWidth << " x " << c.screenHeight;
        EXPECT_EQ(h, c.height) << c.screenWidth << " x " << c.screenHeight;
    }
}

TEST_F(Ruderi, WithoutAProjectTheStartDialogIsShownOverAPlainRootWindow) {
    for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"   "}}) {
        start(arguments);
        EXPECT_TRUE(startDialogShown());
        EXPECT_EQ(INPUTSTEP, 10);
        WindowSelect(0);
        EXPECT_EQ(WInfoWindow(10), KindPlain);
        EXPECT_EQ(WindowTable.frame(0)->title(), "Zozuvovi ver Oruv Arevo ruruz Erodidu Divuved");
        // The 3D display settings' start values: the load symbols are not among them.
        const DisplayOptions3D& o = VIEW3DSTATE.options;
        EXPECT_EQ(o.SHOWGLOBALAXES + o.SHOWLOCALAXES + o.SHOWPILECAP + o.SHOWPILENUMBERS, 4);
        EXPECT_EQ(o.SHOWPILELOADS, 0);
        EXPECT_EQ(o.CONTOUROPTION, 1);
        EXPECT_EQ(o.PILETHICKNESS, 4);
        // The kinds the shell handles beyond the toolkit's defaults.
        for (int type : {MouseDoubleClick, FieldChanged, TabChanged, MouseButtonUp}) {
            int on = 0;
            YYMessageEnabled(type, on);
            EXPECT_EQ(on, 1) << type;
        }
        EXPECT_EQ(endVellisont(), 0);
    }
}

TEST_F(Ruderi, AProjectOnTheCommandLineGetsTheSplitMainWindow) {
    writeProject("small.grp");
    start({"small.grp"});
    EXPECT_FALSE(startDialogShown());
    WindowSelect(0);
    EXPECT_EQ(WInfoWindow(10), KindSplit);
    EXPECT_EQ(ROOTPANES, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(INPUTPANES, (std::array<int, 2>{3, 4}));
    // Main toolbar on top of the root window, the summaries on top of the input pane, the 3D
    // view's tools on the right edge of its pane.
    EXPECT_EQ(BarTable.toolbarIds(0)[0], IDR_MAINTOOLBAR);
    EXPECT_EQ(BarTable.toolbarIds(1)[0], IDR_INPUTPANETOOLBAR);
    EXPECT_EQ(BarTable.toolbarIds(2)[2], IDR_VIEW3DTOOLBAR);
    ASSERT_NE(statusBarOf(0), nullptr);
    EXPECT_EQ(statusBarOf(0)->text(1), "Vellisont 2.3");  // part 2, counted from 0 here
    EXPECT_EQ(BarTable.partWidths(0).size(), 2u);
    EXPECT_EQ(WindowTable.frame(0)->title(), "Vellisont 2  -  [" + std::filesystem::current_path().string() + "/small.grp]");
    EXPECT_EQ(enabledOn(0, IDM_SAVE), 1);
    EXPECT_EQ(enabledOn(0, IDM_SAVEAS), 1);
    // No results: the input is open, the result commands greyed.
    EXPECT_EQ(enabledOn(0, 40029), 1);
    EXPECT_EQ(enabledOn(0, 40016), 0);
    EXPECT_EQ(enabledOn(0, 40089), 0);
    EXPECT_EQ(enabledOn(1, 40137), 0);
    EXPECT_EQ(enabledOn(0, IDM_UNLOCK), 0);
}

// A path past 256 characters names its own file: cut there, it would name another file or none.
TEST_F(Ruderi, ACommandLinePathOfAnyLengthOpensThatProject) {
    std::string folder = ".";
    for (int i = 0; i < 3; ++i) folder += "/" + std::string(100, char('a' + i));
    std::filesystem::create_directories(folder);
    const std::string name = folder + "/deep.grp";
    ASSERT_GT(name.size(), 300u);
    writeProject(name);
    start({name});
    EXPECT_FALSE(startDialogShown());
    const std::string full = std::filesystem::absolute(name).lexically_normal().string();
    EXPECT_EQ(INPUTFILENAME.trimmed(), full);
    EXPECT_EQ(WindowTable.frame(0)->title(), "Vellisont 2  -  [" + full + "]");
}

TEST_F(Ruderi, AProjectWithResultsOpensLocked) {
    writeProject("done.grp", true);
    start({"done.grp"});
    EXPECT_EQ(RESULTSFLAG, 1);
    EXPECT_EQ(RESULTSDISPLAY, 1);
    EXPECT_EQ(enabledOn(0, 40029), 0);
    // The lock greys single input entries, not the Define and Analyze popups: Project Title,
    // Analysis Option and Run Analysis stay offered.
    for (int id : {40003, 40004, 40043, 40005, 40026}) EXPECT_EQ(enabledOn(0, id), 1) << id;
    EXPECT_EQ(enabledOn(0, 40016), 1);
    EXPECT_EQ(enabledOn(1, 40137), 1);
    EXPECT_EQ(enabledOn(0, IDM_UNLOCK), 1);
}

// The p-multipliers of the soil layers are kept by the companion, not the project file: a change
// of one withdraws the results after the event as a change the file shows would.
TEST_F(Ruderi, ALayerMultiplierChangedWithdrawsTheResultsTheFileCannotTellFrom) {
    writeProject("done.grp", true);
    start({"done.grp"});
    ASSERT_EQ(RESULTSFLAG, 1);
    setLayerMultiplier(1, PMARRAY(1));
    withdrawStaleResults();
    EXPECT_EQ(RESULTSFLAG, 1);
    DEFAULTGROUPEFFECTS = 0;  // "Manual settings", as the page stores it
    setLayerMultiplier(1, 0.5);
    withdrawStaleResults();
    EXPECT_EQ(RESULTSFLAG, 0);
    EXPECT_EQ(RESULTSDISPLAY, 0);
    EXPECT_EQ(enabledOn(0, 40016), 0);
    // Written with its companion, as a run writes it: results made afterwards stand.
    RESULTSFLAG = 1;
    ASSERT_TRUE(saveProjectFiles("done.grp").message.empty());
    withdrawStaleResults();
    EXPECT_EQ(RESULTSFLAG, 1);
}

TEST_F(Ruderi, TheSecondOpeningKeepsThePanesAndOneAfterARevertSplitsAgain) {
    writeProject("a.grp");
    start({"a.grp"});
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(0, "a.grp"));
    EXPECT_EQ(ROOTPANES, (std::array<int, 2>{1, 2}));
    EXPECT_TRUE(YYWindowIsOpen(3));
    EXPECT_FALSE(YYWindowIsOpen(5));
    // As the New command leaves it: a plain root window.
    WindowSelect(0);
    WindowRevert();
    EXPECT_FALSE(YYWindowIsOpen(1));
    ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(0, "a.grp"));
    WindowSelect(0);
    EXPECT_EQ(WInfoWindow(10), KindSplit);
    EXPECT_EQ(ROOTPANES, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(INPUTPANES, (std::array<int, 2>{3, 4}));
}

TEST_F(Ruderi, ACommandLineFileThatCannotBeOpenedLeadsToTheStartDialog) {
    harness::answers().answerMessageBox(plat::ButtonOk);
    start({"missing.grp"});
    EXPECT_TRUE(startDialogShown());
    WindowSelect(0);
    EXPECT_EQ(WInfoWindow(10), KindPlain);
}

TEST_F(Ruderi, ExitEndsTheLoopAndTheProgramWithStatusZero) {
    writeProject("small.grp");
    start({"small.grp"});
    ASSERT_TRUE(plat::postMenuChoice(*WindowTable.frame(0), IDM_EXIT));
    runMessageLoop();
    EXPECT_EQ(endVellisont(), 0);
    EXPECT_FALSE(YYWindowIsOpen(0));
}

TEST_F(Ruderi, AChildWindowsCloseRequestClosesThatWindowOnly) {
    writeProject("small.grp");
    start({"small.grp"});
    int child = -1;
    WindowOpenChild(child, {.title = "Copy 3D Graph"});
    ASSERT_GT(child, 0);
    // A key the loop sees after the close request tells that it went on.
    int keys = 0;
    shellHooks().key = [&](MessageRecordType&) {
        ++keys;
        requestProgramEnd();
    };
    plat::postCloseRequest(*WindowTable.frame(child));
    plat::postKey(*WindowTable.client(0), plat::key::F1);
    runMessageLoop();
    EXPECT_FALSE(YYWindowIsOpen(child));
    EXPECT_TRUE(YYWindowIsOpen(0));
    EXPECT_EQ(keys, 1);
}

}  // namespace
