// The main window, child windows, selection, WindowUnits, placement and shutdown.
#include <gtest/gtest.h>

#include <array>

#include <QApplication>

#include "platform/desktop/desktop.h"
#include "platform/qt/qtwidget.h"
#include "platform/windows/userinput.h"
#include "resources/resources.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/bars/bartable.h"
#include "toolkit/core/bars/wmenu.h"
#include "toolkit/core/bars/wmenutoolbar.h"
#include "toolkit/core/messages/wmessageget.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowrevert.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"

namespace {

class Windows : public Toolkit {};

TEST_F(Windows, WindowOpenWithoutArgumentsTakesEightTenthsOfTheScreenCentred) {
    WindowOpen();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(clientOf(0).width, 1366 * 80 / 100);
    EXPECT_EQ(clientOf(0).height, 768 * 80 / 100);
    EXPECT_EQ(CurrentDrawable.width, 1092);
    EXPECT_EQ(CurrentDrawable.height, 614);
    const plat::Rect f = WindowTable.frame(0)->geometry();
    EXPECT_EQ(f.x, (1366 - f.width) / 2);
    EXPECT_EQ(f.y, (768 - f.height) / 2);
    EXPECT_EQ(WindowTable.frame(0)->title(), "");
    EXPECT_TRUE(WindowTable.frame(0)->options().sizable);
    EXPECT_TRUE(WindowTable.frame(0)->options().maximizeBox);
    EXPECT_EQ(WindowTable.statusBar(0), nullptr);
    EXPECT_EQ(WindowTable.windowFlags(0), 7);
    EXPECT_EQ(WindowTable.currentWindow, 0);
    EXPECT_TRUE(CurrentDrawable.mainWindowOpen);
    // The colour table: the 16 basic colours, then the desktop's text and window colours;
    // white is current.
    const int basic[16] = {0x000000, 0x0000BF, 0x00BFBF, 0x00BF00, 0xBFBF00, 0xBF0000, 0xBF00BF, 0xBFBFBF,
                           0x404040, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(WindowColourTable[k], basic[k]) << k;
    EXPECT_EQ(WindowColourTable[16], plat::systemColour(plat::SystemColour::Text));
    EXPECT_EQ(WindowColourTable[17], plat::systemColour(plat::SystemColour::Base));
    EXPECT_EQ(WindowColourIndex, 15);
    // The message types on at start.
    for (int t = 1; t <= 19; ++t)
        EXPECT_EQ(MessageEnabled[t] != 0, t == 1 || t == 2 || t == 3 || t == 4 || t == 7 || t == 8 || t == 9 || t == 13 ||
                                              t == 14 || t == 19)
            << t;
}

TEST_F(Windows, OutOfRangeArgumentsCountAsAbsent) {
    WindowOpen({.width = 0, .height = -5, .paletteSize = 48, .screen = 3});
    EXPECT_EQ(clientOf(0).width, 1092);
    EXPECT_EQ(clientOf(0).height, 614);
}

TEST_F(Windows, AStatusBarGrowsTheFrameAndKeepsItCentred) {
    WindowOpen({.flags = 7 | FlagStatusBar, .width = 600, .height = 400, .title = "Vellisont  "});
    ASSERT_NE(WindowTable.statusBar(0), nullptr);
    const int bar = WindowTable.statusBar(0)->geometry().height;
    EXPECT_GT(bar, 0);
    EXPECT_EQ(clientOf(0).width, 600);
    EXPECT_EQ(clientOf(0).height, 400);  // the client keeps the requested size
    const plat::Rect f = WindowTable.frame(0)->geometry();
    EXPECT_EQ(f.height, 400 + bar);
    EXPECT_EQ(f.y, (768 - 400) / 2 - bar / 2);  // moved up by half the bar
    EXPECT_EQ(WindowTable.frame(0)->title(), "Vellisont");
    // The bar lies below the client.
    EXPECT_EQ(WindowTable.statusBar(0)->geometry().y, clientOf(0).bottom());
}

// A centred frame that its bars enlarge moves up by half of each bar, each half rounded down on
// its own; opened maximised, its normal rectangle stays where the centring put it and only grows.
class FixtureWindows : public FixtureToolkit {};

TEST_F(FixtureWindows, BarsKeepACentredChildCentredUnlessItOpensMaximised) {
    openMain();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        int n = 0;
        WindowOpenChild(n, {.flags = 7 | FlagStatusBar | (maximised ? FlagMaximized : 0), .width = 300, .height = 200,
                            .toolbars = std::array<int, 4>{700, 0, 0, 701}});
        ASSERT_GT(n, 0);
        const plat::Frame& f = *WindowTable.frame(n);
        const plat::Rect normal = maximised ? f.normalGeometry() : f.geometry();
        const int top = WindowTable.toolbarWidths(n)[0], bottom = WindowTable.toolbarWidths(n)[3];
        const int bar = WindowTable.statusBar(n)->geometry().height;
        ASSERT_GT(top, 0);
        ASSERT_GT(bottom, 0);
        const int before = normal.height - top - bottom - bar;  // the frame the centring placed
        const int centred = (768 - before) / 2;
        EXPECT_EQ(normal.y, maximised ? centred : centred - top / 2 - bottom / 2 - bar / 2);
        EXPECT_EQ(normal.x, (1366 - normal.width) / 2);
        WindowCloseChild(n);
    }
}

TEST_F(Windows, ASecondWindowOpenChangesNothingAndAfterCloseAllItOpensAgain) {
    WindowOpen({.width = 600, .height = 400, .title = "First"});
    WMessageEnable(MouseButtonUp, 1);
    WindowOpen({.width = 300, .height = 200, .title = "Second"});
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(WindowTable.frame(0)->title(), "First");
    EXPECT_EQ(clientOf(0).width, 600);
    WindowCloseAll();
    EXPECT_EQ(WindowTable.frame(0), nullptr);
    EXPECT_FALSE(CurrentDrawable.mainWindowOpen);
    EXPECT_EQ(MessageEnabled[MouseButtonUp], 0);  // back to the start value
    WindowOpen({.width = 300, .height = 200, .title = "Again"});
    EXPECT_EQ(WindowTable.frame(0)->title(), "Again");
    EXPECT_EQ(clientOf(0).width, 300);
    WindowCloseAll();
    WindowCloseAll();  // with nothing open it runs through
}

// After the shutdown no window, bar or menu is left, the main window's flags say closed, and
// the message types are on and off as the start has them: those the program switches on (5, 10,
// 11, 16) off again.
TEST_F(Windows, CloseAllLeavesNoWindowAndTheMessageTypesAsAtTheStart) {
    WindowOpen({.flags = 7 + 32, .width = 600, .height = 400, .title = "Main"});
    WMenu(30001);
    WMenuToolbar(30101);
    int child = 0;
    WindowOpenChild(child, {.flags = 7 + 32, .width = 200, .height = 100, .menu = 30003});
    WMenuToolbar(30102, child, 2);
    for (int type : {5, 10, 11, 16}) WMessageEnable(type, 1);
    WindowCloseAll();
    EXPECT_EQ(WindowTable.windowFlags(0), -1);
    EXPECT_EQ(WInfoWindow(16), 0);
    EXPECT_EQ(WInfoWindow(15), 50);
    EXPECT_EQ(WindowTable.currentWindow, 0);
    EXPECT_EQ(WindowTable.highestWindow, 0);
    for (int n = 0; n <= kMaxChildWindow; ++n) {
        EXPECT_EQ(WindowTable.frame(n), nullptr) << n;
        EXPECT_EQ(WindowTable.statusBar(n), nullptr) << n;
        EXPECT_EQ(menuOf(n), nullptr) << n;
        for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(toolbarOf(n, slot), nullptr) << n << " slot " << slot;
    }
    for (int type = 1; type <= 19; ++type) {
        const bool on = type <= 4 || type == 7 || type == 8 || type == 9 || type == 13 || type == 14 || type == 19;
        EXPECT_EQ(MessageEnabled[type] != 0, on) << "type " << type;
    }
}

TEST_F(Windows, ChildNumbersAreReusedLowestFirstAndLimitedToFifty) {
    openMain();
    int a = 0, b = 0, c = 0;
    WindowOpenChild(a, {.width = 200, .height = 100});
    WindowOpenChild(b, {.width = 200, .height = 100});
    WindowOpenChild(c, {.width = 200, .height = 100});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(WindowTable.currentWindow, 3);
    WindowCloseChild(2);
    EXPECT_EQ(WindowTable.currentWindow, 3);  // closing a window that is not current keeps it
    int d = 0;
    WindowOpenChild(d, {.width = 200, .height = 100});
    EXPECT_EQ(d, 2);
    int info = 0;
    YYWindowInfo(15, info);
    EXPECT_EQ(info, 47);
    for (int k = 4; k <= 50; ++k) {
        int n = 0;
        WindowOpenChild(n, {.flags = 7 | FlagHidden, .width = 50, .height = 50});
        ASSERT_EQ(n, k);
    }
    int extra = 0;
    WindowOpenChild(extra, {.width = 50, .height = 50});
    EXPECT_EQ(extra, -1);
    EXPECT_EQ(WInfoError(1), 1121);
    EXPECT_EQ(WindowTable.highestWindow, 50);
}

TEST_F(Windows, ClosingTheCurrentChildMakesWindowZeroCurrent) {
    openMain();
    int a = 0;
    WindowOpenChild(a, {.width = 200, .height = 100});
    WindowCloseChild(a);
    EXPECT_EQ(WindowTable.currentWindow, 0);
    EXPECT_EQ(WindowTable.windowFlags(a), -1);
    EXPECT_EQ(WindowTable.frame(a), nullptr);
    EXPECT_EQ(WindowTable.highestWindow, 0);
    WindowCloseChild(0);
    EXPECT_EQ(WInfoError(1), 1003);
    WindowCloseChild(7);
    EXPECT_EQ(WInfoError(1), 1003);
}

// A top-level child without a size or place takes 8/10 of its owner's monitor, centred on it:
// while the active dialog is visible, the dialog's monitor when it stands alone; else the main
// window's. The second monitor lies right of the first.
TEST_F(Windows, ATopLevelChildOpensOnTheMonitorOfTheActiveDialog) {
    openMain();
    const MonitorTableType kept = MonitorTable;
    MonitorTable.count = 2;
    MonitorTable.entries[1] = {2000, 0, 1000, 500};
    std::unique_ptr<plat::Frame> dialog = plat::Frame::createTopLevel({});
    dialog->setGeometry({2100, 100, 200, 100});
    dialog->show(plat::ShowState::Normal, false);
    for (const bool dialogUp : {true, false}) {
        SCOPED_TRACE(dialogUp);
        DialogTable.activeModeless = dialogUp ? dialog.get() : nullptr;
        const MonitorEntry& m = MonitorTable.entries[dialogUp ? 1 : 0];
        int n = 0;
        WindowOpenChild(n, {});
        ASSERT_GT(n, 0);
        EXPECT_EQ(clientOf(n).width, m.width * 80 / 100);
        EXPECT_EQ(clientOf(n).height, m.height * 80 / 100);
        const plat::Rect f = WindowTable.frame(n)->geometry();
        EXPECT_EQ(f.x, m.left + (m.width - f.width) / 2);
        WindowCloseChild(n);
    }
    DialogTable.activeModeless = nullptr;
    MonitorTable = kept;
}

TEST_F(Windows, AChildInsideAParentTakesEightThousandUnitsCentred) {
    openMain();
    int n = 0;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent});
    ASSERT_EQ(n, 1);
    EXPECT_EQ(clientOf(n).width, 8000 * 600 / 9999);
    EXPECT_EQ(clientOf(n).height, 8000 * 400 / 9999);
    const plat::Rect f = WindowTable.frame(n)->geometry();
    EXPECT_EQ(f.x, (600 - f.width) / 2);
    EXPECT_EQ(f.y, (400 - f.height) / 2);
    EXPECT_EQ(WindowTable.parentWindow(n), 0);
    // Positions in WindowUnits of the parent.
    int m = 0;
    WindowOpenChild(m, {.flags = 7 | FlagInsideParent, .x = 9999, .y = 0, .width = 1000, .height = 1000});
    EXPECT_EQ(WindowTable.frame(m)->geometry().x, 599);
    EXPECT_EQ(WindowTable.frame(m)->geometry().y, 0);
}

