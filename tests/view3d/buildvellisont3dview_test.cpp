#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "model/codesets.h"
#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "solver/group/calculateumatrixgrp.h"
#include "tests/view3d/scenemodel.h"
#include "tests/view3d/view3dfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "view3d/buildvellisont3dview.h"
#include "view3d/scenery3d.h"
#include "view3d/vellisont3dview.h"
#include "view3d/view3dpresets.h"

// The new project's model: piles at x, z = +-1.8 with heads at level 10, 25 m long, NE 50,
// section 0.6 x 0.6 (D1 0.6, mean width 1.8), layers of 5 and 25 m, one load case FX 1500, FZ
// 1000 at the origin. Every display flag is turned on.
class Scene : public View3D {
protected:
    void SetUp() override {
        View3D::SetUp();
        DisplayOptions3D& o = VIEW3DSTATE.options;
        o.SHOWGLOBALAXES = o.SHOWLOCALAXES = o.SHOWPILECAP = o.SHOWPILENUMBERS = o.SHOWPILELOADS = 1;
        o.CONTOUROPTION = 2;
        PICKEDPILE = 0;
    }
    // What the new model's scene holds with every flag on, by hand: piles 4 x 51 vertices;
    // cap 4 vertices, two facets (both sides), one outline; three axes of a line (2 vertices)
    // and a cone (20 vertices, 32 facets) each, and the letters; local axes 12 lines of 2;
    // two soil boxes of 8 vertices, 4 facets and 5 outlines, the last with its bottom; the load
    // case's shaft (2, one line), cone (20, 32) and box (16, 6); four head boxes (16, 6); the
    // numbers 1 to 4. Materials: piles 2, cap 2, axes 6, local axes 3, soil 4, loads 2,
    // numbers 1, head boxes 4.
    static Counts expectedNewModel() {
        const Counts letters = textAdds("XYZ"), numbers = textAdds("1234");
        const Counts scenery = {4 * 51 + 4 + 3 * 22 + 24 + 16 + 38 + 64, 2 + 3 * 32 + 8 + 38 + 24, 4 + 1 + 3 + 12 + 11 + 1,
                                24};
        return scenery + Counts{letters.vertices + numbers.vertices, letters.facets + numbers.facets,
                                letters.lines + numbers.lines, 0};
    }
};

namespace {

constexpr int kGrey = 116 + 256 * 116 + 65536 * 116;

bool near(const Point& p, float x, float y, float z, float tol = 1e-4f) {
    return std::abs(p.x - x) <= tol && std::abs(p.y - y) <= tol && std::abs(p.z - z) <= tol;
}

}  // namespace

TEST_F(Scene, NewModelHoldsEveryGroupInItsPlace) {
    const Counts expected = expectedNewModel();
    BUILDVELLISONT3DVIEW();
    EXPECT_EQ(modelCounts(), expected);
    EXPECT_EQ(VIEW3DSTATE.VIEW3DCAPTION.trimmed(), "Pile Group Analysis - 3D View");
    const auto debug = debugLines();
    EXPECT_FALSE(hasErrorLine(debug));
    EXPECT_EQ(debug.back(), "run successful BuildVellisont 3D Subroutine");

    Matrix4 m{};
    W3dTransformGet(m);
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(m[k], k % 5 == 0 ? 1.0f : 0.0f, 1e-6f) << k;

    // Piles: straight from level 10 down by 25 at their heads' plan positions (scene y = -z).
    const auto piles = linesOfColour(PILECOLOR3D);
    ASSERT_EQ(piles.size(), 4u);
    const auto first = lineVertices(piles[0]);
    ASSERT_EQ(first.size(), 51u);
    EXPECT_TRUE(near(first.front(), -1.8f, 1.8f, 10));
    EXPECT_TRUE(near(first[10], -1.8f, 1.8f, 5));
    EXPECT_TRUE(near(first.back(), -1.8f, 1.8f, -15));
    EXPECT_EQ(lineWidth(piles[0]), 2);

    // Cap: 2 D1 beyond the heads at the pile-top level, outlined in blue.
    const auto cap = facetsOfColour(PILECAPCOLOR);
    ASSERT_EQ(cap.size(), 2u);
    const auto corners = facetVertices(cap[0]);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_TRUE(near(corners[0], -3, 3, 10));
    EXPECT_TRUE(near(corners[1], -3, -3, 10));
    EXPECT_TRUE(near(corners[2], 3, -3, 10));
    EXPECT_TRUE(near(corners[3], 3, 3, 10));

    // Soil: walls 8 D1 beyond the heads, from level 10 to 5 and from 5 to -20.
    const auto wallsTop = facetsOfColour(LAYERCOLOR(1)), wallsBottom = facetsOfColour(LAYERCOLOR(2));
    ASSERT_EQ(wallsTop.size(), 4u);
    ASSERT_EQ(wallsBottom.size(), 4u);
    const auto wall = facetVertices(wallsBottom[0]);  // on the side of the smallest model z
    ASSERT_EQ(wall.size(), 4u);
    EXPECT_TRUE(near(wall[0], 6.6f, 6.6f, -20));
    EXPECT_TRUE(near(wall[1], 6.6f, 6.6f, 5));
    EXPECT_TRUE(near(wall[2], -6.6f, 6.6f, 5));
    EXPECT_TRUE(near(wall[3], -6.6f, 6.6f, -20));
    const auto side = facetVertices(wallsTop[2]);  // on the side of the smallest x
    EXPECT_TRUE(near(side[0], -6.6f, 6.6f, 5));
    EXPECT_TRUE(near(side[2], -6.6f, -6.6f, 10));
}

