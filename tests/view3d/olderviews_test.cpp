// The 3D routines nothing calls: the older scene builder's box, bars, prisms and letters, and the
// annotated copy's camera, legend and deliveries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "model/inputpara.h"
#include "model/view3dstate.h"
#include "platform/desktop/clipboard.h"
#include "platform/drawing/surface.h"
#include "tests/view3d/scenemodel.h"
#include "tests/view3d/view3dfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/windows/windowselect.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/windows/winfowindow.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "view3d/build3dview.h"
#include "view3d/buildvellisont3dview.h"
#include "view3d/vellisont3dview.h"
#include "view3d/vellisont3dviewcopy.h"
#include "view3d/view3dpresets.h"

namespace {

const int kCap = IGrRGB(172, 172, 89), kRed = IGrRGB(255, 0, 0), kGreen = IGrRGB(0, 191, 0),
          kPurple = IGrRGB(128, 0, 255), kPile = IGrRGB(130, 130, 255);

struct Box {
    float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f, zmin = 1e30f, zmax = -1e30f;
    void add(const Point& p) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
        zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
    }
};

// The extents of the facets of one colour, or of those of them the test picks.
template <class Pick>
Box facetBox(int colour, Pick pick) {
    Box b;
    for (int f : facetsOfColour(colour)) {
        const auto points = facetVertices(f);
        if (!pick(points)) continue;
        for (const Point& p : points) b.add(p);
    }
    return b;
}
Box facetBox(int colour) {
    return facetBox(colour, [](const std::vector<Point>&) { return true; });
}

void onePile(double x, double z, double length, int section) {
    PILEN = 1;
    PILEXG(1) = x;
    PILEZG(1) = z;
    PILELG(1) = length;
    PILEALPHAG(1) = PILEBETAG(1) = 0.0;
    PILETYPEG(1) = section;
}

}  // namespace

using OlderBuilder = View3D;

TEST_F(OlderBuilder, OnePileGivesACapOfTwoDiametersAndBarsOfFour) {
    const double D1 = P1SECTION(1);  // 0.6
    onePile(1.0, 2.0, 20.0, 1);
    CAPBOXDEPTH = 1.5;
    BUILD3DVIEW();
    const float lift = 10.0f;  // half the first pile's length
    const Box cap = facetBox(kCap);
    EXPECT_EQ(facetsOfColour(kCap).size(), 12u);
    EXPECT_NEAR(cap.xmin, 1.0 - 2 * D1, 1e-5);
    EXPECT_NEAR(cap.xmax, 1.0 + 2 * D1, 1e-5);
    EXPECT_NEAR(cap.ymin, -2.0 - 2 * D1, 1e-5);
    EXPECT_NEAR(cap.ymax, -2.0 + 2 * D1, 1e-5);
    EXPECT_NEAR(cap.zmin, lift, 1e-5);
    EXPECT_NEAR(cap.zmax, lift + 0.75, 1e-5);
    // The bars from the origin (raised), 4 D1 long, the vertical one half as long; the letter x
    // stands beyond the red bar's end, so the bar is what lies short of it.
    const float DLA = static_cast<float>(4 * D1);
    const auto barOnly = [&](const std::vector<Point>& p) {
        return std::all_of(p.begin(), p.end(), [&](const Point& q) { return q.x <= DLA + 1e-4f; });
    };
    const Box red = facetBox(kRed, barOnly);
    EXPECT_NEAR(red.xmin, 0.0, 1e-4);
    EXPECT_NEAR(red.xmax, DLA, 1e-4);
    EXPECT_NEAR(red.zmax - red.zmin, 0.2 * D1, 1e-4);
    const Box green = facetBox(kGreen, [&](const std::vector<Point>& p) {
        return std::all_of(p.begin(), p.end(), [&](const Point& q) { return q.y >= -DLA - 1e-4f; });
    });
    EXPECT_NEAR(green.ymin, -DLA, 1e-4);
    EXPECT_NEAR(green.ymax, 0.0, 1e-4);
    const Box purple = facetBox(kPurple, [&](const std::vector<Point>& p) {
        return std::all_of(p.begin(), p.end(), [&](const Point& q) { return q.z <= lift + DLA / 2 + 1e-4f; });
    });
    EXPECT_NEAR(purple.zmin, lift, 1e-4);
    EXPECT_NEAR(purple.zmax, lift + DLA / 2, 1e-4);
    // The pile: a vertical prism of its diameter from the head down by its length.
    const Box pile = facetBox(kPile);
    EXPECT_NEAR(pile.xmax - pile.xmin, D1, 1e-3);
    EXPECT_NEAR(pile.zmax, lift, 1e-4);
    EXPECT_NEAR(pile.zmin, lift - 20.0f, 1e-4);
    // The letters stand at the bar ends: x beyond the red bar, z beyond the green one, y on top.
    const Box letterX = facetBox(kRed, [&](const std::vector<Point>& p) { return !barOnly(p); });
    // (within a glyph's side bearing: the letters are about half a unit high)
    EXPECT_NEAR(letterX.xmin, DLA, 0.3);
    const Box letterY = facetBox(kPurple, [&](const std::vector<Point>& p) {
        return std::any_of(p.begin(), p.end(), [&](const Point& q) { return q.z > lift + DLA / 2 + 1e-3f; });
    });
    EXPECT_NEAR(letterY.zmin, lift + DLA / 2, 0.3);
    // The one polyline: the cap box's bottom outline, closed.
    ASSERT_EQ(modelCounts().lines, 1);
    const auto outline = lineVertices(1);
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_NEAR(outline[0].x, cap.xmin, 1e-5);
    EXPECT_NEAR(outline[4].x, outline[0].x, 1e-5);
    EXPECT_EQ(VIEW3DSTATE.VIEW3DCAPTION.trimmed(), "Pile Group Analysis - 3D View");
    EXPECT_EQ(WindowTable.frame(VIEW3DWINDOW)->title(), "Pile Group Analysis - 3D View");
}

