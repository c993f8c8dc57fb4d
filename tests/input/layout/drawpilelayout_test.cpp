// The plan of dialog 133 and the pile sketch, checked by the pixels of the picture's bitmap, and
// the pick of a pile on the plan in the plan's own units.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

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
#include "toolkit/graphics/screen/elementrecorder.h"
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

// The sketch element by element against the Part's figure worked into the bitmap's pixels by
// hand (x -20..20, y -20..25 up): the shafts of the two forces and the dimension lines, the three
// arrowheads by their corners, the moment's arc from 0 over 145 degrees, and the action and
// dimension labels at their points; then what the bitmap shows in their colours.
TEST_F(PlanDrawing, TheSketchsArrowsArcAndLabelsStandWhereTheFigurePutsThem) {
    const plat::Surface& bitmap = *memoryBitmap(PILEPICTUREBITMAP);
    const float W = static_cast<float>(bitmap.width()), H = static_cast<float>(bitmap.height());
    const auto px = [W](float u) { return (u + 20) / 40 * W; };
    const auto py = [H](float v) { return (v + 20) / 45 * H; };
    const auto at = [](float ax, float ay, float bx, float by) { return std::abs(ax - bx) <= 1.5f && std::abs(ay - by) <= 1.5f; };
    struct Line {
        float x1, y1, x2, y2;
    };
    struct Text {
        std::string text;
        float x, y, endX, endY;
    };
    std::vector<Line> lines;
    std::vector<std::array<float, 6>> heads;
    std::vector<std::array<float, 5>> arcs;  // centre, radius, start, sweep
    std::vector<Text> texts;
    ElementRecorder::start();
    DRAWPILELENGTH();
    for (const RecordedElement& e : ElementRecorder::elements()) {
        const ElementCellsType& c = e.cells;
        if (e.code == 2) lines.push_back({c.fx[0], c.fy[0], c.fx[1], c.fy[1]});
        if (e.code == 11)
            heads.push_back({static_cast<float>(c.x[0]), static_cast<float>(c.y[0]), static_cast<float>(c.x[1]),
                             static_cast<float>(c.y[1]), static_cast<float>(c.x[2]), static_cast<float>(c.y[2])});
        if (e.code == 34) arcs.push_back({c.fx[0], c.fy[0], c.fx[1], c.fx[3], c.fy[3]});
        if (e.code == 22) texts.push_back({e.text.text, e.text.x, e.text.y, e.text.end2X, e.text.end2Y});
    }
    ElementRecorder::stop();

    // The lateral shaft towards the pile top, the axial one down the axis, the free length's tick
    // and line, the pile length's ticks and line.
    const Line expectedLines[] = {{-2.5f, 17.4375f, 2, 17.4375f},  {0, 23.625f, 0, 18.5625f},
                                  {10, 16.875f, 12, 16.875f},      {11, 16.875f, 11, 8.4375f},
                                  {-10, 16.875f, -12, 16.875f},    {-11, 16.875f, -11, -14.0625f},
                                  {-10, -14.0625f, -12, -14.0625f}};
    for (const Line& l : expectedLines) {
        const bool drawn = std::any_of(lines.begin(), lines.end(), [&](const Line& d) {
            return at(d.x1, d.y1, px(l.x1), py(l.y1)) && at(d.x2, d.y2, px(l.x2), py(l.y2));
        });
        EXPECT_TRUE(drawn) << l.x1 << " " << l.y1 << " to " << l.x2 << " " << l.y2;
    }
    // The heads: lateral pointing right, axial down onto the pile top, the moment's down at the
    // arc's start; each the last corner its tip.
    const float expectedHeads[3][6] = {{2, 17.15625f, 2, 17.71875f, 3, 17.4375f},
                                       {0.25f, 18.5625f, -0.25f, 18.5625f, 0, 17.4375f},
                                       {3.125f, 16.875f, 3.625f, 16.875f, 3.375f, 15.75f}};
    ASSERT_EQ(heads.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c) {
            const float x = px(expectedHeads[k][2 * c]), y = py(expectedHeads[k][2 * c + 1]);
            const auto& d = heads[k];
            EXPECT_TRUE(at(d[0], d[1], x, y) || at(d[2], d[3], x, y) || at(d[4], d[5], x, y)) << k << " " << c;
        }
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(at(arcs[0][0], arcs[0][1], px(0), py(16.875f)));
    EXPECT_NEAR(arcs[0][2], 3.375f * W / 40, 0.5f);
    EXPECT_EQ(arcs[0][3], 0.0f);
    EXPECT_EQ(arcs[0][4], 145.0f);
    // The labels on their points: the lateral force's and the moment's across theirs, the pile
    // length reading upwards from beside its point, the free-length text within its box across.
    const auto text = [&texts](const std::string& t) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&t](const Text& x) { return x.text == t; });
        return it == texts.end() ? Text{"none", 0, 0, 0, 0} : *it;
    };
    for (const auto& [label, x, y] : {std::tuple{"Lateral Force", -8.0f, 17.4375f}, std::tuple{"Bending Moment", 3.375f, 18.5625f}}) {
        const Text t = text(label);
        EXPECT_NEAR(t.y, py(y), 1.5f) << label;
        EXPECT_LT(t.x, px(x)) << label;
        EXPECT_GT(t.endX, px(x)) << label;
    }
    const Text length = text("Pile Length, L");
    EXPECT_NEAR(length.x, px(-12), 1.5f);
    EXPECT_EQ(length.endX, length.x);
    EXPECT_LT(length.y, py(0));
    EXPECT_GT(length.endY, py(0));
    const Text free1 = text("Free Length"), free2 = text("Zone (Null)");
    for (const Text& t : {free1, free2}) {
        EXPECT_GE(t.x, px(11.5f)) << t.text;
        EXPECT_LE(t.endX, px(17.5f)) << t.text;
    }

    // What the bitmap shows: the arrowheads, the arc and the action labels dark red, the shafts
    // grey; the arc only over its 145 degrees from the right.
    DRAWPILELENGTH();
    const auto colourNear = [&bitmap](float u, float v, int colour) {
        const int x = static_cast<int>((u + 20) / 40 * static_cast<float>(bitmap.width()));
        const int y = static_cast<int>((25 - v) / 45 * static_cast<float>(bitmap.height()));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (bitmap.pixel(x + dx, y + dy) == colour) return true;
        return false;
    };
    // The arc is round on the screen: its radius up is 3.375 x units, in y units that times the
    // x scale over the y scale.
    const float r = 3.375f, deg = 3.14159265f / 180, ry = r * (W / 40) / (H / 45);
    const struct {
        float u, v;
        int colour;
        bool shown;
    } spots[] = {
        {2.33f, 17.4375f, labelRed, true},   {0, 18.19f, labelRed, true},    {3.375f, 16.5f, labelRed, true},
        {r * std::cos(45 * deg), 16.875f + ry * std::sin(45 * deg), labelRed, true},
        {r * std::cos(120 * deg), 16.875f + ry * std::sin(120 * deg), labelRed, true},
        {r * std::cos(170 * deg), 16.875f + ry * std::sin(170 * deg), labelRed, false},
        {r * std::cos(-40 * deg), 16.875f + ry * std::sin(-40 * deg), labelRed, false},
        {-1, 17.4375f, dimensionGrey, true}, {0, 21, dimensionGrey, true},
        {-7.5f, 17.4375f, labelRed, true},   {5.5f, 18.5625f, labelRed, true},
    };
    for (const auto& p : spots) EXPECT_EQ(colourNear(p.u, p.v, p.colour), p.shown) << p.u << " " << p.v;
}

}  // namespace
