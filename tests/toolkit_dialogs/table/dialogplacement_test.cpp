// Where a top-level dialog shown without a position goes when the desktop has two monitors: on
// the monitor that holds the window the active dialog lies in, wherever that dialog sits inside it.
#include <gtest/gtest.h>

#include "platform/dialogs/dialoghost.h"
#include "platform/windows/frame.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"

namespace {

// The monitor table of a desktop with a second monitor right of the first, lower and smaller, as
// the start-up reads it from the screens; the simulated screen itself stays one.
class TwoMonitors : public DialogsInMainWindow {
protected:
    static constexpr MonitorEntry kFirst{0, 0, 1366, 768}, kSecond{1366, 100, 1000, 700};
    void SetUp() override {
        DialogsInMainWindow::SetUp();
        kept_ = MonitorTable;
        MonitorTable.count = 2;
        MonitorTable.primary = 0;
        MonitorTable.entries[0] = kFirst;
        MonitorTable.entries[1] = kSecond;
    }
    void TearDown() override {
        MonitorTable = kept_;
        DialogsInMainWindow::TearDown();
    }
    // The main window's frame with its top-left corner at (x, y) of the desktop.
    static void placeMainWindow(int x, int y) {
        plat::Frame& f = *WindowTable.frame(0);
        f.setGeometry({x, y, f.geometry().width, f.geometry().height});
    }
    static plat::Rect centred(const MonitorEntry& m, const plat::Rect& dialog) {
        return {m.left + (m.width - dialog.width) / 2, m.top + (m.height - dialog.height) / 2, dialog.width, dialog.height};
    }

private:
    MonitorTableType kept_;
};

TEST_F(TwoMonitors, ATopLevelDialogGoesToTheMonitorOfTheActiveDialogsTopLevelWindow) {
    const struct {
        const char* active;
        int mainX, mainY;                // the main window's corner
        int activeDialog, x, y;          // the dialog shown before (mode 2), where
        bool leftFor;                    // the user left it: no dialog active, it is the fallback owner
        MonitorEntry expected;
    } cases[] = {
        // A child dialog's place is in its window's client: near the top left corner of the
        // client, yet the window stands on the second monitor.
        {"a child dialog in the main window on the second monitor", 1500, 200, 130, 0, 0, false, kSecond},
        {"a child dialog in the main window on the first monitor", 100, 100, 130, 9000, 9000, false, kFirst},
        // A top-level dialog is its own top-level window, away from the main window.
        {"a top-level dialog on the second monitor", 100, 100, 103, 1600, 300, false, kSecond},
        {"a top-level dialog on the first monitor", 1500, 200, 103, 100, 100, false, kFirst},
        {"no dialog active, the fallback owner on the second monitor", 100, 100, 103, 1600, 300, true, kSecond},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        placeMainWindow(c.mainX, c.mainY);
        WDialogLoad(c.activeDialog);
        WDialogShow(c.x, c.y, 0, 2);
        plat::Widget* before = findDialogById(c.activeDialog)->host.get();
        ASSERT_EQ(DialogTable.activeModeless, before);
        if (c.leftFor) {
            DialogTable.activeModeless = nullptr;
            DialogTable.defaultOwnerFrame = before;
        }
        WDialogLoad(102);
        WDialogShow();
        EXPECT_EQ(WInfoError(1), 0);
        const Dialog& shown = *findDialogById(102);
        const plat::Rect g = shown.host->geometry();
        const plat::Rect expected = centred(c.expected, g);
        EXPECT_EQ(g.x, expected.x);
        EXPECT_EQ(g.y, expected.y);
        WDialogUnload();
        WDialogSelect(c.activeDialog);
        WDialogUnload();
    }
}

}  // namespace