// A positive batter puts the toe on the positive side of its axis: pile 1 with Xb 0.5 and Zb
// 0.25 runs 0.5 m along +X and 0.25 m along +Z (scene -y) for every metre of depth, down the
// line along which the analysis solves it.
TEST_F(Scene, ABatteredPileLeansWhereTheAnalysisTakesIt) {
    PILEXBG(1) = 0.5;
    PILEZBG(1) = 0.25;
    PILEALPHAG(1) = batterAngle(PILEXBG(1));
    PILEBETAG(1) = batterAngle(PILEZBG(1));
    BUILDVELLISONT3DVIEW();
    const auto piles = linesOfColour(PILECOLOR3D);
    ASSERT_EQ(piles.size(), 4u);
    const auto nodes = lineVertices(piles[0]);
    ASSERT_EQ(nodes.size(), 51u);
    const Point head = nodes.front(), toe = nodes.back();
    ASSERT_TRUE(near(head, static_cast<float>(PILEXG(1)), static_cast<float>(-PILEZG(1)), 10));
    const float depth = head.z - toe.z, alongX = toe.x - head.x, alongZ = -(toe.y - head.y);
    EXPECT_NEAR(alongX / depth, 0.5f, 1e-5f);
    EXPECT_NEAR(alongZ / depth, 0.25f, 1e-5f);
    EXPECT_NEAR(std::sqrt(depth * depth + alongX * alongX + alongZ * alongZ), PILELG(1), 1e-4);

    Matrix6 U;
    CALCULATEUMATRIXGRP(PILEXG(1), 0.0, PILEZG(1), PILEALPHAG(1), PILEBETAG(1), U);
    const double L = PILELG(1);
    EXPECT_NEAR(U(1, 1) * L, alongX, 1e-4);
    EXPECT_NEAR(U(2, 1) * L, -depth, 1e-4);
    EXPECT_NEAR(U(3, 1) * L, alongZ, 1e-4);

    // Its first local axis (green) stands at the head and runs one metre down the pile.
    int axes = 0;
    for (int l : linesOfColour(scene3d::kGreen)) {
        const auto ends = lineVertices(l);
        if (ends.size() != 2 || !near(ends[0], head.x, head.y, head.z)) continue;
        ++axes;
        const float length = static_cast<float>(L);
        EXPECT_NEAR(ends[1].x - head.x, (toe.x - head.x) / length, 1e-4f);
        EXPECT_NEAR(ends[1].y - head.y, (toe.y - head.y) / length, 1e-4f);
        EXPECT_NEAR(ends[1].z - head.z, (toe.z - head.z) / length, 1e-4f);
    }
    EXPECT_EQ(axes, 1);
}

