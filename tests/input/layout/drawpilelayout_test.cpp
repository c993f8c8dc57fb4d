// The plan of dialog 133 and the pile sketch, checked by the pixels of the picture's bitmap, and
// the pick of a pile on the plan in the plan's own units.
#include <gtest/gtest.h>

#include <algorithm>

#include "input/inputstate.h"
#include "input/layout/drawpilelayout.h"
#include "input/layout/drawpilelength.h"
#include "input/layout/pilelayoutevents.h"
#include "input/layout/pilenumberfromclick.h"
#include "model/inputpara.h"
#include "tests/input/layoutfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/desktop/winfobitmap.h"
#include "toolkit/graphics/state/grarea.h"
#include "toolkit/graphics/state/igrselect.h"

namespace {

constexpr int Layout = 133, Picture = 1141;
const int capFill = IGrRGB(219, 219, 183), highlight = IGrRGB(228, 202, 255), pileGrey = IGrRGB(212, 212, 212),
          blue = IGrRGB(0, 0, 255), soil = IGrRGB(236, 232, 156), labelRed = IGrRGB(131, 0, 0),
          dimensionGrey = IGrRGB(60, 60, 60);

class PlanDrawing : public LayoutDialogs {
protected:
    // The new model's plan spans -3.45..3.45 each way; its pixel at plan point (x, y), y up.
    static int planPixel(float x, float y, float range = 3.45f) {
        const plat::Surface& s = *memoryBitmap(PILEPICTUREBITMAP);
        const int px = static_cast<int>((x + range) / (2 * range) * s.width());
        const int py = static_cast<int>((range - y) / (2 * range) * s.height());
        return s.pixel(px, py);
    }
    static std::vector<int> bitmapPixels() {
        const plat::Surface& s = *memoryBitmap(PILEPICTUREBITMAP);
        std::vector<int> all;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) all.push_back(s.pixel(x, y));
        return all;
    }
    static int pick(float x, float y) {
        int n = -1;
        PILENUMBERFROMCLICK(x, y, n);
        return n;
    }
};

TEST_F(PlanDrawing, TheNewModelsPlanShowsTheCapTheZAxisAndTheHighlightedPile) {
    DRAWPILELAYOUT(1);
    ASSERT_EQ(WInfoError(1), 0);
    EXPECT_EQ(planPixel(-2.2f, 1.1f), capFill);
    // Pile 1 stands at x -1.8, z -1.8: up the plan.
    EXPECT_EQ(planPixel(-1.4f, 1.9f), highlight);
    EXPECT_EQ(planPixel(1.4f, -1.9f), pileGrey);
    EXPECT_EQ(planPixel(-1.4f, -1.9f), pileGrey);
    int axis = 0;
    for (float y = 2.2f; y < 2.8f; y += 0.05f)
        for (float dx : {-0.03f, 0.0f, 0.03f}) axis += planPixel(dx, y) == blue;
    EXPECT_GT(axis, 0);
    // The picture of dialog 133 shows the bitmap from its corner, unstretched.
    EXPECT_EQ(drawnPixel(Layout, Picture, 20, 150), bitmapPixel(PILEPICTUREBITMAP, 20, 150));
    EXPECT_EQ(drawnPixel(Layout, Picture, 100, 120), bitmapPixel(PILEPICTUREBITMAP, 100, 120));

    for (int none : {0, 5}) {
        DRAWPILELAYOUT(none);
        EXPECT_EQ(planPixel(-1.4f, 1.9f), pileGrey) << none;
    }
}

