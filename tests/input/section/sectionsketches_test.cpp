// The dimensioned section sketches drawn into field 1140 of the "Define Section" dialog.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "input/section/sectionsketches.h"
#include "tests/harness/programtoolkit.h"
#include "tests/input/sectionfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/dialogs/table/wdialog.h"
#include "toolkit/graphics/screen/elementrecorder.h"
#include "toolkit/graphics/state/grarea.h"

namespace {

constexpr int Dialog = 183, Picture = 1140;
const int Grey = rgb(240, 240, 240), White = rgb(255, 255, 255), Black = 0, Blue = rgb(0, 0, 255),
          Red = rgb(255, 0, 0);

class SectionSketches : public SectionDialogs {
protected:
    void SetUp() override {
        SectionDialogs::SetUp();
        show(Dialog);
    }
    std::unique_ptr<plat::Surface> drawn(int code) {
        WDialogSelect(Dialog);
        drawSectionSketch(code);
        EXPECT_EQ(WInfoError(1), 0) << code;
        return render(Dialog);
    }
    // The picture's pixels, row by row.
    std::vector<int> picture(const plat::Surface& s) {
        const plat::Rect g = fieldOf(Dialog, Picture).geometry;
        std::vector<int> p;
        for (int y = g.y; y < g.y + g.height; ++y)
            for (int x = g.x; x < g.x + g.width; ++x) p.push_back(s.pixel(x, y));
        return p;
    }
};

TEST_F(SectionSketches, OutlinesHaveTheirVertices) {
    float x[12], y[12];
    fillOctagonVertices(x, y);
    const float octagon[8][2] = {{-13.5f, 6.938f},  {-5.592f, 16.75f},  {5.592f, 16.75f},  {13.5f, 6.938f},
                                 {13.5f, -6.938f},  {5.592f, -16.75f},  {-5.592f, -16.75f}, {-13.5f, -6.938f}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(x[i], octagon[i][0], 5e-4) << i;
        EXPECT_NEAR(y[i], octagon[i][1], 5e-4) << i;
    }
    fillHSectionVertices(x, y);
    const float h[12][2] = {{-1.5f, 11.5f}, {-8.5f, 11.5f},  {-8.5f, 15},  {8.5f, 15},   {8.5f, 11.5f},  {1.5f, 11.5f},
                            {1.5f, -11.5f}, {8.5f, -11.5f}, {8.5f, -15}, {-8.5f, -15}, {-8.5f, -11.5f}, {-1.5f, -11.5f}};
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(x[i], h[i][0]) << i;
        EXPECT_FLOAT_EQ(y[i], h[i][1]) << i;
    }
}

// Points are sketch units; the field's units are wider across than up, and circles are round in
// pixels with the radius measured across.
struct SketchCase {
    int code;
    const char* name;
    float insideX, insideY;    // a point of the shape off every line
    float outlineX, outlineY;  // a point of its outline
    float labelY;              // the first dimension name
    bool turned;
};

TEST_F(SectionSketches, EachShapeIsGreyOutlinedBlackWithABlueNameAndRedAxes) {
    const SketchCase cases[] = {
        {1, "circular", -6, -6, -13.5f, 0, 21.5f, false},
        {2, "rectangular", -6, -6, -8.5f, 5, 21.5f, false},
        {3, "octagonal", -6, -6, -13.5f, 3, 21.5f, false},
        {4, "h", -5, 13, -8.5f, 13, 20, false},
        {5, "pipe", 0, 16.4f, -13.5f, 0, 21.5f, false},
        {6, "general", -6, -6, -13.5f, 0, 21.5f, false},
        {7, "rectangular2", -6, -6, -8.5f, 5, 21.5f, true},
        {8, "h2", -5, 13, -8.5f, 13, 20, true},
    };
    for (const SketchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<plat::Surface> s = drawn(c.code);
        shot(Dialog, std::string("sketch-") + c.name);
        EXPECT_EQ(pixelAt(*s, Dialog, Picture, c.insideX, c.insideY), Grey);
        EXPECT_TRUE(colourNear(*s, Dialog, Picture, c.outlineX, c.outlineY, Black));
        EXPECT_TRUE(colourNear(*s, Dialog, Picture, 0, c.labelY, Blue, 4));
        // The x axis runs right, or left when turned; the pipe's axis covers its black D2 line.
        EXPECT_EQ(colourNear(*s, Dialog, Picture, 10, 0, Red), !c.turned);
        EXPECT_EQ(colourNear(*s, Dialog, Picture, -10, 0, Red), c.turned);
        EXPECT_TRUE(colourNear(*s, Dialog, Picture, 0, -10, Red));
        // The background reaches the field's corner.
        EXPECT_EQ(pixelAt(*s, Dialog, Picture, 23, -22), Grey);
    }
    // The pipe's bore is white.
    EXPECT_EQ(pixelAt(*drawn(5), Dialog, Picture, -6, -6), White);
}

TEST_F(SectionSketches, ASecondDrawingReplacesTheFirst) {
    const std::vector<int> circle = picture(*drawn(1));
    drawn(5);
    EXPECT_EQ(picture(*drawn(1)), circle);
    // The general section is the circle with other texts.
    EXPECT_NE(picture(*drawn(6)), circle);
}

// A current dialog without field 1140 gets no sketch: the failed selection would leave the
// current window to draw on.
TEST_F(SectionSketches, WithoutItsFieldNothingIsDrawnOnTheWindowInstead) {
    show(223);
    ElementRecorder::start();
    drawSectionSketch(1);
    EXPECT_EQ(WInfoError(1), 1019);
    const int drawn = drawnElementCount();
    ElementRecorder::stop();
    EXPECT_EQ(drawn, 0);
}

TEST_F(SectionSketches, TurnedSketchesDifferOnlyInTheirAxes) {
    for (const auto& [plain, turned] : {std::pair{2, 7}, std::pair{4, 8}}) {
        const std::vector<int> a = picture(*drawn(plain)), b = picture(*drawn(turned));
        // Every differing pixel lies on an axis or its letter: within 2.5 units of y = 0
        // (x from -21 to 21) or of x = 0 (y from -20.5 to 0).
        const plat::Rect g = fieldOf(Dialog, Picture).geometry;
        int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
        IGrUnitsToPixels(0, 0, ix0, iy0, 1);
        IGrUnitsToPixels(2.5f, -2.5f, ix1, iy1, 1);
        const int band = std::max(ix1 - ix0, iy1 - iy0);
        int differing = 0;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const std::size_t k = static_cast<std::size_t>(y * g.width + x);
                if (a[k] == b[k]) continue;
                ++differing;
                const bool onAxis = std::abs(y - iy0) <= band || std::abs(x - ix0) <= band;
                EXPECT_TRUE(onAxis) << plain << " at " << x << "," << y;
            }
        EXPECT_GT(differing, 0);
    }
}

}  // namespace
