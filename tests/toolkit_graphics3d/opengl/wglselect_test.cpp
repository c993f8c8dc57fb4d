// Binding the OpenGL drawable: memory bitmaps, windows and dialog fields, the rules of a
// selection that fails, and what a selection does to the model's display lists.
#include <GL/gl.h>

#include "platform/drawing/canvas.h"
#include "platform/drawing/glcontext.h"
#include "platform/drawing/surface.h"
#include "tests/toolkit_graphics3d/opengl/renderfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowopenchild.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/strokefonts/strokefont.h"
#include "toolkit/graphics3d/model/model3d.h"
#include "toolkit/graphics3d/model/w3dmaterial.h"
#include "toolkit/graphics3d/model/w3dpartnew.h"
#include "toolkit/graphics3d/model/w3dview.h"
#include "toolkit/graphics3d/opengl/opengldrawable.h"
#include "toolkit/graphics3d/opengl/w3ddraw.h"
#include "toolkit/graphics3d/opengl/wglselect.h"

namespace {

std::string centreTone(const plat::Surface& s) { return toneName(toneOf(s.pixel(s.width() / 2, s.height() / 2))); }

// A red square filling the middle of every picture.
void redSquare() {
    startModel();
    square(-1, -1, 1, 1, 0);
}

}  // namespace

TEST_F(Render, MemoryBitmapSelection) {
    plat::Surface* first = makeBitmap(1, 64, 48);
    plat::Surface* second = makeBitmap(2, 64, 48);
    redSquare();
    WglSelect(2);  // bitmap 1 when no number is given
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(OpenGLDrawable.kind, 2);
    EXPECT_EQ(OpenGLDrawable.number, 1);
    W3dDraw(2);
    EXPECT_EQ(centreTone(*first), "red");
    // The text settings and the OpenGL text font are set up by the first selection of the run.
    EXPECT_EQ(GlTextSettings.integers, (std::array<int, 6>{0, 0, 1, 0, 0, 2}));
    EXPECT_FLOAT_EQ(GlTextFont.cellHeight, 11.88f);

    // Bad numbers are refused before anything is released: the bound bitmap stays bound.
    makeBitmap(2, 0, 0);
    for (int bad : {0, 3, 2}) {
        plat::Canvas(*first).fill({0, 0, 64, 48}, 0x00FF00);
        for (int p = 1; p <= Model3D.PartCount; ++p) Model3D.PartChanged(p) = false;
        WglSelect(2, bad);
        EXPECT_EQ(WInfoError(1), 1019) << "bitmap " << bad;
        EXPECT_FALSE(Model3D.PartChanged(1)) << "a failed selection marks nothing";
        W3dDraw(2);
        EXPECT_EQ(centreTone(*first), "red") << "bitmap " << bad;
    }
    second = makeBitmap(2, 64, 48);
    WglSelect(2, 2);
    W3dDraw(2);
    EXPECT_EQ(centreTone(*second), "red");
}

TEST_F(Render, KindsOutsideTheRangeRelease) {
    plat::Surface* picture = makeBitmap(1, 64, 48);
    redSquare();
    for (int kind : {4, -1}) {
        WglSelect(2, 1);
        W3dDraw(2);
        EXPECT_FALSE(Model3D.PartChanged(1));
        WglSelect(kind, 1);
        EXPECT_EQ(WInfoError(1), 0);
        EXPECT_EQ(OpenGLDrawable.kind, 0);
        EXPECT_EQ(OpenGLDrawable.number, 0);
        EXPECT_TRUE(Model3D.PartChanged(1)) << "a release marks every part changed";
        plat::Canvas(*picture).fill({0, 0, 64, 48}, 0x00FF00);
        W3dDraw(2);
        EXPECT_EQ(centreTone(*picture), "green") << "nothing bound after kind " << kind;
    }
}

