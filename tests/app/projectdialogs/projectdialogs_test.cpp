// The title and analysis-option dialogs: filled from the model, stored back, and what their
// fields refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/opendefaultwindowinput.h"
#include "app/projectdialogs/optioninfo.h"
#include "app/projectdialogs/projectdialogids.h"
#include "app/projectdialogs/titleinfo.h"
#include "input/load/loadids.h"
#include "model/analysisoptionranges.h"
#include "model/inputpara.h"
#include "model/resetdistributedloads.h"
#include "model/vellisontunit.h"
#include "platform/dialogs/dialoghost.h"
#include "platform/windows/eventloop.h"
#include "platform/windows/keys.h"
#include "platform/windows/userinput.h"
#include "tests/app/shellfixture.h"
#include "tests/harness/guiharness.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// A new project opened, which loads both dialogs hidden.
class ProjectDialogs : public Shell {
protected:
    // The base fixture is set up first, then the program is started without a project, and only
    // then is the new project opened. A fatal assertion failing inside SetUp keeps gtest from
    // running the test body, so no test goes on to look for dialogs that were not loaded.
    void SetUp() override {
        Shell::SetUp();
        start();
        ASSERT_TRUE(OPENDEFAULTWINDOWINPUT(1));
    }
    // The dialog must already be loaded, since the result of findDialogById is used at once. The
    // check is an EXPECT because gtest's fatal assertions need a function returning void; it puts
    // the field's id into the report.
    static Field& field(int dialog, int id) {
        Field* f = findDialogById(dialog)->field(id);
        EXPECT_NE(f, nullptr) << id;
        return *f;
    }
    // Shows the dialog and gives the field the focus.
    static void focus(int dialog, int id) {
        // The calls that follow name no dialog and act on the selected one, so the selection has
        // to come first. The events are processed at the end so that the focus change is done
        // before a test posts its first key.
        WDialogSelect(dialog);
        WDialogShow(std::nullopt, std::nullopt, std::nullopt, 2);
        WDialogSetField(id);
        plat::processPendingEvents();
    }
    // Posts one key straight to the field's control. Character keys pass their character as text,
    // while End, Backspace and Tab leave it empty. Events are processed after each key, so the
    // next one meets the field as this one left it.
    static void type(int dialog, int id, int key, const std::string& text = {}) {
        plat::postKey(*field(dialog, id).control, key, 0, text);
        plat::processPendingEvents();
    }
};

TEST_F(ProjectDialogs, TheTitleIsFilledAndStoredBack) {
    PROJECTTITLE = "Wharf extension";
    JOBNUMBER = "J-17";
    DESIGNENGINEER = "R. Engineer";
    CLIENTNAME = "Port authority";
    PROJECTDESCRIPTION = "Piles in two rows\r\nunder the deck";
    // The blanks around date and time are deliberate: the dialog has to show "12/12/2026
    // 10:15:00", with no blank in front and a single one between, while the model keeps its
    // leading blanks.
    PROJECTDATE = "  12/12/2026 ";
    PROJECTTIME = " 10:15:00";
    // A folder other than the working one, so that the check of field 1118 can tell which of the
    // two is shown.
    INPUTFILENAME = "/somewhere/Wharf.grp";
    DISPLAYFILENAME = "Wharf.grp";
    LOADTITLEINFO();
    EXPECT_EQ(findDialogById(101)->record.bigIcon, 2022);
    EXPECT_EQ(field(101, 1153).text, "Wharf extension");
    EXPECT_EQ(field(101, 1154).text, "J-17");
    EXPECT_EQ(field(101, 1072).text, "R. Engineer");
    EXPECT_EQ(field(101, 1155).text, "Port authority");
    EXPECT_EQ(field(101, 1156).text, "Piles in two rows\r\nunder the deck");
    EXPECT_EQ(field(101, 1073).text, "12/12/2026 10:15:00");
    EXPECT_EQ(field(101, 1098).text, "Wharf.grp");
    // The working folder, not the project file's.
    EXPECT_EQ(field(101, 1118).text, std::filesystem::current_path().string());

    // No dialog is selected here: these writes rely on LOADTITLEINFO having left dialog 101
    // current.
    WDialogPutString(1153, "Wharf extension, stage 2");
    // Longer than the job number's 64 characters. Text put in by the program is not stopped by the
    // typing limit, so the save has to cut it; the 3000 characters of the description are cut to
    // 1280 in the same way.
    WDialogPutString(1154, std::string(100, 'J'));
    WDialogPutString(1072, "A. Checker");
    WDialogPutString(1155, "City");
    WDialogPutString(1156, std::string(3000, 'd'));
    SAVETITLEINFO();
    EXPECT_EQ(PROJECTTITLE.trimmed(), "Wharf extension, stage 2");
    EXPECT_EQ(JOBNUMBER.trimmed(), std::string(64, 'J'));
    EXPECT_EQ(DESIGNENGINEER.trimmed(), "A. Checker");
    EXPECT_EQ(CLIENTNAME.trimmed(), "City");
    EXPECT_EQ(PROJECTDESCRIPTION.trimmed(), std::string(1280, 'd'));
    // The date and time stay the project writer's.
    EXPECT_EQ(PROJECTDATE.trimmed(), "  12/12/2026");
    EXPECT_EQ(PROJECTTIME.trimmed(), " 10:15:00");
}

