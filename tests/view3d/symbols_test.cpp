#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "model/inputpara.h"
#include "tests/view3d/scenemodel.h"
#include "tests/view3d/view3dfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dtransform.h"
#include "view3d/scenery3d.h"

namespace {

void freshModel() {
    W3dModelInit(5000, 5000, 100, std::nullopt, std::nullopt, std::nullopt, 100);
    AVERAGEPILEDIAMETER = 1.0;
}

float distance(const Point& p, float x, float y, float z) {
    return std::hypot(p.x - x, p.y - y, p.z - z);
}

// The value written after the last "AngleZ" or "AngleX" label of the debug file.
float debugAngle(const std::vector<std::string>& lines, const std::string& label) {
    for (auto l = lines.rbegin(); l != lines.rend(); ++l)
        if (l->rfind(label + " ==", 0) == 0) return std::stof(l->substr(label.size() + 3));
    ADD_FAILURE() << "no " << label << " line";
    return -999;
}

}  // namespace

TEST_F(View3D, ForceArrowPointsAlongTheForceWithItsTipAtThePoint) {
    struct Case {
        const char* name;
        float fx, fy, fz;
        float angleX, angleZ;
    };
    const Case cases[] = {
        {"along x", 1500, 0, 0, 90, 0},
        {"up", 0, 0, 800, 0, -90},
        {"down", 0, 0, -800, 0, 90},
        {"fx 0, fy > 0", 0, 40, 0, 180, 0},
        {"fx 0, fy < 0", 0, -40, 0, 0, 0},
        {"1 kN slanted", 1, -1, 1, 45, -35.26439f},
        {"1000 kN slanted", 1000, -1000, 1000, 45, -35.26439f},
        // Forces whose squares underflow: the lengths come out a little short of the component.
        {"1e-22 kN up", 0, 0, 1e-22f, 0, -90},
        {"1e-22 kN along y", 0, 1e-22f, 0, 180, 0},
    };
    for (const Case& c : cases) {
        freshModel();
        int MNUM = 0;
        const float x = 2, y = -3, z = 10;
        DRAWPOINTLOAD3DUNDEFORMEDMODEL(MNUM, x, y, z, c.fx, c.fy, c.fz);
        EXPECT_EQ(MNUM, 1) << c.name;
        EXPECT_EQ(modelCounts(), (Counts{2 + 20, 32, 1, 1})) << c.name;
        const auto lines = debugLines();
        EXPECT_NEAR(debugAngle(lines, "AngleX"), c.angleX, 1e-3) << c.name;
        EXPECT_NEAR(debugAngle(lines, "AngleZ"), c.angleZ, 1e-3) << c.name;

        // The shaft runs back from the point against the force, its largest component 3 D long.
        const auto shaft = lineVertices(1);
        const float f = std::max({std::abs(c.fx), std::abs(c.fy), std::abs(c.fz)});
        EXPECT_NEAR(shaft[1].x, x - 3 * c.fx / f, 1e-4) << c.name;
        EXPECT_NEAR(shaft[1].y, y - 3 * c.fy / f, 1e-4) << c.name;
        EXPECT_NEAR(shaft[1].z, z - 3 * c.fz / f, 1e-4) << c.name;
        // The cone touches the point with its tip and lies behind it along the shaft.
        float nearest = 1e9f;
        const float n = std::hypot(c.fx, c.fy, c.fz);
        for (int v = 3; v <= modelCounts().vertices; ++v) {
            const Point p = vertexAt(v);
            nearest = std::min(nearest, distance(p, x, y, z));
            const float along = ((p.x - x) * c.fx + (p.y - y) * c.fy + (p.z - z) * c.fz) / n;
            EXPECT_LE(along, 1e-4f) << c.name;
            EXPECT_GE(along, -0.5f - 1e-4f) << c.name;
        }
        EXPECT_LT(nearest, 1e-4f) << c.name;
        Matrix4 m{};
        W3dTransformGet(m);
        for (int k = 0; k < 16; ++k) EXPECT_NEAR(m[k], k % 5 == 0 ? 1.0f : 0.0f, 1e-5f) << c.name;
    }
}

