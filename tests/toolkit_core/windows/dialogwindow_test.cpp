// Windows that hold a dialog of the resources (here the window core's stand-in dialogs).
#include <gtest/gtest.h>

#include "platform/drawing/fonts.h"
#include "resources/resources.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowsplit.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"

namespace res {
extern const Catalogue testToolkitResources;
}

namespace {

// The template's size in pixels by the rule of dialog units.
plat::PixelRect templateSize(int id) {
    const res::Dialog* d = res::findDialog(id);
    return plat::dialogUnitsToPixels(plat::dialogBaseUnits(plat::FontSpec{d->fontFace, d->fontSize, 400, false}), 0, 0,
                                     d->width, d->height);
}

class DialogWindow : public FixtureToolkit {};

TEST_F(DialogWindow, AFixedDialogGivesTheMainWindowItsSizeAndFixesIt) {
    WindowOpen({.flags = 7 | FlagMaximized, .width = 900, .height = 700, .dialog = 500});
    EXPECT_EQ(WInfoError(1), 0);
    const plat::PixelRect t = templateSize(500);
    EXPECT_EQ(clientOf(0).width, t.width);
    EXPECT_EQ(clientOf(0).height, t.height);
    EXPECT_FALSE(WindowTable.frame(0)->options().sizable);
    EXPECT_FALSE(WindowTable.frame(0)->options().maximizeBox);
    EXPECT_EQ(WindowTable.frame(0)->showState(), plat::ShowState::Normal);
    ASSERT_NE(dialogRecord(0), nullptr);
    EXPECT_EQ(dialogRecord(0)->dialogId, 500);
    EXPECT_EQ(DialogTable.currentDialogId, 500);
    EXPECT_TRUE(dialogRecord(0)->mainControl->isVisible());
}

TEST_F(DialogWindow, DialogsThatCannotFillAWindow) {
    WindowOpen({.width = 300, .height = 200, .dialog = 502});
    EXPECT_EQ(WInfoError(1), 1045);
    EXPECT_EQ(clientOf(0).width, 300);
    EXPECT_EQ(dialogRecord(0), nullptr);
    WindowCloseAll();
    WindowOpen({.width = 300, .height = 200, .dialog = 999});
    EXPECT_EQ(WInfoError(1), 1007);
    EXPECT_EQ(clientOf(0).height, 200);
}

TEST_F(DialogWindow, WindowDialogNeedsAResizingControlAndEnlargesASmallWindow) {
    openMain();
    int n = 0;
    WindowOpenChild(n, {.width = 50, .height = 40});
    WindowDialog(500);
    EXPECT_EQ(WInfoError(1), 1117);
    EXPECT_EQ(dialogRecord(n), nullptr);
    WindowDialog(501);
    EXPECT_EQ(WInfoError(1), 0);
    ASSERT_NE(dialogRecord(n), nullptr);
    const plat::PixelRect t = templateSize(501);
    EXPECT_EQ(clientOf(n).width, t.width);   // enlarged to hold the dialog
    EXPECT_EQ(clientOf(n).height, t.height);
    EXPECT_EQ(DialogTable.currentDialogId, 501);
    WindowDialog(501);
    EXPECT_EQ(WInfoError(1), 1038);
    // The dialog follows the window's size.
    WindowSizePos({.width = t.width + 100, .height = t.height + 50});
    EXPECT_EQ(dialogRecord(n)->mainControl->geometry().width, t.width + 100);
}

// Asked for a size below the dialog's first one, a window combined with a sizable dialog takes
// it, and the user may then make it that small too: opened with the dialog or given it later.
TEST_F(DialogWindow, WindowSizePosMakesADialogWindowSmallerThanItsDialog) {
    openMain();
    const plat::PixelRect t = templateSize(501);
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        int n = 0;
        if (later) {
            WindowOpenChild(n, {.width = 50, .height = 40});
            WindowDialog(501);
        } else {
            WindowOpenChild(n, {.dialog = 501});
        }
        ASSERT_EQ(clientOf(n).width, t.width);
        ASSERT_EQ(clientOf(n).height, t.height);
        WindowSizePos({.width = t.width - 40, .height = t.height - 20});
        EXPECT_EQ(clientOf(n).width, t.width - 40);
        EXPECT_EQ(clientOf(n).height, t.height - 20);
        const plat::Rect outer = WindowTable.frame(n)->geometry();
        EXPECT_EQ(dialogRecord(n)->minFrameWidth, outer.width);
        EXPECT_EQ(dialogRecord(n)->minFrameHeight, outer.height);
        EXPECT_EQ(WindowTable.frame(n)->sizeLimits().minWidth, outer.width);
        EXPECT_EQ(WindowTable.frame(n)->sizeLimits().minHeight, outer.height);
        WindowCloseChild(n);
    }
}

