// The information queries: the screen, the current window, the current dialog and the memory
// bitmaps, by code.
#include <gtest/gtest.h>

#include <cmath>

#include "resources/resources.h"
#include "tests/toolkit_core/toolkitfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/messagebox.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/core/desktop/winfoscreen.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowcloseall.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"

namespace res {
extern const Catalogue testToolkitResources;
}

namespace {

class Information : public Toolkit {
protected:
    void SetUp() override {
        Toolkit::SetUp();
        res::useCatalogue(&res::testToolkitResources);
    }
    void TearDown() override {
        Toolkit::TearDown();
        res::useCatalogue(nullptr);
    }
};

// A pixel position in the client of a window that is w pixels wide, as WindowUnits.
int units(int pixels, int w) { return static_cast<int>(std::trunc((pixels + 0.5) * 9999.0 / w)); }

TEST_F(Information, TheScreenOfTheHarness) {
    struct Case {
        int code, expected;
    };
    const Case cases[] = {{1, 1366}, {2, 768}, {3, 16777216}, {4, 1}, {5, 1}, {28, 0}, {29, 0}, {30, 0}, {31, 0},
                          {32, 1}, {33, 1}, {36, 1}, {37, 0}, {38, 0}, {39, 1366}, {40, 768}, {41, 1}, {42, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(WInfoScreen(c.code), c.expected) << c.code;
    // System colours are packed RGB: the edit colours of the palette for the window's, black
    // on white.
    for (int code = 6; code <= 26; ++code) EXPECT_LT(static_cast<unsigned>(WInfoScreen(code)), 1u << 24) << code;
    EXPECT_EQ(WInfoScreen(6), 0x000000);
    EXPECT_EQ(WInfoScreen(7), 0xFFFFFF);
    int r = -5;
    YYMonitorRect(3, 2, r);
    EXPECT_EQ(r, -5);  // no second monitor: left as it was
    YYMonitorRect(4, 1, r);
    EXPECT_EQ(r, 768);
    // One monitor: every point is nearest to monitor 1, off the screen too.
    for (const auto& [x, y] : {std::pair{10, 10}, {-500, 5000}}) {
        r = -5;
        YYMonitorAtPoint(x, y, r);
        EXPECT_EQ(r, 1) << x << " " << y;
    }
    // Two monitors side by side, the primary one on the left: a point on neither belongs to the
    // nearer one, the primary only when it is the nearer.
    const MonitorTableType kept = MonitorTable;
    MonitorTable.count = 2;
    MonitorTable.entries[1] = {1366, 0, 1000, 500};
    struct AtPoint {
        int x, y, monitor;
    };
    for (const AtPoint& c : {AtPoint{1500, 100, 2}, AtPoint{1500, 520, 2}, AtPoint{3000, 100, 2}, AtPoint{1300, 900, 1},
                             AtPoint{-50, 10, 1}}) {
        r = -5;
        YYMonitorAtPoint(c.x, c.y, r);
        EXPECT_EQ(r, c.monitor) << c.x << " " << c.y;
    }
    MonitorTable = kept;
    // Codes 22 and 23 of the operating-system query answer 0; others leave the value.
    for (const auto& [code, answer] : {std::pair{22, 0}, {23, 0}, {21, -5}, {24, -5}}) {
        r = -5;
        YYOsMonitorInfo(code, r);
        EXPECT_EQ(r, answer) << code;
    }
}

TEST_F(Information, FontsAndMouse) {
    int size = 0, value = 0;
    std::string face;
    YYFontInfo(1, size, face);
    EXPECT_EQ(face, "Liberation Sans");  // what the dialog font stands for
    EXPECT_EQ(size, 8);
    YYFontInfo(5, size, face);
    EXPECT_FALSE(face.empty());
    EXPECT_GT(size, 0);
    YYMouseInfo(2, value);
    EXPECT_EQ(value, 3);
    YYMouseInfo(3, value);
    EXPECT_GT(value, 0);
}

TEST_F(Information, TheMainWindowInScreenPixelsAndAChildInItsParentsUnits) {
    EXPECT_EQ(WInfoWindow(16), 0);
    EXPECT_EQ(WInfoWindow(15), 50);  // no window yet: every child number is free
    openMain();
    const plat::Rect main = WindowTable.frame(0)->geometry();
    EXPECT_EQ(WInfoWindow(5), main.x);
    EXPECT_EQ(WInfoWindow(6), main.y);
    EXPECT_EQ(WInfoWindow(11), 600);
    EXPECT_EQ(WInfoWindow(12), 400);
    EXPECT_EQ(WInfoWindow(9), 1);
    EXPECT_EQ(WInfoWindow(16), 1);
    EXPECT_EQ(WInfoWindow(15), 50);
    EXPECT_EQ(WInfoWindow(3), 7);

    int n = 0;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .x = 2500, .y = 5000, .width = 4000, .height = 3000});
    ASSERT_EQ(n, 1);
    const plat::Rect child = WindowTable.frame(n)->geometry();
    EXPECT_EQ(WInfoWindow(4), 1);
    EXPECT_EQ(WInfoWindow(5), units(child.x, 600));
    EXPECT_EQ(WInfoWindow(6), units(child.y, 400));
    EXPECT_EQ(WInfoWindow(13), units(child.x, 600));
    EXPECT_EQ(WInfoWindow(15), 49);
    // The conversion selects nothing: the current window and a drawable of another size stay.
    EXPECT_EQ(WindowTable.currentWindow, 1);
    EXPECT_EQ(CurrentDrawable.width, clientOf(1).width);
    CurrentDrawable.width = 123;
    WInfoWindow(13);
    EXPECT_EQ(CurrentDrawable.width, 123);
    CurrentDrawable.width = clientOf(1).width;
    EXPECT_EQ(WInfoWindow(1), clientOf(1).width);
    EXPECT_EQ(WInfoWindow(2), clientOf(1).height);
    const int restoredWidth = clientOf(1).width, restoredHeight = clientOf(1).height;

    // Maximised, it answers the size it returns to.
    WindowSizePos({.state = 2});
    EXPECT_EQ(WInfoWindow(9), 2);
    EXPECT_EQ(WindowTable.frame(n)->geometry().width, 600);
    EXPECT_EQ(WInfoWindow(11), restoredWidth);
    EXPECT_EQ(WInfoWindow(12), restoredHeight);
    EXPECT_EQ(WInfoWindow(13), units(child.x, 600));
    EXPECT_EQ(WInfoWindow(14), units(child.y, 400));
    WindowSizePos({.state = 3});
    EXPECT_EQ(WInfoWindow(9), 3);

    WindowCloseAll();
    EXPECT_EQ(WInfoWindow(16), 0);
    EXPECT_EQ(WInfoWindow(15), 50);
}

TEST_F(Information, AWindowWithItsCornerOnNoMonitorIsOnTheOneShowingItsClient) {
    // A second monitor right of the harness screen; the main window's top-left corner lies above
    // it, on neither, its client mostly on the second.
    openMain();
    const MonitorTableType kept = MonitorTable;
    MonitorTable.count = 2;
    MonitorTable.entries[1] = {1366, 0, 1000, 500};
    WindowSizePos({.x = 1400, .y = -100});
    const plat::Point corner = WindowTable.client(0)->mapToGlobal({0, 0});
    const int monitor = WInfoWindow(18);
    MonitorTable = kept;
    EXPECT_LT(corner.y, 0);
    EXPECT_EQ(monitor, 2);
}

TEST_F(Information, AMaximisedMainWindowAnswersItsRestoredClient) {
    openMain();
    WindowSizePos({.state = 2});
    settle();
    ASSERT_EQ(WInfoWindow(9), 2);
    EXPECT_EQ(WInfoWindow(11), 600);
    EXPECT_EQ(WInfoWindow(12), 400);
    WindowSizePos({.state = 1});
}

// Opened hidden and maximised, a window already has the maximised client; it still answers the
// client it returns to, inside its parent and on the desktop.
TEST_F(Information, AWindowOpenedHiddenAndMaximisedAnswersItsRestoredClient) {
    openMain();
    struct Case {
        int flags, width, height, restoredWidth, restoredHeight;
    } cases[] = {
        {FlagInsideParent, 3000, 3000, 3000 * 600 / 9999, 3000 * 400 / 9999},
        {0, 300, 200, 300, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        WindowSelect(0);
        int n = 0;
        WindowOpenChild(n, {.flags = 7 | FlagMaximized | FlagHidden | c.flags, .x = 0, .y = 0, .width = c.width,
                            .height = c.height});
        ASSERT_GT(n, 0);
        ASSERT_EQ(WInfoWindow(9), 3);
        ASSERT_NE(clientOf(n).width, c.restoredWidth);  // the maximised client
        EXPECT_EQ(WInfoWindow(11), c.restoredWidth);
        EXPECT_EQ(WInfoWindow(12), c.restoredHeight);
        if (c.flags) {
            EXPECT_EQ(WInfoWindow(13), units(0, 600));
            EXPECT_EQ(WInfoWindow(14), units(0, 400));
        }
        WindowCloseChild(n);
    }
}

// Minimised and then hidden, a window inside its parent (where a minimised window is a small bar)
// still answers the place and size it is restored to.
TEST_F(Information, AHiddenMinimisedWindowAnswersItsRestoredPlace) {
    openMain();
    int n = 0;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .x = 1000, .y = 1000, .width = 3000, .height = 3000});
    settle();
    const plat::Rect normal = WindowTable.frame(n)->geometry();
    WindowSizePos({.state = 0});
    settle();
    WindowSizePos({.state = 3});
    settle();
    ASSERT_EQ(WInfoWindow(9), 3);
    int first = 0, second = 0, isChild = 0, parent = 0;
    YYWindowRect(0, first, second, isChild, parent);
    EXPECT_EQ(first, normal.x);
    EXPECT_EQ(second, normal.y);
    YYWindowRect(1, first, second, isChild, parent);
    EXPECT_EQ(first, normal.width);
    EXPECT_EQ(second, normal.height);
    WindowCloseChild(n);
}

