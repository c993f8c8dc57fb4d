// The OpenGL text: character lists from stroke glyphs and from an outline font, drawn with a
// justification.
#include <GL/gl.h>

#include <vector>

#include "platform/drawing/glcontext.h"
#include "platform/drawing/surface.h"
#include "tests/toolkit_graphics3d/opengl/renderfixture.h"
#include "toolkit/graphics3d/model/w3dpartnew.h"
#include "toolkit/graphics3d/opengl/gltextlists.h"
#include "toolkit/graphics3d/opengl/w3ddraw.h"
#include "toolkit/graphics3d/opengl/wglselect.h"

namespace {

float modelviewX() {
    float m[16] = {};
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    return m[12];
}

// Red pixels of the framebuffer, through YYGlReadPixels.
int redPixels(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(4 * width * height));
    YYGlReadPixels(0, 0, width, height, rgba);
    int n = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) n += rgba[i] > 200 && rgba[i + 1] < 60;
    return n;
}

void view(double left, double right, double bottom, double top) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, right, bottom, top, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1, 0, 0);
}

}  // namespace

TEST_F(Render, StrokeGlyphsAndJustification) {
    makeBitmap(1, 64, 64);
    WglSelect(2, 1);
    YYGlTextListsAllocate();
    const int base = GlTextLists.base;
    ASSERT_GT(base, 0);
    YYGlTextListsAllocate();
    EXPECT_EQ(GlTextLists.base, base) << "allocated once per context";

    const float x[] = {0, 1, 1}, y[] = {0, 1, 0};
    YYGlGlyphBegin('A', false);
    YYGlGlyphStroke(x, y, 3, 0);
    YYGlGlyphEnd(2, false);
    YYGlGlyphBegin('B', true);
    YYGlGlyphStroke(x, y, 3, 0.5f);
    YYGlGlyphEnd(1.5f, true);

    view(-4, 4, -4, 4);
    YYGlTextDraw(1, 10, "A");  // centred: starts at -5, then the advance
    EXPECT_FLOAT_EQ(modelviewX(), -3.0f);
    glLoadIdentity();
    YYGlTextDraw(2, 3.5f, "AB");
    EXPECT_FLOAT_EQ(modelviewX(), 0.0f);
    glLoadIdentity();
    YYGlTextDraw(0, 3.5f, "AB");
    EXPECT_FLOAT_EQ(modelviewX(), 3.5f);
    GLint listBase = -1;
    glGetIntegerv(GL_LIST_BASE, &listBase);
    EXPECT_EQ(listBase, 0) << "the list base is restored";
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(width, 1.0f) << "a bold glyph restores the line width";
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE)) << "an extruded stroke restores culling";
    EXPECT_GT(redPixels(64, 64), 10);

    // A buffer too small for the rectangle is left alone.
    std::vector<unsigned char> small(4, 7);
    YYGlReadPixels(0, 0, 2, 2, small);
    EXPECT_EQ(small[0], 7);

    // A new selection makes a new context, in which the block is allocated again.
    WglSelect(2, 1);
    EXPECT_EQ(GlTextLists.base, -1) << "the lists went with their context";
    YYGlTextListsAllocate();
    EXPECT_GT(GlTextLists.base, 0);
    EXPECT_TRUE(glIsList(static_cast<GLuint>(GlTextLists.base)));
}

// The renderer's lists of the context before are gone with it: a drawing in the new context
// deletes none of them by their old numbers, which in a context made afresh (the one let go of
// taken meanwhile) name the character lists made there.
TEST_F(Render, ADrawingInANewContextLeavesItsCharacterListsAlone) {
    makeBitmap(1, 64, 64);
    startModel();
    int part = 0;
    for (int k = 0; k < 3; ++k) {
        square(-1, -1, 1, 1, static_cast<float>(k));
        if (k < 2) W3dPartNew(part);
    }
    WglSelect(2, 1);
    W3dDraw(2);
    WglSelect(0);
    plat::Surface elsewhere(4, 4);
    int error = 0;
    const auto held = plat::GlContext::create(elsewhere, 0, error);
    ASSERT_TRUE(held) << error;
    WglSelect(2, 1);
    YYGlTextListsAllocate();
    const float x[] = {0, 1}, y[] = {0, 1};
    for (int code : {32, 33, 34}) {
        YYGlGlyphBegin(code, false);
        YYGlGlyphStroke(x, y, 2, 0);
        YYGlGlyphEnd(2, false);
    }
    W3dDraw(2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    YYGlTextDraw(0, 6, " !\"");
    EXPECT_FLOAT_EQ(modelviewX(), 6.0f) << "each character still advances by its own list";
}

TEST_F(Render, OutlineFontLetters) {
    makeBitmap(1, 64, 64);
    WglSelect(2, 1);
    YYGlTextListsAllocate();
    YYGlOutlineFont(2, 0, 0.2f, "");
    const GlyphMetricsFloat& o = GlTextLists.metrics['O' - 32];
    EXPECT_NEAR(o.cellIncX, 0.778f, 0.02f);  // em units
    EXPECT_GT(o.blackBoxY, 0.6f);
    float width = 0;
    YYGlOutlineTextWidth(width, "OO ");
    EXPECT_NEAR(width, 2 * o.cellIncX + GlTextLists.metrics[0].cellIncX, 1e-5f);

    view(-0.1, 1.0, -0.2, 0.9);
    YYGlTextDraw(0, 0, "O");
    const int ring = redPixels(64, 64);
    EXPECT_GT(ring, 200);
    EXPECT_LT(ring, 64 * 64 / 2) << "the counter of the O stays open";
}
