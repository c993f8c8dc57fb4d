// A control id names a field only within its dialog. Where two dialogs use one id for fields of
// their own, a message from one never runs what the other's field stands for: the model stays as
// its file holds it and no handler step runs.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/commands/shellbuttons.h"
#include "app/ruderi.h"
#include "app/shellhooks.h"
#include "input/section/loadpilesection.h"
#include "input/section/sectionfields.h"
#include "input/section/sectionlist.h"
#include "input/section/sectionpropertypanel.h"
#include "model/checkinputbinaryfilechange.h"
#include "model/inputpara.h"
#include "model/saveinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/userinput.h"
#include "tests/app/commands/inputshell.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

class SharedIds : public InputShell {
protected:
    static int differenceFromFile() {
        int code = 0;
        CHECKINPUTBINARYFILECHANGE(INPUTFILENAME.trimmed(), code);
        return code;
    }
    static void fieldChanged(int dialog, int field) {
        MessageRecordType r;
        r.win = dialog;
        r.value1 = r.value2 = field;
        r.value3 = 1;
        shellHooks().UPDATEINPUTINFO(r);
    }
    // Two sections; "Define Section" open on section 2 (a 0.6 m circle) with a rectangle's
    // leftovers in its fields, as a hidden dialog keeps what it showed last.
    static void twoSectionsWithDefineSectionOpen() {
        PILESECNUM = 2;
        PTSECTION(2) = PTSECTION(1);
        STSECTION(2) = 1;
        P1SECTION(2) = 0.6;
        ASSERT_TRUE(SAVEINPUTBINARYFILE(INPUTFILENAME.trimmed()).ok);
        WDialogLoad(223);
        LOADPILESECTIONLIST();
        WDialogSelect(223);
        WDialogPutOption(1260, 2);
        LOADPILESECTION();
        WDialogSelect(183);
        WDialogPutDouble(1080, 0.8);
        WDialogHide();
    }
};

// The ids two of the program's dialogs share, each sent from the dialog whose field does not
// stand for the reaction or button of that id.
TEST_F(SharedIds, AnotherDialogsFieldOfTheSameIdChangesNothing) {
    twoSectionsWithDefineSectionOpen();
    for (int d : {119, 124, 125, 133, 173, 182, 184}) WDialogLoad(d);
    LOADPILEINFO();
    WDialogSelect(124);
    WDialogPutOption(1260, 2);
    struct Case {
        int dialog, id;
        bool button;
    };
    const Case cases[] = {
        // The section panel's menus and direction buttons are stored by its Apply and close,
        // not by the reactions of "Define Section"'s fields.
        {124, 1124, false}, {124, 1471, false}, {124, 1344, false}, {124, 1345, false},
        // The older "Pile" dialog's two shape radios, and the column templates of the table
        // along the piles, against the cyclic page, the soil layer pages and dialog 120.
        {119, 1013, false}, {119, 1016, false}, {173, 1102, false}, {173, 1100, true}, {173, 1101, true},
    };
    ASSERT_EQ(differenceFromFile(), 0);
    for (const Case& c : cases) {
        takeSteps();
        if (c.button) press(c.dialog, c.id);
        else fieldChanged(c.dialog, c.id);
        EXPECT_EQ(takeSteps(), std::vector<std::string>{}) << c.dialog << "/" << c.id;
        EXPECT_EQ(differenceFromFile(), 0) << c.dialog << "/" << c.id;
    }
    EXPECT_EQ(STSECTION(2), 1);
    EXPECT_EQ(P1SECTION(2), 0.6);
}

// The engineer's click on "Dir 2" of the section panel, through the main loop: section 2 keeps
// its bytes, whatever the hidden "Define Section" dialog still shows.
TEST_F(SharedIds, DirTwoOfTheSectionPanelLeavesTheSectionAsStored) {
    twoSectionsWithDefineSectionOpen();
    // The panel opens on section 1: a rectangle, whose direction buttons it shows.
    const double rectangle[5] = {0.5, 0.6, 0, 0, 0};
    section::storeSectionShape(1, 2, rectangle);
    ASSERT_TRUE(SAVEINPUTBINARYFILE(INPUTFILENAME.trimmed()).ok);
    WDialogLoad(124);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
    LOADPILEINFO();
    WDialogSelect(124);
    WDialogPutOption(1260, 2);
    plat::processPendingEvents();
    ShellHooks& h = shellHooks();
    const ShellHooks::Handler bound = h.UPDATEINPUTINFO;
    h.UPDATEINPUTINFO = [bound](MessageRecordType& r) {
        bound(r);
        if (r.value2 == 1345) requestProgramEnd();
    };
    plat::Control& dir2 = *findDialogById(124)->field(1345)->control;
    plat::postMouse(dir2, plat::MouseAction::Click, 6, dir2.geometry().height / 2);
    runMessageLoop();
    EXPECT_EQ(STSECTION(2), 1);
    EXPECT_EQ(P1SECTION(2), 0.6);
    EXPECT_EQ(P2SECTION(2), 0.0);
    EXPECT_EQ(differenceFromFile(), 0);
}

// Panel 124's Apply stores what the panel shows into the section its list names: the list's
// choice, sent through the shell, shows that section first; panel 223's list only chooses.
TEST_F(SharedIds, ThePropertyPanelsListChoiceShowsTheSectionItsApplyStores) {
    twoSectionsWithDefineSectionOpen();
    const double turnedRectangle[5] = {0.3, 0.8, 0, 0, 0};
    section::storeSectionShape(2, 7, turnedRectangle);
    PILEESECTION(2) = 2.8e7;
    ASSERT_TRUE(SAVEINPUTBINARYFILE(INPUTFILENAME.trimmed()).ok);
    WDialogLoad(124);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 3);
    LOADPILEINFO();
    WDialogSelect(124);
    WDialogPutOption(1260, 2);
    fieldChanged(124, 1260);
    press(124, 1272);
    EXPECT_EQ(differenceFromFile(), 0);
    EXPECT_EQ(STSECTION(2), 7);
    takeSteps();
    fieldChanged(223, 1260);
    EXPECT_EQ(takeSteps(), std::vector<std::string>{});
}

}  // namespace