TEST_F(Windows, ChildrenAreRefusedByParentsThatCannotHoldThem) {
    openMain();
    int hidden = 0;
    WindowOpenChild(hidden, {.flags = 7 | FlagHidden, .width = 100, .height = 100});
    int n = 0;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .parent = hidden});
    EXPECT_EQ(n, -1);
    EXPECT_EQ(WInfoError(1), 1016);
    EXPECT_EQ(WindowTable.currentWindow, hidden);  // the parent was selected and stays current
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .parent = 33});
    EXPECT_EQ(n, -1);
    EXPECT_EQ(WInfoError(1), 1003);
}

TEST_F(Windows, WindowUnitsConvertByTheDrawableSize) {
    CurrentDrawable.width = 1000;
    CurrentDrawable.height = 500;
    int px = 0, py = 0, ux = 0, uy = 0;
    YYUnitsToPixels(9999, 9999, px, py);
    EXPECT_EQ(px, 999);
    EXPECT_EQ(py, 499);
    YYUnitsToPixels(5000, 0, px, py);
    EXPECT_EQ(px, 499);  // (W - 1) x units / 9999, truncated
    YYPixelsToUnits(999, 0, ux, uy);
    EXPECT_EQ(ux, 9994);  // (999.5 x 9999 / 1000) truncated
    EXPECT_EQ(uy, 9);
    // Round trips stay within one pixel.
    for (int p : {0, 1, 250, 500, 998, 999}) {
        YYPixelsToUnits(p, 0, ux, uy);
        YYUnitsToPixels(ux, 0, px, py);
        EXPECT_LE(std::abs(px - p), 1) << p;
    }
    CurrentDrawable.width = 1;
    YYPixelsToUnits(0, 0, ux, uy);
    EXPECT_EQ(ux, 0);
}

