// The ground profile drawn offscreen into its memory bitmap and field: the pixels of the bands,
// the null layer, the water table, the cap and the axis symbol; the order of one drawing; the
// layer picking on the drawn bands; and a project without piles.
#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "input/inputstate.h"
#include "input/soil/pilegroundprofile.h"
#include "input/soil/soillayernumberfromclick.h"
#include "model/inputpara.h"
#include "platform/drawing/surface.h"
#include "tests/harness/programtoolkit.h"
#include "tests/input/soil/groundprofilefixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/base/stringutils.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grarea.h"

namespace {

constexpr int White = 16777215;

// The frame of the sample: pile tops at 10, 30 m of soil, a picture 37.5 m high.
constexpr float Top = 10, Height = 37.5f;

TEST_F(GroundProfile, TheSampleShowsItsBandsWaterTableCapAndAxes) {
    draw();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(PL, 24.0);
    // The null layer is painted white and keeps its own colour; the others in their own colours.
    EXPECT_NE(LAYERCOLOR(1), White);
    EXPECT_EQ(pixelAt(20, 9), White);
    EXPECT_EQ(pixelAt(20, 4), IGrRGB(236, 232, 156));
    EXPECT_EQ(pixelAt(20, -10), IGrRGB(97, 245, 139));
    // The water table at the top of the clay, dashed in blue over the clay's colour.
    int blue = 0, gaps = 0;
    for (float x = 11; x < 23; x += 0.1f) {
        const int p = pixelAt(x, 8);
        blue += p == IGrRGB(0, 0, 239);
        gaps += p != IGrRGB(0, 0, 239);
    }
    EXPECT_GT(blue, 10);
    EXPECT_GT(gaps, 10);
    // The cap over the pile heads, the red x axis along the pile tops, the green y axis up.
    EXPECT_EQ(pixelAt(5, Top + 0.0125f * Height), IGrRGB(251, 125, 0));
    EXPECT_EQ(pixelAt(-3, Top), IGrRGB(255, 0, 0));
    EXPECT_EQ(pixelAt(0, Top + 0.1f * Height), IGrRGB(0, 128, 0));
    // The field shows the bitmap unstretched and stays the drawable.
    EXPECT_EQ(CurrentDrawable.kind, 3);
    EXPECT_EQ(CurrentDrawable.number, 1369);
    int ix = 0, iy = 0;
    IGrUnitsToPixels(20, 4, ix, iy, 1);
    EXPECT_EQ(CurrentDrawable.context->pixel(ix, iy), IGrRGB(236, 232, 156));
}

TEST_F(GroundProfile, OneDrawingRunsFromTheClearThroughTheBandsToTheAxes) {
    ElementRecorder::start();
    draw();
    // The filled shapes of the sample in order: the clear, the three bands as simple polygons
    // (two triangles each), the cap, two dots at the pile length; for each layer a dot at its
    // foot when that lies above the toe (the fill and the clay), then the dots at the toe and the
    // top of the dimension; the arrowheads of the axial and lateral loads, the moment's arc and
    // head, the heads of the x and y axes.
    std::string order;
    for (const RecordedElement& e : ElementRecorder::elements()) {
        if (e.channel != ElementRecorder::Screen) continue;
        switch (e.code) {
            case 17: order += 'C'; break;
            case 15: order += 'B'; break;
            case 9: order += 'R'; break;
            case 5: order += 'O'; break;
            case 11: order += 'T'; break;
            case 34: order += 'A'; break;
            default: break;
        }
    }
    ElementRecorder::stop();
    EXPECT_EQ(order, "CTTTTTTROO" "OOO" "OOO" "OO" "TTATTT");
}

// A highlighted layer gets the patterned fill; the others stay solid.
TEST_F(GroundProfile, AHighlightedLayerIsPatterned) {
    const auto clayPixels = [] {
        int clay = 0, sand = 0;
        for (float x = 12; x < 24; x += 0.25f) {
            clay += pixelAt(x, 3) == IGrRGB(236, 232, 156);
            sand += pixelAt(x, -10) == IGrRGB(97, 245, 139);
        }
        return std::pair{clay, sand};
    };
    draw();
    const auto [solidClay, solidSand] = clayPixels();
    PILEGROUNDPROFILE(2);
    const auto [patternedClay, sand] = clayPixels();
    EXPECT_GT(solidClay, 40);  // all but the dimension line across it
    EXPECT_GT(patternedClay, 0);
    EXPECT_LT(patternedClay, solidClay);
    EXPECT_EQ(sand, solidSand);
}

// The numbers written in the right half of the picture: the layer thicknesses beside the piles,
// top down.
std::vector<std::string> thicknessLabels() {
    ElementRecorder::start();
    PILEGROUNDPROFILE(0);
    int middle = 0, row = 0;
    IGrUnitsToPixels(0, 0, middle, row, 1);
    std::vector<std::pair<float, std::string>> found;
    for (const RecordedElement& e : ElementRecorder::elements()) {
        const std::string t(vl::stripped(e.text.text));
        if (e.channel != ElementRecorder::Screen || e.code != 22 || t.empty()) continue;  // drawn, not measured
        if (e.text.x > static_cast<float>(middle) && t.find_first_not_of("0123456789.-") == std::string::npos)
            found.emplace_back(e.text.y, t);
    }
    ElementRecorder::stop();
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });  // y up
    std::vector<std::string> labels;
    for (const auto& [y, t] : found) labels.push_back(t);
    return labels;
}

