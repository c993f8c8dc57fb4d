// The windows that show a project's pictures and results: a bitmap viewer is titled
// "Bitmap viewer" whatever it shows, after a Save As too, and every such window goes when the
// project is left, at File > New already.
#include <functional>
#include <string>
#include <vector>

#include "input/layout/layoutids.h"
#include "input/soil/profileids.h"
#include "model/vellisontunit.h"
#include "results/tables/pilecapresultsids.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kView3D = 181, kDisplayPileLayout = 40094;

std::string projectName(flows::Program& p) {
    return p.read([] {
        const std::string path = INPUTFILENAME.trimmed();
        return path.substr(path.rfind('/') + 1);
    });
}

// Copy 3D Graph: the viewer it opens.
int copy3DGraph(flows::Program& p) {
    const std::vector<int> before = p.openWindows();
    p.toolbar("Copy 3D Graph");
    const std::vector<int> after = p.openWindows();
    return after.size() == before.size() + 1 ? after.back() : -1;
}

}  // namespace

FLOW(ProjectWindows, TheBitmapViewerKeepsItsTitleThroughASaveAs) {
    flows::newProjectAndRun(p);
    const int viewer = copy3DGraph(p);
    ASSERT_GT(viewer, 0);
    EXPECT_EQ(p.windowTitle(viewer), "Bitmap viewer");
    p.answers().answerFile(p.path("renamed.grp"));
    p.toolbar("Save As");  // the main window's, beside the viewer in front
    ASSERT_EQ(projectName(p), "renamed.grp");
    EXPECT_EQ(p.windowTitle(viewer), "Bitmap viewer");
}

FLOW(ProjectWindows, ThePicturesAndResultsOfAProjectLeftGoWithIt) {
    flows::newProjectAndRun(p);
    const std::vector<int> viewers = {copy3DGraph(p), copy3DGraph(p)};
    for (int viewer : viewers) ASSERT_GT(viewer, 0);
    // The views that leave the main window its input while they are up (the plots along the
    // piles, the curves and the tables hold it: the project cannot be left under them).
    const struct {
        std::string name;
        std::function<void(flows::Program&)> open;
        int dialog;
    } results[] = {
        {"Pile Top Results", [](flows::Program& p) { p.toolbar("Pile Top Results"); }, pilecapresults::CapDialog},
        {"Pile Cap Deformations", [](flows::Program& p) { p.toolbar("Pile Cap Deformations"); },
         pilecapresults::ContourDialog},
        {"Display Soil Layers", [](flows::Program& p) { p.toolbar("Display Soil Layers"); }, profile::Dialog},
        {"Display Pile Layout",
         [](flows::Program& p) {
             p.answers().answerMenu(kDisplayPileLayout);
             p.click(flows::Target::dialogArea(kView3D), 100, 100, 3);
         },
         pilelayout::LayoutPlotDialog},
    };
    for (const auto& r : results) {
        r.open(p);
        ASSERT_TRUE(p.dialogShown(r.dialog)) << r.name;
    }

    const auto noneLeft = [&](const char* when) {
        for (int viewer : viewers) EXPECT_FALSE(p.windowOpen(viewer)) << "a bitmap viewer " << when;
        for (const auto& r : results) EXPECT_FALSE(p.dialogShown(r.dialog)) << r.name << " " << when;
    };
    // File > New leaves the project at once: its windows go before the start dialog asks what next.
    p.menu({"File", "New"});
    noneLeft("at the start dialog");
    flows::newProject(p);
    noneLeft("in the new project");
}