TEST_F(ProjectDialogs, TheTitleFieldsTakeNoMoreThanTheModelKeeps) {
    for (auto [id, length] : {std::pair{1153, 128}, {1154, 64}, {1072, 64}, {1155, 64}, {1156, 1280}})
        EXPECT_EQ(field(101, id).record.textLimit, length) << id;
    LOADTITLEINFO();
    WDialogPutString(1154, "");
    focus(101, 1154);
    for (int k = 0; k < 70; ++k) type(101, 1154, 'A' + k % 26, std::string(1, static_cast<char>('A' + k % 26)));
    EXPECT_EQ(field(101, 1154).text.size(), 64u);
    // Letter k is 'A' + k % 26, and 60 % 26 is 8, so places 60 to 63 hold I, J, K and L. The first
    // 64 keys were taken and the last six refused; a field that dropped old text for new would end
    // in other letters.
    EXPECT_EQ(field(101, 1154).text.substr(60), "IJKL");
}

TEST_F(ProjectDialogs, FileNameAndPathShowOnPaleYellow) {
    LOADTITLEINFO();
    WDialogSelect(101);
    WDialogShow(std::nullopt, std::nullopt, std::nullopt, 2);
    plat::processPendingEvents();
    const Dialog* d = findDialogById(101);
    const std::unique_ptr<plat::Surface> s = d->host->render();
    for (int id : {1098, 1118}) {
        const plat::Rect g = field(101, id).geometry;
        // The colour is packed with red in the low byte, then green, then blue: 255, 255, 213.
        EXPECT_EQ(s->pixel(g.x + g.width - 2, g.y + 1), 255 + 256 * 255 + 65536 * 213) << id;
    }
    // An edit keeps its own background.
    const plat::Rect g = field(101, 1153).geometry;
    EXPECT_NE(s->pixel(g.x + g.width - 3, g.y + 3), 255 + 256 * 255 + 65536 * 213);
}

TEST_F(ProjectDialogs, TheOptionsAreFilledInTheFieldsFormats) {
    WDialogSelect(104);
    // Set to 1 beforehand, so that the 3 expected below can only come from LOADOPTIONINFO.
    WDialogFieldState(1043, 1);
    LOADOPTIONINFO();
    EXPECT_EQ(field(104, 1044).text, "100");
    EXPECT_EQ(field(104, 1157).text, "50");
    EXPECT_EQ(field(104, 1158).text, "1.20");
    EXPECT_EQ(field(104, 1159).text, "1.0E-05");
    EXPECT_EQ(field(104, 1160).text, "0.10");
    EXPECT_EQ(field(104, 1029).text, "50");
    EXPECT_EQ(field(104, 1043).record.state, 3);
    EXPECT_EQ(field(104, 1042).check, 1);
}

// The check before a run holds a project file's options to the ranges of these fields.
TEST_F(ProjectDialogs, TheRunTakesTheOptionsTheirFieldsTake) {
    using namespace projectdialogs;
    // The pairs refer to the model's own range objects, so field and model are compared with no
    // numbers repeated here: changing a limit on one side alone fails the test.
    const std::pair<int, const OptionRange&> fields[] = {
        {LoadStepsField, LOADSTEPSRANGE},     {IterationsField, ITERATIONSRANGE},
        {DisplacementField, MAXDISPRANGE},    {ToleranceField, TOLERANCERANGE},
        {InitialStepField, INITIALSTEPRANGE}, {ElementsField, ELEMENTSRANGE},
    };
    for (const auto& [id, range] : fields) {
        EXPECT_EQ(field(OptionsDialog, id).record.minimum, range.low) << range.label;
        EXPECT_EQ(field(OptionsDialog, id).record.maximum, range.high) << range.label;
    }
    // The cycle count is not on the options dialog; its field belongs to a page of the load input,
    // which must be loaded too.
    EXPECT_EQ(field(loads::CyclicPage, loads::CycleField).record.minimum, CYCLESRANGE.low);
    EXPECT_EQ(field(loads::CyclicPage, loads::CycleField).record.maximum, CYCLESRANGE.high);
}