TEST_F(Information, DialogsWithNoneLoadedAndTheLastErrorStays) {
    openMain();
    YYLastErrorSet(33);
    struct Case {
        int code, expected;
    };
    const Case cases[] = {{1, 0}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0},  {10, 0}, {11, 100},
                          {12, 0}, {13, 0}, {14, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}};
    for (const Case& c : cases) EXPECT_EQ(WInfoDialog(c.code), c.expected) << c.code;
    WInfoScreen(41);
    WInfoWindow(5);
    WInfoBitmap(1, 3);
    EXPECT_EQ(WInfoError(1), 33);
}

TEST_F(Information, ADialogInsideAWindowInThatWindowsUnits) {
    openMain();
    int n = 0;
    WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .x = 0, .y = 0, .width = 9000, .height = 9000, .dialog = 501});
    ASSERT_EQ(n, 1);
    ASSERT_EQ(WInfoDialog(3), 501);
    const plat::Widget* d = dialogHooks().widget(DialogTable.currentSlot);
    const plat::Rect g = d->geometry();
    const plat::Rect c = WindowTable.client(n)->geometry();
    EXPECT_EQ(WInfoDialog(10), 2);
    EXPECT_EQ(WInfoDialog(11), 99);
    EXPECT_EQ(WInfoDialog(12), g.width);
    EXPECT_EQ(WInfoDialog(14), 1);
    EXPECT_EQ(WInfoDialog(6), units(g.x, c.width));
    EXPECT_EQ(WInfoDialog(8), units(g.width, c.width));
    EXPECT_EQ(WInfoDialog(9), units(g.height, c.height));
    EXPECT_EQ(WInfoDialog(16), d->mapToGlobal({0, 0}).x);
}

TEST_F(Information, BitmapCodesWithoutBitmapsOrViewers) {
    openMain();
    EXPECT_EQ(WInfoBitmap(0, 3), 0);  // the main window is no bitmap viewer
    EXPECT_EQ(WInfoBitmap(7, 3), 0);  // nor is a window that is not open
    EXPECT_EQ(WInfoBitmap(1, 1), 0);  // a free slot
    EXPECT_EQ(WInfoBitmap(6), GraphicsState.bitmapSlots);
    EXPECT_EQ(WInfoBitmap(7), 4);
    EXPECT_EQ(WInfoBitmap(8), 0);
    EXPECT_EQ(WInfoBitmap(9), 0);
}

}  // namespace