// A battered pile is turned by -beta about the scene's x axis, then alpha about its y axis: its
// axis runs along (-sin a, -cos a sin b, -cos a cos b), so the toe of a pile of length L lies
// that far from the head. The letter "z" stands upright at the green bar's end (0, -DLA), one
// letter deep.
TEST_F(OlderBuilder, ABatteredPileTurnsByItsTwoAnglesAndTheLetterZStandsAtItsBar) {
    const double D1 = P1SECTION(1);  // 0.6
    onePile(1.0, 2.0, 20.0, 1);
    PILEALPHAG(1) = 20.0;
    PILEBETAG(1) = 10.0;
    BUILD3DVIEW();
    const float lift = 10.0f;
    const Point head{1.0f, -2.0f, lift};
    // The toe ring: the prism's corners farthest from the head. Its 36 corners lie in opposite
    // pairs, so the middle of their extents is its centre.
    std::vector<Point> corners;
    for (int f : facetsOfColour(kPile))
        for (const Point& p : facetVertices(f)) corners.push_back(p);
    const auto distance = [&](const Point& p) {
        return std::hypot(p.x - head.x, p.y - head.y, p.z - head.z);
    };
    float farthest = 0;
    for (const Point& p : corners) farthest = std::max(farthest, distance(p));
    Box toe;
    for (const Point& p : corners)
        if (distance(p) > farthest - 1e-3f) toe.add(p);
    const double a = 20.0 * std::numbers::pi / 180, b = 10.0 * std::numbers::pi / 180;
    EXPECT_NEAR((toe.xmin + toe.xmax) / 2, head.x - 20 * std::sin(a), 1e-3);
    EXPECT_NEAR((toe.ymin + toe.ymax) / 2, head.y - 20 * std::cos(a) * std::sin(b), 1e-3);
    EXPECT_NEAR((toe.zmin + toe.zmax) / 2, head.z - 20 * std::cos(a) * std::cos(b), 1e-3);

    // The letter: the green facets with a corner off the bar's cylinder (radius 0.1 D1 about the
    // line x = 0 at the raised level).
    const float DLA = static_cast<float>(4 * D1), r = static_cast<float>(0.1 * D1);
    const Box letterZ = facetBox(kGreen, [&](const std::vector<Point>& p) {
        return std::any_of(p.begin(), p.end(), [&](const Point& q) { return std::hypot(q.x, q.z - lift) > r + 1e-3f; });
    });
    EXPECT_NEAR(letterZ.ymin, -DLA, 0.06);
    EXPECT_NEAR(letterZ.ymax, -DLA, 0.06);
    EXPECT_NEAR(letterZ.xmin, 0.0, 0.3);
    EXPECT_NEAR(letterZ.zmin, lift, 0.3);
    EXPECT_GT(letterZ.zmax - letterZ.zmin, 0.2);  // upright
}