TEST_F(Windows, SelectionOfAWindowThatIsNotOpenChangesNothing) {
    openMain();
    int a = 0;
    WindowOpenChild(a, {.width = 200, .height = 100});
    WindowSelect(0);
    for (int bad : {51, -1, 9}) {
        WindowSelect(bad);
        EXPECT_EQ(WInfoError(1), 1003) << bad;
        EXPECT_EQ(WindowTable.currentWindow, 0);
        EXPECT_EQ(CurrentDrawable.width, 600);
    }
    WindowSelect(a);
    EXPECT_EQ(CurrentDrawable.width, 200);
    EXPECT_EQ(WindowTable.menuWindow, a);
}

TEST_F(Windows, WindowRaiseKeepsOrReportsTheLastError) {
    openMain();
    YYLastErrorSet(44);
    WindowRaise(0);
    EXPECT_EQ(WInfoError(1), 44);
    WindowRaise(12);
    EXPECT_EQ(WInfoError(1), 1003);
}

TEST_F(Windows, WindowSizePosInsideAParentUsesItsUnits) {
    openMain();
    int n = 0;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .x = 0, .y = 0, .width = 3000, .height = 3000});
    const plat::Rect before = WindowTable.frame(n)->geometry();
    WindowSizePos({.width = 5000});
    EXPECT_EQ(WindowTable.currentWindow, n);
    EXPECT_EQ(clientOf(n).width, 5000 * 600 / 9999);
    EXPECT_EQ(CurrentDrawable.width, clientOf(n).width);
    EXPECT_EQ(WindowTable.frame(n)->geometry().x, before.x);  // position kept
    WindowSizePos({.x = 9999, .state = 3});
    EXPECT_FALSE(WindowTable.frame(n)->isShownToParent());
    EXPECT_EQ(WindowTable.frame(n)->geometry().x, 599);
    int state = -1;
    YYWindowInfo(9, state);
    EXPECT_EQ(state, 3);
}

