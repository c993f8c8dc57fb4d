// The message slot: key codes, mouse messages, the precedence of the single slot and the
// messages set aside while nobody waits.
#include <gtest/gtest.h>

#include "platform/windows/userinput.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/osservices.h"
#include "toolkit/core/messages/windowprocs.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

using namespace plat::key;

class Messages : public Toolkit {
protected:
    std::vector<Message> press(int key, unsigned modifiers = 0, const char* text = nullptr) {
        if (text) plat::postKey(*WindowTable.client(0), key, modifiers, text);
        else plat::postKey(*WindowTable.client(0), key, modifiers);
        std::vector<Message> all = messagesUntilMarker(), out;
        for (const auto& m : all)
            if (m.type == KeyPressed) out.push_back(m);
        return out;
    }
};

TEST_F(Messages, KeyCodesFollowTheTable) {
    openMain();
    struct Case {
        int key;
        unsigned modifiers;
        const char* text;  // nullptr: what the keyboard types
        int code, state, base;
    };
    const Case cases[] = {
        {Up, 0, nullptr, 258, 0, 258},
        {Up, ShiftModifier, nullptr, 262, 2, 258},        // the page-up code
        {Up, ControlModifier, nullptr, 266, 1, 258},
        {Left, ControlModifier | ShiftModifier, nullptr, 269, 3, 261},  // Ctrl before Shift
        {PageUp, ShiftModifier, nullptr, 262, 2, 262},
        {Home, 0, nullptr, 270, 0, 270},
        {End, 0, nullptr, 271, 0, 271},
        {Delete, ControlModifier, nullptr, 273, 1, 273},
        {Delete, 0, "\x7f", 273, 0, 273},               // a keyboard that types DEL with it
        {F1, 0, nullptr, 301, 0, 301},
        {F1 + 4, ShiftModifier, nullptr, 325, 2, 305},
        {F1 + 4, ControlModifier | ShiftModifier, nullptr, 345, 3, 305},
        {F1 + 19, ControlModifier, nullptr, 360, 1, 320},
        {'C', ControlModifier, nullptr, 3, 1, 67},
        {'A', 0, nullptr, 97, 0, 97},
        {'A', ShiftModifier, nullptr, 65, 2, 65},
        {Return, 0, nullptr, 13, 0, 13},
        {Escape, 0, nullptr, 27, 0, 27},
        {Backspace, 0, nullptr, 8, 0, 8},
        {Tab, 0, nullptr, 9, 0, 9},
        {Tab, ShiftModifier, nullptr, 274, 2, 9},
        {Backtab, ShiftModifier, nullptr, 274, 2, 9},
        {Tab, ControlModifier, "\t", 9, 1, 9},
        {Backtab, ControlModifier | ShiftModifier, nullptr, 9, 3, 9},  // Ctrl before Shift
        {Menu, 0, nullptr, 275, 0, 275},
        {Meta, 0, nullptr, 91, 0, 91},                  // the Windows key: its virtual-key number
        {Print, 0, nullptr, 300, 0, 300},
        {'0', KeypadModifier, "0", 280, 0, 280},
        {'9', KeypadModifier, "9", 289, 0, 289},
        {'-', KeypadModifier, "-", 290, 0, 290},
        {'.', KeypadModifier, ".", 291, 0, 291},
        {'+', KeypadModifier, "+", 292, 0, 292},
        {'/', KeypadModifier, "/", 293, 0, 293},
        {'*', KeypadModifier, "*", 294, 0, 294},
        {'7', KeypadModifier | ControlModifier, "", 287, 1, 287},   // Ctrl: no character typed
        {'*', KeypadModifier | ControlModifier, "", 294, 1, 294},
        {'7', KeypadModifier | ShiftModifier | ControlModifier, "7", 287, 3, 287},
        {Clear, KeypadModifier, "", 285, 0, 285},   // keypad 5 with Num Lock off
        {Up, KeypadModifier, "", 258, 0, 258},      // keypad 8 with Num Lock off
        {'5', 0, nullptr, 53, 0, 53},               // the 5 of the main keyboard
        {'5', ControlModifier, "\x1d", 53, 1, 53},    // a keyboard that types a control character with it
        {'8', ControlModifier, "\x7f", 56, 1, 56},
        {'/', ControlModifier, "\x1f", 47, 1, 47},     // not the code of Ctrl+_
        {'{', ControlModifier | ShiftModifier, "\x1b", 123, 3, 123},  // not the escape
        {'[', ControlModifier, "\x1b", 27, 1, 27},
        {'_', ControlModifier | ShiftModifier, "\x1f", 31, 3, 31},
        {0xC4, 0, "\xc3\xa4", 228, 0, 228},        // a-umlaut: its code, not the first byte of its UTF-8
        {0x20AC, 0, "\xe2\x82\xac", 128, 0, 128},  // the euro sign of the code page
    };
    for (const auto& c : cases) {
        const std::vector<Message> m = press(c.key, c.modifiers, c.text);
        ASSERT_EQ(m.size(), 1u) << c.key << " " << c.modifiers;
        EXPECT_EQ(m[0].record.value1, c.code) << c.key << " " << c.modifiers;
        EXPECT_EQ(m[0].record.value2, c.state) << c.key << " " << c.modifiers;
        EXPECT_EQ(m[0].record.value4, c.base) << c.key << " " << c.modifiers;
        EXPECT_EQ(m[0].record.value3, 0);
        EXPECT_EQ(m[0].record.win, 0);
    }
}