// The dimension beside the layers splits the longest pile by the layers it passes: each band
// ending above the toe gives its thickness, the band the toe stands in the pile's length in it.
TEST_F(GroundProfile, TheDimensionSplitsThePileLengthByTheLayersItPasses) {
    struct Case {
        double pileLength;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // Toes at -14 in the 20 m of sand below 2 m of fill and 8 m of clay: 14 m of pile in it.
        {24, {"2.0", "8.0", "14.0"}},
        // Deeper than the profile: the sand's band reaches 1.5 pile lengths down; 26 m of pile in it.
        {36, {"2.0", "8.0", "26.0"}},
        // Ending 6 m down, in the clay: 4 m of pile in it, and the sand below gets no number.
        {6, {"2.0", "4.0"}},
        // Ending on the clay's foot: the clay's thickness, then nothing of the sand.
        {10, {"2.0", "8.0", "0.0"}},
    };
    for (const Case& c : cases) {
        for (int i = 1; i <= PILEN; ++i) PILELG(i) = c.pileLength;
        EXPECT_EQ(thicknessLabels(), c.labels) << c.pileLength;
    }
}

TEST_F(GroundProfile, APickFindsTheBandOfTheLastDrawing) {
    for (int i = 1; i <= PILEN; ++i) PILELG(i) = 36;  // deeper than the profile: down to -44
    draw();
    struct Case {
        float x, y;
        int layer;
    };
    for (const Case& c : {Case{0, 9, 1}, Case{0, 0, 2}, Case{-20, -30, 3}, Case{-45, 4, 0}, Case{46, 4, 0},
                          Case{0, 10.5f, 0}, Case{0, -45, 0}}) {
        int layer = -1;
        SOILLAYERNUMBERFROMCLICK(c.x, c.y, layer);
        EXPECT_EQ(layer, c.layer) << c.x << " " << c.y;
    }
    // Thicker layers not drawn yet: the pick still answers for what the user sees.
    LAYERTHK(1) = 50;
    PL = 1;
    int layer = 0;
    SOILLAYERNUMBERFROMCLICK(0, 0, layer);
    EXPECT_EQ(layer, 2);

    LAYERNO = 0;
    draw();
    SOILLAYERNUMBERFROMCLICK(0, 0, layer);
    EXPECT_EQ(layer, 0);
}

TEST_F(GroundProfile, WithoutPilesTheProfileIsDrawnAndNoPileIsTheLongest) {
    PILEN = 0;
    PL = 99;
    draw();
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(PL, std::numeric_limits<double>::lowest());
    EXPECT_EQ(pixelAt(20, 4), IGrRGB(236, 232, 156));
    // The column ends with the profile, 30 m below the pile tops.
    int layer = 0;
    SOILLAYERNUMBERFROMCLICK(0, -19.5f, layer);
    EXPECT_EQ(layer, 3);
    SOILLAYERNUMBERFROMCLICK(0, -20.5f, layer);
    EXPECT_EQ(layer, 0);
    // No cap: the pile-top level just above the clear band is white.
    EXPECT_EQ(pixelAt(5, Top + 0.0125f * Height), White);
}

TEST_F(GroundProfile, WithoutItsBitmapNothingIsDrawnOnTheWindowInstead) {
    WBitmapDestroy(GROUNDPROFILEBITMAP);
    ElementRecorder::start();
    draw();
    EXPECT_EQ(WInfoError(1), 1019);
    const int drawn = drawnElementCount();
    ElementRecorder::stop();
    EXPECT_EQ(drawn, 0);
}

}  // namespace
