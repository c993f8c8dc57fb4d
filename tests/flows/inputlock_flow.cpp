// A project holding results is locked against the main input commands only: the Define and
// Analyze menus stay open, so that the title, the options and a new run are still reached, while
// the layout, soil and load entries are greyed until Unlock, and the input pane's pages keep the
// one shown, with the plan of the Pile page still offered. A project opened is locked exactly
// when it holds results.
#include <QImage>

#include <filesystem>
#include <string>

#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/soil/groundprofilegeometry.h"
#include "input/soil/pilegroundprofile.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/answers.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/core/bars/wmenusetstate.h"
#include "toolkit/core/windows/windowselect.h"

FLOW(InputLock, ALockedProjectStillOffersTheOtherDefineAndAnalyzeEntries) {
    flows::newProjectAndRun(p);
    for (const char* entry : {"Pile Length and Layout", "Soil Layers and Properties", "Loading on Pile Cap"})
        EXPECT_FALSE(p.menuEnabled({"Define", entry})) << entry;
    EXPECT_TRUE(p.menuEnabled({"Result Graph", "Pile Top Results"}));

    p.menu({"Define", "Project Title"});
    EXPECT_TRUE(p.dialogShown(projectdialogs::TitleDialog));
    p.closeDialog(projectdialogs::TitleDialog);
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);

    p.answers().answerMessageBox(plat::ButtonOk);
    p.toolbar("Unlock");
    for (const char* entry : {"Pile Length and Layout", "Soil Layers and Properties", "Loading on Pile Cap"})
        EXPECT_TRUE(p.menuEnabled({"Define", entry})) << entry;
    EXPECT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
}

// Locked, the Section and Pile tabs cannot be chosen: the page shown at the run stays, its buttons
// greyed but for the Pile page's Display, which still shows the plan.
FLOW(InputLock, TheLockedPilePageStillOffersDisplayAndTheTabsStay) {
    constexpr int kInputTabs = 224, kTabs = 1555, kSectionPage = 223, kPilePage = 182, kLayoutPlot = 185;
    flows::newProject(p);
    p.clickItem(kInputTabs, kTabs, "Pile");
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    for (int button : {pilelayout::AddButton, pilelayout::DeleteButton, pilelayout::EditButton, pilelayout::TableButton})
        EXPECT_FALSE(flows::offered(p, kPilePage, button)) << button;
    ASSERT_TRUE(flows::offered(p, kPilePage, pilelayout::DisplayButton));
    p.click(kPilePage, pilelayout::DisplayButton);
    EXPECT_TRUE(p.dialogShown(kLayoutPlot));
    p.closeDialog(kLayoutPlot);
    p.clickItem(kInputTabs, kTabs, "Section");
    EXPECT_TRUE(p.dialogShown(kPilePage));
    EXPECT_FALSE(p.dialogShown(kSectionPage));
}

// The ground profile shown before the run: a double click on a layer opens it in the soil layer
// dialog while the input is locked as well.
FLOW(InputLock, ADoubleClickOnALayerOfTheProfileOpensItWhileLocked) {
    constexpr int kProfile = 130, kProfilePicture = 1369, kSoilLayer = 120;
    flows::newProject(p);
    p.toolbar("Display Soil Layers");
    ASSERT_TRUE(p.dialogShown(kProfile));
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    ASSERT_FALSE(p.menuEnabled({"Define", "Soil Layers and Properties"}));
    ASSERT_TRUE(p.dialogShown(kProfile));
    const flows::Target picture = flows::Target::dialogField(kProfile, kProfilePicture);
    const QImage shown = p.grab(picture);
    // The middle of the clay's band, in the picture's pixels.
    const auto [x, y] = p.read([&shown] {
        double total = 0;
        for (int i = 1; i <= LAYERNO; ++i) total += LAYERTHK(i);
        const groundprofile::ColumnFrame frame = groundprofile::columnFrame(PILETOPRL, total, PL);
        const auto& band = lastDrawnBands().bands[1];
        const float ux = 0.25f * (band.x[0] + band.x[1] + band.x[2] + band.x[3]), uy = band.middle();
        using groundprofile::XMax, groundprofile::XMin;
        return std::pair{static_cast<int>((ux - XMin) / (XMax - XMin) * shown.width()),
                         static_cast<int>((frame.ymax - uy) / frame.height() * shown.height())};
    });
    p.doubleClick(picture, x, y);
    EXPECT_TRUE(p.dialogShown(kSoilLayer));
    EXPECT_EQ(p.read([] { return SELECTEDLAYER; }), 2);
}

