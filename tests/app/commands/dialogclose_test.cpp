// The close box and Escape of every dialog: the input steps' actions, the step-backs, the
// closes by dialog number and the change check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/commands/bendingstiffnessoption.h"
#include "app/commands/commanddispatch.h"
#include "app/commands/shellsteps.h"
#include "app/projectdialogs/titleinfo.h"
#include "app/shellhooks.h"
#include "app/tovekguipara.h"
#include "input/inputstate.h"
#include "input/layout/layoutids.h"
#include "input/load/distributedloadtable.h"
#include "input/load/loadids.h"
#include "input/load/loadsdialog.h"
#include "input/section/sectionids.h"
#include "input/section/sectionpropertypanel.h"
#include "model/inputpara.h"
#include "model/openinputbinaryfile.h"
#include "model/vellisontunit.h"
#include "tests/app/commands/inputshell.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/dialogs/fields/fieldaccess.h"
#include "toolkit/dialogs/fields/menufield.h"
#include "toolkit/dialogs/fields/numericfield.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

using Steps = std::vector<std::string>;

const std::string hideClosed = "hide the closed dialog";
const std::string check = "change check";

class Closes : public InputShell {};

// What the close box of each input step's own dialog does, the dialog opened as the user opens
// it: the dialogs hidden, the step left, whether the model is compared with its file, the
// refreshes and what is stored. A stored change is found by the comparison, which withdraws the
// results and shows the undeformed model in the 3D pane.
TEST_F(Closes, EachCodeClosingItsOwnDialog) {
    enum : unsigned { Check = 1, Tree = 2, Profile = 4, Pane = 8 };
    struct Row {
        int code, closed;
        std::vector<int> hidden;
        int after;
        unsigned flags;
        const char* view;
        Model model{};
    };
    const Model title{[] {
                          WDialogSelect(101);
                          WDialogPutString(1153, "Pier 9");
                      },
                      [] { EXPECT_EQ(PROJECTTITLE.trimmed(), "Pier 9"); }};
    // "Section Input" closed stores the section property panel behind it.
    const Model panelDimension{[] {
                                   WDialogLoad(section::SectionPropertyPanel);
                                   LOADPILEINFO();
                                   WDialogSelect(section::SectionPropertyPanel);
                                   WDialogPutDouble(section::DimensionField1, 0.9);
                               },
                               [] { EXPECT_EQ(P1SECTION(1), 0.9); }};
    // The section property panel closed stores its modulus (SAVEPILEINFO), and its dimension with
    // the modulus the model's current one (CLOSESECTIONPROPERTYDIALOG). A child of the main
    // window, it is not among the dialogs counted: it is seen hidden by itself.
    const Model panelSection{[] {
                                 WDialogLoad(section::SectionPropertyPanel);
                                 LOADPILEINFO();
                                 WDialogSelect(section::SectionPropertyPanel);
                                 WDialogPutDouble(section::DimensionField1, 0.8);
                                 WDialogPutDouble(section::ModulusField, 3.1e7);
                                 EXPECT_TRUE(shown(section::SectionPropertyPanel));
                             },
                             [] {
                                 EXPECT_EQ(P1SECTION(1), 0.8);
                                 EXPECT_EQ(PILEESECTION(1), 3.1e7);
                                 EXPECT_EQ(PILEE, 3.1e7);
                                 EXPECT_FALSE(shown(section::SectionPropertyPanel));
                             }};
    const Row rows[] = {
        {10, 139, {139}, 10, 0, ""},
        {11, 101, {101}, 11, Check | Pane, "undeformed", title},
        {12, 104, {104}, 12, Check | Tree, ""},
        {21, 124, {}, 21, Check | Pane, "undeformed", panelSection},
        {22, 133, {133}, 22, Check | Pane, "undeformed"},
        {23, 134, {134}, 23, Check, ""},
        {24, 135, {135}, 24, Check | Profile, ""},
        {25, 136, {136}, 21, Check | Pane, "undeformed", panelDimension},
        {26, 137, {137}, 23, Check, ""},
        {27, 154, {154}, 22, Check, ""},
        {28, 147, {147}, 501, 0, ""},
        {31, 120, {120}, 72, Tree | Profile | Pane, ""},
        {41, 126, {110}, 41, Check | Tree | Profile, ""},
        {42, 125, {110}, 42, Check | Profile, ""},
        {43, 112, {110}, 43, Check | Pane, ""},
        {44, 151, {151}, 44, Check, ""},
        {45, 131, {131}, 43, Check | Pane, ""},
        {46, 127, {127}, 44, Check, ""},
        {50, 105, {105}, 50, 0, ""},
        {51, 140, {140}, 51, 0, ""},
        {53, 103, {103}, 53, 0, ""},
        {54, 143, {143}, 54, 0, ""},
        {61, 146, {146}, 61, 0, ""},
        {62, 108, {108}, 62, 0, ""},
        {63, 160, {160}, 63, 0, ""},
        {71, 161, {161}, 72, Profile | Pane, "undeformed"},
        {72, 130, {130}, 72, 0, ""},
        // The pile's cap results go with the group summary over them.
        {501, 156, {147, 156}, 501, 0, ""},
        {501, 147, {147}, 501, 0, ""},
        {502, 158, {158}, 502, 0, ""},
    };
    for (const Row& r : rows) {
        hideAll();
        openAsTheUserDoes(r.closed);
        if (r.closed == 156) showDialog(147);
        INPUTSTEP = r.code;
        if (r.model.arrange) r.model.arrange();
        Effects expected;
        expected.hidden = r.hidden;
        expected.step = r.after;
        expected.check = r.flags & Check;
        expected.tree = r.flags & Tree;
        expected.profile = r.flags & Profile;
        expected.pane = r.flags & Pane;
        expected.view = r.view;
        // A page's close box is that of the Loads dialog.
        const int box = r.closed >= 112 && r.closed <= 126 && r.hidden == std::vector<int>{110} ? 110 : r.closed;
        EXPECT_EQ(watch([box] { close(box); }), expected) << r.code << " closing " << r.closed;
        if (r.model.verify) r.model.verify();
    }
}