// The local axes of piles of four batters, then of four without a z batter (the vertical pile
// among them), each one metre from the pile's head: u green towards the toe, v blue and w red
// across the pile, as the batters give them by hand.
TEST_F(Scene, LocalAxesOfBatteredPilesPointAsTheirBattersSay) {
    for (const auto& batters : kLocalAxesBatterSets) {
        for (int i = 1; i <= 4; ++i) {
            PILEXBG(i) = batters[i - 1][0], PILEZBG(i) = batters[i - 1][1];
            PILEALPHAG(i) = batterAngle(PILEXBG(i)), PILEBETAG(i) = batterAngle(PILEZBG(i));
        }
        BUILDVELLISONT3DVIEW();
        expectLocalAxesAtTheHeads(batters, 10);
    }
}

// Pile 1's section number outside the table names no width to read: the scene is still built,
// with its cap and soil boxes.
TEST_F(Scene, APileSectionOutsideTheTableStillGivesCapAndSoil) {
    for (int section : {0, MAXSECTIONS + 1}) {
        PILETYPEG(1) = section;
        BUILDVELLISONT3DVIEW();
        EXPECT_EQ(facetsOfColour(PILECAPCOLOR).size(), 2u) << section;
        EXPECT_EQ(facetsOfColour(LAYERCOLOR(1)).size(), 4u) << section;
    }
}

TEST_F(Scene, EachDisplayFlagRemovesExactlyItsGroup) {
    BUILDVELLISONT3DVIEW();
    const Counts all = modelCounts();
    const Counts letters = textAdds("XYZ"), two = textAdds("2");
    struct Case {
        const char* name;
        int DisplayOptions3D::*flag;
        int value;
        Counts removed;
    };
    const Case cases[] = {
        {"global axes", &DisplayOptions3D::SHOWGLOBALAXES, 0, Counts{66, 96, 3, 6} + Counts{letters.vertices, 0, letters.lines, 0}},
        {"local axes", &DisplayOptions3D::SHOWLOCALAXES, 0, {24, 0, 12, 0}},
        {"cap", &DisplayOptions3D::SHOWPILECAP, 0, {4, 2, 1, 2}},
        {"numbers", &DisplayOptions3D::SHOWPILENUMBERS, 0, Counts{0, 0, 0, 1} + textAdds("1234") - Counts{0, 0, 0, 0}},
        {"loads", &DisplayOptions3D::SHOWPILELOADS, 2, {38, 38, 1, 2}},
        {"soil hidden", &DisplayOptions3D::CONTOUROPTION, 3, {16, 8, 11, 4}},
    };
    for (const Case& c : cases) {
        DisplayOptions3D& o = VIEW3DSTATE.options;
        const int kept = o.*c.flag;
        o.*c.flag = c.value;
        BUILDVELLISONT3DVIEW();
        Counts removed = all - modelCounts();
        if (c.flag == &DisplayOptions3D::SHOWPILENUMBERS) removed.facets = 0;
        EXPECT_EQ(removed, c.removed) << c.name;
        o.*c.flag = kept;
    }

    // A hidden pile loses its line, number and head box, and keeps its local axes and its
    // place in the cap.
    PILE3DSELECT(2) = 0;
    BUILDVELLISONT3DVIEW();
    EXPECT_EQ(all - modelCounts(), (Counts{51 + 16, 6, 1, 1} + Counts{two.vertices, 0, two.lines, 0}));
    EXPECT_EQ(linesOfColour(PILECOLOR3D).size(), 3u);
    EXPECT_TRUE(near(facetVertices(facetsOfColour(PILECAPCOLOR)[0])[0], -3, 3, 10));
}

TEST_F(Scene, PileNumbersStandReadingAlongXInEveryView) {
    // Upright in the plane of the toes' scene y (piles at y 1.8 and -1.8), whatever the view;
    // every pile's number is written, also those behind a nearer pile.
    for (int preset : {0, 1, 2, 3}) {
        VIEW3DSTATE.View3DPreset = preset;
        BUILDVELLISONT3DVIEW();
        int n = 0;
        for (int l : linesOfColour(scene3d::kBlack))
            for (const Point& p : lineVertices(l)) {
                ++n;
                EXPECT_NEAR(std::abs(p.y), 1.8f, 1e-4f) << preset;
            }
        for (int f : facetsOfColour(scene3d::kBlack))
            for (const Point& p : facetVertices(f)) {
                ++n;
                EXPECT_NEAR(std::abs(p.y), 1.8f, 1e-4f) << preset;
            }
        EXPECT_EQ(n, textAdds("1234").vertices) << preset;
    }
    VIEW3DSTATE.View3DPreset = 0;
}

