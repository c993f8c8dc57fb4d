// The renderer: pictures of small scenes checked by the colour class of sample pixels, the
// display lists it compiles, and its depth range and projection as numbers.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/drawing/canvas.h"
#include "tests/toolkit_graphics3d/modelfixture.h"
#include "tests/toolkit_graphics3d/opengl/renderfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dmodelinit.h"
#include "toolkit/graphics3d/model/w3dpartnew.h"
#include "toolkit/graphics3d/model/w3dview.h"
#include "toolkit/graphics3d/opengl/opengldrawable.h"
#include "toolkit/graphics3d/opengl/w3ddraw.h"
#include "toolkit/graphics3d/opengl/wglflip.h"
#include "toolkit/graphics3d/opengl/wglselect.h"

namespace {

// A sample: the pixel (x, y) has the tone (exact), or some pixel of the 3 x 3 block around it
// has it (near), or none has it (none near).
enum class At { Exact, Near, NoneNear };
struct Sample {
    int x, y;
    Tone tone;
    At at = At::Exact;
};

struct PictureCase {
    const char* name;
    int style;
    std::function<void()> scene;
    std::vector<Sample> samples;
    int width = 64, height = 48, fill = 0xFFFFFF;
};

// In the 64 x 48 picture the unit square [-1, 1]^2 spans columns 16..48 and rows 8..40.
const PictureCase pictureCases[] = {
    {"filled counter-clockwise square with outline", 2, [] { square(-1, -1, 1, 1, 0); },
     {{32, 24, Tone::Red}, {16, 24, Tone::Black, At::Near}, {32, 8, Tone::Black, At::Near}, {4, 4, Tone::White},
      {58, 24, Tone::White}}},
    // A dart split into two triangles: its diagonal from (1, -1) to (0, -0.5) is not an edge.
    {"outlines without the diagonal of a split polygon", 1,
     [] { polygon({{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {0, -0.5f, 0}}}); },
     {{40, 36, Tone::Black, At::NoneNear}, {32, 40, Tone::Black, At::Near}, {48, 24, Tone::Black, At::Near},
      {44, 30, Tone::White}}},
    {"back face of a one-sided square culled", 2, [] { square(-1, -1, 1, 1, 0, true); },
     {{32, 24, Tone::White}, {16, 24, Tone::Black, At::Near}}},
    {"back face of a two-sided square seen", 2, [] { square(-1, -1, 1, 1, 0, true, true); },
     {{32, 24, Tone::Red}}},
    {"style 0 draws no fill", 0, [] { square(-1, -1, 1, 1, 0); },
     {{32, 24, Tone::White}, {16, 24, Tone::Black, At::Near}}},
    {"points of style 6 at the corners only", 6, [] { square(-1, -1, 1, 1, 0); },
     {{16, 8, Tone::Black, At::Near}, {48, 40, Tone::Black, At::Near}, {32, 24, Tone::White},
      {32, 8, Tone::Black, At::NoneNear}}},
    {"points of style 6 in the part's point material", 6,
     [] {
         W3dMaterial(3, 0x00FF00);
         square(-1, -1, 1, 1, 0);
         Model3D.PartPointMaterial(1) = 3;
     },
     {{16, 8, Tone::Green, At::Near}, {48, 40, Tone::Green, At::Near}, {16, 8, Tone::Black, At::NoneNear},
      {32, 24, Tone::White}}},
    // 400 x 200: aspect 2, x -2..2 across and y -1..1 up; a line to (h, 0) reaches the right edge.
    // Polylines take their material's colour.
    {"parallel view of a wide picture", 1,
     [] {
         polyline({{{0, 0, 0}, {2, 0, 0}}});
         polyline({{{0, 0, 0}, {0, 0.98f, 0}}});
     },
     {{399, 100, Tone::Red, At::Near}, {300, 100, Tone::Red, At::Near}, {200, 2, Tone::Red, At::Near},
      {100, 100, Tone::White}, {200, 198, Tone::White}},
     400, 200},
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class Pictures : public Render, public ::testing::WithParamInterface<PictureCase> {};

std::string caseName(const ::testing::TestParamInfo<PictureCase>& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

void check(const plat::Surface& s, const std::vector<Sample>& samples) {
    for (const Sample& p : samples) {
        const std::string where = std::to_string(p.x) + "," + std::to_string(p.y);
        switch (p.at) {
            case At::Exact:
                EXPECT_EQ(toneName(toneOf(s.pixel(p.x, p.y))), toneName(p.tone)) << "at " << where;
                break;
            case At::Near: EXPECT_GT(tonesNear(s, p.x, p.y, p.tone), 0) << toneName(p.tone) << " near " << where; break;
            case At::NoneNear:
                EXPECT_EQ(tonesNear(s, p.x, p.y, p.tone), 0) << "no " << toneName(p.tone) << " near " << where;
                break;
        }
    }
}

}  // namespace

TEST_P(Pictures, SamplesHaveTheirColours) {
    const PictureCase& c = GetParam();
    const plat::Surface* picture = makeBitmap(1, c.width, c.height, c.fill);
    startModel();
    c.scene();
    WglSelect(2, 1);
    ASSERT_EQ(WInfoError(1), 0);
    W3dDraw(c.style);
    check(*picture, c.samples);
}

INSTANTIATE_TEST_SUITE_P(Renderer, Pictures, ::testing::ValuesIn(pictureCases), caseName);

TEST_F(Render, PolylineOfItsMaterialsWidth) {
    const plat::Surface* picture = makeBitmap(1, 64, 48);
    startModel();
    W3dMaterial(3, 0, {}, {}, 3);
    W3dMaterialN(3);
    polyline({{{-1.5f, 0.1f, 0}, {1.5f, 0.1f, 0}}});
    polyline({{{-1.5f, -1, 0}, {0, -1, 0}, {1.5f, -1.2f, 0}}});
    WglSelect(2, 1);
    W3dDraw(2);
    int dark = 0;
    for (int y = 10; y < 30; ++y) dark += toneOf(picture->pixel(32, y)) == Tone::Black;
    EXPECT_EQ(dark, 3);
}

TEST_F(Render, ViewPointInsideTheModelStillShowsFills) {
    const plat::Surface* picture = makeBitmap(1, 64, 48);
    startModel();
    W3dProjection(1);
    // A box around the view point, with a red wall ahead and a grey one behind.
    square(-5, -5, 5, 5, -3);
    W3dMaterialN(1);
    square(-5, -5, 5, 5, 4, true);
    W3dViewPoint(0, 0, 1, 0, 0, 0, 0, 1, 0);
    WglSelect(2, 1);
    W3dDraw(2);
    EXPECT_EQ(toneName(toneOf(picture->pixel(32, 24))), "red");
}

// The view point just in front of the model: a red face a thousandth of a unit ahead, a green
// one twenty units away. The near plane is the model's own, so the red face is not cut away.
TEST_F(Render, AFaceJustInFrontOfTheViewPointIsDrawn) {
    const plat::Surface* picture = makeBitmap(1, 64, 48);
    startModel();
    W3dProjection(1);
    square(-1, -1, 1, 1, 9.999f);
    W3dMaterial(3, 0x00FF00);
    W3dMaterialN(3);
    square(-50, -50, 50, 50, -10);
    WglSelect(2, 1);
    W3dDraw(2);
    EXPECT_EQ(toneName(toneOf(picture->pixel(32, 24))), "red");
}

TEST_F(Render, LitFaceTurnedToTheLightIsBrighter) {
    const plat::Surface* picture = makeBitmap(1, 64, 48);
    startModel();
    W3dMaterial(2, 0x808080);
    const float lx[] = {0}, ly[] = {0}, lz[] = {1};
    W3dLights(lx, ly, lz);
    square(-1.8f, -1, -0.2f, 1, 0);  // facing the light
    // Turned 60 degrees about y: its normal makes 60 degrees with the light.
    polygon({{{0.2f, -1, 0}, {1.0f, -1, -1.386f}, {1.0f, 1, -1.386f}, {0.2f, 1, 0}}});
    for (int style : {3, 4}) {
        WglSelect(2, 1);
        W3dDraw(style);
        const int facing = picture->pixel(16, 24) & 255, turned = picture->pixel(42, 24) & 255;
        EXPECT_GT(facing, turned + 40) << "style " << style;
        EXPECT_GT(turned, 60) << "style " << style;
    }
}

// A model drawn through drawModel, with the toolkit's own model emptied, gives the picture
// W3dDraw gives of it in every style: the drawing reads only the model it is given.
TEST_F(Render, AModelGivenToTheRendererDrawsAsTheToolkitsOwn) {
    const plat::Surface* own = makeBitmap(1, 64, 48);
    const plat::Surface* given = makeBitmap(2, 64, 48);
    startModel();
    W3dMaterial(2, 0x808080);
    const float lx[] = {0}, ly[] = {0.3f}, lz[] = {1};
    W3dLights(lx, ly, lz);
    square(-1.8f, -1, -0.2f, 1, 0);
    polygon({{{0.2f, -1, 0}, {1.0f, -1, -1.386f}, {1.0f, 1, -1.386f}, {0.2f, 1, 0}}});
    polyline({{{-1.5f, 1.2f, 0.5f}, {1.5f, -1.2f, 0.5f}, {1.5f, 1.2f, 0.5f}}});
    for (int style = 0; style <= 6; ++style) {
        WglSelect(2, 1);
        W3dDraw(style);
        Model3DType model = std::move(Model3D);
        Model3D = Model3DType{};
        RendererStateType state;
        WglSelect(2, 2);
        ASSERT_TRUE(vl::drawModel(model, state, style, 64, 48, -1)) << "style " << style;
        vl::glPresent();
        for (int p = 1; p <= state.ListTableSize; ++p)
            if (state.DisplayListExists(p)) glDeleteLists(state.DisplayListId(p), 1);
        WglSelect(0);
        Model3D = std::move(model);
        std::vector<int> a(64 * 48), b(64 * 48);
        own->readPixels({0, 0, 64, 48}, a);
        given->readPixels({0, 0, 64, 48}, b);
        EXPECT_EQ(a, b) << "style " << style;
    }
}

TEST_F(Render, LightsUpToTheContextsLimitWithTheirParts) {
    makeBitmap(1, 64, 48);
    startModel();
    square(-1, -1, 1, 1, 0);
    // Ten lights, more than a context need offer: light k from (k, 2k, -k), light 1 white and
    // light 2 of red 255, green 128, blue 0.
    float x[10], y[10], z[10];
    int rgb[10];
    for (int k = 1; k <= 10; ++k) x[k - 1] = k, y[k - 1] = 2.0f * k, z[k - 1] = -k, rgb[k - 1] = 0xFFFFFF;
    rgb[1] = 0x0080FF;
    YYLightsDefine(x, y, z, rgb, 10);
    WglSelect(2, 1);
    W3dDraw(3);
    GLint limit = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &limit);
    ASSERT_GE(limit, 8);
    const int used = std::min(10, static_cast<int>(limit));
    for (int k = 0; k < limit; ++k) EXPECT_EQ(glIsEnabled(GL_LIGHT0 + static_cast<GLenum>(k)), k < used) << "light " << k;
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));

    auto light = [](int k, GLenum what) {
        std::array<float, 4> v{};
        glGetLightfv(GL_LIGHT0 + static_cast<GLenum>(k - 1), what, v.data());
        return v;
    };
    auto expectNear = [](const std::array<float, 4>& got, const std::array<float, 4>& want, const char* what) {
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-6f) << what << " " << i;
    };
    expectNear(light(1, GL_AMBIENT), {0.1f, 0.1f, 0.1f, 1}, "ambient of light 1");
    expectNear(light(1, GL_DIFFUSE), {1, 1, 1, 1}, "diffuse of light 1");
    expectNear(light(1, GL_SPECULAR), {1, 1, 1, 1}, "specular of light 1");
    expectNear(light(1, GL_POSITION), {1, 2, -1, 0}, "direction of light 1");
    const float half = 128.0f / 255.0f;
    expectNear(light(2, GL_AMBIENT), {0.1f, 0.1f * half, 0, 1}, "ambient of light 2");
    expectNear(light(2, GL_DIFFUSE), {1, half, 0, 1}, "diffuse of light 2");
    expectNear(light(2, GL_SPECULAR), {1, half, 0, 1}, "specular of light 2");
    expectNear(light(used, GL_POSITION), {1.0f * used, 2.0f * used, -1.0f * used, 0}, "direction of the last light");

    // No light: lighting on, every light off; an unlit style turns lighting off.
    YYLightsDefine(x, y, z, rgb, 0);
    W3dDraw(3);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    for (int k = 0; k < limit; ++k) EXPECT_FALSE(glIsEnabled(GL_LIGHT0 + static_cast<GLenum>(k))) << "light " << k;
    W3dDraw(2);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST_F(Render, ShininessAndSpecularOfTheMaterialInTheLitStylesOnly) {
    makeBitmap(1, 64, 48);
    startModel();
    square(-1, -1, 1, 1, 0);
    WglSelect(2, 1);
    struct Case {
        float shininess, specular, exponent;
    };
    // (1 + 14 s) x 128 / 15: 0..1 onto 128/15..128.
    for (const Case& c : {Case{0, 0.25f, 128.0f / 15}, Case{0.5f, 0.5f, 1024.0f / 15}, Case{1, 1, 128}}) {
        W3dMaterial(2, 0x0000FF, c.specular, c.shininess);
        W3dDraw(4);
        float exponent = 0, specular[4] = {};
        glGetMaterialfv(GL_FRONT, GL_SHININESS, &exponent);
        glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular);
        EXPECT_NEAR(exponent, c.exponent, 1e-3f) << "shininess " << c.shininess;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(specular[i], c.specular, 1e-6f) << "shininess " << c.shininess;
    }
    // Style 2 applies the colour only: the exponent of the last lit drawing stays.
    W3dMaterial(2, 0x0000FF, 0.0f, 0.0f);
    W3dDraw(2);
    float exponent = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &exponent);
    EXPECT_NEAR(exponent, 128.0f, 1e-3f);
}