TEST_F(Messages, ModifiersAloneAltAndF10GiveNoKeyMessage) {
    openMain();
    for (int k : {Shift, Control, Alt, CapsLock, NumLock, ScrollLock, Pause}) EXPECT_TRUE(press(k).empty()) << k;
    EXPECT_TRUE(press('X', AltModifier).empty());
    EXPECT_TRUE(press(F1 + 9).empty());
}

TEST_F(Messages, WheelIsButtonFourForwardAndFiveBack) {
    openMain();
    plat::postMouse(*WindowTable.client(0), plat::MouseAction::WheelForward, 30, 40);
    plat::postMouse(*WindowTable.client(0), plat::MouseAction::WheelBack, 30, 40);
    const std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 2u) << describe(m);
    EXPECT_EQ(m[0].type, MouseButtonDown);
    EXPECT_EQ(m[0].record.value1, 4);
    EXPECT_EQ(m[1].record.value1, 5);
    EXPECT_EQ(m[0].record.pixelX, 30);
    EXPECT_EQ(m[0].record.pixelY, 40);
    // Words 6 and 7 are WindowUnits of the 600 x 400 client.
    EXPECT_EQ(m[0].record.x, static_cast<int>((30 + 0.5) * 9999 / 600));
    EXPECT_EQ(m[0].record.y, static_cast<int>((40 + 0.5) * 9999 / 400));
}

TEST_F(Messages, DoubleClickGivesTypeSixteenOnlyWhenEnabled) {
    openMain();
    WMessageEnable(MouseButtonUp, 1);
    plat::postMouse(*WindowTable.client(0), plat::MouseAction::DoubleClick, 5, 6, plat::RightButton, ShiftModifier);
    std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 4u) << describe(m);
    EXPECT_EQ(m[0].type, MouseButtonDown);
    EXPECT_EQ(m[1].type, MouseButtonUp);
    EXPECT_EQ(m[2].type, MouseButtonDown);  // 16 is off: a second press
    EXPECT_EQ(m[2].record.value1, 3);
    EXPECT_EQ(m[0].record.value2, 2 + 16);  // Shift with the right button held
    EXPECT_EQ(m[3].type, MouseButtonUp);

    WMessageEnable(MouseDoubleClick, 1);
    plat::postMouse(*WindowTable.client(0), plat::MouseAction::DoubleClick, 5, 6);
    m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 4u) << describe(m);
    EXPECT_EQ(m[2].type, MouseDoubleClick);
    EXPECT_EQ(m[2].record.value1, 1);
}