TEST_F(Scene, PickedPileAndSoilOutlineColours) {
    PICKEDPILE = 3;
    VIEW3DSTATE.options.CONTOUROPTION = 1;
    BUILDVELLISONT3DVIEW();
    std::vector<int> picked;
    for (int l : linesOfColour(scene3d::kRed))
        if (lineVertices(l).size() == 51) picked.push_back(l);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_TRUE(near(lineVertices(picked[0]).front(), 1.8f, 1.8f, 10));  // pile 3 at x 1.8, z -1.8
    EXPECT_EQ(linesOfColour(PILECOLOR3D).size(), 3u);
    // Outlines in the layer colours: a top rim and four edges, and the bottom rim only under the last.
    EXPECT_EQ(linesOfColour(LAYERCOLOR(1)).size(), 5u);
    EXPECT_EQ(linesOfColour(LAYERCOLOR(2)).size(), 6u);
    EXPECT_TRUE(linesOfColour(kGrey).empty());

    PICKEDPILE = 0;
    VIEW3DSTATE.options.CONTOUROPTION = 2;
    BUILDVELLISONT3DVIEW();
    EXPECT_EQ(linesOfColour(PILECOLOR3D).size(), 4u);
    EXPECT_EQ(linesOfColour(kGrey).size(), 11u);
    EXPECT_TRUE(linesOfColour(LAYERCOLOR(1)).empty());

    LAYERNO = 0;
    BUILDVELLISONT3DVIEW();
    EXPECT_TRUE(linesOfColour(kGrey).empty());
    EXPECT_TRUE(facetsOfColour(LAYERCOLOR(1)).empty());
}

// A null layer is drawn white, as every picture draws it, and keeps the colour it is stored with:
// building the view changes nothing in the model.
TEST_F(Scene, ANullLayerIsDrawnWhiteAndKeepsItsColour) {
    const int kept = IGrRGB(200, 100, 50), white = IGrRGB(255, 255, 255);
    LAYERTYPE(1) = SOILNULL;
    LAYERCOLOR(1) = kept;
    VIEW3DSTATE.options.CONTOUROPTION = 1;
    BUILDVELLISONT3DVIEW();
    EXPECT_EQ(linesOfColour(white).size(), 5u);   // its top rim and four edges
    EXPECT_EQ(facetsOfColour(white).size(), 4u);  // two walls, both sides
    EXPECT_TRUE(linesOfColour(kept).empty());
    EXPECT_TRUE(facetsOfColour(kept).empty());
    EXPECT_EQ(LAYERCOLOR(1), kept);
}

TEST_F(Scene, AxisLettersTurnToTheViewer) {
    // The letters' vertices lie in one plane: flat at the top level from above; facing -y in
    // the free and left views; facing x in the front view.
    const Counts before = [] {
        VIEW3DSTATE.options.SHOWGLOBALAXES = 0;
        BUILDVELLISONT3DVIEW();
        return modelCounts();
    }();
    VIEW3DSTATE.options.SHOWGLOBALAXES = 1;
    for (int preset : {0, 1, 2, 3}) {
        VIEW3DSTATE.View3DPreset = preset;
        BUILDVELLISONT3DVIEW();
        // The "X" letter follows the pile lines, the axis lines and the cones: find it by colour
        // (the letters are drawn in the axis's cone material) and by its place beyond the tip.
        int inPlane = 0, count = 0;
        for (int l : linesOfColour(IGrRGB(255, 0, 0))) {
            for (const Point& p : lineVertices(l)) {
                if (p.x < 5.9f) continue;  // beyond 1.2 A only the letter lies
                ++count;
                const bool plane = preset == 1 ? std::abs(p.z - 10) < 1e-4f
                                   : preset == 3 ? std::abs(p.x - 6) < 1e-4f
                                                 : std::abs(p.y) < 1e-4f;
                inPlane += plane;
            }
        }
        EXPECT_GT(count, 0) << preset;
        EXPECT_EQ(inPlane, count) << preset;
    }
    (void)before;
}