TEST_F(PlanDrawing, BatterLinesCoincidentHeadsOnePileAndNoPilesDrawWithoutComplaint) {
    PILEXBG(4) = 0.2;  // a 3.6 m line from (1.8, -1.8) toward +X, beyond the cap's edge at 3.0
    DRAWPILELAYOUT(0);
    EXPECT_EQ(planPixel(2.7f, -1.8f), highlight);
    EXPECT_EQ(planPixel(2.7f, 1.8f), capFill);

    PILEXG(2) = PILEXG(1);
    PILEZG(2) = PILEZG(1);
    PILEXBG(2) = 0.5;
    DRAWPILELAYOUT(0);
    // Two heads at one spot share a symbol; every symbol keeps its size from the other spots.
    EXPECT_EQ(planPixel(-1.4f, 1.9f), pileGrey);
    EXPECT_EQ(planPixel(1.4f, -1.9f), pileGrey);
    for (int n : {1, 0}) {
        PILEN = n;
        DRAWPILELAYOUT(1);
    }
    EXPECT_EQ(WInfoError(1), 0);
}

// The new model: heads at x, z = +-1.8, section 0.6 wide, so XMIN -3.0, XMAX 3.0, DX 0.6 and a
// pick ellipse about every head of 0.27 across, whatever the plan draws (its symbols are 0.6
// wide), and up and down 0.27 times the picture's width over its height: the toolkit's ellipse in
// the drawable the plan was last drawn to.
TEST_F(PlanDrawing, PicksThePileWithinAnEllipseAboutItsHead) {
    DRAWPILELAYOUT(0);
    const float aspect = static_cast<float>(WInfoDrawable(4)) / static_cast<float>(WInfoDrawable(5));
    ASSERT_GT(aspect, 1.1f);
    const float up = 0.27f * aspect;
    struct Case {
        const char* name;
        float x, y;
        int picked;
    };
    const Case cases[] = {
        {"the head at x 1.8, z 1.8", 1.8f, -1.8f, 4},
        {"the head at x -1.8, z -1.8", -1.8f, 1.8f, 1},
        {"the origin", 0.0f, 0.0f, 0},
        {"0.26 right of pile 4", 1.8f + 0.26f, -1.8f, 4},
        {"0.28 right of pile 4, on its symbol", 1.8f + 0.28f, -1.8f, 0},
        {"above pile 4, beyond 0.27 but within the ellipse", 1.8f, -1.8f + 0.98f * up, 4},
        {"above pile 4, beyond the ellipse", 1.8f, -1.8f + 1.02f * up, 0},
        {"below pile 1, beyond 0.27 but within the ellipse", -1.8f, 1.8f - 0.98f * up, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(pick(c.x, c.y), c.picked) << c.name;
    // A square section changes nothing: its corners lie outside the ellipse.
    STSECTION(PILETYPEG(4)) = 2;
    EXPECT_EQ(pick(1.8f + 0.26f, -1.8f + 0.26f), 0);
}

TEST_F(PlanDrawing, ThePickRadiusFollowsTheXExtentAloneAndTheLowerNumberWins) {
    // Far apart in Z only: DR stays 0.27.
    PILEZG(4) = 20.0;
    EXPECT_EQ(pick(1.8f + 0.26f, -20.0f), 4);
    EXPECT_EQ(pick(1.8f + 0.28f, -20.0f), 0);
    // Pile 4 at x 11.8: XMIN -3.0, XMAX 13.0, DX 1.6, DR 0.72 about every head.
    PILEZG(4) = 1.8;
    PILEXG(4) = 11.8;
    EXPECT_EQ(pick(11.8f + 0.7f, -1.8f), 4);
    EXPECT_EQ(pick(11.8f + 0.74f, -1.8f), 0);
    EXPECT_EQ(pick(-1.8f, 1.8f - 0.7f), 1);
    // Pile 3 moved 0.3 from pile 1 (both circles 0.72 round): where both hold the point, pile 1.
    PILEXG(3) = -1.5;
    PILEZG(3) = -1.8;
    EXPECT_EQ(pick(-1.65f, 1.8f), 1);
    EXPECT_EQ(pick(-1.5f + 0.5f, 1.8f), 3);
    PILEN = 0;
    EXPECT_EQ(pick(0.0f, 0.0f), 0);
}

TEST_F(PlanDrawing, ADoubleClickOnThePlanShowsAndMarksThePileUnderIt) {
    DRAWPILELAYOUT(0);
    const plat::Surface& s = *memoryBitmap(PILEPICTUREBITMAP);
    // The pixel of plan point (x, y), the plan spanning -3.45..3.45 each way.
    const auto at = [&s](float x, float y) {
        return std::pair{static_cast<int>((x + 3.45f) / 6.9f * s.width()), static_cast<int>((3.45f - y) / 6.9f * s.height())};
    };
    // Whatever was drawn since, the click is read in the plan's units.
    IGrUnits(0, 0, 1, 1);
    const auto [x4, y4] = at(1.8f + 0.2f, -1.8f - 0.1f);
    pileLayoutPlanClicked(x4, y4);
    EXPECT_EQ(CURRENTITEMNUM, 4);
    EXPECT_EQ(fieldOf(Layout, 1078).current, 4);
    EXPECT_EQ(planPixel(1.4f, -1.9f), highlight);
    const auto [x0, y0] = at(0, 0);
    pileLayoutPlanClicked(x0, y0);
    EXPECT_EQ(CURRENTITEMNUM, 0);
    EXPECT_EQ(fieldOf(Layout, 1078).current, 4);
    EXPECT_EQ(planPixel(1.4f, -1.9f), highlight);
    // Over the sketch nothing is picked.
    DRAWPILELENGTH();
    const auto [x1, y1] = at(-1.8f, 1.8f);
    pileLayoutPlanClicked(x1, y1);
    EXPECT_EQ(CURRENTITEMNUM, 0);
}

TEST_F(PlanDrawing, TheSketchIsOnePictureReadsUpwardsAndGivesWayToThePlan) {
    DRAWPILELENGTH();
    const std::vector<int> once = bitmapPixels();
    DRAWPILELENGTH();
    EXPECT_EQ(bitmapPixels(), once);
    EXPECT_GT(std::count(once.begin(), once.end(), soil), 1000);

    // The dimension texts are grey like their lines: "Pile Length, L" between the soil's left
    // edge and the dimension's ticks, reading upwards (taller than wide); "Free Length Zone
    // (Null)" in its box right of the pile. No red there: red is for the actions.
    const plat::Surface& s = *memoryBitmap(PILEPICTUREBITMAP);
    const auto px = [&s](float x) { return static_cast<int>((x + 20) / 40 * s.width()); };
    const auto py = [&s](float y) { return static_cast<int>((25 - y) / 45 * s.height()); };
    struct Box {
        const char* text;
        int left, top, right, bottom;
        bool upwards;
    };
    for (const Box& b : {Box{"Pile Length, L", px(-17.5f) + 2, 0, px(-12) - 2, s.height(), true},
                         Box{"Free Length Zone", px(11.5f), py(14.8f), px(17.5f), py(10.5f), false}}) {
        int left = s.width(), right = -1, top = s.height(), bottom = -1, red = 0;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) {
                red += s.pixel(x, y) == labelRed;
                if (s.pixel(x, y) != dimensionGrey) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        EXPECT_EQ(red, 0) << b.text;
        ASSERT_GE(right, 0) << b.text;
        if (b.upwards) EXPECT_GT(bottom - top, 3 * (right - left)) << b.text;
        else EXPECT_GT(right - left, bottom - top) << b.text;
    }
    EXPECT_EQ(drawnPixel(Layout, Picture, 150, 200), bitmapPixel(PILEPICTUREBITMAP, 150, 200));

    DRAWPILELAYOUT(1);
    const std::vector<int> plan = bitmapPixels();
    EXPECT_EQ(std::count(plan.begin(), plan.end(), soil), 0);
    EXPECT_EQ(WInfoError(1), 0);
}

}  // namespace