TEST_F(Windows, AMaximisedChildReturnsToItsRectangleAfterTheParentWasResized) {
    openMain();
    int n = 0;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .x = 100, .y = 100, .width = 3000, .height = 3000});
    const plat::Rect normal = WindowTable.frame(n)->geometry();
    WindowSizePos({.state = 2});
    EXPECT_EQ(WindowTable.frame(n)->geometry().width, 600);
    WindowSelect(0);
    WindowSizePos({.width = 700, .height = 500});
    EXPECT_EQ(WindowTable.frame(n)->geometry().width, 700);  // follows the parent's new size
    WindowSelect(n);
    WindowSizePos({.state = 1});
    EXPECT_EQ(WindowTable.frame(n)->geometry(), normal);
}

// Following its parent's new size, a maximised child keeps its place among its siblings: a
// window opened over it stays over it.
TEST_F(Windows, AMaximisedChildFollowsItsParentWithoutComingToTheFront) {
    openMain();
    int below = 0, above = 0;
    WindowOpenChild(below, {.flags = 7 | FlagInsideParent | FlagMaximized});
    WindowOpenChild(above, {.flags = 7 | FlagInsideParent, .x = 100, .y = 100, .width = 3000, .height = 3000});
    settle();
    auto order = [](int n) {
        const QWidget* w = plat::qtWidget(*WindowTable.frame(n));
        return w->parentWidget()->children().indexOf(const_cast<QWidget*>(w));
    };
    ASSERT_LT(order(below), order(above));
    WindowSelect(0);
    WindowSizePos({.width = 700, .height = 500});
    settle();
    EXPECT_EQ(WindowTable.frame(below)->geometry().width, 700);
    EXPECT_LT(order(below), order(above));
}

