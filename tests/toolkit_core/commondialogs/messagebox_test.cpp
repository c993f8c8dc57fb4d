// Message boxes under the modal discipline: the box the user sees for each button set, icon
// and default, the answers WInfoDialog reads back, and the owner, refresh and focus around it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs/dialogowner.h"
#include "platform/windows/inputblock.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

using plat::ButtonAbort, plat::ButtonCancel, plat::ButtonIgnore, plat::ButtonNo, plat::ButtonOk, plat::ButtonRetry,
    plat::ButtonYes;
using Icon = plat::MessageIcon;

// Scripted answers that also keep every request whole, note the owner the platform was given
// and can act while the box is up (as the user would by clicking elsewhere).
class BoxRecorder : public plat::ScriptedAnswers {
public:
    // The base class gets a reporter that turns each complaint it is handed into a test failure.
    // ADD_FAILURE does not stop the test, so the checks after it still run.
    BoxRecorder() : plat::ScriptedAnswers([](const std::string& what) { ADD_FAILURE() << what; }) {}
    // The request and the owner are noted before anything else happens, so a box that fails is in
    // the lists too. With `fail` set the base class is not reached and no scripted answer is used
    // up: a test must not queue one for that box, or TearDown reports it as unused.
    int messageBox(const plat::MessageBoxRequest& r) override {
        requests.push_back(r);
        owners.push_back(plat::dialogOwner());
        if (duringBox) duringBox();
        if (fail) return 0;
        // The call has to name the base class, as a plain messageBox(r) would come back here and
        // recurse without end.
        return plat::ScriptedAnswers::messageBox(r);
    }
    std::vector<plat::MessageBoxRequest> requests;
    std::vector<plat::Widget*> owners;
    std::function<void()> duringBox;
    bool fail = false;
};

class MessageBoxes : public Toolkit {
protected:
    void SetUp() override {
        // The base set-up runs first, so the hooks saved are the ones it left.
        Toolkit::SetUp();
        saved = dialogHooks();
        plat::setAnswerSource(&boxes);
    }
    void TearDown() override {
        // Source and hooks go back before the base tear-down runs. `boxes` dies with the fixture,
        // so its address must not stay behind, and hooks set by a test may refer to locals of a
        // test body that has already ended.
        plat::setAnswerSource(&harness::answers());
        dialogHooks() = saved;
        // An answer left over means that a box the test expected never came up.
        for (const std::string& u : boxes.unused()) ADD_FAILURE() << "unused scripted answer: " << u;
        Toolkit::TearDown();
    }
    // The tests of this fixture queue their answers here: harness::answers() is not the source
    // while they run.
    BoxRecorder boxes;
    DialogHooks saved;
};

TEST_F(MessageBoxes, ButtonSetIconAndDefaultMakeTheBox) {
    struct Case {
        // The default code goes by meaning, not by position: in set 5, code 1 is Retry (the second
        // button) and 2 is Abort (the first). A code that fits no button of the set gives the last
        // one: 2 in set 1 gives Cancel, 7 in set 4 gives Cancel, 0 in set 3 gives No.
        int set, icon, defaultCode;
        std::vector<int> buttons;
        int defaultButton;
        Icon shown;
    };
    // Values outside the known ranges are covered as well: set 9 falls back to a single OK button,
    // and the icons 5 and -1 show none.
    const Case cases[] = {
        {1, 1, 1, {ButtonOk, ButtonCancel}, ButtonOk, Icon::Stop},
        {1, 0, 2, {ButtonOk, ButtonCancel}, ButtonCancel, Icon::None},
        {2, 2, 0, {ButtonRetry, ButtonCancel}, ButtonCancel, Icon::Question},
        {3, 3, 0, {ButtonYes, ButtonNo}, ButtonNo, Icon::Exclamation},
        {3, 4, 3, {ButtonYes, ButtonNo}, ButtonNo, Icon::Information},
        {3, 4, 1, {ButtonYes, ButtonNo}, ButtonYes, Icon::Information},
        {4, 5, 1, {ButtonYes, ButtonNo, ButtonCancel}, ButtonYes, Icon::None},
        {4, 0, 2, {ButtonYes, ButtonNo, ButtonCancel}, ButtonNo, Icon::None},
        {4, 0, 7, {ButtonYes, ButtonNo, ButtonCancel}, ButtonCancel, Icon::None},
        {5, 0, 1, {ButtonAbort, ButtonRetry, ButtonIgnore}, ButtonRetry, Icon::None},
        {5, 0, 2, {ButtonAbort, ButtonRetry, ButtonIgnore}, ButtonAbort, Icon::None},
        {5, 0, 0, {ButtonAbort, ButtonRetry, ButtonIgnore}, ButtonIgnore, Icon::None},
        {0, 0, 2, {ButtonOk}, ButtonOk, Icon::None},
        {9, -1, 3, {ButtonOk}, ButtonOk, Icon::None},
    };
    for (const Case& c : cases) {
        // The answer must be queued before the call, which asks for it at once. The first button
        // serves because it belongs to the set in every row; what it reads back as is not checked
        // here.
        boxes.answerMessageBox(c.buttons.front());
        WMessageBox(c.set, c.icon, c.defaultCode, "Save the changes?   ", "Vellisont  ");
        ASSERT_FALSE(boxes.requests.empty());
        const plat::MessageBoxRequest& r = boxes.requests.back();
        EXPECT_EQ(r.buttons, c.buttons) << c.set << " " << c.defaultCode;
        EXPECT_EQ(r.defaultButton, c.defaultButton) << c.set << " " << c.defaultCode;
        EXPECT_EQ(r.icon, c.shown) << c.icon;
        EXPECT_EQ(r.text, "Save the changes?");
        EXPECT_EQ(r.title, "Vellisont");
    }
    boxes.answerMessageBox(ButtonOk);
    // A title of nothing but blanks ends up empty.
    WMessageBox(0, 0, 0, "Done", "    ");
    EXPECT_EQ(boxes.requests.back().title, "");
    // A text ends at its first zero character, as the fixed-length texts of the callers do.
    using namespace std::string_literals;
    boxes.answerMessageBox(ButtonOk);
    // The s suffix keeps the zero and the text behind it in the string. A plain literal would end
    // at the zero when converted, and the cut would go untested. A digit from 0 to 7 right after
    // \0 would become part of the escape.
    WMessageBox(0, 0, 0, "Done\0old text  "s, "Soil\0Layer   "s);
    EXPECT_EQ(boxes.requests.back().text, "Done");
    EXPECT_EQ(boxes.requests.back().title, "Soil");
}

