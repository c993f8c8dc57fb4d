// What the screen shows of the results is the model's: the p-y curves drawn again are those of
// the ticked nodes, as Plot/Update draws them; once the results are withdrawn the view check
// marks follow the model the 3D pane shows; and the tabulated results list the piles the 3D view
// shows.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/resid.h"
#include "model/inputpara.h"
#include "model/pilesectionproperties.h"
#include "model/sectionshapes.h"
#include "model/vellisontunit.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "tests/harness/dialogreads.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/grideditor.h"
#include "toolkit/dialogs/grid/model/gridrecord.h"
#include "view3d/view3dids.h"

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

FLOW(ShownResults, ThePyCurvesDrawnAgainTakeTheTicksAsPlotUpdateDoes) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "P-Y Curve Plot"});
    ASSERT_TRUE(p.dialogShown(kPyDialog));
    ASSERT_EQ(nodeChoice(p), std::vector<int>{2});
    // A node ticked, the picture uncovered and drawn again: the ticks are the node choice.
    p.clickCell(kPyDialog, kNodeGrid, 5, 1);
    p.grab(flows::Target::dialogField(kPyDialog, kPyPicture));
    EXPECT_EQ(nodeChoice(p), (std::vector<int>{2, 5}));
}

FLOW(ShownResults, PlotUpdateStoresTheTickedNodes) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "P-Y Curve Plot"});
    p.clickCell(kPyDialog, kNodeGrid, 5, 1);
    p.click(kPyDialog, kPlotUpdate);
    EXPECT_EQ(nodeChoice(p), (std::vector<int>{2, 5}));
}

namespace {

// The new project's bored piles made rectangular, 1.2 m by 0.4 m: the two lateral planes bear on
// different widths and get different soil resistances.
void rectangularPiles() {
    const double d[5] = {1.2, 0.4, 0.0, 0.0, 0.0};
    STSECTION(1) = 2;
    P1SECTION(1) = d[0];
    P2SECTION(1) = d[1];
    section::sectionWidths(2, d, PILEDXSECTION(1), PILEDZSECTION(1));
    double netArea = 0;
    PILESECTIONPROPERTIES(2, d[0], d[1], d[2], d[3], d[4], PILELSSECTION(1), PILEASSECTION(1), netArea,
                          PILEIXXSECTION(1), PILEIZZSECTION(1));
}

}  // namespace

// The p-y curves shown are those of the x loading plane: the width across x and the soil
// resistances computed for it. In the sand of node 2 the last point lies past 3b/80, on the
// ultimate resistance times the pile's p-y factor.
FLOW_ARGS(ShownResults, ThePyCurvesOfARectangularPileAreThoseOfItsWidthAcrossX,
          flows::projectsBeforeStart({{"rectangular.grp", rectangularPiles}})) {
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    ASSERT_EQ(p.read([] { return RESULTSFLAG; }), 1);
    p.menu({"Result Graph", "P-Y Curve Plot"});
    ASSERT_TRUE(p.dialogShown(kPyDialog));
    const auto shown = p.read([] {
        return std::vector<double>{PILEDXSECTION(1), PILEDZSECTION(1), PYDISPG(25, 2), PYPUG(25, 2),
                                   PYGC(1) * PUPXGC(1, 2), PYGC(1) * PUPZGC(1, 2)};
    });
    ASSERT_NE(shown[0], shown[1]);
    EXPECT_DOUBLE_EQ(shown[2], 0.0458 * shown[0]);
    EXPECT_DOUBLE_EQ(shown[3], shown[4]);
    EXPECT_NE(shown[3], shown[5]);
}

// An opening loads the menu anew: no view entry carries a mark until a view command, the
// analysis dialog's OK or a change shows a view; a project saved with results and opened again
// shows its deformed group unmarked.
FLOW(ShownResults, AProjectOpensWithoutAViewMark) {
    const std::vector<std::vector<std::string>> views = {
        {"Deformations 3D", "Deformed Shape"}, {"View", "Display Model Contour"},
        {"View", "Display Soil Volume - Open"}, {"View", "Display Pile and Pile Cap Only"}};
    flows::newProject(p);
    for (const auto& v : views) EXPECT_FALSE(p.menuChecked(v)) << v[1];
    p.menu({"Analyze", "Run Analysis"});
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    ASSERT_TRUE(p.menuChecked(views[0]));
    const std::string name = p.read([] { return INPUTFILENAME.trimmed(); });
    p.answers().answerFile(name);
    p.menu({"File", "Open"});
    ASSERT_EQ(p.read([] { return RESULTSDISPLAY; }), 1);
    for (const auto& v : views) EXPECT_FALSE(p.menuChecked(v)) << v[1];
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

// The tabulated results list only the piles the display options include: pile 3 alone, its
// nodes along the piles and its head at the heads.
FLOW(ShownResults, TheTabulatedResultsListThePilesThe3DViewShows) {
    constexpr int kAlong = 174, kAlongGrid = 1104, kHeads = 178, kHeadGrid = 1515, kIncluded = 4;
    flows::newProjectAndRun(p);
    p.menu({"View", "Settings"});
    ASSERT_TRUE(p.dialogShown(view3d::DisplayOptionsDialog));
    p.click(view3d::DisplayOptionsDialog, view3d::UnselectAllButton);
    // The tick box near the left of pile 3's "Included" cell, which the grid's scroll bar
    // partly covers.
    const auto [x, y] = p.read([] {
        const GridRecord& g = harness::dialogGrid(view3d::DisplayOptionsDialog, view3d::PileGrid);
        const int row = 3 - 1;
        return std::pair{g.rowLabelWidth + gridColumnLeft(g, kIncluded - 1) + g.rowHeight / 2,
                         g.headerHeight + (row - g.topRow) * (g.rowHeight - 1) + g.rowHeight / 2};
    });
    p.click(flows::Target::dialogField(view3d::DisplayOptionsDialog, view3d::PileGrid), x, y);
    p.click(view3d::DisplayOptionsDialog, view3d::OkButton);
    ASSERT_EQ(p.read([] { return PILE3DSELECT(1) + PILE3DSELECT(2) + PILE3DSELECT(3) + PILE3DSELECT(4); }), 1);

    p.menu({"Result Graph", "Tabulated Results along Pile Length"});
    ASSERT_TRUE(p.dialogShown(kAlong));
    const auto rowsAndFirstPiles = [&p](int dialog, int grid) {
        return p.read([dialog, grid] {
            const GridRecord& g = harness::dialogGrid(dialog, grid);
            std::string first, last;
            YYGridCellText(g, 0, 0, first, 0);
            YYGridCellText(g, 0, g.rowCount - 1, last, 0);
            return std::tuple{g.rowCount, first, last};
        });
    };
    const int nodes = p.read([] { return NE + 1; });
    EXPECT_EQ(rowsAndFirstPiles(kAlong, kAlongGrid), std::tuple(nodes, std::string("3"), std::string("3")));
    p.closeDialog(kAlong);
    p.menu({"Result Graph", "Tabulated Results at Pile Head"});
    ASSERT_TRUE(p.dialogShown(kHeads));
    EXPECT_EQ(rowsAndFirstPiles(kHeads, kHeadGrid), std::tuple(1, std::string("3"), std::string("3")));
}
