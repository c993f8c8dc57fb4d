// The engineer reading one pile after another in Pile Top Results: choosing a pile in the
// dialog's list shows that pile's place and head actions, and makes it the pile of the results,
// the one pile the 3D view draws orange.
#include <QImage>

#include <cstdlib>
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

// Orange in the 3D view marks a pile the engineer picked: opening the dialog, reading pile 1's
// numbers and plot and closing it with OK picks none; choosing a pile in the list marks it.
FLOW(PileTopResults, OnlyAPickedPileIsDrawnOrange) {
    flows::newProjectAndRun(p);
    const auto orangePixels = [&p] {
        const QImage pane = p.grab(flows::Target::dialogArea(view3d::Pane));
        int n = 0;
        for (int y = 0; y < pane.height(); ++y)
            for (int x = 0; x < pane.width(); ++x) {
                const QRgb c = pane.pixel(x, y);
                n += std::abs(qRed(c) - 255) < 40 && std::abs(qGreen(c) - 140) < 40 && qBlue(c) < 40;
            }
        return n;
    };
    ASSERT_EQ(orangePixels(), 0);
    p.menu({"Result Graph", "Pile Top Results"});
    EXPECT_EQ(p.fieldText(CapDialog, PileNumberField), "1");
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 0) << "open";
    p.click(CapDialog, PilePlotButton);
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 0) << "plot";
    p.closeDialog(140);
    p.click(CapDialog, OkButton);
    // The 3D view built again, as any view command does.
    p.toolbar("Top View");
    EXPECT_EQ(orangePixels(), 0);
    EXPECT_EQ(p.read([] { return RESULTSPILENUM; }), 0);

    p.menu({"Result Graph", "Pile Top Results"});
    p.choose(CapDialog, PileMenu, "  3");
    EXPECT_GT(orangePixels(), 20);
    // Opened again, the dialog shows the pile picked last, still marked.
    p.click(CapDialog, OkButton);
    p.menu({"Result Graph", "Pile Top Results"});
    EXPECT_EQ(p.fieldText(CapDialog, PileNumberField), "3");
    EXPECT_GT(orangePixels(), 20);
}