TEST_F(Render, ViewportFieldsPlaceThePictureInTheDrawable) {
    struct Case {
        int x, y, width, height;
        std::array<int, 4> box;  // the viewport and scissor box OpenGL is given
    };
    const Case cases[] = {
        {0, 0, -1, -1, {0, 0, 64, 48}},      // the whole drawable
        {32, 0, -1, -1, {32, 0, 32, 48}},    // negative: up to the right and top edges
        {10, 5, 20, -1, {10, 5, 20, 43}},
        {10, 5, 20, 30, {10, 5, 20, 30}},
    };
    for (const Case& c : cases) {
        const plat::Surface* picture = makeBitmap(1, 64, 48);
        startModel();
        square(-1, -1, 1, 1, 0);
        Model3D.ViewportX = c.x, Model3D.ViewportY = c.y;
        Model3D.ViewportWidth = c.width, Model3D.ViewportHeight = c.height;
        WglSelect(2, 1);
        W3dDraw(2);
        std::array<GLint, 4> viewport{}, scissor{};
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(viewport[i], c.box[i]) << "viewport " << i << " of case " << c.x << "," << c.y;
            EXPECT_EQ(scissor[i], c.box[i]) << "scissor " << i << " of case " << c.x << "," << c.y;
        }
        EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
        if (c.x == 32) {
            // The square sits in the middle of the right half; the left half is not drawn on.
            EXPECT_EQ(toneName(toneOf(picture->pixel(48, 24))), "red");
            EXPECT_EQ(toneName(toneOf(picture->pixel(16, 24))), "white");
            EXPECT_EQ(toneName(toneOf(picture->pixel(31, 24))), "white");
        }
    }
}