// Restored by WindowSizePos without a size, a minimised window takes back the size it had, inside
// a parent and top-level alike: a minimised window's own client is no size to keep.
TEST_F(Windows, AMinimisedWindowRestoredWithoutASizeTakesBackItsSize) {
    openMain();
    for (const int inside : {static_cast<int>(FlagInsideParent), 0}) {
        SCOPED_TRACE(inside);
        int n = 0;
        WindowOpenChild(n, {.flags = 7 | inside, .x = 100, .y = 100, .width = inside ? 3000 : 300,
                            .height = inside ? 3000 : 200});
        settle();
        const plat::Rect normal = WindowTable.frame(n)->geometry();
        const plat::Rect client = clientOf(n);
        WindowSizePos({.state = 0});
        settle();
        ASSERT_EQ(WindowTable.frame(n)->showState(), plat::ShowState::Minimized);
        WindowSizePos({.state = 1});
        settle();
        EXPECT_EQ(WindowTable.frame(n)->geometry(), normal);
        EXPECT_EQ(clientOf(n).width, client.width);
        EXPECT_EQ(clientOf(n).height, client.height);
        EXPECT_EQ(CurrentDrawable.width, client.width);
        WindowCloseChild(n);
    }
}

// Opened hidden and maximised, a window is maximised all the same: its frame, status bar and
// client take the maximised size while it stays hidden; shown later it shows maximised, and
// restored it takes the size it was opened with. Inside a parent the maximised size is the
// parent's client, top-level what a window opened maximised and shown gets.
TEST_F(Windows, AHiddenMaximisedWindowTakesTheMaximisedSizeAndShowsMaximised) {
    openMain();
    int shown = 0;
    WindowOpenChild(shown, {.flags = 7 | FlagMaximized, .width = 300, .height = 200});
    settle();
    const plat::Rect maximisedTopLevel = WindowTable.frame(shown)->geometry();
    WindowCloseChild(shown);
    const struct {
        int flags;
        plat::Rect maximised;
        int clientWidth, clientHeight;  // as opened
    } cases[] = {
        {FlagInsideParent, {0, 0, 600, 400}, 3000 * 600 / 9999, 3000 * 400 / 9999},
        {0, maximisedTopLevel, 300, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const int size = c.flags ? 3000 : 300;
        int n = 0;
        WindowOpenChild(n, {.flags = 7 | FlagMaximized | FlagHidden | FlagStatusBar | c.flags, .x = 0, .y = 0,
                            .width = size, .height = c.flags ? 3000 : 200});
        ASSERT_GT(n, 0);
        plat::Frame& f = *WindowTable.frame(n);
        EXPECT_FALSE(f.isShownToParent());
        EXPECT_EQ(f.geometry(), c.maximised);
        const plat::Rect content = f.contentRect(), bar = WindowTable.statusBar(n)->geometry();
        EXPECT_EQ(bar.bottom(), content.bottom());
        EXPECT_EQ(clientOf(n).width, content.width);
        EXPECT_EQ(clientOf(n).height, content.height - bar.height);
        EXPECT_EQ(CurrentDrawable.width, clientOf(n).width);
        // Keeping its state keeps it hidden: a window asked to stay as it is does not appear.
        WindowSizePos({});
        EXPECT_FALSE(f.isShownToParent());
        EXPECT_EQ(f.geometry(), c.maximised);

        WindowRaise(n);
        EXPECT_TRUE(f.isShownToParent());
        EXPECT_EQ(f.showState(), plat::ShowState::Maximized);
        EXPECT_EQ(f.geometry(), c.maximised);
        WindowSizePos({.state = 1});
        EXPECT_EQ(clientOf(n).width, c.clientWidth);
        EXPECT_EQ(clientOf(n).height, c.clientHeight);
        WindowCloseChild(n);
    }
}

// The main window likewise: its client size is the maximised one the moment it opens hidden.
TEST_F(Windows, AMainWindowOpenedHiddenAndMaximisedHasTheMaximisedClient) {
    WindowOpen({.flags = 7 | FlagMaximized, .width = 600, .height = 400});
    settle();
    const plat::Rect maximised = WindowTable.frame(0)->geometry();
    const int clientWidth = clientOf(0).width, clientHeight = clientOf(0).height;
    WindowCloseAll();
    WindowOpen({.flags = 7 | FlagMaximized | FlagHidden, .width = 600, .height = 400});
    EXPECT_FALSE(WindowTable.frame(0)->isShownToParent());
    EXPECT_EQ(WindowTable.frame(0)->geometry(), maximised);
    EXPECT_EQ(CurrentDrawable.width, clientWidth);
    EXPECT_EQ(CurrentDrawable.height, clientHeight);
    WindowRaise(0);
    EXPECT_EQ(WindowTable.frame(0)->showState(), plat::ShowState::Maximized);
}

TEST_F(Windows, IconsOfMinimisedChildrenStayOnTheBottomEdgeWhenTheParentShrinks) {
    openMain();
    std::array<int, 2> children{};
    for (int& n : children) {
        WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .width = 3000, .height = 3000});
        WindowSizePos({.state = 0});
    }
    WindowSelect(0);
    WindowSizePos({.width = 600, .height = 250});
    ASSERT_EQ(clientOf(0).height, 250);
    int x = 0;
    for (int n : children) {
        const plat::Rect icon = WindowTable.frame(n)->geometry();
        EXPECT_EQ(icon.bottom(), 250) << "child " << n;
        EXPECT_EQ(icon.x, x) << "child " << n;
        x += icon.width;
    }
}

