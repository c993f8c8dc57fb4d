#include <array>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "model/vellisontunit.h"
#include "model/view3dstate.h"
#include "tests/view3d/view3dfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/graphics3d/model/w3dfacet.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dvertices.h"
#include "toolkit/graphics3d/opengl/w3ddraw.h"
#include "view3d/vellisont3dview.h"

namespace {

std::array<float, 16> identity() {
    std::array<float, 16> m{};
    for (int k = 0; k < 16; k += 5) m[k] = 1;
    return m;
}

// One green square of side 8 at level 0 under a top view from 40 up (parallel, half-width
// 40/6): it fills the middle of the picture.
void squareScene() {
    W3dModelInit(100, 100, 10);
    W3dMaterial(1, 0x00FF00);
    W3dMaterialN(1);
    const std::array<float, 4> x = {-4, 4, 4, -4}, y = {-4, -4, 4, 4}, z = {0, 0, 0, 0};
    W3dVertices(x, y, z, 4);
    const std::array<int, 4> v = {1, 2, 3, 4};
    W3dFacet(v, 4, std::nullopt, true);
    VIEW3DSTATE.VIEWMATRIX = identity();
    VIEW3DSTATE.EYEDISTANCE = 40;
    VIEW3DSTATE.View3DPreset = 1;
    VIEW3DSTATE.options.CONTOUROPTION = 2;
}

// Dark ink in the rectangle of the picture bitmap given as fractions (y up).
int inkIn(const plat::Surface& s, float x1, float y1, float x2, float y2) {
    int n = 0;
    const int W = s.width(), H = s.height();
    for (int y = static_cast<int>((1 - y2) * H); y < static_cast<int>((1 - y1) * H); ++y)
        for (int x = static_cast<int>(x1 * W); x < static_cast<int>(x2 * W); ++x) n += toneOf(s.pixel(x, y)) != Tone::White;
    return n;
}

}  // namespace

TEST_F(View3D, CameraAndRenderingStyleFollowTheViewState) {
    struct Case {
        int preset, contour;
        int projection;  // 1 perspective, 0 parallel
        int style;
    };
    const Case cases[] = {{0, 2, 1, 2}, {1, 1, 0, 1}, {2, 3, 0, 2}, {3, 7, 0, 2}, {7, 1, 1, 1}};
    resizePane(200, 150);
    for (const Case& c : cases) {
        squareScene();
        VIEW3DSTATE.View3DPreset = c.preset;
        VIEW3DSTATE.options.CONTOUROPTION = c.contour;
        VELLISONT3DVIEW();
        EXPECT_EQ(W3dInfo(10), c.projection) << c.preset;
        EXPECT_FLOAT_EQ(W3dInfoReal(9), 40.0f / 6) << c.preset;
        EXPECT_EQ(RendererState.LastStyle, c.style) << c.contour;
        // Identity view matrix, D = 40: eye (0, 0, 40) looking at the origin, y up.
        const float eye[3] = {0, 0, 40}, look[3] = {0, 0, 0}, up[3] = {0, 1, 0};
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(W3dInfoReal(10 + k), eye[k]);
            EXPECT_FLOAT_EQ(W3dInfoReal(13 + k), look[k]);
            EXPECT_FLOAT_EQ(W3dInfoReal(16 + k), up[k]);
        }
    }
}

TEST_F(View3D, EyeAndTargetComeFromTheViewMatrixTranslation) {
    squareScene();
    VIEW3DSTATE.VIEWMATRIX[12] = 5;  // the point looked at moved along x
    VIEW3DSTATE.VIEWMATRIX[14] = -2;
    VELLISONT3DVIEW();
    EXPECT_FLOAT_EQ(W3dInfoReal(10), 5);
    EXPECT_FLOAT_EQ(W3dInfoReal(12), 38);
}

TEST_F(View3D, EachPictureReplacesTheLastBitmapAndAnEmptyPaneMakesNone) {
    squareScene();
    resizePane(400, 300);
    VELLISONT3DVIEW();
    VELLISONT3DVIEW();
    EXPECT_EQ(bitmapsInUse(), 1);
    EXPECT_EQ(pictureBitmap().width(), 400);
    EXPECT_EQ(pictureBitmap().height(), 300);
    const int centre = picture().pixel(200, 150);
    EXPECT_EQ(toneOf(centre), Tone::Green);

    // A pane of no width: no bitmap, the field keeps its picture, the errors go to the debug file.
    resizePane(0, 300);
    VELLISONT3DVIEW();
    EXPECT_EQ(VIEW3DSTATE.VIEW3DBITMAP, 0);
    EXPECT_EQ(bitmapsInUse(), 0);
    EXPECT_EQ(picture().pixel(200, 150), centre);

    resizePane(320, 200);
    VELLISONT3DVIEW();
    EXPECT_GT(VIEW3DSTATE.VIEW3DBITMAP, 0);
    EXPECT_EQ(bitmapsInUse(), 1);
    EXPECT_EQ(pictureBitmap().width(), 320);
}