// A dialog another window holds is not put into a second one: closing either would unload it
// from under the other.
TEST_F(DialogWindow, WindowDialogRefusesADialogLoadedAlready) {
    openMain();
    int first = 0, second = 0;
    WindowOpenChild(first, {.width = 50, .height = 40});
    WindowDialog(501);
    ASSERT_EQ(WInfoError(1), 0);
    WindowOpenChild(second, {.width = 50, .height = 40});
    WindowDialog(501);
    EXPECT_EQ(WInfoError(1), 1091);
    EXPECT_EQ(dialogRecord(second), nullptr);
    ASSERT_NE(dialogRecord(first), nullptr);
    WindowCloseChild(second);
    EXPECT_GE(dialogHooks().find(501), 0);  // still the first window's
}

// The dialog a child is opened with is the one the field routines address next, also where it
// could not be put into the new window: one loaded already stays where it is and is current, one
// that is not in the resources leaves no dialog current.
TEST_F(DialogWindow, AChildOpenedWithADialogMakesItCurrentAlsoWhenItStaysOut) {
    openMain();
    int holder = 0, other = 0, second = 0, missing = 0;
    WindowOpenChild(holder, {.width = 200, .height = 100, .dialog = 500});
    WindowOpenChild(other, {.width = 200, .height = 100, .dialog = 501});
    ASSERT_EQ(DialogTable.currentDialogId, 501);
    WindowOpenChild(second, {.width = 200, .height = 100, .dialog = 500});
    EXPECT_EQ(WInfoError(1), 1091);
    EXPECT_EQ(dialogRecord(second), nullptr);
    EXPECT_EQ(DialogTable.currentDialogId, 500);
    WindowOpenChild(missing, {.width = 200, .height = 100, .dialog = 999});
    EXPECT_EQ(WInfoError(1), 1007);
    EXPECT_EQ(DialogTable.currentDialogId, 0);
}

TEST_F(DialogWindow, RevertGivesBackTheSizingBorderAndUnloadsTheDialog) {
    WindowOpen({.flags = 7, .dialog = 500});
    ASSERT_FALSE(WindowTable.frame(0)->options().sizable);
    WindowRevert();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_TRUE(WindowTable.frame(0)->options().sizable);
    EXPECT_TRUE(WindowTable.frame(0)->options().maximizeBox);
    EXPECT_EQ(dialogRecord(0), nullptr);
    EXPECT_EQ(DialogTable.currentDialogId, 0);
    EXPECT_EQ(dialogHooks().find(500), -1);
    WindowCloseAll();
    WindowOpen({.flags = 71, .dialog = 500});  // 64: fixed in any case
    WindowRevert();
    EXPECT_FALSE(WindowTable.frame(0)->options().sizable);
}

// Both panes take the split flags as their window flags; taking a dialog out of a pane gives
// its frame what those flags ask for (4: a maximise box).
TEST_F(DialogWindow, BothPanesTakeTheSplitFlagsAsTheirWindowFlags) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.splitFlags = SplitAbove | SplitSizeIsPane2,
                        .paneFlags = std::array<int, 2>{FlagNoCaption, FlagStatusBar},
                        .size = 3000});
    ASSERT_EQ(WInfoError(1), 0);
    WindowSelect(panes[0]);
    EXPECT_EQ(WInfoWindow(3), SplitAbove | SplitSizeIsPane2);
    WindowSelect(panes[1]);
    EXPECT_EQ(WInfoWindow(3), SplitAbove | SplitSizeIsPane2);
    EXPECT_FALSE(WindowTable.frame(panes[1])->options().maximizeBox);
    WindowDialog(501);
    ASSERT_EQ(WInfoError(1), 0);
    WindowRevert();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_TRUE(WindowTable.frame(panes[1])->options().maximizeBox);
    EXPECT_FALSE(WindowTable.frame(panes[1])->options().systemMenu);
}

TEST_F(DialogWindow, AFixedDialogInPaneOneSetsItsSizeAndFixesThePane) {
    openMain();
    std::array<int, 2> panes{};
    WindowSplit(panes, {.splitFlags = SplitAbove | SplitProportional,
                        .paneFlags = std::array<int, 2>{FlagNoCaption, FlagNoCaption},
                        .dialogs = std::array<int, 2>{500, 0}});
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_EQ(clientOf(panes[0]).height, templateSize(500).height);
    SplitRecord* q = splitRecord(0);
    EXPECT_TRUE(q->paneFlags1 & FlagFixedSize);
    EXPECT_FALSE(q->splitFlags & SplitProportional);
    EXPECT_FALSE(q->splitter->draggable());
    EXPECT_EQ(DialogTable.currentDialogId, 500);
    // A dialog that is loaded already cannot fill another window.
    int n = 0;
    WindowOpenChild(n, {.width = 100, .height = 100, .dialog = 500});
    EXPECT_EQ(WInfoError(1), 1091);
    EXPECT_GT(n, 0);
    EXPECT_EQ(dialogRecord(n), nullptr);
}

}  // namespace