TEST_F(OlderBuilder, EachPrismTakesItsOwnDiameterAndThe64thPileIsRefused) {
    PILESECNUM = 2;
    P1SECTION(2) = 1.0;
    PILEN = 64;
    for (int i = 1; i <= 64; ++i) {
        PILEXG(i) = 3.0 * ((i - 1) % 8);
        PILEZG(i) = 3.0 * ((i - 1) / 8);
        PILELG(i) = 10.0;
        PILEALPHAG(i) = PILEBETAG(i) = 0.0;
        PILETYPEG(i) = i == 2 ? 2 : 1;
    }
    BUILD3DVIEW();
    EXPECT_EQ(WInfoError(1), 1074);
    const int prisms = static_cast<int>(facetsOfColour(kPile).size());
    EXPECT_EQ(prisms, 63 * 74);
    // Pile 2 (x = 3) is a metre thick, pile 3 (x = 6) 0.6.
    const Box second = facetBox(kPile, [](const std::vector<Point>& p) { return std::abs(p[0].x - 3.0f) < 0.6f; });
    EXPECT_NEAR(second.xmax - second.xmin, 1.0, 1e-3);
    const Box third = facetBox(kPile, [](const std::vector<Point>& p) { return std::abs(p[0].x - 6.0f) < 0.6f; });
    EXPECT_NEAR(third.xmax - third.xmin, 0.6, 1e-3);
    EXPECT_EQ(WindowTable.frame(VIEW3DWINDOW)->title(), "Pile Group Analysis - 3D View");
}

TEST_F(OlderBuilder, NoPilesSetOnlyTheCaption) {
    PILEN = 0;
    BUILD3DVIEW();
    const Counts c = modelCounts();
    EXPECT_EQ(c.vertices + c.facets + c.lines, 0);
    EXPECT_EQ(VIEW3DSTATE.VIEW3DCAPTION.trimmed(), "Pile Group Analysis - 3D View");
}

// A section number outside the section table (a damaged layout) reads nothing past the table:
// the pile counts as one of no width.
TEST_F(OlderBuilder, ASectionOutsideTheTableCountsAsNoWidth) {
    for (int section : {0, MAXSECTIONS + 1}) {
        onePile(1.0, 2.0, 20.0, section);
        BUILD3DVIEW();
        EXPECT_EQ(VIEW3DSTATE.VIEW3DCAPTION.trimmed(), "Pile Group Analysis - 3D View") << section;
        // The cap box, the model's first eight vertices, shrinks to the pile's head.
        EXPECT_FLOAT_EQ(W3dInfoReal(22, 1), 1.0f) << section;
        EXPECT_FLOAT_EQ(W3dInfoReal(22, 2), 1.0f) << section;
    }
}

// The copy saves its picture through the output layer, which the fixture binds as the program does.
class ViewCopy : public View3D {};