TEST_F(View3D, PictureShowsTheSceneTheFrameAndTheTextInTheField) {
    squareScene();
    resizePane(400, 300);
    PROJECTTIME = "10:15:00";
    PROJECTDATE = "12/12/2026";
    INPUTFILENAME = "/tmp/Sample.grp";
    VELLISONT3DVIEW();
    WInfoError(1);
    const plat::Surface& s = picture();
    EXPECT_EQ(toneOf(s.pixel(200, 150)), Tone::Green);
    EXPECT_EQ(toneOf(s.pixel(0, 150)), Tone::Black);    // the frame
    EXPECT_EQ(toneOf(s.pixel(200, 0)), Tone::Black);
    EXPECT_EQ(toneOf(s.pixel(380, 250)), Tone::White);  // background
    // Program line and date top left, the file name bottom left, in blue inks.
    EXPECT_GT(inkIn(pictureBitmap(), 0.02f, 0.95f, 0.3f, 0.995f), 20);
    EXPECT_GT(inkIn(pictureBitmap(), 0.02f, 0.03f, 0.3f, 0.07f), 20);
    // The upper lines in dark blue (0, 0, 191), the file name in blue (0, 0, 255).
    constexpr int darkBlue = 191 << 16, blue = 255 << 16;
    const auto count = [&](float x1, float y1, float x2, float y2, int colour) {
        const plat::Surface& b = pictureBitmap();
        int n = 0;
        for (int y = static_cast<int>((1 - y2) * b.height()); y < static_cast<int>((1 - y1) * b.height()); ++y)
            for (int x = static_cast<int>(x1 * b.width()); x < static_cast<int>(x2 * b.width()); ++x)
                n += (b.pixel(x, y) & 0xFFFFFF) == colour;
        return n;
    };
    EXPECT_GT(count(0.02f, 0.95f, 0.3f, 0.995f, darkBlue), 5);
    EXPECT_EQ(count(0.02f, 0.95f, 0.3f, 0.995f, blue), 0);
    EXPECT_GT(count(0.02f, 0.03f, 0.3f, 0.07f, blue), 5);
    EXPECT_EQ(count(0.02f, 0.03f, 0.3f, 0.07f, darkBlue), 0);
}

// A path too long for the foot of the picture is drawn on one line from its start and cut off at
// the picture's right edge.
TEST_F(View3D, ALongFileNameIsCutOffAtTheRightEdge) {
    squareScene();
    resizePane(800, 400);
    INPUTFILENAME = "/" + std::string(300, 'W') + "/Sample.grp";
    VELLISONT3DVIEW();
    WInfoError(1);
    EXPECT_GT(inkIn(pictureBitmap(), 0.02f, 0.03f, 0.3f, 0.07f), 20);
    EXPECT_GT(inkIn(pictureBitmap(), 0.9f, 0.03f, 0.995f, 0.07f), 20);
    // One line: nothing above its end (the square lies left of 0.8).
    EXPECT_EQ(inkIn(pictureBitmap(), 0.85f, 0.07f, 0.99f, 0.2f), 0);
}

TEST_F(View3D, CaptionOnlyWhileResultsAreShownAndAnEmptyModelStillGivesThePicture) {
    for (int results : {0, 1}) {
        W3dModelInit(100, 100, 10);
        VIEW3DSTATE.VIEWMATRIX = identity();
        VIEW3DSTATE.EYEDISTANCE = 40;
        VIEW3DSTATE.VIEW3DCAPTION = "    Max = 12.5 kN.m";  // left-adjusted when drawn
        RESULTSDISPLAY = results;
        resizePane(500, 400);
        VELLISONT3DVIEW();
        const plat::Surface& b = pictureBitmap();
        EXPECT_EQ(toneOf(b.pixel(250, 200)), Tone::White) << results;
        EXPECT_EQ(toneOf(b.pixel(0, 200)), Tone::Black) << results;
        EXPECT_GT(inkIn(b, 0.02f, 0.95f, 0.3f, 0.995f), 20) << results;
        const int caption = inkIn(b, 0.025f, 0.85f, 0.3f, 0.90f);
        if (results == 1) {
            EXPECT_GT(caption, 10);
            EXPECT_GT(inkIn(b, 0.025f, 0.85f, 0.035f, 0.90f), 0);
        } else {
            EXPECT_EQ(caption, 0);
        }
    }
    RESULTSDISPLAY = 0;
}
