// Every window that has a menu closes from its own menu, its close box and its keys, and the
// program goes on: the window's menu bar, toolbars and the rest go while the menu that closed it
// is still closing, and nothing of them may be reached afterwards.
#include <functional>
#include <string>

#include <vector>

#include "results/tables/pilecapresultsids.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

struct Way {
    std::string name;
    std::function<void(flows::Program& p, int window)> close;
};

const Way kMenu{"File > Exit", [](flows::Program& p, int) { p.menu({"File", "Exit"}); }};
const Way kCloseBox{"the close box", [](flows::Program& p, int n) { p.closeWindow(n); }};
const Way kKeys{"Alt+F, X", [](flows::Program& p, int) {
                    p.key('F', flows::Alt);
                    p.key('X');
                }};

}  // namespace

FLOW(WindowsClose, TheReportAndTheViewerCloseEveryWayTheyOffer) {
    flows::newProjectAndRun(p);
    struct Window {
        std::string name;
        std::function<void(flows::Program& p)> open;
        std::vector<Way> ways;
    };
    const auto button = [](const std::string& tip) { return [tip](flows::Program& p) { p.toolbar(tip); }; };
    // The viewer's menu holds only its Save As BMP File.
    const Window windows[] = {
        {"the report", button("Report Generator"), {kMenu, kCloseBox, kKeys}},
        {"the viewer", button("Copy 3D Graph"), {kCloseBox}},
    };
    for (const Window& w : windows)
        for (const Way& way : w.ways) {
            w.open(p);
            const int n = p.openWindows().back();
            ASSERT_GT(n, 0) << w.name;
            way.close(p, n);
            EXPECT_FALSE(p.windowOpen(n)) << w.name << " by " << way.name;
            // The main window takes its commands again.
            p.menu({"Result Graph", "Pile Top Results"});
            EXPECT_TRUE(p.dialogShown(pilecapresults::CapDialog)) << w.name << " by " << way.name;
            p.closeDialog(pilecapresults::CapDialog);
        }
}

// Its menu and its close box end the program in the flows of unsaved work.
FLOW(WindowsClose, TheMainWindowClosesFromItsKeys) {
    flows::newProjectAndRun(p);
    kKeys.close(p, 0);
    EXPECT_TRUE(p.ended());
}
