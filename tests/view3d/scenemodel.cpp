/*
 * Reads back the global Model3D after a scene has been built, so tests can check its geometry by
 * colour. Vertices, polylines and facets are numbered from 1. A line or facet leads through its
 * material to a colour, and through the vertex list to its points. The axis check joins both
 * paths: it finds the lines of one colour that start at a pile head and compares their directions
 * with axes worked out independently from the batters.
 */
#include "tests/view3d/scenemodel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/inputpara.h"
#include "toolkit/base/colour.h"

#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dinfo.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/text/w3dtext.h"
#include "toolkit/graphics3d/text/w3dtextfont.h"

// The braces fill Counts by position, so the order of these codes must match the order of its
// fields.
Counts modelCounts() { return {W3dInfo(1), W3dInfo(2), W3dInfo(20), W3dInfo(5)}; }

Counts textAdds(std::string_view text) {
    // This starts a new model, so call it before building the scene to be checked, not between
    // building and reading.
    W3dModelInit(5000, 1000, 10, std::nullopt, std::nullopt, std::nullopt, 1000);
    const Counts before = modelCounts();
    W3dTextFont(301);
    W3dText(text);
    return modelCounts() - before;
}

Point vertexAt(int n) { return {Model3D.VertexX(n), Model3D.VertexY(n), Model3D.VertexZ(n)}; }

std::vector<Point> lineVertices(int line) {
    std::vector<Point> p;
    // LineStart is the offset before the line's first entry: with start 4 and size 2, entries 5
    // and 6 are read.
    for (int k = 1; k <= Model3D.LineSize(line); ++k) p.push_back(vertexAt(Model3D.VertexList(Model3D.LineStart(line) + k)));
    return p;
}

std::vector<Point> facetVertices(int facet) {
    std::vector<Point> p;
    for (int k = 1; k <= Model3D.FacetSize(facet); ++k)
        p.push_back(vertexAt(Model3D.VertexList(Model3D.FacetStart(facet) + k)));
    return p;
}

int lineColour(int line) { return Model3D.MaterialColour(Model3D.LineMaterial(line)); }
int lineWidth(int line) { return Model3D.MaterialLineWidth(Model3D.LineMaterial(line)); }
int facetColour(int facet) { return Model3D.MaterialColour(Model3D.FacetMaterial(facet)); }

std::vector<int> linesOfColour(int colour) {
    std::vector<int> out;
    for (int l = 1; l <= Model3D.LineCount; ++l)
        if (lineColour(l) == colour) out.push_back(l);
    return out;
}

std::vector<int> facetsOfColour(int colour) {
    std::vector<int> out;
    for (int f = 1; f <= Model3D.FacetCount; ++f)
        if (facetColour(f) == colour) out.push_back(f);
    return out;
}

std::vector<Point> linesFrom(int colour, const Point& from) {
    std::vector<Point> out;
    for (int l : linesOfColour(colour)) {
        const std::vector<Point> p = lineVertices(l);
        // The start must match, so a line drawn towards the point is left out.
        if (p.size() == 2 && std::abs(p[0].x - from.x) < 1e-4f && std::abs(p[0].y - from.y) < 1e-4f &&
            std::abs(p[0].z - from.z) < 1e-4f)
            out.push_back({p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z});
    }
    return out;
}

std::array<Point, 3> pileAxes(double Xb, double Zb) {
    const double n = std::sqrt(Xb * Xb + 1 + Zb * Zb);
    const double u[3] = {Xb / n, -1 / n, Zb / n};
    // Never zero, as u always has a y part of -1 / n. A vertical pile gives u (0, -1, 0), w (1, 0,
    // 0) and v (0, 0, -1), which become (0, 0, -1), (1, 0, 0) and (0, 1, 0) in the scene.
    const double m = std::hypot(u[0], u[1]);
    const double w[3] = {-u[1] / m, u[0] / m, 0};
    const double v[3] = {w[1] * u[2] - w[2] * u[1], w[2] * u[0] - w[0] * u[2], w[0] * u[1] - w[1] * u[0]};
    const auto scene = [](const double (&g)[3]) {
        return Point{static_cast<float>(g[0]), static_cast<float>(-g[2]), static_cast<float>(g[1])};
    };
    return {scene(u), scene(v), scene(w)};
}

const double kLocalAxesBatterSets[2][4][2] = {{{0.5, 0.25}, {-0.3, -0.4}, {0, 0.25}, {0.2, -0.5}},
                                              {{0, 0}, {0.5, 0}, {-0.2, 0}, {0, -0.1}}};

void expectLocalAxesAtTheHeads(const double (&batters)[4][2], float level) {
    // In the order u, v, w that pileAxes returns.
    const int colours[3] = {IGrRGB(0, 191, 0), IGrRGB(0, 0, 255), IGrRGB(255, 0, 0)};
    for (int i = 1; i <= 4; ++i) {
        const std::array<Point, 3> axes = pileAxes(batters[i - 1][0], batters[i - 1][1]);
        const Point head{static_cast<float>(PILEXG(i)), static_cast<float>(-PILEZG(i)), level};
        for (int a = 0; a < 3; ++a) {
            const std::vector<Point> drawn = linesFrom(colours[a], head);
            SCOPED_TRACE(std::to_string(batters[i - 1][0]) + " " + std::to_string(batters[i - 1][1]) + " " + "uvw"[a]);
            // Guards drawn[0]; a failure leaves this function, so later axes and piles go
            // unchecked. Two piles sharing a head would also fail here.
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_NEAR(drawn[0].x, axes[a].x, 1e-5f);
            EXPECT_NEAR(drawn[0].y, axes[a].y, 1e-5f);
            EXPECT_NEAR(drawn[0].z, axes[a].z, 1e-5f);
        }
    }
}
