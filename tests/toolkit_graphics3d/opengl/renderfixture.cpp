/*
 * Prepares the window, bitmaps and model that the rendering tests draw with, and classifies the
 * pixels they get back. The shape helpers store their vertices first and then refer to them by
 * number, so they need a model begun by startModel or W3dModelInit.
 */
#include "tests/toolkit_graphics3d/opengl/renderfixture.h"

#include "tests/toolkit_graphics3d/modelfixture.h"
#include "toolkit/graphics3d/model/w3dfacet.h"
#include "toolkit/graphics3d/model/w3dline.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dview.h"
#include "toolkit/graphics3d/opengl/wglselect.h"

void Render::SetUp() {
    startGraphics();
    bitmaps[0].reset();
    bitmaps[1].reset();
    openMainWindow(600, 400, "Test", 2);
}

void Render::TearDown() {
    // Lets go of the bound drawable before the base class takes the graphics down.
    WglSelect(0);
    harness::GraphicsTest::TearDown();
}

plat::Surface* Render::makeBitmap(int n, int width, int height, int fill) {
    auto& b = bitmaps[n - 1];
    // The old surface is destroyed here, so pointers from an earlier call for the same n dangle;
    // the fixture keeps ownership of the new one.
    b = width > 0 ? std::make_unique<plat::Surface>(width, height, fill) : nullptr;
    return b.get();
}

void startModel() {
    W3dModelInit(1000, 1000, 10, {}, {}, 5, 100);
    W3dViewPoint(0, 0, 10, 0, 0, 0, 0, 1, 0);
    W3dProjection(0, 2);
    W3dMaterial(2, 0x0000FF);
    // Makes red the current material, which shapes added later take.
    W3dMaterialN(2);
}

void square(float x0, float y0, float x1, float y1, float z, bool clockwise, bool twoSided) {
    const int f = addVertices({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
    // With f = 1 the corners are 1, 2, 3, 4, or 4, 3, 2, 1 when clockwise, which turns the back
    // face to a viewer at +z.
    const std::vector<int> v = clockwise ? std::vector<int>{f + 3, f + 2, f + 1, f} : std::vector<int>{f, f + 1, f + 2, f + 3};
    W3dFacet(v, 4, {}, twoSided);
}

namespace {
std::vector<int> added(const std::vector<std::array<float, 3>>& points) {
    std::vector<Point3> p;
    for (const auto& q : points) p.push_back({q[0], q[1], q[2]});
    const int first = addVertices(p);
    std::vector<int> v;
    // Relies on vertices added together getting consecutive numbers.
    for (std::size_t i = 0; i < points.size(); ++i) v.push_back(first + static_cast<int>(i));
    return v;
}
}  // namespace

void polygon(const std::vector<std::array<float, 3>>& points) {
    const std::vector<int> v = added(points);
    W3dFacet(v, static_cast<int>(v.size()));
}

void polyline(const std::vector<std::array<float, 3>>& points) {
    const std::vector<int> v = added(points);
    W3dLine(v, static_cast<int>(v.size()));
}

std::string toneName(Tone t) {
    // The order must match the values of Tone, which index it unchecked.
    static const char* const names[] = {"white", "black", "red", "green", "blue", "other"};
    return names[static_cast<int>(t)];
}

int tonesNear(const plat::Surface& s, int x, int y, Tone t) {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int p = s.pixel(x + dx, y + dy);
            // Negative values are skipped before toneOf, so they count for no tone; the result
            // lies in 0 to 9.
            if (p >= 0 && toneOf(p) == t) ++n;
        }
    return n;
}