// The focus reaching a window's client makes it the active window: its caption looks active and
// the caption of the window the focus came from inactive.
TEST_F(Windows, TheFocusReachingAClientMakesItsWindowTheActiveOne) {
    openMain();
    std::array<int, 2> children{};
    for (int& n : children) WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .width = 3000, .height = 3000});
    settle();
    ASSERT_TRUE(WindowTable.frame(children[1])->activeLook());
    WindowTable.client(children[0])->setFocus();
    plat::processPendingEvents();
    EXPECT_TRUE(WindowTable.frame(children[0])->activeLook());
    EXPECT_FALSE(WindowTable.frame(children[1])->activeLook());
}

// Only the program losing the activation leaves no window marked active; a window of its own
// taking the activation from the main window leaves the marks to that window.
TEST_F(Windows, TheProgramLosingTheActivationLeavesNoWindowActive) {
    openMain();
    int inside = 0, own = 0;
    WindowOpenChild(own, {.flags = 7, .width = 300, .height = 200});
    WindowSelect(0);
    WindowOpenChild(inside, {.flags = 7 | FlagInsideParent, .width = 3000, .height = 3000});
    settle();
    QWidget* main = plat::qtWidget(*WindowTable.frame(0));
    QWidget* other = plat::qtWidget(*WindowTable.frame(own));
    QApplication::setActiveWindow(main);
    WindowTable.client(inside)->setFocus();
    plat::processPendingEvents();
    ASSERT_TRUE(WindowTable.frame(inside)->activeLook());
    QApplication::setActiveWindow(other);
    plat::processPendingEvents();
    EXPECT_TRUE(WindowTable.frame(own)->activeLook());
    QApplication::setActiveWindow(nullptr);
    plat::processPendingEvents();
    for (int n : {inside, own}) EXPECT_FALSE(WindowTable.frame(n)->activeLook()) << "window " << n;
}

