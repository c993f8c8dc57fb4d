/*
 * Checks the numbers W3dInfo and W3dInfoReal give for each query code, on a fresh model, on a
 * small model of two parts and on one with redefined lights. The tests share one global model, so
 * each begins with W3dModelInit to drop what an earlier one stored. Items count from 1, and the
 * second argument picks the item.
 */
#include "toolkit/graphics3d/model/w3dinfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit_graphics3d/modelfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/graphics3d/model/w3dfacet.h"
#include "toolkit/graphics3d/model/w3dline.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dpartnew.h"
#include "toolkit/graphics3d/model/w3dview.h"

namespace {

TEST(ModelQueries, TheEmptyModel) {
    W3dModelInit();
    // 8421504 is 0x808080 and 16777215 is 0xFFFFFF: a fresh model already has a grey material and
    // one white light.
    const std::vector<std::pair<int, int>> integers = {
        {1, 0}, {2, 0}, {20, 0}, {5, 1}, {16, 1}, {9, 8421504}, {12, 16777215}, {11, 1}, {10, 1},
        // Per-item codes on an empty set, and the part of a facet when there is none.
        {13, 0}, {14, 0}, {22, 0}, {23, 0}, {17, 0}, {24, 0}, {19, 0}, {18, 1}, {1001, 0},
        // Unknown codes.
        {0, 0}, {28, 0}, {999, 0}, {-1, 0}};
    for (const auto& [code, value] : integers) EXPECT_EQ(W3dInfo(code), value) << code;
    const std::vector<std::pair<int, float>> reals = {
        {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {9, 1}, {12, 1}, {13, 0}, {14, 0}, {15, 0},
        {19, 0}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}, {0, 0}, {25, 0}, {-3, 0}};
    for (const auto& [code, value] : reals) EXPECT_EQ(W3dInfoReal(code), value) << code;
}

TEST(ModelQueries, ExtentsItemsAndFallBacks) {
    W3dModelInit(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    addVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // The minima of x, y and z come first, then the maxima; the square lies in z = 0, so the sixth
    // value is 0 too.
    for (int code = 1; code <= 6; ++code) EXPECT_EQ(W3dInfoReal(code), (std::vector<float>{0, 0, 0, 1, 1, 0})[code - 1]);

    W3dMaterial(3, 255, 0.25f, 0.75f);
    W3dMaterialN(3);
    const std::vector<int> square = {1, 2, 3, 4};
    W3dFacet(square, 4);
    const std::vector<int> line = {2, 4};
    W3dLine(line, 2);
    const std::vector<std::pair<int, int>> afterOne = {
        {13, 4}, {14, 3}, {17, 1}, {19, 1}, {22, 2}, {23, 3}, {24, 1}, {25, 1}, {26, 1}, {5, 2},
        {1001, 1}, {1002, 2}, {1003, 3}, {1004, 4}};
    for (const auto& [code, value] : afterOne) EXPECT_EQ(W3dInfo(code, 1), value) << code;

    // A second part holding the second facet.
    int part = 0;
    W3dPartNew(part);
    addVertices({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
    // Vertex numbers run on across parts: four are stored already, so these three are 5 to 7.
    const std::vector<int> triangle = {5, 6, 7};
    W3dFacet(triangle, 3);
    EXPECT_EQ(W3dInfo(17, 2), 2);
    EXPECT_EQ(W3dInfo(18, 2), 2);
    EXPECT_EQ(W3dInfo(19, 1), 1);
    EXPECT_EQ(W3dInfo(19, 2), 2);
    EXPECT_EQ(W3dInfo(26, 2), 1);  // an empty part: its last line is below its first
    EXPECT_EQ(W3dInfo(25, 2), 2);
    EXPECT_EQ(W3dInfo(13, 2), 3);
    EXPECT_EQ(W3dInfo(13, 9), 4);     // out of range: item 1
    EXPECT_EQ(W3dInfo(1003, 2), 7);
    EXPECT_EQ(W3dInfo(1001, 3), 0);   // not a stored facet
    EXPECT_EQ(W3dInfoReal(24, 5), 1.0f);
    EXPECT_EQ(W3dInfoReal(22, 99), 0.0f);  // vertex 1

    // Materials fall back to the current one; an undefined one reads -1.
    EXPECT_EQ(W3dInfo(9, 0), 255);
    EXPECT_EQ(W3dInfo(9, 11), 255);
    EXPECT_EQ(W3dInfoReal(7), 0.25f);
    EXPECT_EQ(W3dInfoReal(8), 0.75f);
    // Material 2 is a valid number that was never defined, so it does not fall back to material 3.
    EXPECT_EQ(W3dInfo(9, 2), -1);
    W3dMaterialN(5);
    EXPECT_EQ(W3dInfo(9), -1);
}

TEST(ModelQueries, LightColoursComeBackAsTheirRgbIntegers) {
    W3dModelInit();
    // Every component value through the fractions the lights keep.
    std::vector<float> x(256, 0.0f), y(256, 1.0f), z(256, 0.0f);
    std::vector<int> rgb;
    // Each component takes all 256 values once, blue because 7 is odd; c = 100 gives 100, 155 and
    // 700 mod 256 = 188.
    for (int c = 0; c < 256; ++c) rgb.push_back(IGrRGB(c, 255 - c, (c * 7) % 256));
    YYLightsDefine(x, y, z, rgb, 256);
    for (int i = 1; i <= 256; ++i) EXPECT_EQ(W3dInfo(12, i), rgb[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(W3dInfo(11), 256);
    // A count of 0 removes even the light a fresh model has, so its colour reads 0 and not white.
    YYLightsDefine({}, {}, {}, {}, 0);
    EXPECT_EQ(W3dInfo(11), 0);
    EXPECT_EQ(W3dInfo(12), 0);
    EXPECT_EQ(W3dInfoReal(19), 0.0f);
}

}  // namespace