// Every selection makes a new rendering context: the lists of the one before are gone with it,
// nothing it had set carries over, and the display lists are compiled in the new one. A release
// leaves none; a selection without a release between makes a new one all the same.
TEST_F(Render, EverySelectionMakesANewContext) {
    makeBitmap(1, 64, 48);
    redSquare();
    WglSelect(2, 1);
    W3dDraw(2);
    int serial = GlContext.serial;
    glEnable(GL_LIGHTING);
    glColor3f(0, 0, 0.5f);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    WglSelect(0);
    EXPECT_FALSE(GlContext.context);
    for (auto [width, height] : {std::pair{64, 48}, std::pair{40, 90}}) {
        plat::Surface* next = makeBitmap(1, width, height);
        for (int again = 0; again < 2; ++again) {
            WglSelect(2, 1);
            EXPECT_EQ(GlContext.serial, ++serial);
            EXPECT_FALSE(glIsList(list)) << "the last context's lists are gone";
            EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
            float colour[4] = {};
            glGetFloatv(GL_CURRENT_COLOR, colour);
            EXPECT_EQ(colour[2], 1.0f) << "white, as in a new context";
            W3dDraw(2);
            EXPECT_EQ(RendererState.listsCompiled, 1) << width;
            EXPECT_EQ(centreTone(*next), "red") << width;
            glEnable(GL_LIGHTING);
        }
        WglSelect(0);
        EXPECT_FALSE(GlContext.context);
    }
}

// The context a selection gets is the last one brought back to the state of a new one, its
// lists kept for the commands they hold: what it draws, in the selection that compiles the lists
// and in the next that finds them, is what a context made afresh draws, pixel for pixel, whatever
// the drawing before left set.
TEST_F(Render, ASelectionDrawsWhatANewContextDraws) {
    constexpr int width = 96, height = 72;
    startModel();
    W3dMaterial(3, 0x20A040, 0.6f, 0.4f);
    const float lx[] = {0.3f}, ly[] = {0.5f}, lz[] = {1};
    W3dLights(lx, ly, lz);
    int part = 0;
    square(-1.8f, -1, -0.2f, 1, 0);
    polyline({{{-1.5f, 1.2f, 0.5f}, {1.5f, -1.2f, 0.5f}, {1.5f, 1.2f, 0.5f}}});
    W3dPartNew(part);
    W3dMaterialN(3);
    polygon({{{0.2f, -1, 0}, {1.0f, -1, -1.386f}, {1.0f, 1, -1.386f}, {0.6f, 1.2f, -0.7f}, {0.2f, 1, 0}}});
    square(-0.5f, -0.5f, 0.5f, 0.5f, 0.3f, true, true);
    const auto picture = [&](plat::Surface& s) {
        std::vector<int> p(static_cast<std::size_t>(width) * height);
        s.readPixels({0, 0, width, height}, p);
        return p;
    };
    for (int style : {1, 2, 4}) {
        std::vector<std::vector<int>> kept;
        for (int selection = 0; selection < 2; ++selection) {
            plat::Surface* s = makeBitmap(1, width, height, 0xC0C0C0);
            WglSelect(2, 1);
            W3dDraw(style);
            kept.push_back(picture(*s));
            glEnable(GL_LIGHTING);
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glMatrixMode(GL_PROJECTION);
            glPushMatrix();
            glRotatef(20, 0, 0, 1);
        }
        WglSelect(0);
        // The kept context taken meanwhile: the next selection makes a new one.
        plat::Surface elsewhere(4, 4);
        int error = 0;
        const auto held = plat::GlContext::create(elsewhere, 0, error);
        ASSERT_TRUE(held) << error;
        plat::Surface* s = makeBitmap(1, width, height, 0xC0C0C0);
        WglSelect(2, 1);
        W3dDraw(style);
        EXPECT_EQ(kept[0], picture(*s)) << "style " << style << ", lists compiled";
        EXPECT_EQ(kept[1], picture(*s)) << "style " << style << ", lists kept";
        WglSelect(0);
    }
    // Commands as many as before but of another colour are compiled anew.
    plat::Surface* s = makeBitmap(1, width, height);
    for (auto [colour, tone] : {std::pair{0x00FF00, "green"}, std::pair{0x0000FF, "red"}}) {
        W3dMaterial(2, colour);
        WglSelect(2, 1);
        W3dDraw(2);
        EXPECT_EQ(toneName(toneOf(s->pixel(20, 36))), tone);
    }
}

