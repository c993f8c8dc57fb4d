// The OpenGL context of a surface: it starts with the surface's pixels, draws only what it is
// told, reads back top row to top row, and refuses a framebuffer the driver cannot make.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/drawing/glcontext.h"
#include "platform/drawing/glyphoutline.h"
#include "platform/drawing/surface.h"

namespace {

constexpr int red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;

// The lower-left quarter of the framebuffer (OpenGL's y runs up) painted in a colour.
void paintLowerLeft(int width, int height, float r, float g, float b) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, width / 2, height / 2);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

TEST(GlContext, StartsWithTheSurfaceAndReadsBackWhatWasDrawn) {
    plat::Surface surface(40, 30, blue);
    int error = -1;
    auto context = plat::GlContext::create(surface, 0, error);
    ASSERT_TRUE(context) << "EGL error " << error;
    EXPECT_EQ(error, 0);
    EXPECT_EQ(context->width(), 40);
    EXPECT_EQ(context->height(), 30);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 24);

    // The seeded framebuffer keeps the surface's colours; OpenGL's bottom row is the image's last.
    unsigned char rgba[4] = {};
    glReadPixels(5, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_EQ(rgba[0], 0);
    EXPECT_EQ(rgba[2], 255);

    paintLowerLeft(40, 30, 1, 0, 0);
    context->readBack(surface);
    EXPECT_EQ(surface.pixel(2, 29), red);   // bottom left of the image
    EXPECT_EQ(surface.pixel(19, 15), red);
    EXPECT_EQ(surface.pixel(20, 15), blue);  // untouched parts keep the surface's pixels
    EXPECT_EQ(surface.pixel(2, 14), blue);
    EXPECT_EQ(surface.pixel(39, 0), blue);

    // A surface of another size takes the part the two have in common, top-left corners together.
    plat::Surface smaller(10, 20, green);
    context->readBack(smaller);
    EXPECT_EQ(smaller.pixel(0, 0), blue);
    EXPECT_EQ(smaller.pixel(9, 14), blue);
    EXPECT_EQ(smaller.pixel(9, 15), red);  // the image's row 15 from the top, as in the larger one
}

TEST(GlContext, StencilBitsAndARefusedFramebuffer) {
    plat::Surface surface(8, 8);
    int error = -1;
    auto context = plat::GlContext::create(surface, 8, error);
    ASSERT_TRUE(context);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(stencilBits, 8);
    context.reset();

    // Wider than any renderbuffer the driver makes.
    plat::Surface tooWide(40000, 1);
    EXPECT_FALSE(plat::GlContext::create(tooWide, 0, error));
    EXPECT_NE(error, 0);
    // A context can be made again afterwards.
    EXPECT_TRUE(plat::GlContext::create(surface, 0, error));
}

// Every context is a new one and shares nothing: the display lists of one, alive or gone, are
// not in the next, which starts with its own target's pixels.
TEST(GlContext, EachContextIsNewWithoutTheListsOfAnother) {
    plat::Surface first(8, 8, blue), second(16, 4, green);
    int error = -1;
    auto one = plat::GlContext::create(first, 0, error);
    ASSERT_TRUE(one) << "EGL error " << error;
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    ASSERT_TRUE(glIsList(list));
    auto two = plat::GlContext::create(second, 0, error);
    ASSERT_TRUE(two) << "EGL error " << error;
    EXPECT_FALSE(glIsList(list)) << "a list of the context still alive";
    unsigned char rgba[4] = {};
    glReadPixels(15, 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_EQ(rgba[1], 255) << "the second target's green";
    two.reset();
    one.reset();
    auto three = plat::GlContext::create(first, 0, error);
    ASSERT_TRUE(three) << "EGL error " << error;
    EXPECT_FALSE(glIsList(list)) << "a list of a context gone";
}

namespace {

// A lit, depth-tested triangle over the surface's colour, with a line across it: the picture
// of a context whose state is that of a new one.
void drawScene() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glColor3f(0.2f, 0.8f, 0.4f);
    glBegin(GL_TRIANGLES);
    glNormal3f(0.3f, 0.2f, 1.0f);
    glVertex3f(-0.8f, -0.8f, 0.1f);
    glVertex3f(0.9f, -0.5f, -0.2f);
    glVertex3f(0.0f, 0.9f, 0.3f);
    glEnd();
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    glVertex3f(-1.0f, 0.0f, -0.5f);
    glVertex3f(1.0f, 0.2f, -0.5f);
    glEnd();
}

std::vector<int> pixels(const plat::Surface& s) {
    std::vector<int> out(static_cast<std::size_t>(s.width()) * s.height());
    s.readPixels({0, 0, s.width(), s.height()}, out);
    return out;
}

// What a drawing may leave set: pushed attributes and matrices, settings, current values, a
// list base, the pixel store, feedback mode, an error and a list being compiled.
void leaveEverythingSet() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glEnable(GL_CULL_FACE);
    glEnable(GL_NORMALIZE);
    glDepthFunc(GL_GREATER);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(3.0f);
    glShadeModel(GL_FLAT);
    glListBase(7);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glClearColor(1, 0, 0, 1);
    const float white[4] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, white);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glRotatef(30, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(0.5f, 0, 0);
    glColor4f(0.2f, 0.3f, 0.4f, 0.5f);
    glNormal3f(1, 0, 0);
    glTexCoord2f(0.5f, 0.5f);
    glEdgeFlag(GL_FALSE);
    static GLfloat feedback[64];
    glFeedbackBuffer(64, GL_3D, feedback);
    glRenderMode(GL_FEEDBACK);
    glEnable(0x1234);  // not a capability: an error stays
    glNewList(glGenLists(1), GL_COMPILE);
}