TEST_F(MessageBoxes, TheAnswerIsReadBackRawAndReduced) {
    struct Case {
        // `reduced` folds the buttons into three values: 1 for OK, Yes and Retry, 2 for No and
        // Abort, 0 for Cancel and Ignore.
        int set, pressed, reduced;
    };
    const Case cases[] = {{3, ButtonYes, 1}, {3, ButtonNo, 2}, {1, ButtonOk, 1}, {1, ButtonCancel, 0},
                          {2, ButtonRetry, 1}, {5, ButtonAbort, 2}, {5, ButtonIgnore, 0}, {4, ButtonCancel, 0}};
    for (const Case& c : cases) {
        boxes.answerMessageBox(c.pressed);
        // The default code stays 1 in each case, so the rows with No, Abort, Cancel or Ignore show
        // that the answer comes from the button pressed and not from the default.
        WMessageBox(c.set, 2, 1, "Question", "Title");
        EXPECT_EQ(WInfoDialog(15), c.pressed);
        EXPECT_EQ(WInfoDialog(4), c.reduced) << c.pressed;
    }
    EXPECT_EQ(WInfoError(1), 0);
}

TEST_F(MessageBoxes, ABoxThatCannotBeShownKeepsTheEarlierAnswer) {
    boxes.answerMessageBox(ButtonNo);
    WMessageBox(3, 2, 1, "Delete the layer?", "Soil");
    // From here the recorder returns 0, which is reported as error 1004. Both readings, raw and
    // reduced, must still be those of the No before it.
    boxes.fail = true;
    WMessageBox(1, 0, 1, "Never seen", "Lost");
    EXPECT_EQ(WInfoError(1), 1004);
    EXPECT_EQ(WInfoDialog(15), ButtonNo);
    EXPECT_EQ(WInfoDialog(4), 2);
}

TEST_F(MessageBoxes, TheBoxIsOwnedAndBracketedByTheModalRefreshAndDisabling) {
    openMain();
    std::vector<std::string> calls;
    auto name = [](plat::Widget* w) { return w == WindowTable.frame(0).get() ? std::string("main") : w ? "other" : "none"; };
    // All three hooks write to one list, so their order relative to the box is checked too. The
    // enable hook is recorded only to show that it is not called: a call would add an entry to the
    // list.
    DialogHooks h;
    h.modalSnapshot = [&](int mode, int skip) { calls.push_back("snapshot " + std::to_string(mode) + " " + std::to_string(skip)); };
    h.modalDisable = [&](plat::Widget* w, int flag) { calls.push_back("disable " + name(w) + " " + std::to_string(flag)); };
    h.modalEnable = [&](plat::Widget* w, int flag) { calls.push_back("enable " + name(w) + " " + std::to_string(flag)); };
    setDialogHooks(h);
    DialogTable.defaultOwnerFrame = WindowTable.frame(0).get();
    boxes.duringBox = [&] { calls.push_back("box"); };
    boxes.answerMessageBox(ButtonOk);
    WMessageBox(0, 4, 1, "Analysis finished", "Analyze");
    // The windows are given back as they were found, not all enabled.
    const std::vector<std::string> expected = {"snapshot 1 -1", "disable main 1", "box", "snapshot 0 -1"};
    EXPECT_EQ(calls, expected);
    ASSERT_EQ(boxes.owners.size(), 1u);
    EXPECT_EQ(boxes.owners[0], WindowTable.frame(0).get());
    EXPECT_EQ(plat::dialogOwner(), nullptr);  // only while the box is up
}

