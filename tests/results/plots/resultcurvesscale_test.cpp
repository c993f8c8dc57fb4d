// The scales of the two curve plots worked by hand from their ladders: the small steps, the
// tick counts of the three levels and where they start; the p-y curves' colours and markers.
#include <gtest/gtest.h>

#include "results/plots/hycurvesplot.h"
#include "results/plots/pycurvesplot.h"

namespace {

curveplot::Extent extent(float xmin, float xmax, float ymin, float ymax) {
    curveplot::Extent e;
    e.add(xmin, ymin);
    e.add(xmax, ymax);
    return e;
}

struct Case {
    const char* what;
    curveplot::Extent e;
    float STICKDX;
    int xs, xm, xl;
    float STICKDY;
    int ys, ym, yl;
    float YMAX;
};

void check(const Case& c, const curveplot::Scale& s) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(s.STICKDX, c.STICKDX);
    EXPECT_EQ(s.xTicks[0].count, c.xs);
    EXPECT_EQ(s.xTicks[1].count, c.xm);
    EXPECT_EQ(s.xTicks[2].count, c.xl);
    EXPECT_FLOAT_EQ(s.STICKDY, c.STICKDY);
    EXPECT_EQ(s.yTicks[0].count, c.ys);
    EXPECT_EQ(s.yTicks[1].count, c.ym);
    EXPECT_EQ(s.yTicks[2].count, c.yl);
    EXPECT_FLOAT_EQ(s.frame.YT, c.YMAX);
}

TEST(HeadCurvesScale, LaddersAndCounts) {
    const Case cases[] = {
        // m = 0.74: 0.75, 3.75, 7.5; YMAX 2200, m = 44: 25, 125, 250, the last two counts + 1.
        {"0-37 mm, 2000 kN", extent(0, 37, 0, 2000), 0.75f, 49, 9, 4, 25, 88, 18, 9, 2200},
        // 1.1 x 29545.45 = 32500, m = 650: the step of 700..800.
        {"m 650", extent(0, 37, 0, 29545.45f), 0.75f, 49, 9, 4, 750, 43, 9, 5, 32500},
        // m = 550 still takes 550.
        {"m 550", extent(0, 37, 0, 25000), 0.75f, 49, 9, 4, 550, 50, 11, 6, 27500},
        // Beyond 1000: 5 x trunc(110000 / 250) = 2200.
        {"m 2200", extent(0, 37, 0, 100000), 0.75f, 49, 9, 4, 2200, 50, 11, 6, 110000},
        // Every settlement equal: measure 0, the first step, no ticks.
        {"all x equal", extent(5, 5, 0, 2000), 0.00005f, 0, 0, 0, 25, 88, 18, 9, 2200},
        // Forces of 0.01 or less: the force axis runs to 50.
        {"tiny forces", extent(0, 37, 0, 0.009f), 0.75f, 49, 9, 4, 2.5f, 20, 5, 3, 50},
        // m = 120 mm: the last step, 100; twists in radians: m = 0.00004, the first.
        {"6000 mm", extent(0, 6000, 0, 2000), 100, 60, 12, 6, 25, 88, 18, 9, 2200},
        {"0.002 rad", extent(0, 0.002f, 0, 300), 0.00005f, 40, 8, 4, 7.5f, 44, 9, 5, 330},
        // Measures compared in single precision: 0.5 / 50 meets the threshold 0.01 as a float
        // and takes the next rung's 0.025; likewise 0.25 and 0.005.
        {"0-0.5 mm", extent(0, 0.5f, 0, 2000), 0.025f, 20, 4, 2, 25, 88, 18, 9, 2200},
        {"0-0.25 mm", extent(0, 0.25f, 0, 2000), 0.0075f, 33, 6, 3, 25, 88, 18, 9, 2200},
        // 0.005 / 0.00025 is just under 20 as a float: 19 small ticks.
        {"0-0.005 mm", extent(0, 0.005f, 0, 2000), 0.00025f, 19, 3, 1, 25, 88, 18, 9, 2200},
    };
    for (const Case& c : cases) check(c, headCurvesScale(c.e));
}

