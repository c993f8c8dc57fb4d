// The engineer reading one pile after another in Pile Top Results: choosing a pile in the
// dialog's list shows that pile's place and head actions, and makes it the pile of the results,
// the one pile the 3D view draws red.
#include <QImage>

#include <string>

#include "app/tovekguipara.h"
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