// The closes a dialog runs by its number alone, before and after the code's action, under a
// code that belongs to none of these dialogs and runs no change check: what each hides and
// shows, refreshes and stores.
TEST_F(Closes, ByDialogNumberBeforeAndAfterTheCode) {
    enum : unsigned { Tree = 1, Pane = 2 };
    struct Row {
        int closed;
        std::vector<int> hidden, shown;
        unsigned flags;
        const char* view;  // "current" shows as "deformed": results are shown
        Model model{};
    };
    // A number typed into a field of the dialog, found in the model after the close.
    const auto typed = [](int dialog, int field, const char* text, double& (*stored)()) {
        return Model{[=] {
                         WDialogSelect(dialog);
                         WDialogPutString(field, text);
                     },
                     [=] { EXPECT_EQ(stored(), std::stod(text)) << dialog; }};
    };
    const auto cell = [](int dialog, int grid, int column, double value, double& (*stored)()) {
        return Model{[=] {
                         WDialogSelect(dialog);
                         WGridPutCellDouble(grid, column, 1, value);
                     },
                     [=] { EXPECT_EQ(stored(), value) << dialog; }};
    };
    const Model connection{[] {
                               WDialogSelect(pilelayout::ConnectionDialog);
                               WGridPutCellOption(pilelayout::ConnectionGrid, 4, 1, 1);
                           },
                           [] { EXPECT_EQ(BOUNDARYOPTIONARRAY(1), 0); }};
    const Model caseName{[] {
                             WDialogSelect(loads::LoadCaseTable);
                             WGridPutCellString(loads::CaseGrid, 2, 1, "Wind");
                         },
                         [] { EXPECT_EQ(LOADCASENAME(1).trimmed(), "Wind"); }};
    const Model width{[] {
                          WDialogSelect(section::DefineSectionDialog);
                          WDialogPutString(section::DimensionField1, "0.8");
                      },
                      [] {
                          WDialogSelect(section::SectionListPanel);
                          EXPECT_DOUBLE_EQ(P1SECTION(chosenItemNumber(section::SectionList)), 0.8);
                      }};
    // A wizard asked to generate its layout: two by three piles.
    const Model wizard{[] {
                           WDialogSelect(pilelayout::LayoutWizardDialog);
                           WDialogPutString(pilelayout::FirstCount, "2");
                           WDialogPutString(pilelayout::SecondCount, "3");
                           harness::answers().answerMessageBox(AnswerYes);
                       },
                       [] { EXPECT_EQ(PILEN, 6); }};
    const Row rows[] = {
        {133, {133}, {}, Pane, "undeformed", typed(133, pilelayout::Length, "31.5", []() -> double& { return PILELG(1); })},
        {135, {135}, {}, 0, "", connection},
        {163, {163}, {}, Tree | Pane, "undeformed", caseName},
        {140, {140}, {}, 0, ""},
        {183, {183}, {}, Tree, "", width},
        {184, {184}, {}, 0, "deformed", typed(184, pilelayout::XPosition, "7.25", []() -> double& {
             WDialogSelect(pilelayout::PilePositionDialog);
             int pile = 0;
             WDialogGetInteger(pilelayout::PileNumber, pile);
             return PILEXG(pile);
         })},
        {185, {185}, {}, 0, ""},
        {166, {166}, {}, 0, "deformed", cell(166, pilelayout::LayoutGrid, 2, 8.5, []() -> double& { return PILEXG(1); })},
        // The wizard's own close decides whether it goes, and shows the layout it made.
        {186, {186}, {185}, 0, "deformed", wizard},
        {187, {187}, {}, 0, "", cell(187, pilelayout::SpacingGrid, 3, 4.5, []() -> double& { return SPACINGXG(1); })},
        {176, {176}, {}, 0, ""},
    };
    for (const Row& r : rows) {
        hideAll();
        openAsTheUserDoes(r.closed);
        INPUTSTEP = 72;
        if (r.model.arrange) r.model.arrange();
        Effects expected;
        expected.hidden = r.hidden;
        expected.shown = r.shown;
        expected.step = 72;
        expected.tree = r.flags & Tree;
        expected.pane = r.flags & Pane;
        expected.view = r.view;
        EXPECT_EQ(watch([&r] { close(r.closed); }), expected) << r.closed;
        if (r.model.verify) r.model.verify();
    }
}

