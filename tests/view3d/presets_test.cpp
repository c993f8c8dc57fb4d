#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "model/view3dstate.h"
#include "tests/view3d/view3dfixture.h"
#include "toolkit/graphics3d/model/w3dfacet.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "toolkit/graphics3d/model/w3dvertices.h"
#include "view3d/view3dpresets.h"

namespace {

// A model whose extents are x -10..10, y -5..5, z -30..0, left with a translation current as a
// scene builder might leave it.
void boxModel() {
    W3dModelInit(100, 100, 10);
    const std::array<float, 2> x = {-10, 10}, y = {-5, 5}, z = {-30, 0};
    W3dVertices(x, y, z, 2);
    W3dTranslate(1, 2, 3);
}

bool isIdentity(const Matrix4& m) {
    for (int k = 0; k < 16; ++k)
        if (std::abs(m[k] - (k % 5 == 0 ? 1.0f : 0.0f)) > 1e-6f) return false;
    return true;
}

}  // namespace

using Presets = View3D;

// Each view stands off its multiple of the box's largest length (30): two from the top, five
// from the sides, seven in the oblique view, whatever the pane's shape.
TEST_F(Presets, EachViewLooksAtTheMiddleOfTheSceneFromItsMultipleOfTheLargestLength) {
    resizePane(600, 300);
    struct Case {
        const char* name;
        std::function<void()> preset;
        float distance;
    };
    const Case cases[] = {{"top", TOPVELLISONT3DVIEW, 60},
                          {"left", LEFTVELLISONT3DVIEW, 150},
                          {"front", FRONTVELLISONT3DVIEW, 150},
                          {"reset", RESETVELLISONT3DVIEW, 210}};
    for (const Case& c : cases) {
        boxModel();
        VIEW3DSTATE.View3DPreset = 2;
        c.preset();
        EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, c.distance) << c.name;
        Matrix4 now{};
        W3dTransformGet(now);
        EXPECT_TRUE(isIdentity(now)) << c.name;
        EXPECT_TRUE(isIdentity(VIEW3DSTATE.MODELTRANSFORMSAVE)) << c.name;
        // The point looked at is the middle of the box.
        EXPECT_EQ(VIEW3DSTATE.VIEWMATRIX[12], 0.0f) << c.name;
        EXPECT_EQ(VIEW3DSTATE.VIEWMATRIX[13], 0.0f) << c.name;
        EXPECT_EQ(VIEW3DSTATE.VIEWMATRIX[14], -15.0f) << c.name;
    }
    // Only the reset chooses the free view itself.
    EXPECT_EQ(VIEW3DSTATE.View3DPreset, 0);

    // A group laid out far from the origin, wider than deep: the top view centres on it and
    // stands off twice its width.
    W3dModelInit(100, 100, 10);
    const std::array<float, 2> x = {100, 160}, y = {-20, 0}, z = {-10, 0};
    W3dVertices(x, y, z, 2);
    TOPVELLISONT3DVIEW();
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, 120.0f);
    EXPECT_EQ(VIEW3DSTATE.VIEWMATRIX[12], 130.0f);
    EXPECT_EQ(VIEW3DSTATE.VIEWMATRIX[13], -10.0f);

    // A scene shorter than a metre stands off its own multiple too.
    W3dModelInit(100, 100, 10);
    const std::array<float, 2> sx = {0, 0.1f}, sy = {0, 0.05f}, sz = {-0.4f, 0};
    W3dVertices(sx, sy, sz, 2);
    TOPVELLISONT3DVIEW();
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, 0.8f);
    RESETVELLISONT3DVIEW();
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, 2.8f);
}

TEST_F(Presets, ViewAxesOfTheFixedViews) {
    boxModel();
    TOPVELLISONT3DVIEW();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(VIEW3DSTATE.VIEWMATRIX[4 * c + r], r == c ? 1.0f : 0.0f) << r << c;

    // Left: rows (1, 0, 0; 0, 0, -1; 0, 1, 0): the eye on the -y side, the level up.
    LEFTVELLISONT3DVIEW();
    const float left[3][3] = {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[4 * c + r], left[r][c], 1e-6f) << r << c;

    // Front: the eye on the +x side (view z along scene x), the level up (view y along scene z).
    FRONTVELLISONT3DVIEW();
    EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[8], 1, 1e-6f);
    EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[6], 1, 1e-6f);

    // Reset: the oblique view from about (0.2204, -0.9365, 0.2729), up about (-0.1041, 0.2556, 0.9612).
    RESETVELLISONT3DVIEW();
    const float eye[3] = {0.2204f, -0.9365f, 0.2729f}, up[3] = {-0.1041f, 0.2556f, 0.9612f};
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[8 + r], eye[r], 1e-4f) << r;
        EXPECT_NEAR(VIEW3DSTATE.VIEWMATRIX[4 + r], up[r], 1e-4f) << r;
    }
}

TEST_F(Presets, AnEmptyOrFlatModelKeepsAPositiveDistance) {
    W3dModelInit(100, 100, 10);
    TOPVELLISONT3DVIEW();
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, 2.0f);
    for (int r = 12; r < 15; ++r) EXPECT_EQ(VIEW3DSTATE.VIEWMATRIX[r], 0.0f);
    const std::array<float, 1> x = {3}, y = {4}, z = {5};
    W3dVertices(x, y, z, 1);
    RESETVELLISONT3DVIEW();
    EXPECT_FLOAT_EQ(VIEW3DSTATE.EYEDISTANCE, 7.0f);
}