TEST_F(Scene, RakedPileNumberStandsBelowTheVerticalToeLevel) {
    for (int i = 1; i <= 4; ++i) PILE3DSELECT(i) = i == 1;
    PILEALPHAG(1) = -30;  // the toe runs out in x and rises above level -15
    VIEW3DSTATE.options.SHOWGLOBALAXES = VIEW3DSTATE.options.SHOWLOCALAXES = VIEW3DSTATE.options.SHOWPILELOADS = 0;
    VIEW3DSTATE.options.CONTOUROPTION = 3;
    BUILDVELLISONT3DVIEW();
    const auto numberLines = linesOfColour(0);
    ASSERT_FALSE(numberLines.empty());
    const float toeX = -1.8f + 25.0f * 0.5f;  // sin 30 degrees
    float lowest = 1e9f, highest = -1e9f;
    for (int l : numberLines)
        for (const Point& p : lineVertices(l)) {
            lowest = std::min(lowest, p.z);
            highest = std::max(highest, p.z);
            EXPECT_NEAR(p.x, toeX, 1.0f);
        }
    // Standing on 10 - 25 - 1.5 = -16.5, well below the raked toe at 10 - 25 cos 30 = -11.65.
    EXPECT_NEAR(lowest, -16.5f, 0.05f);
    EXPECT_LT(highest, -12.65f);
}

TEST_F(Scene, LargestModelFitsWithoutARefusal) {
    makeLargestModel();
    BUILDVELLISONT3DVIEW();
    EXPECT_FALSE(hasErrorLine(debugLines()));
    const SceneLimits limits = undeformedSceneLimits();
    EXPECT_LE(modelCounts().vertices, limits.vertices);
    EXPECT_LE(modelCounts().facets, limits.facets);
    EXPECT_LE(modelCounts().lines, limits.polylines);
    // Every pile line, every head box, every load symbol is there.
    EXPECT_EQ(linesOfColour(PILECOLOR3D).size(), 500u);
    EXPECT_EQ(facetsOfColour(PILECOLOR3D).size(), 500u * 6);
    EXPECT_EQ(facetsOfColour(IGrRGB(255, 0, 128)).size(), 50u * 6);
}

TEST_F(Scene, PictureOfTheNewModelShowsPilesCapAndSoil) {
    resizePane(640, 480);
    // Left view: scene x across, level up, the middle of the scene in the middle of the pane,
    // parallel half-width D / 6.
    VIEW3DSTATE.View3DPreset = 2;
    BUILDVELLISONT3DVIEW();
    LEFTVELLISONT3DVIEW();
    VELLISONT3DVIEW();
    float s = 640 / (2 * VIEW3DSTATE.EYEDISTANCE / 6), cx = VIEW3DSTATE.VIEWMATRIX[12], cy = VIEW3DSTATE.VIEWMATRIX[14];
    const auto px = [&](float x) { return static_cast<int>(std::lround(320 + (x - cx) * s)); };
    const auto py = [&](float up) { return static_cast<int>(std::lround(240 - (up - cy) * s)); };
    // A pile line at x 1.8 in front of the second layer's far wall; the wall itself further left.
    EXPECT_GE(nearColour(picture(), px(1.8f), py(-5), PILECOLOR3D), 2);
    EXPECT_GE(nearColour(picture(), px(-4), py(-10), LAYERCOLOR(2)), 20);
    EXPECT_GE(nearColour(picture(), px(-4), py(7.5f), LAYERCOLOR(1)), 20);

    // Top view: the cap seen from above, clear of the axes and the load arrow.
    VIEW3DSTATE.View3DPreset = 1;
    BUILDVELLISONT3DVIEW();
    TOPVELLISONT3DVIEW();
    VELLISONT3DVIEW();
    s = 640 / (2 * VIEW3DSTATE.EYEDISTANCE / 6);
    cx = VIEW3DSTATE.VIEWMATRIX[12];
    cy = VIEW3DSTATE.VIEWMATRIX[13];
    EXPECT_GE(nearColour(picture(), px(1), py(1), CAPCOLOR3D), 20);
}