// The close box of an edited wizard asks whether to generate: Cancel keeps the wizard up with
// what was typed; a layout refused for its size puts it away with what was typed kept for the
// next opening; No closes it without a change.
TEST_F(Closes, TheWizardStaysUpAfterCancelAndKeepsItsEntriesAfterARefusedLayout) {
    openAsTheUserDoes(186);
    const int piles = PILEN;
    const struct {
        int answer;
        const char* first, *second;
        bool stays;
    } cases[] = {{AnswerCancel, "3", "3", true}, {AnswerYes, "20", "26", false}, {AnswerNo, "3", "3", false}};
    for (const auto& c : cases) {
        if (!shown(186)) openAsTheUserDoes(186);
        WDialogSelect(186);
        WDialogPutString(1533, c.first);
        WDialogPutString(1534, c.second);
        harness::answers().clear();
        harness::answers().answerMessageBox(c.answer);
        if (c.answer == AnswerYes) harness::answers().answerMessageBox(1);
        close(186);
        EXPECT_EQ(shown(186), c.stays) << c.answer;
        EXPECT_EQ(PILEN, piles) << c.answer;
        if (c.answer != AnswerNo) {
            WDialogSelect(186);
            std::string typed;
            YYDialogGetString(1534, typed);
            EXPECT_EQ(typed, c.second) << c.answer;
        }
    }
}

// The close of the pile layout dialog stores its pile; heads too close are warned of and the
// dialog comes back to be mended, whatever the input step.
TEST_F(Closes, TheLayoutDialogComesBackWhenItsCloseWarnsOfHeadsTooClose) {
    for (const int code : {22, 72}) {
        openAsTheUserDoes(133);
        PILEXG(2) = PILEXG(1);
        PILEZG(2) = PILEZG(1) + 0.05;
        INPUTSTEP = code;
        harness::answers().clear();
        harness::answers().answerMessageBox(1);
        close(133);
        EXPECT_EQ(harness::answers().asked().size(), 1u) << code;
        EXPECT_TRUE(shown(133)) << code;
        PILEZG(2) = PILEZG(1) + 3.0;
        close(133);
        EXPECT_FALSE(shown(133)) << code;
    }
}