TEST_F(Render, DrawingClearsToTheBitmapsFillColour) {
    plat::Surface* picture = makeBitmap(1, 64, 48, 0x0000FF);
    plat::Canvas(*picture).fill({0, 0, 64, 48}, 0xFF0000);
    startModel();
    W3dMaterial(2, 0x00FF00);
    square(-1, -1, 1, 1, 0);
    WglSelect(2, 1);
    W3dDraw(2);
    EXPECT_EQ(toneName(toneOf(picture->pixel(4, 4))), "red");
    EXPECT_EQ(toneName(toneOf(picture->pixel(32, 24))), "green");
}

TEST_F(Render, EmptyModelLeavesThePictureAlone) {
    plat::Surface* picture = makeBitmap(1, 64, 48, 0x0000FF);
    startModel();
    addVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});  // vertices, but neither facets nor polylines
    WglSelect(2, 1);
    W3dDraw(2);
    EXPECT_EQ(picture->pixel(32, 24), 0x0000FF);  // not cleared to the fill colour
    plat::Canvas(*picture).fill({0, 0, 64, 48}, 0x00FF00);
    W3dDraw(2);
    EXPECT_EQ(picture->pixel(32, 24), 0x00FF00);
}

TEST_F(Render, DisplayListsAreCompiledOnlyWhenSomethingChanged) {
    makeBitmap(1, 64, 48);
    startModel();
    square(-1, -1, 0, 0, 0);
    int part = 0;
    W3dPartNew(part);
    square(0, 0, 1, 1, 0);
    WglSelect(2, 1);
    W3dDraw(2);
    EXPECT_EQ(RendererState.listsCompiled, 2);
    W3dViewPoint(3, 0, 10, 0, 0, 0, 0, 1, 0);  // the camera is not in the lists
    W3dDraw(2);
    EXPECT_EQ(RendererState.listsCompiled, 0);
    W3dMaterial(2, 0x00FF00);  // a material used by both parts
    W3dDraw(2);
    EXPECT_EQ(RendererState.listsCompiled, 2);
    W3dDraw(1);  // a new style
    EXPECT_EQ(RendererState.listsCompiled, 2);
    W3dDraw(1);
    EXPECT_EQ(RendererState.listsCompiled, 0);
    WglSelect(2, 1);  // every selection starts the lists afresh
    W3dDraw(1);
    EXPECT_EQ(RendererState.listsCompiled, 2);
    W3dDraw(1);
    EXPECT_EQ(RendererState.listsCompiled, 0);
    W3dPartNew(part);  // the scene changed
    W3dDraw(1);
    EXPECT_EQ(RendererState.listsCompiled, 3);
    W3dDraw(6);
    W3dDraw(6);  // points are compiled at every drawing
    EXPECT_EQ(RendererState.listsCompiled, 3);
    W3dDraw(7);  // outside 0..6: style 2
    EXPECT_EQ(RendererState.LastStyle, 2);
}

