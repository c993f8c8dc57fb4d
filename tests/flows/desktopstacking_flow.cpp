// Windows over the main window under a real window manager and on a bare X server: every dialog
// the program opens over it, and every window a modal use holds it with (the report, the result
// tables), stays above it however the engineer clicks that, the report's message boxes lie above
// the report, and the keys typed after a click on a window that a modal box holds go to that
// box. A window of its own (the bitmap viewer) comes on top when it opens, but is owned by no
// window: the main window, clicked, comes above it. (Headless, nothing stacks windows.)
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/projectdialogs/projectdialogids.h"
#include "app/resid.h"
#include "platform/qt/qtwidget.h"
#include "results/tables/pilecapresultsids.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "toolkit/core/windows/windowtable.h"

namespace {

constexpr int kF3 = flows::F1 + 2;
constexpr int kPageSetup = 32010, kView3D = 181;

using flows::fromDialog;
using flows::menuEntry;
using flows::Opening;
using flows::toolbarButton;

template <class T>
std::vector<T> added(const std::vector<T>& before, const std::vector<T>& now) {
    std::vector<T> newer;
    for (const T& x : now)
        if (std::find(before.begin(), before.end(), x) == before.end()) newer.push_back(x);
    return newer;
}

// The main window clicked as the engineer clicks it under a window manager: on its title bar (the
// window manager raises it; the program is given no click).
void clickMainTitleBar(flows::Program& p) { p.clickTitleBar(0); }

// Opens what the step opens and clicks the main window: every window and dialog the step opened
// is still up and above it (each dialog owned by it, each window held by a modal use). Then they
// are closed with their close boxes, newest first.
void eachStaysAboveTheMainWindow(flows::Program& p, const std::vector<Opening>& openings,
                                 const std::function<void(flows::Program&)>& clickMain = clickMainTitleBar) {
    for (const Opening& o : openings) {
        const std::vector<int> windows = p.openWindows(), dialogs = p.shownDialogs();
        o.open(p);
        const std::vector<int> newWindows = added(windows, p.openWindows());
        const std::vector<int> newDialogs = added(dialogs, p.shownDialogs());
        EXPECT_FALSE(newWindows.empty() && newDialogs.empty()) << o.name << " opened nothing";
        clickMain(p);
        for (int n : newWindows) EXPECT_TRUE(p.windowOpen(n) && p.stackedAbove(n, 0)) << o.name << ": window " << n;
        for (int d : newDialogs) EXPECT_TRUE(p.dialogShown(d) && p.dialogStackedAbove(d, 0)) << o.name << ": dialog " << d;
        for (auto n = newWindows.rbegin(); n != newWindows.rend(); ++n)
            if (p.windowOpen(*n)) p.closeWindow(*n);
        for (auto d = newDialogs.rbegin(); d != newDialogs.rend(); ++d)
            if (p.dialogShown(*d)) p.closeDialog(*d);
        EXPECT_EQ(p.openWindows(), windows) << o.name;
        EXPECT_EQ(p.shownDialogs(), dialogs) << o.name;
    }
}

// Copy 3D Graph's viewer, a window of its own: on top as it opens, below the main window once
// that is clicked.
void viewerOnTopUntilTheMainWindowIsClicked(flows::Program& p,
                                            const std::function<void(flows::Program&)>& clickMain) {
    const std::vector<int> windows = p.openWindows();
    p.toolbar("Copy 3D Graph");
    const std::vector<int> opened = added(windows, p.openWindows());
    ASSERT_EQ(opened.size(), 1u);
    const int viewer = opened.front();
    EXPECT_TRUE(p.stackedAbove(viewer, 0)) << "the viewer, opened";
    clickMain(p);
    ASSERT_TRUE(p.windowOpen(viewer));
    EXPECT_TRUE(p.stackedAbove(0, viewer)) << "the main window, clicked";
    p.closeWindow(viewer);
}

}  // namespace

DESKTOP_FLOW(Stacking, DialogsAndHeldWindowsStayAboveTheMainWindowClickedBetween) {
    ASSERT_TRUE(p.dialogShown(IDD_START));
    p.clickTitleBar(0);
    EXPECT_TRUE(p.dialogStackedAbove(IDD_START, 0)) << "the start dialog";
    flows::newProject(p);
    std::vector<Opening> inputs = flows::inputMenuWindows();
    inputs.push_back(toolbarButton("Define Section"));
    inputs.push_back(toolbarButton("Display Soil Layers"));
    inputs.push_back({"3D view's menu > Display Pile Layout", [](flows::Program& p) {
                          p.answers().answerMenu(40094);
                          p.click(flows::Target::dialogArea(kView3D), 100, 100, 3);
                      }});
    inputs.push_back(menuEntry("File", "Print"));
    inputs.push_back(menuEntry("Help", "About Vellisont"));
    eachStaysAboveTheMainWindow(p, inputs);

    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.clickTitleBar(0);
    EXPECT_TRUE(p.dialogStackedAbove(IDD_ANALYZE, 0)) << "the Analyze dialog";
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);

    std::vector<Opening> results{
        menuEntry("Result Graph", "Pile Top Results"),
        fromDialog("Pile Top Results > Summary", {"Result Graph", "Pile Top Results"}, pilecapresults::CapDialog,
                   pilecapresults::SummaryButton),
    };
    for (Opening& o : flows::resultPlotsAndTables()) results.push_back(std::move(o));
    results.push_back(toolbarButton("Report Generator"));
    eachStaysAboveTheMainWindow(p, results);
}

