// The p-y curve output dialog: the node rows of a pile (depth, level, layer strength, model
// name, layer colour), the pile menu, and the node selection taken from the ticks and plotted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/load/pycurveoutput.h"
#include "input/load/pycurvesplothook.h"
#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "tests/harness/dialogreads.h"
#include "tests/input/load/groupfactorsfixture.h"
#include "toolkit/dialogs/grid/model/gridcells.h"
#include "toolkit/dialogs/grid/model/wgrid.h"
#include "toolkit/dialogs/table/wdialog.h"

using namespace pycurveoutput;

namespace {

// What the plot was handed, kept by the plotter the test binds.
struct Plotted {
    int calls = 0, n = -1;
    std::vector<double> disp, pu;
    std::vector<int> nodes;
} plotted;

void recordPlot(std::span<const double> disp, std::span<const double> pu, int n, std::span<const int> nodes) {
    ++plotted.calls;
    plotted.n = n;
    plotted.disp.assign(disp.begin(), disp.end());
    plotted.pu.assign(pu.begin(), pu.end());
    plotted.nodes.assign(nodes.begin(), nodes.end());
}

// Five metres of soft clay (Su 40 kPa) over ten of sand (35 degrees) under piles 25 m long with
// 50 elements: node n stands at 0.5 (n - 1) m, node 11 on the boundary, nodes 32 to 51 below
// the profile.
class PyCurves : public GroupEffectDialogs {
protected:
    void SetUp() override {
        GroupEffectDialogs::SetUp();
        plotted = {};
        setPyCurvesPlotter(recordPlot);
        NE = 50;
        for (int i = 1; i <= PILEN; ++i) PILELG(i) = 25.0;
        LAYERNO = 2;
        setLayer(1, 2, 22);
        LAYERTHK(1) = 5.0;
        PYPARA(2, 1) = 40.0;
        LAYERCOLOR(1) = 0x3366CC;
        setLayer(2, 3, 31);
        LAYERTHK(2) = 10.0;
        PYPARA(2, 2) = 35.0;
        LAYERCOLOR(2) = 0x99CCFF;
    }
    void TearDown() override {
        setPyCurvesPlotter(nullptr);
        GroupEffectDialogs::TearDown();
    }
    static std::string node(int column, int row) { return cell(PyCurvesDialog, NodeGrid, column, row); }
    static bool ticked(int row) { return YYGridGetCheckBox(gridOf(PyCurvesDialog, NodeGrid), 0, row - 1) == 1; }
    static void tickRow(int row, int state) {
        WDialogSelect(PyCurvesDialog);
        WGridPutCellCheckBox(NodeGrid, 1, row, state);
    }
    // x-direction resistances of every node of pile 2, so that its curves are not zero.
    static void resultsOfPile2() {
        for (int n = 1; n <= NE + 1; ++n) {
            PUPXGC(2, n) = 10.0 * n;
            PURXGC(2, n) = 5.0 * n;
            YRXGC(2, n) = 0.01;
            EDEPTHXGC(2, n) = 0.5 * (n - 1) + 0.1;
        }
        PYGC(2) = 1.0;
    }
};

TEST_F(PyCurves, RowsGiveEachNodeItsDepthLevelAndLayer) {
    LOADPYCURVEDIALOG();
    EXPECT_EQ(rows(PyCurvesDialog, NodeGrid), 51);
    EXPECT_EQ(node(2, 2), "2");
    EXPECT_EQ(node(3, 2), "0.50");
    EXPECT_EQ(node(4, 2), "9.50");  // the new project's pile tops stand at 10 m
    EXPECT_EQ(node(3, 51), "25.00");
    EXPECT_EQ(node(4, 51), "-15.00");

    struct Case {
        int row;
        const char *su, *phi, *ucs, *material;
        int colour;
    };
    // Node 11 lies exactly on the clay's bottom and takes the sand; nodes below 15 m keep it.
    for (const Case& c : {Case{1, "40.00", "0.00", "0.00", "Matlock Soft Clay", 0x3366CC},
                          Case{10, "40.00", "0.00", "0.00", "Matlock Soft Clay", 0x3366CC},
                          Case{11, "0.00", "35.00", "0.00", "API Sand", 0x99CCFF},
                          Case{51, "0.00", "35.00", "0.00", "API Sand", 0x99CCFF}}) {
        EXPECT_EQ(node(5, c.row), c.su) << c.row;
        EXPECT_EQ(node(6, c.row), c.phi) << c.row;
        EXPECT_EQ(node(7, c.row), c.ucs) << c.row;
        EXPECT_EQ(node(8, c.row), c.material) << c.row;
        for (int column = 2; column <= 8; ++column)
            EXPECT_EQ(background(PyCurvesDialog, NodeGrid, column, c.row), c.colour) << c.row << " " << column;
    }

    // A null layer and a rock layer on top.
    setLayer(1, 1, 11);
    LOADPYCURVEDIALOG();
    EXPECT_EQ(node(5, 3) + node(6, 3) + node(7, 3), "0.000.000.00");
    EXPECT_EQ(node(8, 3), "Null Material above Water");
    setLayer(1, 4, 43);
    PYPARA(2, 1) = 12.5;
    LOADPYCURVEDIALOG();
    EXPECT_EQ(node(7, 3), "12.50");
    EXPECT_EQ(node(8, 3), "Massive Rock (Liang et al, 2009)");
}

TEST_F(PyCurves, ThePileMenuListsEveryPileAndAPileChangeKeepsOnlyPlottedTicks) {
    rowOfPiles(7);
    PILELG(3) = 12.5;
    LOADPYCURVEDIALOG();
    const std::vector<std::string> items = fieldOf(PyCurvesDialog, PileMenu).options;
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0], "  1");
    EXPECT_EQ(items[6], "  7");
    EXPECT_EQ(fieldOf(PyCurvesDialog, PileMenu).current, 1);
    EXPECT_TRUE(ticked(2));  // a new model's selection

    tickRow(7, 1);
    choose(PyCurvesDialog, PileMenu, 3);
    UPDATEPYCURVEDIALOG();
    EXPECT_EQ(node(3, 51), "12.50");
    EXPECT_FALSE(ticked(7));
    EXPECT_TRUE(ticked(2));
    const std::vector<std::string> lines = harness::debugFileLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "PN ==3");
}