TEST_F(ProjectDialogs, OnlyAChangedElementCountResetsTheDistributedLoads) {
    // DISTRILOADNODEARRAY is indexed by table row, the load arrays by node number: row 1 names
    // node 5, whose horizontal load is 10. Entry 301 lies far past the 51 nodes of a 50-element
    // pile, so a reset that stopped at the pile's end would be noticed.
    const auto loadsOfAnEarlierAnalysis = [] {
        DISTRILOADNUM = 2;
        DISTRILOADNODEARRAY(1) = 5;
        DISTRILOADNODEARRAY(2) = 9;
        DISTRIHORLOADARRAY(5) = 10;
        DISTRIBMARRAY(9) = 20;
        DISTRIDISPARRAY(301) = 0.01;
        DISTRILOADDEPTHARRAY(2) = 3;
    };
    const auto untouched = [] {
        return DISTRILOADNUM == 2 && DISTRILOADNODEARRAY(1) == 5 && DISTRIHORLOADARRAY(5) == 10 &&
               DISTRIBMARRAY(9) == 20 && DISTRIDISPARRAY(301) == 0.01;
    };
    // An arbitrary mark: neither a plain save nor one that resets the loads may change the unit
    // type.
    UNITTYPE = 7;
    loadsOfAnEarlierAnalysis();
    LOADOPTIONINFO();
    // Every option but the element count is changed, so a reset triggered by just any change would
    // show up in untouched().
    WDialogPutInteger(1044, 200);
    WDialogPutInteger(1157, 120);
    WDialogPutDouble(1158, 0.5);
    WDialogPutDouble(1159, 2.0e-6);
    WDialogPutDouble(1160, 0.05);
    SAVEOPTIONINFO();
    EXPECT_EQ(NLOAD, 200);
    EXPECT_EQ(NSTEP, 120);
    EXPECT_DOUBLE_EQ(MAXDISP, 0.5);
    EXPECT_DOUBLE_EQ(TOL, 2.0e-6);
    EXPECT_DOUBLE_EQ(STINC, 0.05);
    EXPECT_EQ(NE, 50);
    EXPECT_TRUE(untouched());
    EXPECT_EQ(UNITTYPE, 7);

    // Changed and changed back: each save with a new count resets the table, once the engineer
    // agrees to lose the loads.
    for (int count : {60, 50}) {
        // The loads are entered anew each round because the save before has cleared them; without
        // loads in the rows no question would be asked.
        loadsOfAnEarlierAnalysis();
        WDialogPutInteger(1029, count);
        // Forgets earlier questions, so that the count below is of this save alone.
        harness::answers().clear();
        harness::answers().answerMessageBox(plat::ButtonYes);
        SAVEOPTIONINFO();
        EXPECT_EQ(harness::answers().asked().size(), 1u);
        EXPECT_EQ(NE, count);
        EXPECT_EQ(DISTRILOADNUM, 1);
        EXPECT_EQ(DISTRILOADNODEARRAY(1), 1);
        EXPECT_EQ(DISTRILOADNODEARRAY(2), 9);  // rows past the first are not looked at
        EXPECT_EQ(DISTRIHORLOADARRAY(5), 0);
        EXPECT_EQ(DISTRIBMARRAY(9), 0);
        EXPECT_EQ(DISTRIDISPARRAY(301), 0);
        EXPECT_EQ(DISTRILOADDEPTHARRAY(2), 3);
    }
    EXPECT_EQ(UNITTYPE, 7);
}

