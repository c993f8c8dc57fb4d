// The errors of WGridEdit that leave the window as it was (a file that must exist and does not,
// windows inside the window) and those after which the grid window is built all the same (a
// mode or menu the window cannot have, a menu that is not there).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/userinput.h"
#include "tests/harness/guiharness.h"
#include "tests/harness/errorreports.h"
#include "tests/toolkit_dialogs/grid/window/grideditwindowfixture.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/grid/window/gridwindow.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

using Reports = std::vector<std::pair<int, std::string>>;
constexpr int kPiles = 1484;  // the grid of dialog 160
constexpr int kMenu = 300;    // a menu of the test resources

class WGridEditErrors : public GridEditWindows {
protected:
    void SetUp() override {
        GridEditWindows::SetUp();
        WDialogLoad(160);
    }
    // A new child window, current; inside `parent` when one is given.
    static int window(int parent = -1) {
        int n = -1;
        if (parent < 0) WindowOpenChild(n, {.flags = 39, .width = 300, .height = 200, .title = "Grid"});
        else WindowOpenChild(n, {.flags = 7 | FlagInsideParent, .width = 150, .height = 100, .parent = parent});
        WindowSelect(n);
        WDialogSelect(160);
        return n;
    }
};

TEST_F(WGridEditErrors, RefusedWindowsStayPlain) {
    const std::string missing = harness::testPath("no-such-grid.csv");
    const int plain = window();
    const int outer = window();
    window(outer);
    struct Case {
        int window;
        std::function<void()> edit;
        int error;
    };
    const Case cases[] = {
        {plain, [&] { WGridEdit(kPiles, missing, std::nullopt, std::nullopt, GridWindowFileMustExist); }, 1},
        {outer, [] { WGridEdit(kPiles); }, 1057},
    };
    ErrorReports reports;
    for (const Case& c : cases) {
        WindowSelect(c.window);
        c.edit();
        EXPECT_EQ(reports.take(), (Reports{{c.error, "WGridEdit"}})) << c.error;
        EXPECT_EQ(windowRecord(c.window), nullptr) << c.error;
    }
}

TEST_F(WGridEditErrors, WhatTheWindowCannotHaveIsLeftOut) {
    const int outer = window();
    const int modalInside = window(outer);
    const int menuInside = window(outer);
    const int noMenu = window();
    struct Case {
        int window;
        std::function<void()> edit;
        int error;
    };
    const Case cases[] = {
        {modalInside, [] { WGridEdit(kPiles, std::nullopt, GridWindowModal); }, 1052},
        {menuInside, [] { WGridEdit(kPiles, std::nullopt, GridWindowModeless, kMenu); }, 1051},
        {noMenu, [] { WGridEdit(kPiles, std::nullopt, GridWindowModeless, 4711); }, 1002},
    };
    ErrorReports reports;
    for (const Case& c : cases) {
        WindowSelect(c.window);
        c.edit();
        EXPECT_EQ(reports.take(), (Reports{{c.error, "WGridEdit"}})) << c.error;
        ASSERT_NE(gridWindowRecord(c.window), nullptr) << c.error;
        EXPECT_EQ(gridWindowRecord(c.window)->mode, GridWindowModeless) << c.error;
    }
    // A window inside another asked to be modal and to show a menu is told both.
    WindowSelect(window(outer));
    WGridEdit(kPiles, std::nullopt, GridWindowModal, kMenu);
    EXPECT_EQ(reports.take(), (Reports{{1052, "WGridEdit"}, {1051, "WGridEdit"}}));
    // A modal window takes no menu of the program's; it is built, waited for until closed, and
    // the error told then.
    const int modal = window();
    plat::postCloseRequest(*WindowTable.frame(modal));
    WGridEdit(kPiles, std::nullopt, GridWindowModal, kMenu);
    EXPECT_EQ(reports.take(), (Reports{{1026, "WGridEdit"}}));
    EXPECT_EQ(WindowTable.frame(modal), nullptr);
}

}  // namespace