// A new title withdraws the results; the input stays locked until Unlock, which asks as always.
// Then the Pile page edits a pile and the toolbar's Run runs.
FLOW(InputLock, WithdrawnResultsLeaveTheInputLockedUntilUnlock) {
    constexpr int kInputTabs = 224, kTabs = 1555, kPilePage = 182, kPileEdit = 1519, kPosition = 184,
                  kPositionOk = 1247, kSectionPage = 223, kSectionEdit = 1522, kDefineSection = 183;
    flows::newProjectAndRun(p);
    p.menu({"Define", "Project Title"});
    p.type(projectdialogs::TitleDialog, projectdialogs::TitleField, "Another title");
    p.click(projectdialogs::TitleDialog, projectdialogs::TitleOkButton);
    ASSERT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));

    for (const char* entry : {"Pile Length and Layout", "Soil Layers and Properties", "Loading on Pile Cap"})
        EXPECT_FALSE(p.menuEnabled({"Define", entry})) << entry;
    const std::size_t asked = p.answers().asked().size();
    p.answers().answerMessageBox(plat::ButtonOk);
    p.toolbar("Unlock");
    EXPECT_EQ(p.answers().asked().size(), asked + 1);
    for (const char* entry : {"Pile Length and Layout", "Soil Layers and Properties", "Loading on Pile Cap"})
        EXPECT_TRUE(p.menuEnabled({"Define", entry})) << entry;

    p.clickItem(kInputTabs, kTabs, "Section");
    p.click(kSectionPage, kSectionEdit);
    EXPECT_TRUE(p.dialogShown(kDefineSection));
    p.closeDialog(kDefineSection);
    p.clickItem(kInputTabs, kTabs, "Pile");
    p.click(kPilePage, kPileEdit);
    ASSERT_TRUE(p.dialogShown(kPosition));
    p.click(kPosition, kPositionOk);

    p.toolbar("Run");
    EXPECT_TRUE(p.dialogShown(IDD_ANALYZE));
}

// The lock follows the results at every opening: a project saved after a new title withdrew its
// results opens unlocked, also when its companion is gone and the opening says so first.
FLOW(InputLock, AProjectSavedWithoutItsResultsOpensUnlocked) {
    constexpr int kSectionPage = 223, kSectionEdit = 1522, kPilePage = 182, kPileEdit = 1519, kRunButton = 40108;
    const auto toolbarEnabled = [&p](int command) {
        return p.read([command] {
            WindowSelect(0);
            int state = 0, error = 0;
            YYMenuStateGet(command, 1, state, error);
            return error == 0 && state == 1;
        });
    };
    flows::newProjectAndRun(p);
    const std::string file = p.read([] { return INPUTFILENAME.trimmed(); });
    p.menu({"Define", "Project Title"});
    p.type(projectdialogs::TitleDialog, projectdialogs::TitleField, std::string(70, 'T') + ", berth 4");
    p.click(projectdialogs::TitleDialog, projectdialogs::TitleOkButton);
    ASSERT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
    ASSERT_FALSE(p.menuEnabled({"Define", "Pile Length and Layout"}));
    p.menu({"File", "Save"});
    std::filesystem::remove(file.substr(0, file.size() - 4) + ".DAT");

    p.answers().answerFile(file);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.menu({"File", "Open"});
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0].rfind("The companion file\r\n", 0), 0u) << p.messages()[0];
    EXPECT_EQ(p.read([] { return RESULTSFLAG; }), 0);
    EXPECT_TRUE(p.menuEnabled({"Define", "Pile Length and Layout"}));
    EXPECT_TRUE(toolbarEnabled(kRunButton));
    EXPECT_FALSE(toolbarEnabled(IDM_UNLOCK));
    EXPECT_TRUE(flows::offered(p, kSectionPage, kSectionEdit));
    EXPECT_TRUE(flows::offered(p, kPilePage, kPileEdit));
    EXPECT_FALSE(p.menuEnabled({"Result Graph", "Pile Top Results"}));
}

// The 3D pane's context menu offers the input commands in the state the main menu shows them,
// also after Copy 3D Graph made its viewer, a window with a menu of its own, the window chosen
// last: while the input is locked the picture's menu greys its Define commands as Define does.
// (Nothing redraws the pane in between: on the desktop a click on the main window's title bar
// brings it above the viewer without a redraw.)
FLOW(InputLock, TheContextMenuFollowsTheLockAfterACopyToo) {
    constexpr int kView3D = 181, kPicture = 1518;
    flows::newProjectAndRun(p);
    ASSERT_FALSE(p.menuEnabled({"Define", "Pile Length and Layout"}));
    p.toolbar("Copy 3D Graph");
    p.answers().cancelNext(plat::ScriptedAnswers::Kind::Menu);
    p.click(flows::Target::dialogField(kView3D, kPicture), 100, 100, 3);
    ASSERT_FALSE(p.answers().asked().empty());
    const auto& items = p.answers().asked().back().items;
    const auto enabled = [&items](int id) {
        for (const auto& i : items)
            if (i.id == id) return i.enabled;
        ADD_FAILURE() << "no item " << id;
        return true;
    };
    for (int id : {40029, 40007, 40008}) EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(40090));  // a result command, offered with the results
}
