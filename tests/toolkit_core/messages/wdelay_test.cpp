// Timed waits, the wait for a window's close request, timers and the tick count.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <unistd.h>

#include "platform/windows/userinput.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/core/messages/wdelay.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

using Clock = std::chrono::steady_clock;

class Waits : public Toolkit {};

TEST_F(Waits, DelayOfNothingReturnsAtOnce) {
    openMain();
    plat::postKey(*WindowTable.client(0), 'K');
    WDelay(0);
    WDelay(-5);
    const std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);  // the key was not processed by the delays
    EXPECT_EQ(m[0].record.value1, 'k');
}

TEST_F(Waits, ADelayLosesKeysButKeepsResizes) {
    openMain();
    int child = 0;
    WindowOpenChild(child, {.flags = 7 | FlagInsideParent, .width = 3000, .height = 3000});
    settle();
    plat::postKey(*WindowTable.client(0), 'K');
    WindowSelect(child);
    WindowSizePos({.width = 4000});
    const auto start = Clock::now();
    WDelay(30);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_GE(seconds, 0.28);
    EXPECT_LT(seconds, 2.0);
    EXPECT_FALSE(WaitFlag);
    WindowSelect(0);
    const std::vector<Message> m = messagesUntilMarker();
    bool resized = false;
    for (const auto& x : m) {
        EXPECT_NE(x.type, KeyPressed) << describe(m);
        resized = resized || (x.type == Resize && x.record.win == child);
    }
    EXPECT_TRUE(resized) << describe(m);
}

// Ten times the hundredths do not fit 32 bits: the wait is one of the longest timer period and
// 3 ms more. The first period is ended early here by the wait timer of another client.
TEST_F(Waits, ADelayBeyondThe32BitMillisecondsDoesNotEndAtOnce) {
    openMain();
    int child = 0;
    WindowOpenChild(child, {.flags = 7 | FlagInsideParent, .width = 3000, .height = 3000});
    settle();
    WindowTable.client(child)->startTimer(kWaitTimer, 300);
    const auto start = Clock::now();
    WDelay(214748365);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_GE(seconds, 0.28);
    EXPECT_LT(seconds, 5.0);
    EXPECT_FALSE(WaitFlag);
}

TEST_F(Waits, WaitWindowCloseIgnoresEverythingButItsOwnCloseRequest) {
    openMain();
    int other = 0, mine = 0;
    WindowOpenChild(other, {.width = 100, .height = 100});
    WindowOpenChild(mine, {.width = 100, .height = 100});
    settle();
    plat::postCloseRequest(*WindowTable.frame(other));
    plat::postKey(*WindowTable.client(mine), 'A');
    plat::postCloseRequest(*WindowTable.frame(mine));
    YYWaitWindowClose();
    EXPECT_EQ(WindowTable.frame(mine), nullptr);
    EXPECT_NE(WindowTable.frame(other), nullptr);
    EXPECT_EQ(WindowTable.currentWindow, 0);
}

// With no child current there is no close request to wait for: the wait returns, and the main
// window's close request still reaches the program.
TEST_F(Waits, WaitWindowCloseWithoutACurrentChildLeavesTheMainWindowsCloseRequest) {
    openMain();
    settle();
    plat::postCloseRequest(*WindowTable.frame(0));
    YYWaitWindowClose();
    const std::vector<Message> m = messagesUntilMarker();
    bool closeRequest = false;
    for (const auto& x : m) closeRequest = closeRequest || (x.type == CloseRequest && x.record.win == 0);
    EXPECT_TRUE(closeRequest) << describe(m);
    EXPECT_NE(WindowTable.frame(0), nullptr);
}

// A current child whose frame is gone sends no close request: the wait returns at once and takes
// no message from the program. (A wait that never returned would end the test process.)
TEST_F(Waits, WaitWindowCloseOnAChildWhoseFrameIsGoneReturnsAndTakesNothing) {
    openMain();
    int child = 0;
    WindowOpenChild(child, {.width = 100, .height = 100});
    settle();
    int dialog = 0, error = 0;
    YYChildWindowClose(child, dialog, error);
    ASSERT_EQ(error, 0);
    ASSERT_EQ(WindowTable.currentWindow, child);
    ASSERT_EQ(WindowTable.frame(child), nullptr);
    plat::postKey(*WindowTable.client(0), 'K');
    ::alarm(20);
    YYWaitWindowClose();
    ::alarm(0);
    WindowSelect(0);
    const std::vector<Message> m = messagesUntilMarker();
    ASSERT_EQ(m.size(), 1u) << describe(m);
    EXPECT_EQ(m[0].type, KeyPressed);
    EXPECT_EQ(m[0].record.value1, 'k');
}

TEST_F(Waits, TimersOfTheClientTickAndThoseOfTheFrameTickOnce) {
    openMain();
    YYTimer(5, 7, 1);
    Message m = next();
    EXPECT_EQ(m.type, TimerExpired);
    EXPECT_EQ(m.record.value1, 7);
    m = next();
    EXPECT_EQ(m.type, TimerExpired);
    YYTimer(0, 7, 1);
    YYTimer(5, 8, 0);
    m = next();
    EXPECT_EQ(m.type, TimerExpired);
    EXPECT_EQ(m.record.value1, 8);
    const std::vector<Message> rest = messagesUntilMarker();
    for (const auto& x : rest) EXPECT_NE(x.type, TimerExpired) << describe(rest);
}

TEST_F(Waits, TheTickCountIsNeverNegative) {
    int t = -1;
    EXPECT_EQ(YYTickCount(t), t);
    EXPECT_GE(t, 0);
    EXPECT_GE(YYTickCountValue(), t);
}

}  // namespace
