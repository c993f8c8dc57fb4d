// The report window while it holds the other windows: it stays above the main window, whichever
// is clicked, and the messages it shows stay above it.
#include <string>

#include "app/resid.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

constexpr int kF3 = flows::F1 + 2;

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
