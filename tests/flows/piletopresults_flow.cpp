// The engineer reading one pile after another in Pile Top Results: choosing a pile in the
// dialog's list shows that pile's place and head actions, and makes it the pile of the results,
// the one pile the 3D view draws red; a click on the plan picks a pile within an ellipse about its
// head, taller than wide; the plan marks the pile by its disc, which a later pile on the same spot
// covers.
#include <QImage>

#include <string>

#include "app/resid.h"
#include "app/tovekguipara.h"
#include "input/layout/pilenumberfromclick.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "results/plots/drawpilelayoutresultsdisplay.h"
#include "results/tables/pilecapresultsids.h"
#include "tests/flows/flowdriver.h"
#include "tests/flows/flowsteps.h"
#include "view3d/view3dids.h"

using namespace pilecapresults;

FLOW(PileTopResults, ChoosingAPileShowsItsNumbers) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(CapDialog));
    const std::string firstAxial = p.fieldText(CapDialog, PileAxialForceFy);
    // The new project's piles stand at (±1.8, ±1.8); the fourth diagonally across from the first.
    p.choose(CapDialog, PileMenu, "  4");
    EXPECT_EQ(p.fieldText(CapDialog, PileNumberField), "4");
    EXPECT_EQ(p.fieldText(CapDialog, PileX), "1.800");
    EXPECT_EQ(p.fieldText(CapDialog, PileZ), "1.800");
    EXPECT_NE(p.fieldText(CapDialog, PileAxialForceFy), firstAxial);
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 4);
}

// Pile Top Results always opens at pile 1 and marks it: the 3D view, once built again, draws it
// red; a pile chosen in the list takes the mark, and the next opening starts at pile 1 again.
FLOW(PileTopResults, EachOpeningStartsAtPile1AndMarksIt) {
    flows::newProjectAndRun(p);
    const flows::Target view = flows::Target::dialogArea(view3d::Pane);
    const auto redPixels = [&p, &view] {
        const QImage picture = p.grab(view);
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        return n;
    };
    p.toolbar("Top View");
    const int unpicked = redPixels();
    p.menu({"Result Graph", "Pile Top Results"});
    EXPECT_EQ(p.fieldText(CapDialog, PileNumberField), "1");
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 1) << "open";
    p.click(CapDialog, OkButton);
    // The 3D view built again, as any view command does.
    p.toolbar("Top View");
    EXPECT_GT(redPixels(), unpicked + 20);

    p.menu({"Result Graph", "Pile Top Results"});
    p.choose(CapDialog, PileMenu, "  3");
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 3);
    p.click(CapDialog, OkButton);
    p.toolbar("Pile Top Results");
    EXPECT_EQ(p.fieldText(CapDialog, PileNumberField), "1");
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 1) << "opened again";
}

namespace {

// The pixel of the results plan at global (x, z) in metres: the plan runs X to the right and Z
// down the picture.
std::pair<int, int> planPixel(flows::Program& p, double x, double z) {
    return p.read([x, z] {
        const PlanPicture& plan = resultsPlanPicture();
        return std::pair{static_cast<int>((x - plan.left) / (plan.right - plan.left) * plan.width),
                         static_cast<int>((plan.top + z) / (plan.top - plan.bottom) * plan.height)};
    });
}

}  // namespace

// The new project: a pick reaches 0.27 m across about every head and that times the plan's width
// over its height up and down, about 0.33 m: 0.3 m below pile 4 picks it, 0.3 m beside it none.
FLOW(PileTopResults, AClickPicksAPileWithinAnEllipseTallerThanWide) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(CapDialog));
    const double aspect = p.read([] {
        const PlanPicture& plan = resultsPlanPicture();
        return static_cast<double>(plan.width) / plan.height;
    });
    EXPECT_NEAR(0.27 * aspect, 0.33, 0.01) << "the reach up and down";
    const flows::Target plan = flows::Target::dialogField(CapDialog, LayoutPicture);
    const double x4 = 1.8, z4 = 1.8;

    const auto [xBelow, yBelow] = planPixel(p, x4, z4 + 0.3);
    p.click(plan, xBelow, yBelow);
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 4) << "0.3 m below pile 4";
    const auto [xBeside, yBeside] = planPixel(p, x4 + 0.3, z4);
    p.click(plan, xBeside, yBeside);
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 0) << "0.3 m beside pile 4";
    const auto [xIn, yIn] = planPixel(p, x4 + 0.24, z4);
    p.click(plan, xIn, yIn);
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 4) << "0.24 m beside pile 4";
}

// Pile 2 moved onto pile 1's spot: the dialog opens at pile 1 and marks it, but pile 2's disc,
// drawn after it, covers the mark; chosen, pile 2 shows its own.
FLOW_ARGS(PileTopResults, ALaterPileOnTheSameSpotCoversTheMark,
          flows::projectsBeforeStart({{"onespot.grp", [] {
              PILEXG(2) = PILEXG(1);
              PILEZG(2) = PILEZG(1);
          }}})) {
    p.menu({"Analyze", "Run Analysis"});
    ASSERT_TRUE(p.dialogShown(IDD_ANALYZE));
    p.click(IDD_ANALYZE, IDC_ANALYZEOK);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(CapDialog));
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 1);
    const QRgb grey = qRgb(212, 212, 212) & 0xFFFFFF;
    const flows::Target plan = flows::Target::dialogField(CapDialog, LayoutPicture);
    // Beside the number, half a disc's radius left of the heads' centre.
    const auto [x, y] = planPixel(p, -1.8 - 0.3, -1.8);
    const auto shown = [&p, &plan, x = x, y = y] { return p.grab(plan).pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(shown(), grey) << "pile 1's mark under pile 2's disc";
    p.choose(CapDialog, PileMenu, "  2");
    EXPECT_NE(shown(), grey) << "pile 2 marked";
    // Pile 3 alone on its spot, chosen, shows its mark as well.
    const auto [x3, y3] = planPixel(p, 1.8 - 0.3, -1.8);
    p.choose(CapDialog, PileMenu, "  3");
    EXPECT_NE(p.grab(plan).pixel(x3, y3) & 0xFFFFFF, grey) << "pile 3 marked";
}

// The pile menu has an edit line, as the other pile menus: a pile number typed there chooses
// that pile.
FLOW(PileTopResults, APileNumberTypedIntoTheMenuChoosesThatPile) {
    flows::newProjectAndRun(p);
    p.menu({"Result Graph", "Pile Top Results"});
    ASSERT_TRUE(p.dialogShown(CapDialog));
    p.type(CapDialog, PileMenu, "3");
    p.key(flows::Return);
    EXPECT_EQ(p.fieldText(CapDialog, PileMenu), "  3");
    EXPECT_EQ(p.fieldText(CapDialog, PileNumberField), "3");
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 3);
}
