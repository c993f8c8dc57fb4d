// The report window while it holds the other windows: it stays above the main window, whichever
// is clicked, and the messages it shows stay above it.
#include <string>
#include <vector>

#include "platform/windows/inputblock.h"

#include "app/resid.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

constexpr int kF3 = flows::F1 + 2;
constexpr int kPageSetup = 32010, kCancel = 2;

bool mainWindowHeld(flows::Program& p) {
    return p.read([] { return plat::inputBlocked(*WindowTable.frame(0)); });
}

// Is window n kept above the main window as its own?
bool ownedByMain(flows::Program& p, int n) {
    return p.read([n] {
        return WindowTable.frame(n) && WindowTable.frame(0) && WindowTable.frame(n)->isOwnedBy(*WindowTable.frame(0));
    });
}

}  // namespace

FLOW(ReportWindow, TheReportAndItsMessagesStayAboveTheWindowsItHolds) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    const int report = p.openWindows().back();
    const std::string title = p.windowTitle(report);
    EXPECT_TRUE(ownedByMain(p, report));
    // A click on the main window, which takes no input meanwhile, leaves the report its own.
    p.click(flows::Target::windowClient(0), 40, 40);
    EXPECT_TRUE(ownedByMain(p, report));

    // "End of text reached" lies over the find dialog while that is open, else over the report.
    p.click(flows::Target::windowClient(report), 200, 100);
    p.key('F', flows::Control);
    p.typeText("no such words");
    p.answers().answerMessageBox(plat::ButtonOk);
    p.key(flows::Return);
    ASSERT_FALSE(p.answers().asked().empty());
    EXPECT_EQ(p.answers().asked().back().text, "End of text reached");
    EXPECT_EQ(p.answers().asked().back().over, "Find");
    p.key(flows::Escape);
    p.answers().answerMessageBox(plat::ButtonOk);
    p.key(kF3);
    EXPECT_EQ(p.answers().asked().back().text, "End of text reached");
    EXPECT_EQ(p.answers().asked().back().over, title);

    // Closed, it holds nothing any more: the main window takes input again.
    p.closeWindow(report);
    EXPECT_FALSE(p.windowOpen(report));
    p.menu({"Analyze", "Run Analysis"});
    EXPECT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.closeDialog(IDD_ANALYZE);
}

// A message or a dialog raised from the report leaves the main window held when it goes: the
// engineer cannot open another project and run it under a report of this one.
FLOW(ReportWindow, ItsMessagesAndDialogsLeaveTheMainWindowHeld) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    const int report = p.openWindows().back();
    const std::string title = p.windowTitle(report);
    ASSERT_TRUE(mainWindowHeld(p));

    p.click(flows::Target::windowClient(report), 200, 100);
    p.key('F', flows::Control);
    p.typeText("no such words");
    p.answers().answerMessageBox(plat::ButtonOk);
    p.key(flows::Return);
    ASSERT_EQ(p.messages().back(), "End of text reached");
    p.key(flows::Escape);
    EXPECT_TRUE(mainWindowHeld(p)) << "after the message";

    p.menu({"File", "Print"});
    ASSERT_TRUE(p.dialogShown(kPageSetup));
    p.click(kPageSetup, kCancel);
    EXPECT_TRUE(mainWindowHeld(p)) << "after the page set-up";

    // The main window's toolbar opens no result dialog while the report is up.
    const std::vector<int> dialogs = p.shownDialogs();
    p.toolbar("Pile Cap Deformations");
    EXPECT_EQ(p.shownDialogs(), dialogs);
    EXPECT_TRUE(p.windowOpen(report));
    EXPECT_EQ(p.windowTitle(report), title);

    // Closed, the report lets the same button work.
    p.closeWindow(report);
    EXPECT_FALSE(mainWindowHeld(p));
    p.toolbar("Pile Cap Deformations");
    EXPECT_NE(p.shownDialogs(), dialogs);
}