TEST_F(View3D, MomentArrowheadSitsAtTheEndTheSignGives) {
    // RR = 0.75 D; the cone's tip is the vertex at the tip position of the table.
    struct Case {
        const char* name;
        void (*draw)(int&, float, float, float, float);
        float M;
        Point tip;
        int colour;
    };
    const float RR = 0.75f;
    const Case cases[] = {
        {"MY > 0", DRAWMY3DUNDEFORMEDMODEL, 5, {-RR, -RR / 2, RR / 2}, IGrRGB(0, 0, 255)},
        {"MY < 0", DRAWMY3DUNDEFORMEDMODEL, -5, {RR, -RR / 2, RR / 2}, IGrRGB(0, 0, 255)},
        {"MZ > 0", DRAWMZ3DUNDEFORMEDMODEL, 1e-6f, {-RR, 0, 0}, IGrRGB(255, 128, 0)},
        {"MZ < 0", DRAWMZ3DUNDEFORMEDMODEL, -5, {RR, 0, 0}, IGrRGB(255, 128, 0)},
        {"MX > 0", DRAWMX3DUNDEFORMEDMODEL, 5, {0, -RR, 0}, IGrRGB(255, 0, 255)},
        {"MX < 0", DRAWMX3DUNDEFORMEDMODEL, -5, {0, RR, 0}, IGrRGB(255, 0, 255)},
    };
    for (const Case& c : cases) {
        freshModel();
        int MNUM = 0;
        c.draw(MNUM, 0, 0, 0, c.M);
        EXPECT_EQ(MNUM, 1) << c.name;
        EXPECT_EQ(modelCounts(), (Counts{9 + 20, 32, 1, 1})) << c.name;
        EXPECT_EQ(lineColour(1), c.colour) << c.name;
        // The arc ends at both tip sides; only the sign's end carries the cone.
        bool tipFound = false, otherFound = false;
        for (int v = 10; v <= modelCounts().vertices; ++v) {
            tipFound = tipFound || distance(vertexAt(v), c.tip.x, c.tip.y, c.tip.z) < 1e-4f;
            otherFound = otherFound || distance(vertexAt(v), -c.tip.x, -c.tip.y, c.tip.z) < 1e-4f;
        }
        EXPECT_TRUE(tipFound) << c.name;
        EXPECT_FALSE(otherFound) << c.name;
    }
}

namespace {

// The sides of the box the model's vertices span and its middle level.
struct Span {
    float x, y, z, middle;
};
Span spanOfTheModel() {
    Point lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (int v = 1; v <= modelCounts().vertices; ++v) {
        const Point p = vertexAt(v);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, (hi.z + lo.z) / 2};
}

}  // namespace

TEST_F(View3D, BoxesAndAWholeLoadCase) {
    freshModel();
    int MNUM = 0;
    DRAWPILEHEADPOINTUNDEFORMEDMODEL(MNUM, 1, 2, 3);
    EXPECT_EQ(modelCounts(), (Counts{16, 6, 0, 1}));
    // 2 x 0.15 D square and 0.15 D high, centred on the point.
    const Span head = spanOfTheModel();
    EXPECT_NEAR(head.x, 0.3f, 1e-5f);
    EXPECT_NEAR(head.y, 0.3f, 1e-5f);
    EXPECT_NEAR(head.z, 0.15f, 1e-5f);
    EXPECT_NEAR(head.middle, 3.0f, 1e-5f);

    // A force and all three moments: 125 vertices, 134 facets, 4 polylines, 5 materials, each
    // of line width 2.
    freshModel();
    MNUM = 0;
    FX(1) = 10, FY(1) = 20, FZ(1) = -5, MX(1) = 1, MY(1) = -2, MZ(1) = 3;
    drawLoadCaseSymbols(MNUM, 1, 0, 0, 10);
    EXPECT_EQ(modelCounts(), (Counts{125, 134, 4, 5}));
    DRAWPILEHEADPOINTUNDEFORMEDMODEL(MNUM, 1, 2, 3);
    ASSERT_EQ(MNUM, 6);
    for (int m = 1; m <= MNUM; ++m) EXPECT_EQ(Model3D.MaterialLineWidth(m), 2) << m;
    // All zero: only the load-point box, half the pile head's: 2 x 0.075 D square and 0.075 D
    // high, centred on the point.
    freshModel();
    MNUM = 0;
    FX(1) = FY(1) = FZ(1) = MX(1) = MY(1) = MZ(1) = 0;
    drawLoadCaseSymbols(MNUM, 1, 0, 0, 10);
    EXPECT_EQ(modelCounts(), (Counts{16, 6, 0, 1}));
    EXPECT_EQ(facetColour(1), IGrRGB(255, 0, 128));
    const Span load = spanOfTheModel();
    EXPECT_NEAR(load.x, 0.15f, 1e-5f);
    EXPECT_NEAR(load.y, 0.15f, 1e-5f);
    EXPECT_NEAR(load.z, 0.075f, 1e-5f);
    EXPECT_NEAR(load.middle, 10.0f, 1e-5f);
}