TEST_F(PyCurves, PlotTakesTheTicksAsTheSelectionAndHandsTheirCurvesToThePlot) {
    resultsOfPile2();
    LOADPYCURVEDIALOG();
    EXPECT_EQ(plotted.calls, 1);
    EXPECT_EQ(plotted.nodes, std::vector<int>{2});

    choose(PyCurvesDialog, PileMenu, 2);
    tickRow(2, 0);
    tickRow(10, 1);
    tickRow(3, 1);
    UPDATEPYCURVEPLOT();
    EXPECT_EQ(PYPLOTNODENUM, 2);
    EXPECT_EQ(PYPLOTNODE(1), 3);
    EXPECT_EQ(PYPLOTNODE(2), 10);
    EXPECT_EQ(PYPLOTNODE(3), 0);
    EXPECT_EQ(TEMPNUM, 2);
    const std::vector<std::string> lines = harness::debugFileLines();
    const auto at = std::find(lines.begin(), lines.end(), "PYPlotNum ==2");
    ASSERT_NE(at, lines.end());
    ASSERT_GE(lines.end() - at, 3);
    EXPECT_EQ(at[1], "PYPlotNode ==3");
    EXPECT_EQ(at[2], "PYPlotNode ==10");

    // The plot gets the curves of pile 2 at those nodes, point index fastest.
    EXPECT_EQ(plotted.n, 2);
    EXPECT_EQ(plotted.nodes, (std::vector<int>{3, 10}));
    ASSERT_EQ(plotted.pu.size(), 50u);
    for (int j = 1; j <= 25; ++j) {
        EXPECT_EQ(plotted.disp[j - 1], PYDISPG(j, 3));
        EXPECT_EQ(plotted.pu[25 + j - 1], PYPUG(j, 10));
    }
    EXPECT_GT(plotted.pu[24], 0.0);

    // Nothing ticked: the pile head is ticked and plotted.
    for (int row = 1; row <= 51; ++row) tickRow(row, 0);
    UPDATEPYCURVEPLOT();
    EXPECT_EQ(PYPLOTNODENUM, 1);
    EXPECT_EQ(PYPLOTNODE(1), 1);
    EXPECT_TRUE(ticked(1));
    EXPECT_EQ(plotted.nodes, std::vector<int>{1});
}

// A print draws the last plot again: the ticks and pile chosen since wait for Plot/Update, and
// nothing is stored or recomputed.
TEST_F(PyCurves, ARedrawPlotsTheLastPlotAndStoresNothing) {
    resultsOfPile2();
    LOADPYCURVEDIALOG();
    const std::vector<double> pu = plotted.pu;
    choose(PyCurvesDialog, PileMenu, 2);
    tickRow(2, 0);
    tickRow(7, 1);
    redrawPyCurvePlot();
    EXPECT_EQ(plotted.calls, 2);
    EXPECT_EQ(plotted.nodes, std::vector<int>{2});
    EXPECT_EQ(plotted.pu, pu);  // pile 1's curve, not pile 2's
    EXPECT_EQ(PYPLOTNODENUM, 1);
    EXPECT_EQ(PYPLOTNODE(1), 2);
    EXPECT_FALSE(ticked(2));
    EXPECT_TRUE(ticked(7));

    // Nothing ticked: no tick is put back either.
    tickRow(7, 0);
    redrawPyCurvePlot();
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(PYPLOTNODE(1), 2);
}

TEST_F(PyCurves, ANodePastTheLastIsPlottedAtTheOriginOnceAndThenDropped) {
    PYPLOTNODENUM = 2;
    PYPLOTNODE(1) = 5;
    PYPLOTNODE(2) = 60;
    LOADPYCURVEDIALOG();
    EXPECT_EQ(plotted.nodes, (std::vector<int>{5, 60}));
    for (int j = 0; j < 25; ++j) EXPECT_EQ(plotted.pu[25 + j], 0.0);
    EXPECT_TRUE(ticked(5));

    UPDATEPYCURVEPLOT();
    EXPECT_EQ(PYPLOTNODENUM, 1);
    EXPECT_EQ(PYPLOTNODE(2), 0);
    EXPECT_EQ(plotted.nodes, std::vector<int>{5});
}

// Nothing chosen and nothing typed (a typed pile number is read as its entry), or a choice past
// the entries.
TEST_F(PyCurves, AMenuChoiceThatNamesNoPileChangesNothing) {
    LOADPYCURVEDIALOG();
    tickRow(9, 1);
    for (int choice : {0, 9}) {
        choose(PyCurvesDialog, PileMenu, choice);
        if (choice == 0) harness::dialogField(PyCurvesDialog, PileMenu).text.clear();
        UPDATEPYCURVEDIALOG();
        UPDATEPYCURVEPLOT();
        EXPECT_EQ(PYPLOTNODENUM, 1) << choice;
        EXPECT_EQ(PYPLOTNODE(1), 2);
        EXPECT_TRUE(ticked(9));
        EXPECT_EQ(plotted.calls, 1);
    }
}

}  // namespace