// A dialog opened over another steps back to the parent's code when it closes, so that the
// parent's own close then does what it asks.
TEST_F(Closes, StepBacksLeaveTheParentsCodeForItsOwnClose) {
    const auto effects = [](std::vector<int> hidden, int step, bool check, bool pane = false,
                            const char* view = "") {
        Effects e;
        e.hidden = std::move(hidden);
        e.step = step;
        e.check = check;
        e.pane = pane;
        e.view = view;
        return e;
    };
    // Bending stiffness: dialog 134 closed by its close box as soon as it is opened, under
    // another dialog's code, stores the choice of a nonlinear pile (which the group analysis
    // does not read: the results stay).
    hideAll();
    INPUTSTEP = 72;
    EXPECT_EQ(watch(openBendingStiffnessOption).step, 23);
    EXPECT_TRUE(shown(134));
    const int option = NONLINEARPILE;
    WDialogSelect(134);
    WDialogPutRadioButton(option == 1 ? section::LinearRadio : section::NonlinearRadio);
    EXPECT_EQ(watch([] { close(134); }), effects({134}, 23, true));
    EXPECT_EQ(NONLINEARPILE, 1 - option);
    // And 137 over 134, whose close then stores the choice again.
    openBendingStiffnessOption();
    EXPECT_EQ(watch([] { press(134, 1161); }).step, 26);
    EXPECT_TRUE(shown(137));
    EXPECT_EQ(watch([] { close(137); }), effects({137}, 23, true));
    EXPECT_TRUE(shown(134));
    const int nonlinear = NONLINEARPILE;
    WDialogSelect(134);
    WDialogPutRadioButton(nonlinear == 1 ? section::LinearRadio : section::NonlinearRadio);
    EXPECT_EQ(watch([] { close(134); }), effects({134}, 23, true));
    EXPECT_EQ(NONLINEARPILE, 1 - nonlinear);

    // The coordinate picture over dialog 184.
    showDialog(184);
    press(184, 1339);
    EXPECT_EQ(INPUTSTEP, 27);
    EXPECT_EQ(watch([] { close(154); }), effects({154}, 22, true));
    EXPECT_TRUE(shown(184));

    // The load tables over their option pages.
    openLoadsDialog(112);
    press(112, 1112);
    EXPECT_EQ(INPUTSTEP, 45);
    EXPECT_EQ(watch([] { close(131); }), effects({131}, 43, true, true));
    openLoadsDialog(123);
    press(123, 1111);
    EXPECT_EQ(INPUTSTEP, 46);
    EXPECT_EQ(watch([] { close(127); }), effects({127}, 44, true));
    EXPECT_TRUE(shown(110));

    // The soil layer dialog leaves the ground profile's code: its next close hides the picture.
    hideAll();
    INPUTSTEP = 31;
    showDialog(120);
    showDialog(130);
    const Effects soil = watch([] { close(120); });
    EXPECT_EQ(soil.hidden, std::vector<int>{120});
    EXPECT_EQ(soil.step, 72);
    EXPECT_TRUE(shown(130));
    EXPECT_EQ(watch([] { close(130); }), effects({130}, 72, false));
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

// The group factors dialog and the group-effect page share code 44: each close stores the
// dialog closed. The group factors dialog, hidden with another project's typed factors, is not
// read by the close of the Loads dialog, whose page is stored instead.
TEST_F(Closes, TheGroupEffectsCodeStoresTheDialogClosedAndNoOther) {
    ASSERT_EQ(findDialogById(151), nullptr);
    INPUTSTEP = 44;
    openLoadsDialog(123);
    takeSteps();
    close(110);
    EXPECT_EQ(takeSteps(), (Steps{hideClosed, "SAVEPMGROUPPARA", check}));
    EXPECT_FALSE(shown(110));
    EXPECT_EQ(findDialogById(151), nullptr);

    PMOPTION = 2;
    PMXC.fill(0.7);
    openAsTheUserDoes(151);
    close(151);
    ASSERT_EQ(PMOPTION, 2);
    // Another project's factors: none.
    PMOPTION = 1;
    PMXC.fill(1.0);
    DEFAULTGROUPEFFECTS = 1;
    openLoadsDialog(123);
    WDialogSelect(123);
    WDialogPutRadioButton(1114);
    INPUTSTEP = 44;
    takeSteps();
    close(110);
    EXPECT_EQ(takeSteps(), (Steps{hideClosed, "SAVEPMGROUPPARA", check}));
    EXPECT_EQ(PMOPTION, 1);
    EXPECT_EQ(PMXC(1), 1.0);
    EXPECT_EQ(DEFAULTGROUPEFFECTS, 0);
    EXPECT_FALSE(shown(110));
}

// The soil and loading picture shows the load cases: the load case page's OK and its close draw
// it after the page's store, so that it shows what was typed.
TEST_F(Closes, TheLoadCasePageIsStoredBeforeThePictureIsDrawn) {
    for (const bool ok : {true, false}) {
        hideAll();
        openAsTheUserDoes(126);
        INPUTSTEP = 41;
        takeSteps();
        if (ok) press(126, 1244);
        else close(110);
        const Steps steps = takeSteps();
        const auto at = [&steps](const std::string& name) {
            return std::find(steps.begin(), steps.end(), name) - steps.begin();
        };
        ASSERT_LT(at("ground profile"), std::ssize(steps)) << ok;
        EXPECT_LT(at("SAVEVELLISONTLOADCASE"), at("ground profile")) << ok;
    }
}

// The distributed loads page's close stores the page, selects the 3D pane while the page is
// still up, and then hides it. A store refused (two rows giving one node different loads)
// keeps the page up as typed; the pane is selected all the same.
TEST_F(Closes, TheDistributedLoadsCloseSelectsThePaneBeforeItHidesThePage) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "stored");
        hideAll();
        DEFAULTDISTRIBUTEDLOAD = 0;
        DISTRILOADNUM = 2;
        DISTRILOADNODEARRAY(1) = 4;
        DISTRILOADNODEARRAY(2) = 6;
        openAsTheUserDoes(112);
        LOADDISTRIBUTEDLOADSTABLE();
        if (refused) {
            WDialogSelect(loads::DistributedTable);
            WGridPutCellOption(loads::DistributedGrid, 1, 2, 4);
            WGridPutCellDouble(loads::DistributedGrid, 3, 2, 15.0);
            harness::answers().answerMessageBox(1);
        }
        INPUTSTEP = 43;
        std::vector<std::pair<std::string, bool>> seen;  // each step with the Loads dialog up or not
        setShellStepObserver([&seen](std::string_view name) { seen.emplace_back(name, shown(110)); });
        close(110);
        setShellStepObserver([this](std::string_view name) { steps.emplace_back(name); });
        const auto at = [&seen](const std::string& name) {
            return std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == name; }) -
                   seen.begin();
        };
        ASSERT_LT(at("3D pane"), std::ssize(seen));
        EXPECT_LT(at("SAVEDISTRIBUTEDLOADPARA"), at("3D pane"));
        EXPECT_TRUE(seen[static_cast<std::size_t>(at("3D pane"))].second);
        EXPECT_EQ(shown(110), refused);
        EXPECT_EQ(harness::answers().asked().size(), refused ? 1u : 0u);
        EXPECT_EQ(INPUTSTEP, 43);
        harness::answers().clear();
    }
}