TEST_F(Messages, MouseMovesAndReleasesComeOnlyWhenEnabled) {
    openMain();
    plat::postMouse(*WindowTable.client(0), plat::MouseAction::Click, 1, 1);
    plat::postMouse(*WindowTable.client(0), plat::MouseAction::Move, 2, 2);
    std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);  // only the press: 5 and 6 are off at start
    WMessageEnable(MouseMove, 1);
    plat::postMouse(*WindowTable.client(0), plat::MouseAction::Move, 2, 3);
    m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, MouseMove);
    EXPECT_EQ(m[0].record.value1, -1);
    EXPECT_EQ(m[0].record.pixelY, 3);
}

TEST_F(Messages, SlotPrecedence) {
    openMain();
    // Stored outside a wait: a later message overwrites an earlier one...
    MessageSlot.ready = false;
    YYMessageTranslate(KeyPressed, KeyCharacter, 'a', 0, 0, 0);
    YYMessageTranslate(CloseRequest, 0, 0, 0, 0, 0);
    EXPECT_EQ(MessageSlot.type, CloseRequest);
    // ...but an expose never overwrites a resize or a frame button that waits.
    YYMessageTranslate(Resize, 1, 0, 300, 200, 0);
    YYMessageTranslate(Expose, 10, 10, 0, 0, 0);
    EXPECT_EQ(MessageSlot.type, Resize);
    EXPECT_EQ(MessageSlot.value1, 300);
    WMessageEnable(FrameButtonDown, 1);
    YYMessageTranslate(FrameButtonDown, 1, 0, 0, 0, 0);
    YYMessageTranslate(Expose, 10, 10, 0, 0, 0);
    EXPECT_EQ(MessageSlot.type, FrameButtonDown);
    YYMessageTranslate(107, 10, 10, 0, 0, 55, 3);  // nor does the expose of a dialog's graphics field
    EXPECT_EQ(MessageSlot.type, FrameButtonDown);
    // A field change never overwrites a message that waits while the wait is busy.
    int previous = 7;
    DialogEventInfo info;
    info.fieldLeft = 101;
    info.fieldNow = 102;
    info.changed = 1;
    info.previousRaw = &previous;
    info.raw = 9;
    WMessageEnable(FieldChanged, 1);
    WaitState.busy = true;
    YYMessageTranslate(FieldChanged, 0, 0, 0, 0, 55, -1, 0, &info);
    WaitState.busy = false;
    EXPECT_EQ(MessageSlot.type, FrameButtonDown);
    EXPECT_EQ(previous, 7);
    // Outside the wait, with nothing waiting, it is stored with the previous raw value.
    MessageSlot.ready = false;
    WaitState.fieldChangeArmed = true;
    YYMessageTranslate(FieldChanged, 0, 0, 0, 0, 55, -1, 0, &info);
    EXPECT_EQ(MessageSlot.type, FieldChanged);
    EXPECT_EQ(MessageSlot.window, 55);
    EXPECT_EQ(MessageSlot.value1, 101);
    EXPECT_EQ(MessageSlot.value2, 102);
    EXPECT_EQ(MessageSlot.value3, 1);
    EXPECT_EQ(MessageSlot.x, 7);
    EXPECT_EQ(MessageSlot.y, 9);
    EXPECT_EQ(previous, 9);
    EXPECT_FALSE(WaitState.fieldChangeArmed);
    // A disabled type is dropped where it is produced.
    WMessageEnable(CloseRequest, 0);
    MessageSlot.ready = false;
    MessageSlot.type = 0;
    YYMessageTranslate(CloseRequest, 0, 0, 0, 0, 0);
    EXPECT_FALSE(MessageSlot.ready);
    MessageSlot.ready = false;
}