// The reset of the distributed loads takes what the engineer typed into their rows: asked first,
// No keeps the old count and the rows; rows without loads go unasked.
TEST_F(ProjectDialogs, ANewElementCountAsksBeforeTheTypedDistributedLoadsGo) {
    // Nodes 1, 50 and 51 are the head, the last but one and the last node of a 50-element pile.
    // Each row carries a different kind of load: horizontal, moment and displacement.
    DISTRILOADNUM = 3;
    DISTRILOADNODEARRAY(1) = 1;
    DISTRILOADNODEARRAY(2) = 50;
    DISTRILOADNODEARRAY(3) = 51;
    DISTRIHORLOADARRAY(1) = 4;
    DISTRIBMARRAY(50) = -2;
    DISTRIDISPARRAY(51) = 1.5;
    LOADOPTIONINFO();
    WDialogPutInteger(projectdialogs::ElementsField, 30);
    harness::answers().clear();
    harness::answers().answerMessageBox(plat::ButtonNo);
    SAVEOPTIONINFO();
    ASSERT_EQ(harness::answers().asked().size(), 1u);
    EXPECT_EQ(harness::answers().asked().front().text,
              "Changing the number of pile elements from 50 to 30 resets the distributed load table to one row at "
              "node 1 without loads: the loads typed into its rows are lost.\n\nChange the number of elements? No "
              "keeps 50 elements and the table.");
    EXPECT_EQ(harness::answers().asked().front().title, "Analysis Option");
    EXPECT_EQ(NE, 50);
    EXPECT_EQ(DISTRILOADNUM, 3);
    EXPECT_EQ(DISTRILOADNODEARRAY(3), 51);
    EXPECT_EQ(DISTRIHORLOADARRAY(1), 4);
    EXPECT_EQ(DISTRIBMARRAY(50), -2);
    EXPECT_EQ(DISTRIDISPARRAY(51), 1.5);

    // Loads held at a node no row names are not the table's rows: no question.
    resetDistributedLoads();
    // After the reset the only row names node 1, so node 7 belongs to no row. Its load raises no
    // question, yet it is cleared with the rest when the count changes.
    DISTRIHORLOADARRAY(7) = 3;
    LOADOPTIONINFO();
    WDialogPutInteger(projectdialogs::ElementsField, 30);
    harness::answers().clear();
    SAVEOPTIONINFO();
    EXPECT_TRUE(harness::answers().asked().empty());
    EXPECT_EQ(NE, 30);
    EXPECT_EQ(DISTRIHORLOADARRAY(7), 0);
}

// The p-y output nodes past the pile of a new element count have no curve, and a project file
// naming one is refused: they go with the change, the others keep their order.
TEST_F(ProjectDialogs, AChangedElementCountKeepsThePyOutputNodesOnThePile) {
    // A pile of n elements has nodes 1 to n + 1. With 39 elements node 40 is the last and stays
    // while 51 goes; with 25 the last is node 26, so only the head is left.
    const struct {
        int elements;
        std::vector<int> kept;
    } cases[] = {{50, {1, 40, 51}}, {100, {1, 40, 51}}, {39, {1, 40}}, {25, {1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elements);
        // Each case starts again from 50 elements and three nodes, as the save of the case before
        // has changed both.
        NE = 50;
        PYPLOTNODENUM = 3;
        PYPLOTNODE(1) = 1;  // the head
        PYPLOTNODE(2) = 40;
        PYPLOTNODE(3) = 51;
        LOADOPTIONINFO();
        WDialogPutInteger(projectdialogs::ElementsField, c.elements);
        SAVEOPTIONINFO();
        EXPECT_EQ(NE, c.elements);
        // Entries are numbered from 1 through the parentheses, but begin() is entry 1, so this
        // copies exactly the entries in use.
        const std::vector<int> kept(PYPLOTNODE.begin(), PYPLOTNODE.begin() + PYPLOTNODENUM);
        EXPECT_EQ(kept, c.kept);
        // Entries freed by dropped nodes must be zeroed, not left with old node numbers. When all
        // three are kept the loop does not run.
        for (int k = PYPLOTNODENUM + 1; k <= 3; ++k) EXPECT_EQ(PYPLOTNODE(k), 0);
    }
}

TEST_F(ProjectDialogs, AnElementCountOutOfRangeIsHeldByItsField) {
    LOADOPTIONINFO();
    focus(104, 1029);
    type(104, 1029, plat::key::End);
    // Three presses clear any count of up to three digits; the field holds "50" here.
    for (int k = 0; k < 3; ++k) type(104, 1029, plat::key::Backspace);
    for (const char* c : {"2", "0", "0"}) type(104, 1029, c[0], c);
    EXPECT_EQ(field(104, 1029).text, "200");
    // 200 is above the upper limit of 100, so Tab must not leave the field.
    type(104, 1029, plat::key::Tab);
    EXPECT_TRUE(field(104, 1029).control->hasFocus());
    // Typed over the selected text, a value within 25 to 100 is let go and stored.
    for (const char* c : {"8", "0"}) type(104, 1029, c[0], c);
    type(104, 1029, plat::key::Tab);
    EXPECT_FALSE(field(104, 1029).control->hasFocus());
    SAVEOPTIONINFO();
    // 80 rather than 20080 shows that the refused text was selected, and so replaced by the first
    // digit typed.
    EXPECT_EQ(NE, 80);
}

}  // namespace