// The answers of the context current to the queries a drawing's outcome depends on.
std::vector<float> stateAnswers() {
    std::vector<float> out;
    const GLenum queries[] = {
        GL_CURRENT_COLOR, GL_CURRENT_NORMAL, GL_CURRENT_TEXTURE_COORDS, GL_EDGE_FLAG, GL_LIST_BASE, GL_LIST_INDEX,
        GL_LINE_WIDTH, GL_POLYGON_MODE, GL_DEPTH_FUNC, GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT0, GL_CULL_FACE,
        GL_NORMALIZE, GL_COLOR_MATERIAL, GL_SHADE_MODEL, GL_SCISSOR_TEST, GL_BLEND, GL_TEXTURE_2D, GL_MATRIX_MODE,
        GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX, GL_MODELVIEW_STACK_DEPTH, GL_PROJECTION_STACK_DEPTH,
        GL_ATTRIB_STACK_DEPTH, GL_CLIENT_ATTRIB_STACK_DEPTH, GL_RENDER_MODE, GL_UNPACK_ALIGNMENT,
        GL_COLOR_CLEAR_VALUE, GL_VIEWPORT, GL_CURRENT_RASTER_POSITION, GL_LIGHT_MODEL_AMBIENT};
    for (GLenum q : queries) {
        float v[16] = {};
        glGetFloatv(q, v);
        out.insert(out.end(), std::begin(v), std::end(v));
    }
    float v[4] = {};
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, v);
    out.insert(out.end(), std::begin(v), std::end(v));
    glGetLightfv(GL_LIGHT1, GL_DIFFUSE, v);
    out.insert(out.end(), std::begin(v), std::end(v));
    out.push_back(static_cast<float>(glGetError()));
    return out;
}

}  // namespace

// A context let go of comes back at the next create in the state of a new one: the lists made in
// it are gone, nothing it had set or pushed is left, and it answers and draws as a context made
// afresh beside it does.
TEST(GlContext, AContextLetGoOfComesBackInTheStateOfANewOne) {
    int error = -1;
    plat::Surface first(40, 30, green);
    auto context = plat::GlContext::create(first, 8, error);
    ASSERT_TRUE(context) << "EGL error " << error;
    const GLuint lists = glGenLists(2);
    glNewList(lists + 1, GL_COMPILE);
    glEndList();
    const std::uint32_t key[] = {1};
    int compiled = 0;
    const unsigned kept = plat::GlContext::keptList(key, [&] { ++compiled; });
    drawScene();
    leaveEverythingSet();
    context.reset();

    plat::Surface renewedPicture(40, 30, blue), newPicture(40, 30, blue);
    auto renewed = plat::GlContext::create(renewedPicture, 8, error);
    ASSERT_TRUE(renewed) << "EGL error " << error;
    EXPECT_EQ(plat::GlContext::keptList(key, [&] { ++compiled; }), kept) << "the same driver's context";
    EXPECT_EQ(compiled, 1);
    EXPECT_FALSE(glIsList(lists));
    EXPECT_FALSE(glIsList(lists + 1));
    const std::vector<float> renewedAnswers = stateAnswers();
    drawScene();
    renewed->readBack(renewedPicture);

    auto made = plat::GlContext::create(newPicture, 8, error);  // beside the other: a new one
    ASSERT_TRUE(made) << "EGL error " << error;
    EXPECT_EQ(stateAnswers(), renewedAnswers);
    drawScene();
    made->readBack(newPicture);
    EXPECT_EQ(pixels(renewedPicture), pixels(newPicture));
    EXPECT_NE(renewedPicture.pixel(20, 15), blue);  // the triangle was drawn
}