TEST_F(Render, WindowSelection) {
    plat::Surface* picture = makeBitmap(1, 64, 48);
    redSquare();
    // Window 0's client, taken as the current window when no number is given.
    WglSelect(1);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(OpenGLDrawable.number, 0);
    W3dDraw(2);
    const plat::Surface& client = WindowTable.client(0)->surface();
    EXPECT_EQ(centreTone(client), "red");
    EXPECT_EQ(toneName(toneOf(client.pixel(5, 5))), "white");
    // A refused field selection keeps the window bound, at the window's size.
    WglSelect(3, 5);
    EXPECT_EQ(WInfoError(1), 1019);
    plat::Canvas(WindowTable.client(0)->surface()).fill({0, 0, 600, 400}, 0x00FF00);
    W3dDraw(2);
    EXPECT_EQ(centreTone(client), "red");
    EXPECT_EQ(toneName(toneOf(client.pixel(5, 5))), "white");

    // A child window clears to its background colour.
    int child = 0;
    WindowOpenChild(child, {.width = 300, .height = 200, .title = "Child", .backgroundColour = 0x00FF00});
    ASSERT_GT(child, 0);
    WglSelect(1, child);
    W3dDraw(2);
    const plat::Surface& childClient = WindowTable.client(child)->surface();
    EXPECT_EQ(centreTone(childClient), "red");
    EXPECT_EQ(toneName(toneOf(childClient.pixel(3, 3))), "green");

    // Closed while bound: drawing does nothing; selecting it again fails after the release.
    WindowCloseChild(child);
    W3dDraw(2);
    WglSelect(2, 1);
    WglSelect(1, child);
    EXPECT_EQ(WInfoError(1), 1019);
    W3dDraw(2);
    EXPECT_EQ(centreTone(*picture), "white") << "the bitmap was released before the window was refused";
    WglSelect(1, 51);
    EXPECT_EQ(WInfoError(1), 1019);
}

TEST_F(Render, DialogFieldSelection) {
    redSquare();
    WglSelect(3, 1518);
    EXPECT_EQ(WInfoError(1), 1019) << "no current dialog";

    // A stand-in dialog layer: dialog 181 in slot 1 with the picture field 1518.
    plat::Surface field(200, 120);
    int loadedSlot = 1, marked = 0, shown = 0;
    const DialogHooks kept = dialogHooks();
    DialogHooks h;
    h.find = [&](int dialog) { return dialog == 181 ? loadedSlot : -1; };
    h.drawingField = [&](int slot, int number) {
        DrawingField f;
        if (slot == 1 && loadedSlot == 1 && number == 1518) {
            ++marked;
            f.surface = &field;
            f.show = [&](const plat::Rect& r) { shown += r.width * r.height > 0; };
        }
        return f;
    };
    setDialogHooks(h);
    DialogTable.currentDialogId = 181;
    DialogTable.currentSlot = 1;

    WglSelect(3, 1518);
    EXPECT_EQ(WInfoError(1), 0);
    EXPECT_EQ(OpenGLDrawable.dialog, 181);
    EXPECT_GT(marked, 0) << "the field became a graphics area";
    W3dDraw(2);
    EXPECT_EQ(centreTone(field), "red");
    EXPECT_GT(shown, 0);

    WglSelect(3, 1519);  // a field without a window
    EXPECT_EQ(WInfoError(1), 1019);
    EXPECT_EQ(OpenGLDrawable.number, 1519);

    WglSelect(3, 1518);
    loadedSlot = -1;  // unloaded while bound
    plat::Canvas(field).fill({0, 0, 200, 120}, 0x00FF00);
    W3dDraw(2);
    EXPECT_EQ(centreTone(field), "green");

    WglSelect(0);
    EXPECT_EQ(OpenGLDrawable.dialog, 0);
    DialogTable.currentDialogId = 0;
    DialogTable.currentSlot = 0;
    setDialogHooks(kept);
}

TEST_F(Render, ContextThatCannotBeMadeIsReportedWithThePlatformsCode) {
    makeBitmap(1, 40000, 1);  // wider than any framebuffer of the driver
    redSquare();
    WglSelect(2, 1);
    EXPECT_EQ(WInfoError(1), 1035);
    EXPECT_NE(WInfoError(3), 0);
    EXPECT_EQ(GlContext.context, nullptr);
    W3dDraw(2);  // no context: nothing happens
}