TEST_F(Render, NothingIsDrawnWithoutAUsableDrawableOrView) {
    plat::Surface* picture = makeBitmap(1, 64, 48);
    startModel();
    square(-1, -1, 1, 1, 0);
    W3dDraw(2);  // nothing bound yet
    EXPECT_EQ(picture->pixel(32, 24), 0xFFFFFF);
    WglSelect(2, 1);
    W3dViewPoint(0, 0, 10, 0, 0, 10);  // looking at the view point itself
    W3dDraw(2);
    EXPECT_EQ(picture->pixel(32, 24), 0xFFFFFF);
    W3dViewPoint(0, 0, 10);
    makeBitmap(1, 0, 0);  // destroyed while bound
    W3dDraw(2);
    picture = makeBitmap(1, 64, 48);
    W3dDraw(2);  // a bitmap of that number exists again
    EXPECT_EQ(toneName(toneOf(picture->pixel(32, 24))), "red");
}

TEST_F(Render, DoubleBufferedDrawingShowsAtTheFlip) {
    plat::Surface* picture = makeBitmap(1, 64, 48);
    startModel();
    square(-1, -1, 1, 1, 0);
    WglSelect(2, 1, 2);
    W3dDraw(2);
    EXPECT_EQ(picture->pixel(32, 24), 0xFFFFFF);
    WglFlip();
    EXPECT_EQ(toneName(toneOf(picture->pixel(32, 24))), "red");

    // Single-buffered, the flip changes nothing: what was drawn on the bitmap since stays.
    WglSelect(2, 1);
    W3dDraw(2);
    plat::Canvas(*picture).fill({30, 22, 4, 4}, 0x00FF00);
    WglFlip();
    EXPECT_EQ(picture->pixel(32, 24), 0x00FF00);
}