// The non-blocking twin of the wait: nothing waiting gives type -1 at once; a message posted
// comes back from the next peek; the keyboard's state with no key held is 0.
TEST_F(Messages, APeekAnswersMinusOneWithNothingWaitingAndTheMessageOtherwise) {
    openMain();
    settle();
    SlotRecord s;
    YYMessagePeek(s);
    EXPECT_EQ(s.type, -1);
    plat::postKey(*WindowTable.client(0), 'A');
    YYMessagePeek(s);
    EXPECT_EQ(s.type, KeyPressed);
    EXPECT_EQ(s.value1, 97);
    YYMessagePeek(s);
    EXPECT_EQ(s.type, -1);
    EXPECT_EQ(YYShiftState(), 0);
}

// A field change that comes while a peek dispatches is the first of that wait: it carries the
// dialog's previous raw value, not whatever the slot held from before.
TEST_F(Messages, AFieldChangeDuringAPeekCarriesTheDialogsPreviousValue) {
    openMain();
    settle();
    int previous = 7;
    DialogEventInfo info;
    info.fieldLeft = 101;
    info.fieldNow = 102;
    info.previousRaw = &previous;
    info.raw = 9;
    WMessageEnable(FieldChanged, 1);
    WindowTable.client(0)->setHandler([&info](plat::Widget&, const plat::Event& e) {
        if (e.kind == plat::EventKind::KeyDown) YYMessageTranslate(FieldChanged, 0, 0, 0, 0, 55, -1, 0, &info);
    });
    WaitState.fieldChangeArmed = false;  // a field change of an earlier wait disarmed it
    MessageSlot.x = 123;
    plat::postKey(*WindowTable.client(0), 'A');
    SlotRecord s;
    YYMessagePeek(s);
    WindowTable.client(0)->setHandler(YYClientWindowProc);
    EXPECT_EQ(s.type, FieldChanged);
    EXPECT_EQ(s.x, 7);
    EXPECT_EQ(s.y, 9);
    EXPECT_EQ(previous, 9);
}

// A peek hands over what it meets as the wait does: an expose of a window supersedes the one set
// aside for it and covers the whole client, so the set-aside one does not come again later.
TEST_F(Messages, AnExposeMetByAPeekSupersedesTheOneSetAsideForItsWindow) {
    openMain();
    settle();
    const plat::Rect g = WindowTable.client(0)->geometry();
    WindowTable.client(0)->setHandler([](plat::Widget&, const plat::Event& e) {
        if (e.kind != plat::EventKind::KeyDown) return;
        // A loop inside the handler set an expose aside before this one came.
        SlotRecord& aside = WindowTable.pending(0);
        aside.type = Expose;
        aside.value1 = 5;
        aside.value2 = 5;
        YYMessageTranslate(Expose, 10, 20, 30, 40, 0);
    });
    plat::postKey(*WindowTable.client(0), 'A');
    SlotRecord s;
    YYMessagePeek(s);
    WindowTable.client(0)->setHandler(YYClientWindowProc);
    ASSERT_EQ(s.type, Expose);
    EXPECT_EQ(s.value1, g.width);
    EXPECT_EQ(s.value2, g.height);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
    EXPECT_EQ(WindowTable.pending(0).type, 0);
}

TEST_F(Messages, AnExposeDuringAStoredResizeYieldsTheResize) {
    openMain();
    int child = -1;
    WindowOpenChild(child, {.flags = 7 | FlagInsideParent, .width = 5000, .height = 5000, .title = "Child"});
    ASSERT_GT(child, 0);
    settle();
    // The program is busy: the child is resized, and its repaint is handled by a loop that is
    // not the program's wait (a message box's, say) while the resize waits in the slot.
    WindowSelect(child);
    WindowSizePos({.width = 6000, .height = 6000});
    plat::processPendingEvents();
    WindowSelect(0);
    std::vector<Message> m = messagesUntilMarker(), forChild;
    for (const auto& x : m)
        if (x.record.win == child) forChild.push_back(x);
    ASSERT_EQ(forChild.size(), 1u) << describe(m);
    EXPECT_EQ(forChild[0].type, Resize);
}

