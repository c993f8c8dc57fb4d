// The close box and Escape of every dialog: the input steps' actions, the step-backs, the
// closes by dialog number and the change check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/commanddispatch.h"
#include "app/projectdialogs/titleinfo.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/load/loadsdialog.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "tests/app/commands/inputshell.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

using Steps = std::vector<std::string>;

const std::string hideClosed = "hide the closed dialog";
const std::string check = "change check";

class Closes : public InputShell {};

TEST_F(Closes, EachCodeClosingItsOwnDialog) {
    struct Row {
        int code, closed;
        Steps calls;
        int after;
    };
    const std::string soilClose = "SAVESOILPROPS; DISPLAYSOILLAYER; UPDATELAYERLISTCLICKMENU; hide 120";
    const Row rows[] = {
        {10, 139, {"hide 139", "end the program"}, 10},
        {11, 101, {"SAVETITLEINFO", "hide 101", check}, 11},
        {12, 104, {"SAVEOPTIONINFO", "hide 104", "input tree", check}, 12},
        {21, 124, {"hide 124; SAVEPILEINFO; CLOSESECTIONPROPERTYDIALOG", check}, 21},
        {22, 133, {"hide 133; SAVEPILELENGTH", "3D pane", "3D view, undeformed", check}, 22},
        {23, 134, {"hide 134; NONLINEARPILE", check}, 23},
        {24,
         135,
         {"hide 135; SAVEPILETOPCONNECTIONINPUT", "hide 135", "SAVEPILETOPCONNECTIONINFO", "ground profile", check},
         24},
        {26, 137, {"hide 137; SAVENONLINEARBENDINGPROPS", check}, 23},
        {27, 154, {"hide 154", check}, 22},
        {28, 147, {"hide 147"}, 501},
        {31, 120, {soilClose, "3D pane", "ground profile", "input tree"}, 72},
        // The loads picture after the loads.
        {41, 110, {hideClosed, "SAVEVELLISONTLOADCASE", "ground profile", "input tree", check}, 41},
        {42, 110, {"SAVECYCLELOADPARA", hideClosed, "ground profile", check}, 42},
        {43, 110, {"SAVEDISTRIBUTEDLOADPARA", "3D pane", hideClosed, check}, 43},
        {44, 151, {hideClosed, "SAVEVELLISONTOPTION", check}, 44},
        {45, 131, {"hide 131", "3D pane", "SAVEDISTRIBUTEDLOADPARA", check}, 43},
        {46, 127, {"hide 127", "SAVEPMGROUPPARA", check}, 44},
        {50, 105, {"hide 105"}, 50},
        {51, 140, {"hide 140", hideClosed}, 51},
        {53, 103, {hideClosed}, 53},
        {54, 143, {hideClosed}, 54},
        {61, 146, {"hide 146"}, 61},
        {62, 108, {"hide 108"}, 62},
        {63, 160, {"hide 160"}, 63},
        {71, 161, {"hide 161", "SAVEDISPLAYSETTINGDIALOG", "3D pane", "3D view, undeformed", "ground profile"}, 72},
        {72, 130, {"hide 130"}, 72},
        {501, 156, {hideClosed, "hide 147"}, 501},
        {501, 147, {"hide 147"}, 501},
        {502, 158, {"hide 158"}, 502},
    };
    for (const Row& r : rows) {
        // Child panels are not shown on their own; the pictures' dialogs are not all built.
        const bool exists = r.closed == 124 ? (WDialogLoad(124), true) : showDialog(r.closed);
        takeSteps();
        INPUTSTEP = r.code;
        close(r.closed);
        EXPECT_EQ(takeSteps(), r.calls) << r.code << " closing " << r.closed;
        EXPECT_EQ(INPUTSTEP, r.after) << r.code;
        if (exists) {
            EXPECT_FALSE(shown(r.closed)) << r.code << " closing " << r.closed;
        }
    }
}

TEST_F(Closes, ByDialogNumberBeforeAndAfterTheCode) {
    const Steps tableClose = {"hide 166; SAVEPILELAYOUTTABLEINPUT; LOADPILEPOSLIST", "3D view, current"};
    struct Row {
        int closed;
        Steps calls;
    } rows[] = {
        {133, {"hide 133; SAVEPILELENGTH", "3D pane", "3D view, undeformed", hideClosed}},
        {135, {"hide 135; SAVEPILETOPCONNECTIONINPUT", hideClosed}},
        {163, {"hide 163", "SAVEPILELOADTABLEINPUT", "input tree", "3D pane", "3D view, undeformed", hideClosed}},
        {140, {hideClosed, hideClosed}},
        {183, {hideClosed, "SAVEPILESECTION; hide 183", "input tree"}},
        {184, {hideClosed, "SAVEPILEPOS; hide 184; PLOTPILELAYOUT", "3D view, current"}},
        {185, {hideClosed, hideClosed}},
        {166, {hideClosed, tableClose[0], tableClose[1]}},
        {186,
         {hideClosed, "hide 186; SAVEWIZARDPILELAYOUTINPUT; LOADPILEPOSLIST; show 185; PLOTPILELAYOUT",
          "3D view, current"}},
        {187, {hideClosed, "SAVEPILELAYOUTSPACING; hide 187"}},
        {176, {hideClosed, hideClosed}},
    };
    for (const Row& r : rows) {
        showDialog(r.closed);
        takeSteps();
        // A code that belongs to none of these dialogs and runs no change check.
        INPUTSTEP = 72;
        // A wizard not filled by its opening counts as edited: its close asks to generate.
        if (r.closed == 186) harness::answers().answerMessageBox(AnswerYes);
        close(r.closed);
        EXPECT_EQ(takeSteps(), r.calls) << r.closed;
        EXPECT_EQ(INPUTSTEP, 72);
        EXPECT_FALSE(shown(r.closed)) << r.closed;
    }
    // The wizard's close shows the layout it made.
    EXPECT_TRUE(shown(185));
}

