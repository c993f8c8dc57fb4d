// The errors of the routines that show, hide, place, title, colour and unload the current
// dialog: each refusal reported once under the routine's name, the dialog left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs/dialoghost.h"
#include "tests/toolkit_dialogs/dialogfixture.h"
#include "tests/harness/errorreports.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopen.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/dialogs/table/dialogtable.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/dialogs/view/yydialogcolour.h"

namespace {

using Reports = std::vector<std::pair<int, std::string>>;

class DialogErrors : public DialogsWithToolkit {
protected:
    struct Call {
        const char* routine;  // the name its report carries
        std::function<void()> call;
    };
    // Every routine of the current dialog as a whole.
    const std::vector<Call> wholeDialog{
        {"WDialogShow", [] { WDialogShow(); }},
        {"WDialogHide", [] { WDialogHide(); }},
        {"WDialogSizePos", [] { WDialogSizePos(120, 60, 10, 10); }},
        {"WDialogSizePos", [] { WDialogSize(120, 60); }},  // the size alone goes through WDialogSizePos
        {"WDialogTitle", [] { WDialogTitle("Title", 0); }},
        {"WDialogColour", [] { WDialogColour(10, 255, -2); }},
        {"WDialogUnload", [] { WDialogUnload(); }},
    };
};

TEST_F(DialogErrors, EveryRoutineWantsADialogSelected) {
    WDialogLoad(102, 5);
    WDialogUnload();
    ErrorReports reports;
    for (const Call& c : wholeDialog) {
        c.call();
        EXPECT_EQ(reports.take(), (Reports{{1005, c.routine}})) << c.routine;
    }
}

// A dialog that fills a window comes and goes with its window: the program cannot show, hide,
// place or unload it.
TEST_F(DialogErrors, ADialogCombinedWithAWindowIsTheWindowsToHandle) {
    WindowOpen({.width = 300, .height = 200, .dialog = 101});
    ASSERT_EQ(DialogTable.currentDialogId, 101);
    Dialog* d = findDialogById(101);
    ASSERT_NE(d, nullptr);
    const plat::Rect before = d->host->geometry();
    ErrorReports reports;
    for (const Call& c : wholeDialog) {
        const std::string routine = c.routine;
        if (routine == "WDialogTitle" || routine == "WDialogColour") continue;
        c.call();
        EXPECT_EQ(reports.take(), (Reports{{1047, c.routine}})) << c.routine;
        EXPECT_EQ(findDialogById(101), d) << c.routine;
        EXPECT_TRUE(d->host->isVisible()) << c.routine;
        EXPECT_EQ(d->host->geometry(), before) << c.routine;
    }
}

TEST_F(DialogErrors, AChildDialogIsNotShownInAWindowThatCannotShowIt) {
    WindowOpen({.width = 400, .height = 300});
    int hidden = -1;
    WindowOpenChild(hidden, {.flags = 7 | FlagHidden, .width = 200, .height = 150});
    ASSERT_GT(hidden, 0);
    ErrorReports reports;
    WDialogLoad(101, 55, hidden);
    WDialogShow();
    EXPECT_EQ(reports.take(), (Reports{{1016, "WDialogShow"}}));
    EXPECT_FALSE(findDialogById(55)->record.shown);
    EXPECT_FALSE(findDialogById(55)->host->isVisible());
}

TEST_F(DialogErrors, AChildDialogIsNotShownInAWindowCombinedWithADialog) {
    WindowOpen({.width = 300, .height = 200, .dialog = 101});
    ErrorReports reports;
    WDialogLoad(101, 55);  // a second copy, into the same window
    ASSERT_EQ(reports.take(), Reports{});
    WDialogShow();
    EXPECT_EQ(reports.take(), (Reports{{1046, "WDialogShow"}}));
    EXPECT_FALSE(findDialogById(55)->record.shown);
    EXPECT_FALSE(findDialogById(55)->host->isVisible());
}

}  // namespace