TEST_F(Messages, AResizeWhileBusyIsDeliveredFirstByTheNextWait) {
    openMain();
    int child = -1;
    WindowOpenChild(child, {.flags = 7 | FlagInsideParent, .width = 4000, .height = 4000, .title = "Child"});
    settle();
    plat::postKey(*WindowTable.client(0), 'Q');  // input that came while the program worked
    WindowSelect(child);
    WindowSizePos({.width = 3000, .height = 2000});
    const plat::Rect size = WindowTable.client(child)->geometry();
    Message first = next();
    EXPECT_EQ(first.type, Resize);
    EXPECT_EQ(first.record.win, child);
    EXPECT_EQ(first.record.value1, size.width);
    EXPECT_EQ(first.record.value2, size.height);
    EXPECT_EQ(first.record.pixelWidth, size.width);
    Message second = next();
    EXPECT_EQ(second.type, KeyPressed);
    EXPECT_EQ(second.record.value1, 'q');
}

// While a command is waited for the windows stay painted, and what the user does meanwhile is
// dropped, not handed on afterwards.
TEST_F(Messages, InputWhileACommandIsWaitedForIsDropped) {
    openMain();
    settle();
    plat::postKey(*WindowTable.client(0), 'Q');
    int exitCode = -1;
    IOsCommand("sleep 0.2", 2, std::nullopt, nullptr, &exitCode);
    EXPECT_EQ(exitCode, 0);
    const std::vector<Message> after = messagesUntilMarker();
    for (const Message& m : after) EXPECT_NE(m.type, KeyPressed) << describe(after);
}

TEST_F(Messages, AHiddenWindowsResizeGivesNoMessageButResizesItsDrawingArea) {
    openMain();
    int child = -1;
    WindowOpenChild(child, {.flags = 7 | FlagInsideParent | FlagHidden, .width = 4000, .height = 4000});
    ASSERT_GT(child, 0);
    settle();
    EXPECT_EQ(WindowTable.currentWindow, child);
    WindowSizePos({.width = 2000, .height = 1000});
    const plat::Rect c = WindowTable.client(child)->geometry();
    EXPECT_EQ(CurrentDrawable.width, c.width);
    EXPECT_EQ(CurrentDrawable.height, c.height);
    EXPECT_EQ(WindowTable.client(child)->surface().width(), c.width);
    std::vector<Message> m = messagesUntilMarker();
    for (const auto& x : m) EXPECT_NE(x.record.win, child) << describe(m);

    // The window's hidden resize as the client reports it: the drawing area takes it only while
    // the window is the drawable; a field of a dialog drawn into keeps its own size.
    YYMessageTranslate(Resize, 0, 0, 321, 99, child);
    EXPECT_EQ(std::pair(CurrentDrawable.width, CurrentDrawable.height), std::pair(321, 99));
    CurrentDrawable.kind = DrawableField;
    CurrentDrawable.number = 7;
    CurrentDrawable.width = 123;
    CurrentDrawable.height = 45;
    YYMessageTranslate(Resize, 0, 0, 300, 150, child);
    EXPECT_EQ(std::pair(CurrentDrawable.width, CurrentDrawable.height), std::pair(123, 45));
    EXPECT_FALSE(MessageSlot.ready && MessageSlot.window == child);
}

TEST_F(Messages, CloseRequestLeavesTheWindowOpen) {
    openMain();
    plat::postCloseRequest(*WindowTable.frame(0));
    std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, CloseRequest);
    EXPECT_EQ(m[0].record.win, 0);
    EXPECT_EQ(m[0].record.value1, -1);
    EXPECT_TRUE(WindowTable.frame(0)->isVisible());
}

TEST_F(Messages, EveryInputIsDeliveredOnceInOrder) {
    openMain();
    for (char c : std::string("abc")) plat::postKey(*WindowTable.client(0), c - 'a' + 'A');
    plat::postMouse(*WindowTable.client(0), plat::MouseAction::Press, 3, 4);
    std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 4u) << describe(m);
    EXPECT_EQ(m[0].record.value1, 'a');
    EXPECT_EQ(m[1].record.value1, 'b');
    EXPECT_EQ(m[2].record.value1, 'c');
    EXPECT_EQ(m[3].type, MouseButtonDown);
}

}  // namespace