DESKTOP_FLOW(Stacking, AWindowOfItsOwnComesOnTopAndGoesBelowTheMainWindowClicked) {
    flows::newProject(p);
    viewerOnTopUntilTheMainWindowIsClicked(p, clickMainTitleBar);
}

// The window manager makes a window the engineer clicks the active one, also one that a modal box
// holds (which takes no input meanwhile): the keys typed next go to the box.
DESKTOP_FLOW(Stacking, KeysAfterAClickOnAHeldWindowGoToTheModalBox) {
    flows::newProject(p);
    const struct {
        std::vector<std::string> menu;
        int box;
    } boxes[] = {{{"File", "Print"}, kPageSetup}, {{"Define", "Project Title"}, projectdialogs::TitleDialog}};
    for (const auto& b : boxes) {
        p.menu(b.menu);
        ASSERT_TRUE(p.dialogShown(b.box));
        p.clickOnScreen(flows::Target::windowClient(0));
        p.keysOnScreen({"Escape"});
        EXPECT_FALSE(p.dialogShown(b.box)) << b.menu.back() << ": Escape did not reach it";
        if (p.dialogShown(b.box)) p.closeDialog(b.box);
    }
}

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

// On a bare X server (what `xvfb-run` gives) nothing keeps a window above its owner but the
// program: the main window, raised as it takes the focus, must not hide the start dialog that
// holds it, nor a dialog or a held window opened over it and then the main window clicked; a
// window of its own goes below it.
BARE_X_FLOW(Stacking, OwnedWindowsStayAboveTheMainWindowWithoutAWindowManager) {
    ASSERT_TRUE(p.dialogShown(IDD_START));
    EXPECT_TRUE(p.dialogStackedAbove(IDD_START, 0)) << "the start dialog";
    p.clickOnScreen(flows::Target::windowClient(0));
    EXPECT_TRUE(p.dialogStackedAbove(IDD_START, 0)) << "the start dialog, the main window clicked";
    // Its button clicked by hand: the main window takes the keys back (nothing else gives them).
    p.clickOnScreen(flows::Target::dialogField(IDD_START, IDC_STARTNEW));
    ASSERT_FALSE(p.dialogShown(IDD_START));
    const std::vector<int> windows = p.openWindows(), dialogs = p.shownDialogs();
    p.keysOnScreen({"alt+p", "Return"});
    EXPECT_TRUE(p.openWindows() != windows || p.shownDialogs() != dialogs)
        << "Alt+P, Return after the start dialog opened nothing: the keys went nowhere";
    for (int n : added(windows, p.openWindows())) p.closeWindow(n);
    for (int d : added(dialogs, p.shownDialogs())) p.closeDialog(d);
    // The 3D view, a pane of the main window, where a click picks nothing but a pile.
    const auto clickMainClient = [](flows::Program& p) { p.clickOnScreen(flows::Target::dialogArea(kView3D)); };
    eachStaysAboveTheMainWindow(p,
                                {
                                    menuEntry("Project", "Pile Information"),
                                    menuEntry("Define", "Project Title"),
                                    menuEntry("Define", "Pile Length and Layout"),
                                    menuEntry("File", "Print"),
                                },
                                clickMainClient);
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    clickMainClient(p);
    EXPECT_TRUE(p.dialogStackedAbove(IDD_ANALYZE, 0)) << "the Analyze dialog";
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    eachStaysAboveTheMainWindow(p,
                                {
                                    menuEntry("Result Graph", "Pile Top Results"),
                                    toolbarButton("Report Generator"),
                                },
                                clickMainClient);
    viewerOnTopUntilTheMainWindowIsClicked(p, clickMainClient);
}

// The server's keyboard stays on the main window while the program takes another window as its
// active one, which is then hidden (as a dialog that held the input and was activated meanwhile):
// no focus event tells the program, which takes the main window back from the server, so that
// the keys typed reach it.
BARE_X_FLOW(Stacking, TheKeyboardTheServerLeftOnTheMainWindowReachesIt) {
    ASSERT_TRUE(p.dialogShown(IDD_START));
    p.clickOnScreen(flows::Target::dialogField(IDD_START, IDC_STARTNEW));
    ASSERT_FALSE(p.dialogShown(IDD_START));
    p.read([] {
        auto* other = new QWidget;
        other->show();
        QApplication::setActiveWindow(other);
        other->hide();
        delete other;
        return 0;
    });
    const std::vector<int> windows = p.openWindows(), dialogs = p.shownDialogs();
    EXPECT_TRUE(p.read([] { return QApplication::activeWindow() == plat::qtWidget(*WindowTable.frame(0)); }));
    p.keysOnScreen({"alt+p", "Return"});
    EXPECT_TRUE(p.openWindows() != windows || p.shownDialogs() != dialogs)
        << "Alt+P, Return opened nothing: the keys went nowhere";
}
