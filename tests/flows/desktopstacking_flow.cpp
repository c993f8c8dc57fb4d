// The report window under a real window manager: it stays above the main window however the
// engineer clicks that, its message boxes lie above it, and it stays above once a box has closed.
// (Headless, nothing stacks windows.)
#include <string>
#include <vector>

#include "app/resid.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kF3 = flows::F1 + 2;

}  // namespace

DESKTOP_FLOW(Stacking, TheReportAndItsMessagesStayAboveTheMainWindow) {
    flows::newProjectAndRun(p);
    p.toolbar("Report Generator");
    const int report = p.openWindows().back();
    EXPECT_TRUE(p.stackedAbove(report, 0));
    // The main window takes no input meanwhile, but the window manager raises it on a click.
    p.clickOnScreen(flows::Target::windowClient(0));
    EXPECT_TRUE(p.stackedAbove(report, 0));
    p.clickTitleBar(0);
    EXPECT_TRUE(p.stackedAbove(report, 0));

    // Find's "End of text reached" over the find dialog, F3's over the report; each box lies
    // above every other window, and once it has closed the report is still above.
    p.clickOnScreen(flows::Target::windowClient(report));
    p.key('F', flows::Control);
    p.typeText("no such words");
    p.answers().answerMessageBox(plat::ButtonOk);
    p.key(flows::Return);
    p.key(flows::Escape);
    EXPECT_TRUE(p.stackedAbove(report, 0));
    p.answers().answerMessageBox(plat::ButtonOk);
    p.key(kF3);
    const std::vector<flows::Program::ShownBox> boxes = p.boxesShown();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, "End of text reached");
        EXPECT_TRUE(box.onTop) << "a message box lay under another window";
    }
    EXPECT_TRUE(p.stackedAbove(report, 0));
    p.clickTitleBar(0);
    EXPECT_TRUE(p.stackedAbove(report, 0));

    // Closed, it holds nothing any more: the main menus work again.
    p.closeWindow(report);
    p.menu({"Analyze", "Run Analysis"});
    EXPECT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.closeDialog(IDD_ANALYZE);
}
