/*
 * Checks how the view point, projection and light calls write the camera settings of the shared
 * Model3D store. A test makes a call and reads the fields back, so within one test a call starts
 * from what the previous one left. W3dModelInit returns the eye point, half width and lights to
 * their defaults but leaves the up direction alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "toolkit/geometry/grsign.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dview.h"

namespace {

using Vec3 = std::array<float, 3>;

void expectNear(const Vec3& got, const Vec3& want) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-7f) << i;
}

TEST(Camera, ViewPointTargetAndUpDirection) {
    W3dModelInit();
    // With no target given the origin is looked at: 0 - 10 = -10 in x. The direction keeps its
    // length.
    W3dViewPoint(10, 0, 0);
    expectNear(Model3D.ViewDirection, {-10, 0, 0});
    expectNear(Model3D.UpVector, {0, 1, 0});

    // The direction is target minus eye, 1 - 5 = -4 in z, while the up direction is scaled to
    // length one.
    W3dViewPoint(0, 0, 5, 1, 1, 1, 0, 2, 0);
    expectNear(Model3D.EyePoint, {0, 0, 5});
    expectNear(Model3D.ViewDirection, {1, 1, -4});
    expectNear(Model3D.UpVector, {0, 1, 0});
    EXPECT_FLOAT_EQ(W3dInfoReal(15), 1.0f);  // the point looked at

    // Each optional value on its own: only zu given of the up direction.
    W3dViewPoint(0, 0, 5, std::nullopt, 2, std::nullopt, std::nullopt, std::nullopt, 3);
    expectNear(Model3D.ViewDirection, {0, 2, -5});
    // The up components left out count as 0 and 1, so (0, 1, 3) is divided by the root of 1 + 9.
    const float root10 = std::sqrt(10.0f);
    expectNear(Model3D.UpVector, {0, 1 / root10, 3 / root10});

    // An up direction of zero length keeps the previous one; W3dModelInit keeps it too.
    W3dViewPoint(1, 2, 3, 0, 0, 0, 0, 0, 0);
    expectNear(Model3D.UpVector, {0, 1 / root10, 3 / root10});
    W3dModelInit();
    expectNear(Model3D.UpVector, {0, 1 / root10, 3 / root10});
    expectNear(Model3D.EyePoint, {0, 0, 1});
}

TEST(Camera, ProjectionKeepsAPositiveHalfWidthAndScalesTheSignTolerance) {
    W3dModelInit();
    W3dProjection(1, 7);
    // A negative half width is passed over while the kind still changes, so the 7 stays.
    W3dProjection(0, -2);
    EXPECT_EQ(Model3D.ProjectionKind, 0);
    EXPECT_EQ(Model3D.ProjectionHalfWidth, 7.0f);
    W3dProjection(5);
    EXPECT_EQ(Model3D.ProjectionKind, 5);
    EXPECT_EQ(Model3D.ProjectionHalfWidth, 7.0f);
    // The tolerance grows with the half width: 5e-7 counts as zero at 7 and as positive at 1.
    EXPECT_EQ(YYGrSign(5e-7f), 0);
    W3dModelInit();
    EXPECT_EQ(Model3D.ProjectionHalfWidth, 1.0f);
    EXPECT_EQ(YYGrSign(5e-7f), 1);
}

TEST(Camera, Lights) {
    W3dModelInit();
    const std::vector<float> x = {1, 0}, y = {0, 1}, z = {0, 0};
    W3dLights(x, y, z);
    ASSERT_EQ(Model3D.LightCount, 2);
    EXPECT_EQ(Model3D.LightColour(1), (Vec3{1, 1, 1}));
    EXPECT_EQ(Model3D.LightColour(2), (Vec3{1, 1, 1}));
    EXPECT_EQ(Model3D.LightX(1), 1.0f);
    EXPECT_EQ(Model3D.LightY(2), 1.0f);

    // Red is the low byte of a colour and blue the third: 16711680 = 255 * 65536.
    const std::vector<int> red = {255}, blue = {16711680};
    W3dLights(x, y, z, red);  // one colour: one light
    ASSERT_EQ(Model3D.LightCount, 1);
    EXPECT_EQ(Model3D.LightColour(1), (Vec3{1, 0, 0}));
    W3dLights(x, y, z, blue);
    EXPECT_EQ(Model3D.LightColour(1), (Vec3{0, 0, 1}));

    const std::vector<float> three = {1, 2, 3};
    W3dLights(three, three, three);
    EXPECT_EQ(Model3D.LightCount, 3);
    W3dModelInit();
    ASSERT_EQ(Model3D.LightCount, 1);
    EXPECT_EQ(Model3D.LightX(1), 0.0f);
    EXPECT_EQ(Model3D.LightY(1), 1.0f);
    EXPECT_EQ(Model3D.LightZ(1), 1.0f);

    W3dLights({}, {}, {});
    EXPECT_EQ(Model3D.LightCount, 0);
}

}  // namespace
