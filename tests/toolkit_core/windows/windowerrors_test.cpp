// Every refusal of the routines that open, split and fill windows, each provoked once on a fresh
// main window: the error is the last error, and the routine left what that error says (nothing
// opened, or the window opened without the part that failed).
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

// Dialogs of fixtures.vlr: 500 fixed, 501 resizable (both fit a window), 502 a pop-up.
constexpr int kFixed = 500, kResizable = 501, kPopup = 502, kNoDialog = 999, kNoMenu = 4242;

// Gives back the number WindowOpenChild writes, -1 when it refuses to open. Starting from 0 keeps
// an untouched result from passing: 0 is neither -1 nor above 0, the two outcomes the cases test
// for.
int opened(const WindowOpenChildArgs& a) {
    int n = 0;
    WindowOpenChild(n, a);
    return n;
}

// The dialog table full: a hundred dialogs loaded under numbers of their own.
void loadHundredDialogs() {
    // The numbers run from 1000 to 1099, all made from the one resource kFixed. None equals 500 or
    // 501, so a later load of those meets a full table (1087) and not a dialog loaded already
    // (1091).
    for (int k = 0; k < 100; ++k) {
        int error = 0;
        dialogHooks().create(kFixed, 1000 + k, 0, false, error);
    }
}

// Splits the current window, so a case must first select the window it means. Without arguments
// the panes get neither dialog nor menu.
std::array<int, 2> split(const WindowSplitArgs& a = {}) {
    std::array<int, 2> panes{};
    WindowSplit(panes, a);
    return panes;
}

// True for a window that did open but holds no dialog. The test n > 0 comes first, so a refused -1
// is never used to look up a frame.
bool withoutDialog(int n) { return n > 0 && WindowTable.frame(n) && !dialogRecord(n); }

struct Case {
    const char* condition;
    int error;
    std::function<bool()> provoke;  // the set-up and the refused call; true when it left what its error says
};

class WindowErrors : public FixtureToolkit {};

TEST_F(WindowErrors, EachRefusalIsReportedAndLeavesWhatItSays) {
    const Case cases[] = {
        {"WindowOpen: menu not in the resources", 1002,
         [] {
             // The loop has already opened a main window, and a second WindowOpen would change
             // nothing and report no error, so that one has to go first.
             WindowCloseAll();
             WindowOpen({.width = 300, .height = 200, .menu = kNoMenu});
             return WindowTable.frame(0) && !BarTable.menus(0).menu;
         }},

        {"WindowOpenChild: parent holds a dialog", 1046,
         [] {
             const int p = opened({.width = 200, .height = 100, .dialog = kFixed});
             return opened({.flags = 7 | FlagInsideParent, .parent = p}) == -1;
         }},
        {"WindowOpenChild: parent is split", 1056,
         [] {
             // The main window is current after openMain, so it is window 0 that is split and then
             // refused as a parent.
             split();
             return opened({.flags = 7 | FlagInsideParent, .parent = 0}) == -1;
         }},
        {"WindowOpenChild: 100 dialogs loaded", 1087,
         [] {
             loadHundredDialogs();
             return withoutDialog(opened({.width = 200, .height = 100, .dialog = kResizable}));
         }},
        {"WindowOpenChild: dialog not in the resources", 1007,
         [] { return withoutDialog(opened({.width = 200, .height = 100, .dialog = kNoDialog})); }},
        {"WindowOpenChild: dialog of the wrong style", 1045,
         [] { return withoutDialog(opened({.width = 200, .height = 100, .dialog = kPopup})); }},
        {"WindowOpenChild: menu not in the resources", 1002,
         [] {
             const int n = opened({.width = 200, .height = 100, .menu = kNoMenu});
             return n > 0 && !BarTable.menus(n).menu;
         }},

        {"WindowSplit: window holds a dialog", 1046,
         [] {
             const int n = opened({.width = 200, .height = 100});
             // The child just opened is current, so the dialog goes into it and the split below is
             // tried on it too.
             WindowDialog(kResizable);
             return split()[0] == -1 && !splitRecord(n) && dialogRecord(n);
         }},
        {"WindowSplit: fewer than two window numbers free", 1121,
         [] {
             // Child numbers end at 50: with 1 to 49 taken one is left, and a split needs two.
             for (int k = 1; k <= 49; ++k) opened({.flags = 7 | FlagHidden, .width = 50, .height = 50});
             WindowSelect(0);
             return split()[0] == -1 && !splitRecord(0);
         }},
        {"WindowSplit: pane dialog loaded already", 1091,
         [] {
             opened({.width = 200, .height = 100, .dialog = kFixed});
             // Back to the main window: the child holds a dialog itself, so splitting it would
             // give 1046 instead of 1091.
             WindowSelect(0);
             return withoutDialog(split({.dialogs = std::array<int, 2>{kFixed, 0}})[0]);
         }},
        {"WindowSplit: 100 dialogs loaded", 1087,
         [] {
             loadHundredDialogs();
             return withoutDialog(split({.dialogs = std::array<int, 2>{kResizable, 0}})[0]);
         }},
        {"WindowSplit: pane dialog not in the resources", 1007,
         [] { return withoutDialog(split({.dialogs = std::array<int, 2>{kNoDialog, 0}})[0]); }},
        {"WindowSplit: pane dialog of the wrong style", 1045,
         [] { return withoutDialog(split({.dialogs = std::array<int, 2>{0, kPopup}})[1]); }},
        {"WindowSplit: pane menu not in the resources", 1002,
         [] {
             const int pane = split({.menus = std::array<int, 2>{kNoMenu, 0}})[0];
             return pane > 0 && !BarTable.menus(pane).menu;
         }},

        {"WindowDialog: 100 dialogs loaded", 1087,
         [] {
             loadHundredDialogs();
             // Opening asks for no dialog, so the full table does not matter until WindowDialog.
             const int n = opened({.width = 200, .height = 100});
             WindowDialog(kResizable);
             return withoutDialog(n);
         }},
        {"WindowDialog: dialog not in the resources", 1007,
         [] {
             const int n = opened({.width = 200, .height = 100});
             WindowDialog(kNoDialog);
             return withoutDialog(n);
         }},
        {"WindowDialog: dialog of the wrong style", 1045,
         [] {
             const int n = opened({.width = 200, .height = 100});
             WindowDialog(kPopup);
             return withoutDialog(n);
         }},
    };
    for (const Case& c : cases) {
        // Clears what the case before left, such as 49 children or a full dialog table, so that no
        // case depends on its place in the list.
        WindowCloseAll();
        openMain();
        // An error from the set-up could pass for the refusal, so this stops the whole test, while
        // the two checks after the call let the remaining cases run.
        ASSERT_EQ(WInfoError(1), 0) << c.condition;
        const bool left = c.provoke();
        EXPECT_EQ(WInfoError(1), c.error) << c.condition;
        EXPECT_TRUE(left) << c.condition;
    }
}

}  // namespace