TEST_F(Closes, StepBacksLeaveTheParentsCodeForItsOwnClose) {
    // Bending stiffness: 137 over 134.
    showDialog(134);
    press(134, 1161);
    EXPECT_EQ(INPUTSTEP, 26);
    EXPECT_TRUE(shown(137));
    close(137);
    EXPECT_EQ(INPUTSTEP, 23);
    EXPECT_FALSE(shown(137));
    EXPECT_TRUE(shown(134));
    takeSteps();
    close(134);
    EXPECT_EQ(takeSteps(), (Steps{"hide 134; NONLINEARPILE", check}));
    EXPECT_FALSE(shown(134));

    // The coordinate picture over dialog 184.
    showDialog(184);
    press(184, 1339);
    EXPECT_EQ(INPUTSTEP, 27);
    close(154);
    EXPECT_EQ(INPUTSTEP, 22);
    EXPECT_EQ(takeSteps().back(), check);
    EXPECT_TRUE(shown(184));

    // The load tables over their option pages.
    openLoadsDialog(112);
    press(112, 1112);
    EXPECT_EQ(INPUTSTEP, 45);
    close(131);
    EXPECT_EQ(INPUTSTEP, 43);
    openLoadsDialog(123);
    press(123, 1111);
    EXPECT_EQ(INPUTSTEP, 46);
    close(127);
    EXPECT_EQ(INPUTSTEP, 44);
    EXPECT_TRUE(shown(110));

    // The soil layer dialog leaves the ground profile's code: its next close hides the picture.
    INPUTSTEP = 31;
    showDialog(120);
    showDialog(130);
    close(120);
    EXPECT_EQ(INPUTSTEP, 72);
    EXPECT_TRUE(shown(130));
    close(130);
    EXPECT_FALSE(shown(130));
}

TEST_F(Closes, AnotherDialogsCloseStoresNothingOfTheCodesDialog) {
    // The title typed in dialog 101 is not stored by the close of another dialog.
    const std::string title = PROJECTTITLE.trimmed();
    showDialog(101);
    WDialogPutString(1153, "Typed but not confirmed");
    INPUTSTEP = 11;
    takeSteps();
    close(176);
    EXPECT_EQ(takeSteps(), (Steps{hideClosed, hideClosed, check}));
    EXPECT_EQ(PROJECTTITLE.trimmed(), title);
    EXPECT_TRUE(shown(101));
    EXPECT_EQ(INPUTSTEP, 11);

    // The ground profile closed under the results code is hidden, the results left alone.
    showDialog(130);
    INPUTSTEP = 501;
    close(130);
    EXPECT_EQ(takeSteps(), Steps{hideClosed});
    EXPECT_FALSE(shown(130));
    EXPECT_EQ(INPUTSTEP, 501);
}

TEST_F(Closes, TheGroupEffectsCodeStoresNoGroupFactorsThatWereNeverLoaded) {
    ASSERT_EQ(findDialogById(151), nullptr);
    INPUTSTEP = 44;
    openLoadsDialog(123);
    takeSteps();
    close(110);
    EXPECT_EQ(takeSteps(), (Steps{hideClosed, check}));
    EXPECT_FALSE(shown(110));
    EXPECT_EQ(findDialogById(151), nullptr);
}

TEST_F(Closes, TheTitleClosedWithTheCloseBoxIsStoredAndCompared) {
    INPUTSTEP = 11;
    showDialog(101);
    WDialogPutString(1153, "Bridge pier 7");
    close(101);
    EXPECT_EQ(PROJECTTITLE.trimmed(), "Bridge pier 7");
    EXPECT_EQ(takeSteps().back(), check);
    // Reopened, the dialog shows it; Save writes it.
    LOADTITLEINFO();
    std::string shownTitle;
    YYDialogGetString(1153, shownTitle);
    EXPECT_EQ(shownTitle, "Bridge pier 7");
    MessageRecordType save;
    save.value1 = 40040;
    COMMANDDISPATCH(save);
    ProjectFileData data;
    ASSERT_TRUE(readProjectFile(INPUTFILENAME.trimmed(), data).ok);
    EXPECT_EQ(data.title.trimmed(), "Bridge pier 7");
}

TEST_F(Closes, AListWithoutSelectionReadsUndefinedUntilTheFirstClose) {
    WDialogSelect(120);
    const std::string entries[] = {"1     Sand", "2     Clay"};
    WDialogPutMenu(1005, entries, 2, 0);
    int selection = 0;
    WDialogGetMenu(1005, selection);
    EXPECT_EQ(selection, -999);
    EXPECT_EQ(chosenItemNumber(1005), 0);
    INPUTSTEP = 10;
    close(139);
    WDialogSelect(120);
    WDialogGetMenu(1005, selection);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(chosenItemNumber(1005), 0);
}

}  // namespace
