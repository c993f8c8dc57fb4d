// What the screen shows of the results is the model's: the p-y curves drawn again store no node
// choice, so ticks alone leave the project as it was; and once the results are withdrawn the view
// check marks follow the model the 3D pane shows.
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"

namespace {

constexpr int kPyDialog = 103, kNodeGrid = 1065, kPyPicture = 1200, kPlotUpdate = 1194;
constexpr int kTitle = 101, kTitleField = 1153, kTitleOk = 1356;

std::vector<int> nodeChoice(flows::Program& p) {
    return p.read([] {
        std::vector<int> nodes;
        for (int k = 1; k <= PYPLOTNODENUM; ++k) nodes.push_back(PYPLOTNODE(k));
        return nodes;
    });
}

}  // namespace

FLOW(ShownResults, ThePyCurvesDrawnAgainStoreNoNodeChoice) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "P-Y Curve Plot"});
    ASSERT_TRUE(p.dialogShown(kPyDialog));
    ASSERT_EQ(nodeChoice(p), std::vector<int>{2});
    // A node ticked, the picture uncovered and drawn again: the choice waits for Plot/Update.
    p.clickCell(kPyDialog, kNodeGrid, 5, 1);
    p.grab(flows::Target::dialogField(kPyDialog, kPyPicture));
    EXPECT_EQ(nodeChoice(p), std::vector<int>{2});
    p.closeDialog(kPyDialog);
    p.menu({"File", "Exit"});
    EXPECT_TRUE(p.answers().asked().empty()) << p.answers().asked().front().text;
    EXPECT_TRUE(p.ended());
}

FLOW(ShownResults, PlotUpdateStoresTheTickedNodes) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "P-Y Curve Plot"});
    p.clickCell(kPyDialog, kNodeGrid, 5, 1);
    p.click(kPyDialog, kPlotUpdate);
    EXPECT_EQ(nodeChoice(p), (std::vector<int>{2, 5}));
}

FLOW(ShownResults, TheViewMarksFollowTheModelShownOnceTheResultsGo) {
    flows::newProjectAndRun(p);
    ASSERT_TRUE(p.menuChecked({"Deformations 3D", "Deformed Shape"}));
    p.menu({"Define", "Project Title"});
    p.type(kTitle, kTitleField, "Another title");
    p.click(kTitle, kTitleOk);
    ASSERT_EQ(p.read([] { return RESULTSFLAG; }), 0);
    EXPECT_FALSE(p.menuChecked({"Deformations 3D", "Deformed Shape"}));
    // The model shows in the display option it had.
    EXPECT_TRUE(p.menuChecked({"View", "Display Soil Volume - Open"}));
    EXPECT_FALSE(p.menuChecked({"View", "Display Model Contour"}));
}