TEST(HeadCurvesScale, SmallTicksStartAtTheLeftEndTheOthersAtZero) {
    // No curve reaches zero: the small ticks start at 12, the medium and large ones at one step
    // from zero, left of the box.
    const curveplot::Scale s = headCurvesScale(extent(12, 37, 100, 2000));
    EXPECT_FLOAT_EQ(s.xTicks[0].at(1), 12);
    EXPECT_FLOAT_EQ(s.xTicks[1].at(1), 3.75f);
    EXPECT_FLOAT_EQ(s.xTicks[2].at(3), 22.5f);
    EXPECT_FLOAT_EQ(s.frame.XL, 12);
    // Vertical ticks count up from the box's bottom: 100, 350, ...
    EXPECT_FLOAT_EQ(s.yTicks[2].at(2), 350);
    // Settlements 0-37: large ticks labelled 7.50 .. 30.00, none at 0 or 37.
    const curveplot::Scale t = headCurvesScale(extent(0, 37, 0, 2000));
    EXPECT_FLOAT_EQ(t.xTicks[2].at(1), 7.5f);
    EXPECT_FLOAT_EQ(t.xTicks[2].at(4), 30);
    EXPECT_FLOAT_EQ(t.yTicks[2].at(9), 2000);
    // Twists up to 0.002 rad: the medium step 5 x 0.00005 as a float; the sixth medium tick is
    // 6 times it, 0.0014999999, where the third large tick stands too (adding it to five times
    // the step would round to 0.0015000000).
    const curveplot::Scale r = headCurvesScale(extent(0, 0.002f, 0, 300));
    EXPECT_EQ(r.xTicks[1].at(6), 0.0014999999f);
    EXPECT_EQ(r.xTicks[1].at(6), r.xTicks[2].at(3));
    // The box spans 0.075 .. 0.95 of the width and 0.075 .. 0.9 of the height.
    EXPECT_FLOAT_EQ((t.frame.XL - t.frame.XMINGR) / (t.frame.XMAXGR - t.frame.XMINGR), 0.075f);
    EXPECT_FLOAT_EQ((t.frame.XR - t.frame.XMINGR) / (t.frame.XMAXGR - t.frame.XMINGR), 0.95f);
    EXPECT_FLOAT_EQ((t.frame.YT - t.frame.YMINGR) / (t.frame.YMAXGR - t.frame.YMINGR), 0.9f);
}

TEST(PyCurvesScale, LaddersAndCounts) {
    const Case cases[] = {
        // r = 0.5 falls in the higher row: 0.75; 660 kN/m: r = 13.2, 25.
        {"0-25 mm, 600 kN/m", extent(0, 25, 0, 600), 0.75f, 33, 6, 3, 25, 26, 6, 3, 660},
        // Beyond 5 the step stays 5; reactions below 0.1 x 50 take 0.1.
        {"0-300 mm, 1 kN/m", extent(0, 300, 0, 1), 5, 60, 12, 6, 0.1f, 11, 3, 2, 1.1f},
        // 600 .. 700 takes 750 here too.
        {"m 650", extent(0, 25, 0, 29545.45f), 0.75f, 33, 6, 3, 750, 43, 9, 5, 32500},
        {"all x equal", extent(0, 0, 0, 600), 0.00005f, 0, 0, 0, 25, 26, 6, 3, 660},
        {"tiny reactions", extent(0, 25, 0, 0.005f), 0.75f, 33, 6, 3, 2.5f, 20, 5, 3, 50},
        // Displacement measures meet the decimal thresholds exactly: 0.5 / 50 as a float lies
        // just under 0.01, so 0.0075.
        {"0-0.5 mm", extent(0, 0.5f, 0, 600), 0.0075f, 66, 13, 6, 25, 26, 6, 3, 660},
        {"0-0.25 mm", extent(0, 0.25f, 0, 600), 0.0025f, 100, 20, 10, 25, 26, 6, 3, 660},
        {"0-0.005 mm", extent(0, 0.005f, 0, 600), 0.00005f, 100, 20, 10, 25, 26, 6, 3, 660},
    };
    for (const Case& c : cases) check(c, pyCurvesScale(c.e));
    const curveplot::Scale s = pyCurvesScale(extent(0, 25, 0, 600));
    EXPECT_FLOAT_EQ(s.xTicks[1].at(1), 3.75f);
    EXPECT_FLOAT_EQ(s.xTicks[2].at(3), 22.5f);
    EXPECT_FLOAT_EQ(s.yTicks[2].at(3), 500);
    // Displacement ticks are reached by adding the step in single precision, reaction ticks
    // by multiplying it: 0..4 mm under 4 kN/m takes the steps 0.075 and 0.1; the eleventh
    // small displacement tick stands at ten additions, 0.74999994, not 0.75, and the eleventh
    // small reaction tick at 10 x 0.1 = 1, not at ten additions (1.0000001).
    const curveplot::Scale t = pyCurvesScale(extent(0, 4, 0, 4));
    EXPECT_FLOAT_EQ(t.STICKDX, 0.075f);
    EXPECT_FLOAT_EQ(t.STICKDY, 0.1f);
    EXPECT_EQ(t.xTicks[0].at(11), 0.74999994f);
    EXPECT_EQ(t.yTicks[0].at(11), 1.0f);
}

TEST(PyCurvesPlot, ColourAndMarkerOfACurve) {
    struct Curve {
        int i, colour, marker;
    };
    // 16 i, then the reds 17, 18, ... one per 16 curves; types i + 2, then (i + 2) / 20 + 1.
    for (const Curve& c : {Curve{1, 16, 3}, Curve{13, 208, 15}, Curve{15, 240, 17}, Curve{16, 17, 18},
                           Curve{31, 17, 33}, Curve{32, 18, 34}, Curve{39, 18, 3}, Curve{58, 19, 4}}) {
        EXPECT_EQ(pyCurveColour(c.i), c.colour) << c.i;
        EXPECT_EQ(pyCurveMarker(c.i), c.marker) << c.i;
    }
}

}  // namespace
