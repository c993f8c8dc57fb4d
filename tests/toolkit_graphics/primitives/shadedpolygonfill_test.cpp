// Shaded polygons: repeated vertices merged, triangles scanned with interpolated colours, the
// device flag choosing the triangle handler or the pixel handler.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"
#include "toolkit/graphics/state/graphicsstate.h"

namespace {

struct Vertex {
    int x, y, colour;
};

// Loads the vertices into the shaded-polygon cells (drawable units equal to device units).
void load(const std::vector<Vertex>& v) {
    const int n = static_cast<int>(v.size());
    ShadedPolygon.allocate(n);
    for (std::size_t i = 0; i < v.size(); ++i) {
        ShadedPolygon.PointsIX[i] = v[i].x, ShadedPolygon.PointsIY[i] = v[i].y;
        ShadedPolygon.PointsColour[i] = v[i].colour;
        PolygonWork.x[i] = static_cast<float>(v[i].x), PolygonWork.y[i] = static_cast<float>(v[i].y);
    }
}

struct Recorder {
    std::map<std::pair<int, int>, int> pixels;
    int triangleCalls = 0, triangleCount = 0;
    ShadedPixelHandler pixel() {
        return [this](int x, int y, int c) { pixels[{x, y}] = c; };
    }
    ShadedTriangleHandler triangles(int answer) {
        return [this, answer](const std::vector<int>&, int, int count, int& done) {
            ++triangleCalls, triangleCount = count, done = answer;
        };
    }
};

constexpr int kRed = 255, kGreen = 255 << 8, kBlue = 255 << 16;

void fill(Recorder& r, int device = 1, int answer = 0, int xmin = -100, int ymin = -100, int xmax = 100, int ymax = 100) {
    YYShadedPolygonFill(device, xmin, ymin, xmax, ymax, r.pixel(), r.triangles(answer));
}

TEST(ShadedFill, RepeatedVerticesMergeWithTheirMeanColour) {
    // A, B, B, B, C: the surviving B takes the channel mean of the three.
    load({{0, 0, kRed}, {10, 0, 30}, {10, 0, 60}, {10, 0, 90 + (30 << 8)}, {0, 10, kBlue}});
    Recorder r;
    fill(r);
    EXPECT_EQ(ShadedPolygon.ShadedPointCount, 3);
    EXPECT_EQ(ShadedPolygon.PointsColour[1], 60 + (10 << 8));
    EXPECT_EQ(ShadedPolygon.PointsColour[2], kBlue);
    // The same run at the end of the list, closing on the first vertex too: A, B, C, C, A'.
    load({{0, 0, 100}, {10, 0, kGreen}, {0, 10, 10}, {0, 10, 20}, {0, 0, 200}});
    fill(r);
    EXPECT_EQ(ShadedPolygon.ShadedPointCount, 3);
    EXPECT_EQ(ShadedPolygon.PointsColour[2], 15);
    EXPECT_EQ(ShadedPolygon.PointsColour[0], 150);
}

TEST(ShadedFill, DegeneratePolygonsDrawNothing) {
    const std::vector<std::vector<Vertex>> cases = {
        {{0, 0, 1}, {0, 0, 2}, {5, 5, 3}},           // three vertices, two coincide
        {{0, 0, 1}, {5, 5, 2}, {0, 0, 3}},           // three, the last repeats the first
        {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {5, 5, 4}},  // a run that leaves three vertices with a repeat
        {{0, 4, 1}, {5, 4, 2}, {9, 4, 3}},           // all on one row: no crossing anywhere
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        load(cases[k]);
        Recorder r;
        fill(r, 2, 1);
        EXPECT_TRUE(r.pixels.empty()) << k;
        EXPECT_EQ(r.triangleCalls, k == 3 ? 1 : 0) << k;
    }
}

TEST(ShadedFill, ScanInterpolatesColoursAndKeepsToTheClip) {
    // A right triangle (0,0) red, (10,0) green, (0,10) blue.
    load({{0, 0, kRed}, {10, 0, kGreen}, {0, 10, kBlue}});
    Recorder r;
    fill(r);
    // The vertices keep their colours exactly; the apex row is one pixel.
    EXPECT_EQ(r.pixels.at({0, 0}), kRed);
    EXPECT_EQ(r.pixels.at({10, 0}), kGreen);
    EXPECT_EQ(r.pixels.at({0, 10}), kBlue);
    EXPECT_EQ(r.pixels.count({1, 10}), 0u);
    // Row 5 runs from x 0 (half red, half blue) to x 5 (half green, half blue); its middle
    // x = 2 is 2/5 of the way: red 0.5 x 0.6, green 0.5 x 0.4, blue 0.5.
    const int mid = r.pixels.at({2, 5});
    EXPECT_NEAR(mid & 255, 0.3 * 255.99, 1);
    EXPECT_NEAR((mid >> 8) & 255, 0.2 * 255.99, 1);
    EXPECT_NEAR((mid >> 16) & 255, 0.5 * 255.99, 1);
    // 11 + 10 + ... + 1 pixels: 66.
    EXPECT_EQ(r.pixels.size(), 66u);

    load({{0, 0, kRed}, {10, 0, kGreen}, {0, 10, kBlue}});
    Recorder clipped;
    fill(clipped, 1, 0, 2, 3, 20, 20);
    for (const auto& [p, c] : clipped.pixels) EXPECT_TRUE(p.first >= 2 && p.second >= 3) << p.first << "," << p.second;
    const int cut = clipped.pixels.at({2, 5});  // clipping does not shift the interpolation
    for (int shift : {0, 8, 16}) EXPECT_NEAR(cut >> shift & 255, mid >> shift & 255, 1);
    load({{0, 0, kRed}, {10, 0, kGreen}, {0, 10, kBlue}});
    Recorder outside;
    fill(outside, 1, 0, 50, 50, 60, 60);
    EXPECT_TRUE(outside.pixels.empty());
}

TEST(ShadedFill, CrossingsRoundByTruncationAfterAddingAHalf) {
    // Edge from (-3, 0) to (1, 10): row 4 crosses at -1.4 + 0.5 -> 0 (toward zero); the edge
    // from (5, 0) to (0, 10) at row 5 crosses at 2.5 -> 3.
    load({{-3, 0, 0}, {5, 0, 0}, {1, 10, 0}});
    Recorder r;
    fill(r);
    int lo4 = 100;
    for (const auto& [p, c] : r.pixels)
        if (p.second == 4) lo4 = std::min(lo4, p.first);
    EXPECT_EQ(lo4, 0);  // -1.4 + 0.5 = -0.9 truncates to 0
    load({{0, 0, 0}, {5, 0, 0}, {0, 10, 0}});
    Recorder s;
    fill(s);
    int hi5 = -100;
    for (const auto& [p, c] : s.pixels)
        if (p.second == 5) hi5 = std::max(hi5, p.first);
    EXPECT_EQ(hi5, 3);
}

TEST(ShadedFill, DeviceFlagChoosesTrianglesOrPixels) {
    const std::vector<Vertex> square = {{0, 0, kRed}, {10, 0, kRed}, {10, 10, kBlue}, {0, 10, kBlue}};
    load(square);
    Recorder byDevice;
    fill(byDevice, 2, 0);
    EXPECT_EQ(byDevice.triangleCalls, 1);
    EXPECT_EQ(byDevice.triangleCount, 2);
    EXPECT_TRUE(byDevice.pixels.empty());
    // A handler that declines: every triangle is scanned instead.
    load(square);
    Recorder declined;
    fill(declined, 2, 1);
    EXPECT_EQ(declined.triangleCalls, 1);
    EXPECT_EQ(declined.pixels.size(), 121u);
    // Any other flag never asks the device.
    load(square);
    Recorder scanned;
    fill(scanned, 1, 0);
    EXPECT_EQ(scanned.triangleCalls, 0);
    EXPECT_EQ(scanned.pixels.at({5, 0}), kRed);
    EXPECT_EQ(scanned.pixels.at({5, 10}), kBlue);
}

}  // namespace
