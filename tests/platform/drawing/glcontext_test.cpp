// The OpenGL context of a surface: it starts with the surface's pixels, draws only what it is
// told, reads back top row to top row, and refuses a framebuffer the driver cannot make.
#include <GL/gl.h>
#include <gtest/gtest.h>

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

}  // namespace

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