TEST(RendererNumbers, DepthRangeOfTheBoxFromTheViewPoint) {
    W3dModelInit(100, 100, 10, {}, {}, 2, 10);
    square(-1, -1, 1, 1, -1);
    square(-1, -1, 1, 1, 1);
    W3dViewPoint(0, 0, 10, 0, 0, 0, 0, 1, 0);
    vl::DepthRange d = vl::depthRange();
    EXPECT_NEAR(d.nearPlane, 0.99 * 9, 1e-5);
    EXPECT_NEAR(d.farPlane, 1.01 * 11, 1e-5);
    // Oblique: the box corners' distances along (1, 0, -1) / sqrt 2 from (-10, 0, 10).
    W3dViewPoint(-10, 0, 10, 0, 0, 0);
    d = vl::depthRange();
    EXPECT_NEAR(d.nearPlane, 0.99 * 18 / std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(d.farPlane, 1.01 * 22 / std::sqrt(2.0), 1e-5);
}

TEST(RendererNumbers, ProjectionOfTheDrawable) {
    W3dModelInit(100, 100, 10, {}, {}, 2, 10);
    const vl::DepthRange depth{8.0, 12.0};
    W3dProjection(1);
    vl::Projection p = vl::projectionFor(400, 200, depth);
    EXPECT_TRUE(p.perspective);
    EXPECT_DOUBLE_EQ(p.aspect, 2.0);
    EXPECT_DOUBLE_EQ(p.fovy, 9.5);
    EXPECT_DOUBLE_EQ(p.nearPlane, 8.0);
    EXPECT_DOUBLE_EQ(p.farPlane, 12.0);
    for (auto [w, h] : {std::pair{0, 200}, std::pair{400, 0}}) {
        p = vl::projectionFor(w, h, depth);
        EXPECT_DOUBLE_EQ(p.aspect, 1.0);
        EXPECT_DOUBLE_EQ(p.fovy, 19.0);
    }
    // The view point inside the box: the near plane stays at a thousandth of the far one. Just
    // in front of the box it is the box's own, closer than that.
    p = vl::projectionFor(400, 200, {-3.0, 5.0});
    EXPECT_DOUBLE_EQ(p.nearPlane, 0.005);
    p = vl::projectionFor(400, 200, {0.001, 5.0});
    EXPECT_DOUBLE_EQ(p.nearPlane, 0.001);

    W3dProjection(0, 3);
    p = vl::projectionFor(400, 200, {-3.0, 5.0});
    EXPECT_FALSE(p.perspective);
    EXPECT_DOUBLE_EQ(p.left, -3.0);
    EXPECT_DOUBLE_EQ(p.right, 3.0);
    EXPECT_DOUBLE_EQ(p.bottom, -1.5);
    EXPECT_DOUBLE_EQ(p.top, 1.5);
    EXPECT_DOUBLE_EQ(p.nearPlane, -3.0);  // the parallel view keeps what is behind
}