// Escape within a tab page reaches the shell from the page: the dialog that holds the page is
// closed and stored as by its close box, not left open with nothing stored.
TEST_F(Closes, EscapeOnATabPageClosesTheDialogThatHoldsIt) {
    openAsTheUserDoes(125);
    INPUTSTEP = 42;
    WDialogSelect(125);
    WDialogPutRadioButton(1036);
    WDialogPutInteger(1035, 40);
    takeSteps();
    close(125);
    EXPECT_EQ(takeSteps(), (Steps{"SAVECYCLELOADPARA", hideClosed, "ground profile", check}));
    EXPECT_FALSE(shown(110));
    EXPECT_EQ(DEFAULTCYCLELOADING, 0);
    EXPECT_EQ(CYCLELOADNUMBER, 40);

    openAsTheUserDoes(120);
    INPUTSTEP = 31;
    close(121);
    EXPECT_FALSE(shown(120));
    EXPECT_EQ(INPUTSTEP, 72);
}

// The Loads dialog closed under the group-effects code stores its own group-effect page, not
// the group factors dialog left loaded (and filled for another model) beside it.
TEST_F(Closes, TheLoadsDialogClosedUnderTheGroupEffectsCodeStoresItsOwnPage) {
    openAsTheUserDoes(151);
    close(151);
    const int option = PMOPTION;
    const double factor = PMXC(1);
    // Left loaded with another option and factor than the model's.
    WDialogSelect(151);
    WDialogPutRadioButton(option == 2 ? 1328 : 1329);
    WGridPutCellDouble(1330, 4, 1, factor + 0.25);
    INPUTSTEP = 44;
    openLoadsDialog(123);
    WDialogPutRadioButton(1113);
    PMARRAY(1) = 0.5;
    takeSteps();
    close(110);
    EXPECT_EQ(takeSteps(), (Steps{hideClosed, "SAVEPMGROUPPARA", check}));
    EXPECT_EQ(PMOPTION, option);
    EXPECT_EQ(PMXC(1), factor);
    // The page's "No Group Effects" is stored: every layer's multiplier 1.
    EXPECT_EQ(DEFAULTGROUPEFFECTS, 1);
    EXPECT_EQ(PMARRAY(1), 1.0);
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

// The connection dialog's close stores its table by its number; the group's single head
// condition with its spring only under the connection's own code.
TEST_F(Closes, TheConnectionsHeadConditionIsStoredOnlyUnderItsCode) {
    for (const int code : {72, 24}) {
        BOUNDARYOPTION = 0;
        PILEHEADSPRING = 0.0;
        hideAll();
        openAsTheUserDoes(135);
        WDialogSelect(135);
        WDialogPutRadioButton(1144);
        WDialogPutString(1050, "750");
        INPUTSTEP = code;
        close(135);
        EXPECT_FALSE(shown(135)) << code;
        EXPECT_EQ(BOUNDARYOPTION, code == 24 ? 2 : 0) << code;
        EXPECT_EQ(PILEHEADSPRING, code == 24 ? 750.0 : 0.0) << code;
    }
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