TEST_F(ViewCopy, TheLegendFollowsTheQuantity) {
    EXPECT_STREQ(view3dCopyLegend(0).title, "Pile Group Geometry 3D");
    EXPECT_STREQ(view3dCopyLegend(0).unit, "");
    const char* units[] = {" m", " m", " m", " kN.m", " kN.m", " kN", " kN", " kN/m", " kN/m"};
    for (int q = 1; q <= 9; ++q) {
        EXPECT_STRNE(view3dCopyLegend(q).title, "") << q;
        EXPECT_STREQ(view3dCopyLegend(q).unit, units[q - 1]) << q;
    }
    EXPECT_STREQ(view3dCopyLegend(4).title, "Bending Moment,Mx");
    for (int q : {10, 11, -1}) EXPECT_STREQ(view3dCopyLegend(q).title, "") << q;
    VIEW3DSTATE.CAPTIONTEXT(1) = " 12.34567";
    VIEW3DSTATE.CAPTIONTEXT(2) = "  3";
    VIEW3DSTATE.CAPTIONTEXT(4) = " 7.50";
    EXPECT_EQ(view3dCopyValueLines(1, " kN.m"), " =  12.34567 kN.m\r =  3\r =  7.50 m");
}

// The copy's margin is two widths of pile 1's section; a section outside the table gives none.
TEST_F(ViewCopy, ASectionOutsideTheTableGivesNoMargin) {
    BUILDVELLISONT3DVIEW();
    PILEN = 1;
    PILEXG(1) = 1.0;
    PILEZG(1) = 2.0;
    PILETYPEG(1) = MAXSECTIONS + 1;
    VIEW3DSTATE.TARGETSHIFTX = VIEW3DSTATE.TARGETSHIFTZ = 0.0f;
    VELLISONT3DVIEWCOPY();
    // The point looked at is (XMAX, ZMIN) of the heads: the head itself.
    EXPECT_FLOAT_EQ(Model3D.EyePoint[0] + Model3D.ViewDirection[0], 1.0f);
    EXPECT_FLOAT_EQ(Model3D.EyePoint[1] + Model3D.ViewDirection[1], 2.0f);
}

TEST_F(ViewCopy, TheCopyLooksAtTheSoilMiddleOrHalfThePileAndDeliversThePicture) {
    BUILDVELLISONT3DVIEW();
    RESETVELLISONT3DVIEW();
    VELLISONT3DVIEW();
    const int before = bitmapsInUse();
    for (int option : {4, 2}) {
        VIEW3DSTATE.options.CONTOUROPTION = option;
        PILELG.fill(0.0);
        PILELG(1) = 20.0;
        PILELG(500) = 12.0;  // the whole table counts
        VELLISONT3DVIEWCOPY();
        const float target = Model3D.EyePoint[2] + Model3D.ViewDirection[2];
        const double soil = LAYERTHK(1) + LAYERTHK(2);
        EXPECT_NEAR(target, option == 4 ? PILETOPRL - 10.0 : PILETOPRL - soil / 2, 1e-3) << option;
    }
    // Each copy keeps one bitmap with its viewer; the sheet is gone.
    EXPECT_EQ(bitmapsInUse(), before + 2);
    int viewers = 0;
    for (int n = 1; n <= 50; ++n) viewers += WindowTable.record(n) && WindowTable.record(n)->kind == KindBitmapViewer;
    EXPECT_EQ(viewers, 2);
    EXPECT_EQ(WInfoDrawable(1), 1);
    EXPECT_EQ(WInfoDrawable(2), VIEW3DWINDOW);
    const auto image = plat::clipboardImage();
    ASSERT_TRUE(image);
    WindowSelect(VIEW3DWINDOW);
    EXPECT_EQ(image->width(), WInfoWindow(1));
    EXPECT_EQ(image->height(), WInfoWindow(2));
    ASSERT_TRUE(std::filesystem::exists("QOVA.BMP"));
    const std::string command = "identify -format '%m %w %h' QOVA.BMP > qova.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    char line[64] = {};
    std::FILE* f = std::fopen("qova.txt", "r");
    ASSERT_TRUE(f);
    ASSERT_TRUE(std::fgets(line, sizeof line, f));
    std::fclose(f);
    const std::string read(line);
    EXPECT_EQ(read.rfind("BMP", 0), 0u) << read;
    EXPECT_EQ(read.substr(read.find(' ') + 1), std::to_string(image->width()) + " " + std::to_string(image->height()));
}