TEST_F(Windows, TitleAndIcon) {
    openMain();
    WindowTitle("New title   ");
    EXPECT_EQ(WindowTable.frame(0)->title(), "New title");
    WindowTitle(std::nullopt, 0);  // the program icon
    EXPECT_EQ(WInfoError(1), 0);
    WindowTitle("Other", 1999);  // no such icon: the title is still set
    EXPECT_EQ(WInfoError(1), 1015);
    EXPECT_EQ(WindowTable.frame(0)->title(), "Other");
    WindowTitle();
    EXPECT_EQ(WindowTable.frame(0)->title(), "Other");
}

TEST_F(Windows, RevertOfAPlainWindowIsAnError) {
    openMain();
    WindowRevert();
    EXPECT_EQ(WInfoError(1), 1096);
}

TEST_F(Windows, DestroyingAnOwnerDestroysItsOwnedWindows) {
    openMain();
    int owner = 0, owned = 0;
    WindowOpenChild(owner, {.width = 300, .height = 200});
    WindowOpenChild(owned, {.flags = 7 | FlagOwned, .width = 100, .height = 100, .parent = owner});
    int inside = 0;
    WindowOpenChild(inside, {.flags = 7 | FlagInsideParent, .parent = owner});
    WindowCloseChild(owner);
    EXPECT_EQ(WindowTable.frame(owner), nullptr);
    EXPECT_EQ(WindowTable.frame(owned), nullptr);
    EXPECT_EQ(WindowTable.frame(inside), nullptr);
    EXPECT_EQ(WindowTable.highestWindow, 0);
    int again = 0;
    WindowOpenChild(again, {.width = 100, .height = 100});
    EXPECT_EQ(again, 1);
}

// A top-level child has its parent as its owner for the window system only when it is opened
// with flag 256, else none, so that a click on the main window may bring that above it; a window
// inside another has no window of its own. A modal use keeps the window above the window it holds
// for that time only (the held window takes no input: the modal window must not go under it).
TEST_F(Windows, ATopLevelChildIsOwnedOnlyWhenOpenedOwned) {
    openMain();
    const plat::Frame& main = *WindowTable.frame(0);
    int viewer = 0, parent = 0, owned = 0, inside = 0;
    WindowOpenChild(viewer, {.flags = 1, .width = 100, .height = 100});
    WindowOpenChild(parent, {.width = 300, .height = 200});
    WindowOpenChild(owned, {.flags = 7 | FlagOwned, .width = 100, .height = 100, .parent = parent});
    WindowOpenChild(inside, {.flags = 7 | FlagInsideParent, .parent = parent});
    EXPECT_FALSE(WindowTable.frame(viewer)->isOwnedBy(main));
    EXPECT_FALSE(WindowTable.frame(parent)->isOwnedBy(main));
    EXPECT_TRUE(WindowTable.frame(owned)->isOwnedBy(*WindowTable.frame(parent)));
    EXPECT_FALSE(WindowTable.frame(inside)->isOwnedBy(main));

    YYWindowModalHold(viewer);
    EXPECT_TRUE(WindowTable.frame(viewer)->isOwnedBy(main));
    YYWindowModalRelease(viewer);
    EXPECT_FALSE(WindowTable.frame(viewer)->isOwnedBy(main));
}

TEST_F(Windows, ClientAreaKeepsWhatWasDrawnAndShowsTheBackground) {
    WindowOpen({.width = 200, .height = 100, .backgroundColour = 0x00EFEFEF});
    settle();
    plat::Client& c = *WindowTable.client(0);
    EXPECT_EQ(c.surface().pixel(10, 10), 0xEFEFEF);
    plat::Canvas(c.surface()).fill({0, 0, 20, 20}, 0x0000FF);
    c.showArea({0, 0, 20, 20});
    WindowSizePos({.width = 300, .height = 150});
    EXPECT_EQ(c.surface().width(), 300);
    EXPECT_EQ(c.surface().pixel(5, 5), 0x0000FF);     // drawn before the resize
    EXPECT_EQ(c.surface().pixel(250, 120), 0xEFEFEF);  // new area: the background
}

}  // namespace