// A list kept for its commands is compiled once for as long as selections ask for it: another
// selection of the same commands gets it without compiling; one that does not ask for it lets it
// go at the next create; a context made afresh has none.
TEST(GlContext, AKeptListIsCompiledOnceForItsCommands) {
    int error = -1;
    plat::Surface surface(8, 8);
    const std::uint32_t a[] = {1, 2, 3}, b[] = {1, 2, 4}, longer[] = {1, 2, 3, 0};
    int compiled = 0;
    const auto list = [&](std::span<const std::uint32_t> commands) {
        return plat::GlContext::keptList(commands, [&] {
            ++compiled;
            glColor3f(1, 0, 0);
        });
    };
    EXPECT_EQ(list(a), 0u) << "no context current";
    EXPECT_EQ(compiled, 0);

    auto context = plat::GlContext::create(surface, 0, error);
    ASSERT_TRUE(context) << "EGL error " << error;
    const unsigned la = list(a), lb = list(b);
    EXPECT_EQ(compiled, 2);
    EXPECT_NE(la, lb);
    EXPECT_NE(list(longer), la);
    EXPECT_EQ(list(a), la);
    EXPECT_EQ(compiled, 3);
    EXPECT_TRUE(glIsList(la));

    context.reset();
    context = plat::GlContext::create(surface, 0, error);
    EXPECT_EQ(list(a), la);
    EXPECT_EQ(compiled, 3) << "kept from the selection before";
    EXPECT_TRUE(glIsList(lb)) << "kept through one create";

    context.reset();
    context = plat::GlContext::create(surface, 0, error);
    EXPECT_FALSE(glIsList(lb)) << "not asked for in the selection before";
    EXPECT_EQ(list(a), la);
    EXPECT_EQ(compiled, 3);

    auto other = plat::GlContext::create(surface, 0, error);  // made afresh beside the first
    ASSERT_TRUE(other) << "EGL error " << error;
    list(a);
    EXPECT_EQ(compiled, 4);
}

// The context made ahead on another thread is the one the next create binds: it starts with the
// target's pixels, size and stencil, its state as new whatever its first drawing left set, and
// draws the picture a new one draws.
TEST(GlContext, APreparedContextDrawsAsANewOneDoes) {
    int error = -1;
    plat::Surface fresh(40, 30, blue);
    auto context = plat::GlContext::create(fresh, 8, error);
    ASSERT_TRUE(context) << "EGL error " << error;
    drawScene();
    context->readBack(fresh);
    context.reset();

    plat::GlContext::prepare(drawScene);
    plat::GlContext::prepare();  // once per process
    plat::Surface prepared(40, 30, blue);
    context = plat::GlContext::create(prepared, 8, error);
    ASSERT_TRUE(context) << "EGL error " << error;
    EXPECT_EQ(context->width(), 40);
    EXPECT_EQ(context->height(), 30);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(stencilBits, 8);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    drawScene();
    context->readBack(prepared);
    EXPECT_EQ(pixels(prepared), pixels(fresh));
    EXPECT_NE(prepared.pixel(20, 15), blue);  // the triangle was drawn
}

// The display started on the preparing thread: the contexts made on this one afterwards are
// desktop OpenGL contexts too, with the stencil they ask for.
TEST(GlContext, ContextsMadeAfterThePreparedOneAreOpenGl) {
    plat::GlContext::prepare();
    int error = -1;
    plat::Surface surface(8, 8);
    auto prepared = plat::GlContext::create(surface, 0, error);
    ASSERT_TRUE(prepared) << "EGL error " << error;
    prepared.reset();
    auto context = plat::GlContext::create(surface, 8, error);
    ASSERT_TRUE(context) << "EGL error " << error;
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_EQ(version.find("OpenGL ES"), std::string::npos) << version;
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(stencilBits, 8);
}

TEST(GlyphOutline, LettersInEmUnits) {
    const plat::GlyphOutline o = plat::glyphOutline("Arial", 400, false, 'O');
    EXPECT_EQ(o.contours.size(), 2u);  // the outer and the inner ring
    EXPECT_NEAR(o.advance, 0.778, 0.02);  // Liberation Sans, like the face it stands for
    EXPECT_NEAR(o.inkHeight, 0.73, 0.05);
    const plat::GlyphOutline space = plat::glyphOutline("Arial", 400, false, ' ');
    EXPECT_TRUE(space.contours.empty());
    EXPECT_NEAR(space.advance, 0.278, 0.02);
    EXPECT_GT(plat::glyphOutline("Arial", 700, false, 'm').advance, plat::glyphOutline("Arial", 400, false, 'm').advance);
}
