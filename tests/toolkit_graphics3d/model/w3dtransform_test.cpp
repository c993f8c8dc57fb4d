/*
 * Checks how the current transformation is built up, read back and applied to vertices as they are
 * stored. Most tests set it with the W3d calls, add one vertex and compare the stored coordinates;
 * the matrix builders are checked by their elements alone. The transformation lives in the shared
 * model and accumulates from call to call, so it has to be reset between cases.
 */
#include "toolkit/graphics3d/model/w3dtransform.h"

#include <gtest/gtest.h>

#include "tests/toolkit_graphics3d/modelfixture.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"

namespace {

// Vertices count from 1, so the count is also the number of the last one. At least one must have
// been added.
Point3 lastVertex() {
    const int v = Model3D.VertexCount;
    return {Model3D.VertexX(v), Model3D.VertexY(v), Model3D.VertexZ(v)};
}

void expectNear(Point3 got, Point3 want, float tolerance) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST(Transformation, TheLastCallActsFirst) {
    W3dModelInit();
    W3dTranslate(1, 0, 0);
    W3dRotate(90, 3);
    addVertices({{1, 0, 0}});
    // The turn takes (1, 0, 0) to (0, 1, 0), then the shift gives (1, 1, 0).
    expectNear(lastVertex(), {1, 1, 0}, 1e-7f);

    // Without an argument this goes back to the identity; otherwise the next calls would add to
    // the earlier ones.
    W3dTransformSet();
    W3dRotate(90, 3);
    W3dTranslate(1, 0, 0);
    addVertices({{1, 0, 0}});
    // Now the shift acts first, giving (2, 0, 0), which the turn takes to (0, 2, 0).
    expectNear(lastVertex(), {0, 2, 0}, 1e-7f);

    W3dTransformSet();
    W3dTranslate(1, 2, 3);
    addVertices({{0, 0, 0}});
    EXPECT_EQ(lastVertex().x, 1.0f);
    EXPECT_EQ(lastVertex().y, 2.0f);
    EXPECT_EQ(lastVertex().z, 3.0f);
    // Vertices already stored keep their coordinates.
    EXPECT_NEAR(Model3D.VertexY(1), 1.0f, 1e-7f);
}

TEST(Transformation, QuarterTurnsByTheRightHandRule) {
    struct Turn {
        int axis;
        Point3 from, to;
    };
    const Turn turns[] = {{1, {0, 1, 0}, {0, 0, 1}}, {2, {0, 0, 1}, {1, 0, 0}}, {3, {1, 0, 0}, {0, 1, 0}}};
    for (const Turn& t : turns) {
        W3dModelInit();
        W3dRotate(90, t.axis);
        addVertices({t.from});
        // Names the axis in a failure, which would otherwise point only into expectNear.
        SCOPED_TRACE(t.axis);
        expectNear(lastVertex(), t.to, 1e-7f);
    }
    // Any other axis leaves the transformation as it was.
    W3dModelInit();
    W3dTranslate(1, 2, 3);
    Matrix4 before, after;
    W3dTransformGet(before);
    W3dRotate(90, 4);
    W3dRotate(90, 0);
    W3dTransformGet(after);
    EXPECT_EQ(after, before);
}

TEST(Transformation, ASetMatrixIsReturnedUnchangedAndItsFourthRowIgnored) {
    W3dModelInit();
    Matrix4 identity;
    W3dTransformGet(identity);
    EXPECT_EQ(identity, (Matrix4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    // Scale 2 with a translation (5, 6, 7), and a fourth row of (1, 2, 3, 4).
    const Matrix4 m = {2, 0, 0, 1, 0, 2, 0, 2, 0, 0, 2, 3, 5, 6, 7, 4};
    W3dTransformSet(&m);
    Matrix4 got;
    W3dTransformGet(got);
    EXPECT_EQ(got, m);
    addVertices({{1, 1, 1}});
    // 2 * 1 + 5 = 7. Had the fourth row counted, w would be 1 + 2 + 3 + 4 = 10 and x 0.7 after the
    // division.
    EXPECT_EQ(lastVertex().x, 7.0f);
    EXPECT_EQ(lastVertex().y, 8.0f);
    EXPECT_EQ(lastVertex().z, 9.0f);
}

TEST(Transformation, MatrixBuilders) {
    Matrix4 m;
    YYTranslationMatrix(4, 5, 6, m);
    EXPECT_EQ(m, (Matrix4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1}));
    // cos 30 degrees = sqrt(3)/2, sin = 1/2, in column order.
    const float c = 0.8660254f, s = 0.5f;
    // The builder takes radians, here pi / 6, while W3dRotate takes degrees.
    const float a = 0.5235988f;
    YYRotationMatrix(a, 1, m);
    const Matrix4 x = {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], x[i], 1e-7f) << i;
    YYRotationMatrix(a, 2, m);
    const Matrix4 y = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], y[i], 1e-7f) << i;
    const Matrix4 kept = m;
    // An axis outside 1 to 3 must leave the matrix as it was, not reset it to the identity.
    YYRotationMatrix(a, 7, m);
    EXPECT_EQ(m, kept);
}

}  // namespace
