// The engineer's first steps: a new project, the analysis run, and every result view the menus
// offer after it.
#include <QImage>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/view3dstate.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kStartDialog = 139;
constexpr int kAnalyze = 105, kAnalyzeProgress = 1225, kAnalyzeOk = 1032;
constexpr int kView3D = 181;

// A new project run, the "Analyze" dialog still up.
void newProjectRun(flows::Program& p) {
    flows::newProject(p);
    ASSERT_FALSE(p.dialogShown(kStartDialog));
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(kAnalyze));
}

}  // namespace

std::string caption3D(flows::Program& p) {
    return p.read([] { return std::string(VIEW3DSTATE.VIEW3DCAPTION.trimmed()); });
}

FLOW(Analysis, NewProjectRunShowsTheDeformedGroup) {
    newProjectRun(p);
    EXPECT_EQ(p.dialogCaption(kAnalyze), "Analyze");
    EXPECT_NE(p.fieldText(kAnalyze, kAnalyzeProgress).find("successfully completed"), std::string::npos);
    p.click(kAnalyze, kAnalyzeOk);
    EXPECT_FALSE(p.dialogShown(kAnalyze));
    const std::string caption = caption3D(p);
    EXPECT_EQ(caption.rfind("Displacement Uxz", 0), 0u) << caption;
    EXPECT_NE(caption.find("Max = "), std::string::npos) << caption;
    EXPECT_GT(flows::colourCount(p.grab(flows::Target::dialogArea(kView3D))), 8);
}

// Each entry of the result menus shows its result: the 3D pane another picture, a result
// command a dialog of its own with a picture or table in it.
FLOW(Analysis, EveryResultViewShowsItsResult) {
    newProjectRun(p);
    p.click(kAnalyze, kAnalyzeOk);

    const std::vector<std::vector<std::string>> views3D = {
        {"Deformations 3D", "Deformed Shape"}, {"Deformations 3D", "Resultant Displacement Uxz"},
        {"Deformations 3D", "Displacement Ux"}, {"Deformations 3D", "Displacement Uz"},
        {"Forces 3D", "Bending Moment, Mx"}, {"Forces 3D", "Bending Moment, Mz"}, {"Forces 3D", "Shear Force, Qx"},
        {"Forces 3D", "Shear Force, Qz"}, {"Forces 3D", "Soil Reaction, SRx"}, {"Forces 3D", "Soil Reaction, SRz"},
        {"Forces 3D", "Axial Force, Fy"}};
    std::set<std::string> captions;
    for (const auto& entry : views3D) {
        SCOPED_TRACE(entry.back());
        p.menu(entry);
        EXPECT_TRUE(p.menuChecked(entry));
        captions.insert(caption3D(p));
        EXPECT_GT(flows::colourCount(p.grab(flows::Target::dialogArea(kView3D))), 8);
    }
    // Deformed Shape and Uxz share their picture; the other nine differ.
    EXPECT_EQ(captions.size(), views3D.size() - 1);

    const std::vector<std::string> graphs = p.menuItems({"Result Graph"});
    EXPECT_EQ(graphs.size(), 18u);
    for (const std::string& entry : graphs) {
        SCOPED_TRACE(entry);
        const std::vector<int> before = p.shownDialogs();
        p.menu({"Result Graph", entry});
        std::vector<int> opened;
        for (int d : p.shownDialogs())
            if (std::find(before.begin(), before.end(), d) == before.end()) opened.push_back(d);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_GT(flows::colourCount(p.grab(flows::Target::dialogArea(opened[0]))), 8) << "dialog " << opened[0];
        p.closeDialog(opened[0]);
        EXPECT_FALSE(p.dialogShown(opened[0]));
    }
}