// A box raised from a window that holds the others (the report over the main window) gives back
// what it found: the held window stays held and a disabled one disabled, under a modal dialog
// too; the others take input again.
// The box of an abnormal exit belongs to no window: every window is held while it is up.
TEST_F(MessageBoxes, TheAbnormalExitBoxHasNoOwner) {
    openMain();
    // A default owner is set on purpose, to show that this box ignores it.
    DialogTable.defaultOwnerFrame = WindowTable.frame(0).get();
    std::vector<plat::Widget*> disabledAllBut;
    // This starts from a copy of the current hooks, so only the disabling is replaced.
    DialogHooks h = dialogHooks();
    h.modalDisable = [&](plat::Widget* w, int) { disabledAllBut.push_back(w); };
    setDialogHooks(h);
    boxes.answerMessageBox(ButtonOk);
    // The exit arrives here as an exception once the box is answered, which lets the checks below
    // run.
    EXPECT_THROW(WAbnormalExit("Error in opening the input file", 0), std::runtime_error);
    ASSERT_EQ(boxes.owners.size(), 1u);
    EXPECT_EQ(boxes.owners[0], nullptr);
    EXPECT_EQ(boxes.requests[0].icon, Icon::Stop);
    EXPECT_EQ(boxes.requests[0].buttons, std::vector<int>{ButtonOk});
    EXPECT_EQ(disabledAllBut, std::vector<plat::Widget*>{nullptr});
}

TEST_F(MessageBoxes, TheBoxGivesBackTheInputStateItFound) {
    openMain();
    int held = 0, holding = 0, disabled = 0;
    for (int* n : {&held, &holding, &disabled})
        WindowOpenChild(*n, {.flags = 7, .width = 3000, .height = 3000, .title = "Window"});
    settle();
    // Blocked input and the enabled state are separate: a blocked window still counts as enabled.
    // That is why `held` is expected to be disabled during the box, then enabled but still blocked
    // after it.
    for (int n : {0, held}) plat::setInputBlocked(*WindowTable.frame(n), true);
    WindowTable.frame(disabled)->setEnabled(false);
    DialogTable.defaultOwnerFrame = WindowTable.frame(holding).get();
    // The second pass starts from the state the first one left, so anything not given back shows
    // there as well.
    for (bool underModal : {false, true}) {
        DialogTable.modalCount = underModal ? 1 : 0;
        DialogTable.innermostModal = underModal ? WindowTable.frame(holding).get() : nullptr;
        boxes.duringBox = [&] { EXPECT_FALSE(WindowTable.frame(held)->isEnabled()) << underModal; };
        boxes.answerMessageBox(ButtonOk);
        WMessageBox(0, 4, 1, "End of text reached", "Find");
        for (int n : {0, held}) EXPECT_TRUE(plat::inputBlocked(*WindowTable.frame(n))) << n << " " << underModal;
        EXPECT_FALSE(plat::inputBlocked(*WindowTable.frame(holding))) << underModal;
        EXPECT_FALSE(WindowTable.frame(disabled)->isEnabled()) << underModal;
        for (int n : {0, held, holding}) EXPECT_TRUE(WindowTable.frame(n)->isEnabled()) << n << " " << underModal;
    }
    // The dialog table and the blocks were set by hand, so they are cleared by hand before the
    // fixture closes down.
    DialogTable.modalCount = 0;
    DialogTable.innermostModal = nullptr;
    for (int n : {0, held}) plat::setInputBlocked(*WindowTable.frame(n), false);
}

TEST_F(MessageBoxes, AChildWindowOwnerIsActiveAndHasItsFocusBack) {
    openMain();
    int n = 0;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .width = 4000, .height = 4000, .title = "Plot"});
    // The callback below captures nothing and names window 1 directly, so the child must have that
    // number.
    ASSERT_EQ(n, 1);
    settle();
    WindowTable.client(n)->setFocus();
    settle();
    ASSERT_TRUE(WindowTable.client(n)->hasFocus());
    // The owner is not set by hand here: the child has become the default owner by being opened
    // and focused.
    ASSERT_EQ(DialogTable.defaultOwnerFrame, WindowTable.frame(n).get());
    // While the box is up the user clicks into the main window.
    boxes.duringBox = [] {
        WindowTable.client(0)->setFocus();
        WindowTable.frame(1)->setActiveLook(false);
    };
    boxes.answerMessageBox(ButtonYes);
    WMessageBox(3, 2, 1, "Replot?", "Plot");
    EXPECT_EQ(boxes.owners[0], WindowTable.frame(n).get());
    // The callback took away both the focus and the active look, so each has to be restored for
    // these two checks to hold.
    EXPECT_TRUE(WindowTable.client(n)->hasFocus());
    EXPECT_TRUE(WindowTable.frame(n)->activeLook());
    settle();
}

}  // namespace
