// The ground profile's geometry and texts worked out by hand: the plan range the piles spread
// over, the column and its margins, the elevation ticks, the layer bands and the texts beside them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/soil/groundprofilegeometry.h"
#include "model/inputpara.h"

namespace {

using namespace groundprofile;

TEST(GroundProfileGeometry, ThePlanRangeReachesZeroAndWidensASinglePoint) {
    struct Case {
        std::vector<double> x;
        float min, max;
    };
    for (const Case& c : {Case{{3, 3}, -2, 8}, Case{{1, 3}, 0, 3}, Case{{0}, -5, 5}, Case{{-3, -1}, -3, 0},
                          Case{{-2, 4}, -2, 4}, Case{{}, -5, 5}}) {
        const PlanRange r = planRange(c.x.data(), static_cast<int>(c.x.size()));
        EXPECT_EQ(r.min, c.min) << c.x.size();
        EXPECT_EQ(r.max, c.max) << c.x.size();
    }
    const double toes[] = {1, 3};
    const PlanRange r = planRange(toes, 2);
    EXPECT_FLOAT_EQ(r.map(0), -15);
    EXPECT_FLOAT_EQ(r.map(3), 15);
    EXPECT_FLOAT_EQ(r.map(1.5f), 0);
}

TEST(GroundProfileGeometry, TheColumnShowsTheProfileOrOneAndAHalfPileLengths) {
    // Piles shorter than the profile: exactly the profile, a fifth above and a twentieth below.
    ColumnFrame f = columnFrame(10, 30, 25);
    EXPECT_FLOAT_EQ(f.bottom, -20);
    EXPECT_FLOAT_EQ(f.ymax, 16);
    EXPECT_FLOAT_EQ(f.ymin, -21.5);
    // Longer piles: 1.5 pile lengths below the pile tops.
    f = columnFrame(0, 30, 40);
    EXPECT_FLOAT_EQ(f.bottom, -60);
    EXPECT_FLOAT_EQ(f.height(), 75);
}

TEST(GroundProfileGeometry, ElevationTicksFollowTheHeightAndStartOnTheGrid) {
    const std::array<TickRun, 3> t = elevationTicks(10, -20);
    EXPECT_FLOAT_EQ(t[0].spacing, 0.2f);
    EXPECT_FLOAT_EQ(t[1].spacing, 1);
    EXPECT_FLOAT_EQ(t[2].spacing, 2);
    // 15 large ticks, plus one since 10 lies on the grid: 10, 8, ..., -20.
    EXPECT_EQ(t[2].count, 16);
    EXPECT_FLOAT_EQ(t[2].at(1), 10);
    EXPECT_FLOAT_EQ(t[2].at(16), -20);
    EXPECT_EQ(t[1].count, 31);

    struct Case {
        float top, bottom, small;
    };
    for (const Case& c : {Case{0, -15, 0.1f}, Case{0, -45, 0.2f}, Case{0, -60, 0.5f}, Case{0, -150, 1},
                          Case{0, -300, 2}, Case{0, -500, 5}})
        EXPECT_FLOAT_EQ(elevationTicks(c.top, c.bottom)[0].spacing, c.small) << c.bottom;

    // A negative top on the grid: the first tick is the grid line below it and none is added.
    const TickRun below = tickRun(-1, -61, 0.5f);
    EXPECT_FLOAT_EQ(below.first, -1.5f);
    EXPECT_EQ(below.count, 120);
    // A top off the grid: the first tick is the grid line below it.
    const TickRun off = tickRun(7.3f, -20, 2);
    EXPECT_FLOAT_EQ(off.first, 6);
    EXPECT_EQ(off.count, 13);
}

TEST(GroundProfileGeometry, BandsStackDownAndTheLastReachesTheBottom) {
    LAYERNO = 3;
    LAYERTHK(1) = 5, LAYERTHK(2) = 10, LAYERTHK(3) = 15;
    const ColumnFrame f = columnFrame(0, 30, 40);
    struct Case {
        int layer;
        float top, bottom;
    };
    for (const Case& c : {Case{1, 0, -5}, Case{2, -5, -15}, Case{3, -15, -60}}) {
        const Band b = layerBand(f, c.layer);
        EXPECT_FLOAT_EQ(b.y[0], c.top) << c.layer;
        EXPECT_FLOAT_EQ(b.y[3], c.top) << c.layer;
        EXPECT_FLOAT_EQ(b.y[1], c.bottom) << c.layer;
        EXPECT_FLOAT_EQ(b.y[2], c.bottom) << c.layer;
        EXPECT_FLOAT_EQ(b.x[0], -42.5f);
        EXPECT_FLOAT_EQ(b.x[2], 45);
    }
    LAYERNO = 1;
    const Band only = layerBand(f, 1);
    EXPECT_FLOAT_EQ(only.y[0], 0);
    EXPECT_FLOAT_EQ(only.y[1], -60);
}

TEST(GroundProfileGeometry, TextsBesideTheBandsAndInTheInformationBlock) {
    struct Case {
        int soilClass, code;
        double strength, kh, khIncrement;
        const char* text;
    };
    for (const Case& c : {Case{2, 21, 35, 0, 0, "Su (kPa) =   35.0"}, Case{3, 32, 30, 0, 0, "Phi (deg) =   30.0"},
                          Case{4, 41, 5, 0, 0, "UCS (MPa) =    5.0"}, Case{1, 11, 0, 0, 0, "No Strength"},
                          Case{3, 52, 30, 1500, 20, "Kh (kN/m^2) = 1500.0\rKh-inc (kN/m^3) = 20.0"},
                          Case{2, 21, 12345, 0, 0, "Su (kPa) = **********"}, Case{5, 21, 35, 0, 0, ""}})
        EXPECT_EQ(strengthText(c.soilClass, c.code, c.strength, c.kh, c.khIncrement), c.text) << c.soilClass;
    EXPECT_EQ(modelText(21), "P-Y Model:\rAPI Soft Clay");
    EXPECT_EQ(modelText(44), "P-Y Model:\rWeak Rock - Fragio et al");
    EXPECT_EQ(modelText(13), "");
    EXPECT_EQ(loadTypeText(1), "Load Type: Static");
    EXPECT_EQ(loadTypeText(0), "Load Type: Cyclic");
    EXPECT_EQ(pileHeadText(3), "Top Boundary: \tSpecified Deflection with Applied Moment");
    EXPECT_EQ(pileHeadText(0), "Top Boundary: \tPinned Pile Head");
    EXPECT_EQ(pileHeadText(5), "");
}

}  // namespace
