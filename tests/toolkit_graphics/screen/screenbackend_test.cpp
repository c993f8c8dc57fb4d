// The screen back end on memory bitmaps: elements become pixels by the device's rules.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/desktop/desktop.h"
#include "tests/toolkit_graphics/graphicsfixture.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/bitmaps/memorybitmaps.h"
#include "toolkit/graphics/primitives/grshapes.h"
#include "toolkit/graphics/primitives/yyshadedpolygonfill.h"
#include "toolkit/graphics/primitives/yyfillkind.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/state/grcolour.h"
#include "toolkit/graphics/state/igrselect.h"
#include "toolkit/graphics/text/igrtextblock.h"
#include "toolkit/graphics/text/textattributes.h"
#include "toolkit/graphics/text/textout.h"
#include "toolkit/graphics/text/textstate.h"

namespace {

constexpr int kWhite = 0xFFFFFF, kBlack = 0, kRed = 0x0000FF;

// The real back end and bitmap table in place of the recorder and the stand-ins.
class ScreenBackend : public Graphics {
protected:
    void SetUp() override {
        Graphics::SetUp();
        useBackEnd();
    }
    // A new white bitmap of the size as the drawable, drawing in the colour.
    int target(int width, int height, int colour = kBlack) {
        int n = 0;
        WBitmapCreate(n, width, height, kWhite);
        IGrSelect(DrawableBitmap, n);
        YYGdiClipRect(false, 0, 0, 0, 0);
        YYGdiColour(0, colour);
        return n;
    }
    static int px(int x, int y) { return CurrentDrawable.context->pixel(x, y); }
    // The drawable white again.
    static void wipe() {
        GrState.colours.palette[0] = kWhite;
        YYScreenElement(17);
    }
    static void cells(std::initializer_list<int> xs, std::initializer_list<int> ys) {
        ElementCells = ElementCellsType{};
        std::copy(xs.begin(), xs.end(), ElementCells.x.begin());
        std::copy(ys.begin(), ys.end(), ElementCells.y.begin());
    }
};

TEST_F(ScreenBackend, SolidLinesLightBothEnds) {
    target(40, 40);
    cells({10, 20}, {5, 5});
    YYScreenElement(2);
    const int row = 40 - 1 - 5;
    EXPECT_EQ(px(9, row), kWhite);
    for (int x = 10; x <= 20; ++x) EXPECT_EQ(px(x, row), kBlack) << x;
    EXPECT_EQ(px(21, row), kWhite);
    // A steep diagonal keeps its length and gets its end pixel set.
    cells({0, 3}, {0, 7});
    YYScreenElement(2);
    EXPECT_EQ(px(3, 39 - 7), kBlack);
    EXPECT_EQ(px(0, 39), kBlack);
}

TEST_F(ScreenBackend, FilledRectangleRowsCountDownFromTheTop) {
    target(100, 100);
    GrState.fill.style = 4;
    cells({10, 20}, {10, 20});
    YYScreenElement(9);
    EXPECT_EQ(px(10, 79), kBlack);
    EXPECT_EQ(px(20, 89), kBlack);
    EXPECT_EQ(px(9, 85), kWhite);
    EXPECT_EQ(px(21, 85), kWhite);
    EXPECT_EQ(px(15, 78), kWhite);
    EXPECT_EQ(px(15, 90), kWhite);
}

TEST_F(ScreenBackend, ClearTakesSlotZeroAndXorDrawsAndErases) {
    target(30, 30);
    GrState.colours.palette[0] = 0x336699;
    YYScreenElement(17);
    EXPECT_EQ(px(0, 0), 0x336699);
    EXPECT_EQ(px(29, 29), 0x336699);

    GrState.colours.palette[0] = kWhite;
    YYScreenElement(17);
    YYGdiColour(0, kRed);
    GrState.lines.plotMode = 3;
    YYScreenElement(27);
    cells({2, 12}, {10, 10});
    YYScreenElement(2);
    EXPECT_EQ(px(5, 19), kWhite ^ kRed);
    YYScreenElement(2);
    EXPECT_EQ(px(5, 19), kWhite);
}

TEST_F(ScreenBackend, ColoursElementShowsRedefinedSlotsInTheirNewValues) {
    target(20, 20);
    IGrColourMode(1);
    IGrColourN(47);
    IGrColourN(100);
    IGrColourDefine(100, kRed);
    IGrColourDefine(47, 0x00FF00);
    YYScreenElement(35);
    EXPECT_EQ(GrState.colours.current.rgb, kRed);
    EXPECT_EQ(GrState.colours.previous.rgb, 0x00FF00);
    cells({2, 12}, {10, 10});
    YYScreenElement(2);
    EXPECT_EQ(px(5, 9), kRed);
    // In the RGB model the values chosen stay.
    IGrColourMode(24);
    IGrColourN(0x808080);
    GrState.colours.current.slot = 100;
    YYScreenElement(35);
    EXPECT_EQ(GrState.colours.current.rgb, 0x808080);
}

TEST_F(ScreenBackend, CopyAreaMovesAndFillsTheUncoveredStrip) {
    target(40, 20);
    GrState.fill.style = 4;
    cells({0, 9}, {0, 19});
    YYScreenElement(9);  // columns 0..9 black
    cells({0, 9, 5}, {0, 19, 0});
    ElementCells.countA = 1;
    YYScreenElement(23);  // to column 5, the strip 0..4 refilled
    EXPECT_EQ(px(0, 10), kWhite);
    EXPECT_EQ(px(4, 10), kWhite);
    EXPECT_EQ(px(5, 10), kBlack);
    EXPECT_EQ(px(14, 10), kBlack);
    EXPECT_EQ(px(15, 10), kWhite);
}

TEST_F(ScreenBackend, ADialogFieldIsAlwaysClipped) {
    target(50, 40);
    ScreenViewport.ileft = 0, ScreenViewport.ibottom = 0, ScreenViewport.iright = 49, ScreenViewport.itop = 39;
    YYScreenElement(24);
    EXPECT_FALSE(GdiState.clipped);
    CurrentDrawable.kind = DrawableField;
    YYScreenElement(24);
    CurrentDrawable.kind = DrawableBitmap;
    EXPECT_TRUE(GdiState.clipped);
    EXPECT_EQ(GdiState.clip, (plat::Rect{0, 0, 50, 40}));
    // A clipped ellipse stays inside the rectangle.
    ScreenViewport.iright = 19;
    YYScreenElement(24);
    cells({20}, {20});
    ElementCells.fx[1] = ElementCells.fy[1] = 10;
    GdiState.fillKind = 4;
    YYScreenElement(5);
    EXPECT_EQ(px(19, 19), kBlack);
    EXPECT_EQ(px(21, 19), kWhite);
}

TEST_F(ScreenBackend, TiltedShapesAreRefused) {
    target(40, 40);
    cells({20}, {20});
    ElementCells.fx[1] = ElementCells.fy[1] = 10;
    ElementCells.fx[4] = 0.5f;
    YYScreenElement(4);
    EXPECT_EQ(ElementCells.countA, 2);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(px(x, y), kWhite);
    ElementCells.shapeKind = 1;
    YYScreenElement(41);
    EXPECT_EQ(ElementCells.shapeAnswer, 3);
}

// An arc element about (30, 30) of a 61 x 61 drawable: radii rx and ry, from the angle `from` to
// `to` (degrees), closure 1 sector or 2 chord (13), 0 open, 1 sector or 2 chord lines (34).
void arcCells(int code, int closure, float rx, float ry, float from, float to) {
    constexpr float toRadians = 3.14159265f / 180;
    ElementCells = ElementCellsType{};
    ElementCells.x[0] = 30, ElementCells.y[0] = 30;
    ElementCells.fx[1] = rx, ElementCells.fy[1] = ry;
    ElementCells.fx[2] = from * toRadians, ElementCells.fy[2] = to * toRadians;
    ElementCells.fx[3] = from, ElementCells.fy[3] = to - from;
    ElementCells.fx[5] = 1;
    ElementCells.countB = closure;
    YYScreenElement(code);
}

// Whether each pixel of the drawable is black, row by row from the top.
std::vector<std::string> inked(int size) {
    std::vector<std::string> rows;
    for (int y = 0; y < size; ++y) {
        std::string r;
        for (int x = 0; x < size; ++x) r += CurrentDrawable.context->pixel(x, y) == kBlack ? '#' : '.';
        rows.push_back(r);
    }
    return rows;
}

// Filled arcs: a sector is the quarter of the disc between its radials; a chord from 0 to 180
// degrees is the upper half of the filled ellipse of the same radii, its ends included; unequal
// radii stretch the sector vertically about the centre.
TEST_F(ScreenBackend, FilledArcsAreSectorsAndChordsOfTheEllipse) {
    GdiState.fillKind = 4;
    target(61, 61);
    arcCells(13, 1, 20, 20, 0, 90);
    // Device (x, y) is pixel (x, 60 - y).
    EXPECT_EQ(px(40, 60 - 40), kBlack);  // inside the upper right quarter
    EXPECT_EQ(px(20, 60 - 40), kWhite);  // upper left
    EXPECT_EQ(px(40, 60 - 20), kWhite);  // lower right
    EXPECT_EQ(px(46, 60 - 46), kWhite);  // beyond the radius (23 pixels out)

    wipe();
    ElementCells = ElementCellsType{};
    ElementCells.x[0] = 30, ElementCells.y[0] = 30;
    ElementCells.fx[1] = 20, ElementCells.fy[1] = 20;
    YYScreenElement(5);
    std::vector<std::string> ellipse = inked(61);
    wipe();
    arcCells(13, 2, 20, 20, 0, 180);
    const std::vector<std::string> chord = inked(61);
    for (int row = 0; row <= 30; ++row) EXPECT_EQ(chord[row], ellipse[row]) << "row " << row;
    for (int row = 31; row < 61; ++row) EXPECT_EQ(chord[row], std::string(61, '.')) << "row " << row;
    EXPECT_EQ(chord[30].substr(10, 41), std::string(41, '#'));  // from x 10 to 50 on the centre row

    // Radii 20 across and 10 up: (35, 38) is 16.8 out on the circle stretched back, (35, 42) 24.5.
    wipe();
    arcCells(13, 1, 20, 10, 0, 90);
    EXPECT_EQ(px(35, 60 - 38), kBlack);
    EXPECT_EQ(px(35, 60 - 42), kWhite);
    EXPECT_EQ(px(45, 60 - 31), kBlack);
}

// Arc outlines: the curve alone, with the two radii of a sector or the line of a chord; one that
// is not circular is refused.
TEST_F(ScreenBackend, ArcOutlinesDrawTheCurveAndTheirClosingLines) {
    const struct {
        int closure;
        bool centre, chordMiddle;  // the centre pixel; the middle of the chord from (50, 30) to (30, 50)
    } closures[] = {{0, false, false}, {1, true, false}, {2, false, true}};
    target(61, 61);
    for (const auto& c : closures) {
        wipe();
        arcCells(34, c.closure, 20, 20, 0, 90);
        EXPECT_EQ(px(50, 60 - 30), kBlack) << c.closure;  // the arc's start at 0 degrees
        EXPECT_EQ(px(30, 60 - 50), kBlack) << c.closure;  // the arc's end
        EXPECT_EQ(px(44, 60 - 44), kBlack) << c.closure;  // 45 degrees: (30 + 14.1, 30 + 14.1)
        EXPECT_EQ(px(36, 60 - 36), kWhite) << c.closure;  // inside the outline
        EXPECT_EQ(px(30, 60 - 30) == kBlack, c.centre) << c.closure;
        EXPECT_EQ(px(40, 60 - 40) == kBlack, c.chordMiddle) << c.closure;
    }
    wipe();
    arcCells(34, 0, 20, 20, 0, 90);
    wipe();
    ElementCells.fx[5] = 0.5f;
    ElementCells.countA = 0;
    YYScreenElement(34);
    EXPECT_EQ(ElementCells.countA, 2);
    EXPECT_EQ(inked(61), std::vector<std::string>(61, std::string(61, '.')));
}

// The line width element: the screen width on a bitmap; on a memory picture the metafile width
// scaled by the picture's VDC width over ten times its width in points (20 × 150 / 1000 = 3).
// A copy-area element does nothing on a memory picture.
TEST_F(ScreenBackend, LineWidthByTheTargetAndNoCopyOnAPicture) {
    target(40, 40);
    GrState.lines.screenWidth = 3;
    GrState.lines.metafileWidth = 20;
    YYScreenElement(30);
    EXPECT_EQ(GdiState.lineWidth, 3);
    cells({5, 30}, {20, 20});
    YYScreenElement(2);
    EXPECT_EQ(px(15, 17), kWhite);
    for (int row = 18; row <= 20; ++row) EXPECT_EQ(px(15, row), kBlack) << row;
    EXPECT_EQ(px(15, 21), kWhite);

    setOutputHooks({.pictureWord = [](int, int word) { return word == 1 ? 100 : word == 3 ? 150 : 0; }});
    CurrentDrawable.kind = DrawablePicture;
    YYScreenElement(30);
    const int pictureWidth = GdiState.lineWidth;
    GdiState.fillKind = 4;
    cells({0, 9, 20}, {0, 39, 0});
    ElementCells.countA = 1;
    const std::vector<std::string> before = inked(40);
    YYScreenElement(23);
    const std::vector<std::string> after = inked(40);
    CurrentDrawable.kind = DrawableBitmap;
    setOutputHooks({.pictureWord = [](int, int) { return 0; }});
    GrState.lines.screenWidth = 1;
    YYScreenElement(30);
    EXPECT_EQ(pictureWidth, 3);
    EXPECT_EQ(after, before);
}

TEST_F(ScreenBackend, HalfToneFillIsACheckerboard) {
    target(20, 20);
    GrState.fill.style = 3;
    GrState.colours.previous.rgb = kWhite;
    GrState.colours.current.rgb = kBlack;
    YYScreenElement(35);
    YYScreenElement(41);
    EXPECT_EQ(GdiState.fillKind, 3);
    cells({2, 12}, {2, 12});
    YYScreenElement(9);
    const int a = px(5, 10), b = px(6, 10);
    EXPECT_NE(a, b);
    EXPECT_TRUE((a == kBlack && b == kWhite) || (a == kWhite && b == kBlack));
    EXPECT_EQ(px(6, 11), a);
    // The entries of the colour model are compared (slot numbers or RGB values), not the
    // colours they stand for.
    struct Case {
        int model, previousSlot, previousRgb, currentSlot, currentRgb, kind;
    };
    const Case cases[] = {{1, 5, kBlack, 5, kBlack, 4}, {1, 5, kBlack, 6, kBlack, 3}, {1, 5, kWhite, 5, kBlack, 4},
                          {2, -1, kBlack, -1, kBlack, 4}, {2, 5, kBlack, 6, kBlack, 4}, {2, 5, kWhite, 5, kBlack, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(&k - cases);
        GrState.colours.model = k.model;
        GrState.colours.previous.slot = k.previousSlot, GrState.colours.previous.rgb = k.previousRgb;
        GrState.colours.current.slot = k.currentSlot, GrState.colours.current.rgb = k.currentRgb;
        EXPECT_EQ(YYFillKind(), k.kind);
    }
    GrState.fill.style = 2;
    EXPECT_EQ(YYFillKind(), 4);
    GrState.colours.model = 1;
}

// A shaded triangle on the screen: each vertex pixel in its own colour, the colours blended
// along the bottom edge, nothing outside the triangle or the clip.
TEST_F(ScreenBackend, ShadedPolygonsBlendTheirVertexColours) {
    auto channels = [](int packed) { return std::array<int, 3>{packed & 255, (packed >> 8) & 255, (packed >> 16) & 255}; };
    for (int clipRight : {39, 19}) {
        SCOPED_TRACE(clipRight);
        target(40, 40);
        ScreenViewport.iright = clipRight;
        const float xs[] = {0, 39, 0}, ys[] = {0, 0, 39};
        const int colours[] = {kRed, 0x00FF00, 0xFF0000};
        PolygonWork.allocate(3);
        ShadedPolygon.ShadedPointCount = 3;
        ShadedPolygon.allocate(3);
        for (std::size_t i = 0; i < 3; ++i) {
            PolygonWork.x[i] = xs[i], PolygonWork.y[i] = ys[i];
            ShadedPolygon.PointsColour[i] = colours[i];
        }
        YYScreenElement(40);
        // Device y counts up from the bottom row (row 39).
        EXPECT_EQ(px(0, 39), kRed);
        EXPECT_EQ(px(0, 0), 0xFF0000);
        EXPECT_EQ(px(39, 39), clipRight == 39 ? 0x00FF00 : kWhite);
        EXPECT_EQ(px(20, 39) == kWhite, clipRight < 20);
        EXPECT_EQ(px(35, 10), kWhite);  // beyond the slanted edge
        if (clipRight < 39) continue;
        // Twenty steps of 39 from red to green.
        const std::array<int, 3> mid = channels(px(20, 39));
        EXPECT_NEAR(mid[0], 19.0 / 39 * 255.99, 1.0);
        EXPECT_NEAR(mid[1], 20.0 / 39 * 255.99, 1.0);
        EXPECT_EQ(mid[2], 0);
    }
}

TEST_F(ScreenBackend, AHalfToneOnAMetafileIsTheMeanOfItsColours) {
    target(4, 4);
    GdiState.previousColour = kWhite;
    GdiState.colour = kBlack;
    EXPECT_EQ(YYGdiHalftoneBrush().style, plat::Brush::Style::Pattern);
    CurrentDrawable.kind = DrawablePicture;
    const plat::Brush b = YYGdiHalftoneBrush();
    CurrentDrawable.kind = DrawableBitmap;
    EXPECT_EQ(b.style, plat::Brush::Style::Solid);
    EXPECT_EQ(b.colour, 0x7F7F7F);  // white over black: mid grey
}

// Variants 101 to 103 are the desktop's menu, status-bar and message fonts at their own size
// and weight, whatever size the text asks for.
TEST_F(ScreenBackend, SystemFontVariantsAreTheDesktopsFonts) {
    target(4, 4);
    const plat::SystemFont kinds[] = {plat::SystemFont::Menu, plat::SystemFont::StatusBar, plat::SystemFont::MessageBox};
    for (int variant = 101; variant <= 103; ++variant) {
        const plat::FontInfo desktop = plat::systemFont(kinds[variant - 101]);
        int width = 3, height = 40, ascent = 0;
        YYGdiFont(width, height, ascent, 0, variant, 1, 0, "");
        EXPECT_EQ(GdiState.font.face, desktop.face) << variant;
        EXPECT_EQ(GdiState.font.height, (desktop.pointSize * DisplayInfo.pixelsPerInch + 36) / 72) << variant;
        EXPECT_EQ(GdiState.font.weight, desktop.weight) << variant;
        EXPECT_EQ(GdiState.font.width, 0) << variant;
    }
    // Chosen as the text font, such a font holds as many characters and lines in the drawable
    // as its own cell allows, though it is spaced proportionally.
    target(300, 200);
    WGrTextFont(202);
    ASSERT_EQ(TextState.pitchState, 2);
    ASSERT_GT(GdiState.sampleWidth, 0);
    EXPECT_FLOAT_EQ(TextState.cellsX, 300.0f / (static_cast<float>(GdiState.sampleWidth) / 54.0f));
    EXPECT_FLOAT_EQ(TextState.cellsY, 200.0f / static_cast<float>(GdiState.fontHeight));
    EXPECT_EQ(WInfoGraphics(19), std::lround(GdiState.sampleWidth / 54.0f));
    EXPECT_EQ(WInfoGraphics(20), GdiState.fontHeight);
}

// The back end counts the cells across of the font it obtained only in fixed pitch; down, and
// across in the proportional states, it counts cells of the size asked for, whatever the font.
TEST_F(ScreenBackend, OnlyFixedPitchCountsTheCellsOfTheFontObtained) {
    target(300, 100);
    textInPixels(10, 20);
    const float frameWidth = GrState.area.textFrameWidth, frameHeight = GrState.area.textFrameHeight;
    struct Case {
        int kind, pitchArgument, pitchState;
    } cases[] = {{100, 1, 0}, {100, 2, 1}, {100, 0, 2}, {102, 0, 2}, {202, 0, 2}, {101, 0, 0}};
    for (const Case& c : cases) {
        WGrTextFont(c.kind, std::nullopt, std::nullopt, std::nullopt, "Arial", c.pitchArgument);
        ASSERT_EQ(TextState.pitchState, c.pitchState) << c.kind;
        YYScreenElement(21);
        ASSERT_GT(GdiState.sampleWidth, 0);
        const float across = c.pitchState == 0 ? 54.0f * frameWidth / static_cast<float>(GdiState.sampleWidth)
                                               : frameWidth / (TextState.charWidth * GrState.area.textAreaWidth);
        EXPECT_FLOAT_EQ(TextState.cellsX, across) << c.kind << " pitch " << c.pitchState;
        EXPECT_FLOAT_EQ(TextState.cellsY, frameHeight / (TextState.charHeight * GrState.area.textAreaHeight)) << c.kind;
    }
}

TEST_F(ScreenBackend, WideDashedLinesWidenTheirGaps) {
    YYGdiLineWidth(3);
    EXPECT_EQ(GdiState.dashes[1], (std::vector<int>{8, 8}));
    EXPECT_EQ(GdiState.dashes[3], (std::vector<int>{1, 6, 1, 6, 8, 6}));
    YYGdiLineStyle(2);
    EXPECT_EQ(GdiState.pen.dashes, (std::vector<int>{8, 8}));
    EXPECT_EQ(GdiState.styleClass, 1);
    YYGdiLineWidth(1);
    EXPECT_EQ(GdiState.dashes[1], (std::vector<int>{8, 6}));
    // The simple pen style of each line type (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot).
    const int classes[8] = {0, 2, 1, 3, 4, 3, 1, 4};
    for (int type = 0; type <= 7; ++type) {
        YYGdiLineStyle(type);
        EXPECT_EQ(GdiState.styleClass, classes[type]) << type;
    }
    YYGdiLineStyle(0);
}

TEST_F(ScreenBackend, DeviceFontsAreMadeOnlyWhenTheyChange) {
    target(200, 100);
    DeviceFontRequest r{.width = 7, .height = 16, .angle = 0, .variant = 2, .style = 0, .charset = 0, .face = ""};
    EXPECT_TRUE(YYGdiDeviceFont(r));
    const int made = GdiState.fontsMade;
    EXPECT_FALSE(YYGdiDeviceFont(r));
    EXPECT_EQ(GdiState.fontsMade, made);
    EXPECT_GT(GdiState.sampleWidth, 54 * 3);
    EXPECT_GT(GdiState.fontAscent, 8);
    r.angle = 30;
    EXPECT_TRUE(YYGdiDeviceFont(r));
    EXPECT_EQ(GdiState.font.escapement, 300);
    // Element 18 forgets the cache.
    YYScreenElement(18);
    EXPECT_TRUE(YYGdiDeviceFont(r));
    int width = 0;
    YYGdiTextExtent(width, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz9 ", 54);
    EXPECT_EQ(width, GdiState.sampleWidth);
}

TEST_F(ScreenBackend, ReadPixelAnswersPackedColourOrMinusOne) {
    target(10, 10, kRed);
    cells({3}, {4});
    YYScreenElement(26);
    YYScreenElement(31);
    EXPECT_EQ(ElementCells.x[0], kRed);
    cells({30}, {4});
    YYScreenElement(31);
    EXPECT_EQ(ElementCells.x[0], -1);
}

// The box of the pixels that are not white on the current drawable; empty when none.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};
Ink inkOf(int width, int height, int x0 = 0, int x1 = -1) {
    Ink k;
    if (x1 < 0) x1 = width - 1;
    for (int y = 0; y < height; ++y)
        for (int x = x0; x <= x1; ++x)
            if (CurrentDrawable.context->pixel(x, y) != kWhite) {
                k.left = std::min(k.left, x), k.right = std::max(k.right, x);
                k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
            }
    return k;
}

TEST_F(ScreenBackend, DeviceTextInksInsideItsExtentAboutItsLine) {
    target(300, 100);
    textInPixels(10, 20);
    IGrTextAttributes(0);
    IGrTextOut(40, 50, "Pile");
    // The font the text asked for was made: the cells across are those of that font, the lines
    // stay the 20 pixels asked for, and the font's own cell is told apart.
    ASSERT_GT(GdiState.fontsMade, 0);
    EXPECT_NEAR(TextState.cellsX, 54.0f * GrState.area.textFrameWidth / GdiState.sampleWidth, 1e-3);
    EXPECT_NEAR(TextState.cellsY, GrState.area.textFrameHeight / 20.0f, 1e-3);
    EXPECT_EQ(WInfoGraphics(19), std::lround(GdiState.sampleWidth / 54.0f));
    EXPECT_EQ(WInfoGraphics(20), GdiState.fontHeight);
    int extent = 0;
    YYGdiTextExtent(extent, "Pile", 4);
    const Ink k = inkOf(300, 100);
    ASSERT_FALSE(k.empty());
    EXPECT_GE(k.left, 40);
    EXPECT_LE(k.right, 40 + extent);
    // Rows: the text's mid-height line is y 50, row 49; the cell spans the font's height.
    const int h = GdiState.fontHeight;
    EXPECT_GE(k.top, 49 - h / 2 - 1);
    EXPECT_LE(k.bottom, 49 + h / 2 + 1);
    EXPECT_LT(k.top, 49);
    EXPECT_GT(k.bottom, 45);
    // The device font underlines by itself.
    EXPECT_EQ(TextElement.done, 0);
    // Proportional text keeps the cells asked for; the font's own cell is still told.
    WGrTextFont(102);
    IGrTextOut(40, 50, "Pile");
    ASSERT_EQ(TextState.pitchState, 2);
    EXPECT_NEAR(TextState.cellsX, GrState.area.textFrameWidth / 10.0f, 1e-3);
    EXPECT_EQ(WInfoGraphics(19), std::lround(GdiState.sampleWidth / 54.0f));
    EXPECT_EQ(WInfoGraphics(20), GdiState.fontHeight);
}

TEST_F(ScreenBackend, MeasuredTextWidthIsTheCanvasWidth) {
    target(300, 100);
    textInPixels(10, 20);
    const float w = YYGrTextWidth("Pile group", 2, 10);
    EXPECT_EQ(TextElement.measured, 1);
    plat::Canvas measure(*CurrentDrawable.context);
    measure.setFont(GdiState.font);
    EXPECT_EQ(w, static_cast<float>(measure.textWidth("Pile group")));
    EXPECT_GT(w, 30);
    // A negative count measures nothing.
    TextElement.count = -3;
    YYScreenElement(25);
    EXPECT_EQ(TextElement.measuredWidth, 0);
}

TEST_F(ScreenBackend, TurnedTextGetsATurnedFontAndRisesAlongItsLine) {
    target(300, 200);
    textInPixels(10, 20);
    IGrTextAttributes(0, 30);
    EXPECT_EQ(GdiState.font.escapement, 300);
    const int made = GdiState.fontsMade;
    IGrTextOut(50, 100, "MMMMMMMM");
    EXPECT_EQ(GdiState.fontsMade, made);  // the same font serves the text
    const Ink k = inkOf(300, 200);
    ASSERT_FALSE(k.empty());
    // Rising at 30 degrees: the ink is far taller than one line and the far end is higher.
    EXPECT_GT(k.bottom - k.top, 2 * GdiState.fontHeight);
    const Ink first = inkOf(300, 200, k.left, k.left + 5), last = inkOf(300, 200, k.right - 5, k.right);
    EXPECT_LT(last.top, first.top);
}

TEST_F(ScreenBackend, StackedTextDrawsEachCharacterDownTheColumn) {
    target(100, 200);
    DeviceFontRequest r{.width = 8, .height = 16, .angle = 0, .variant = 1, .style = 0, .charset = 0, .face = ""};
    YYGdiDeviceFont(r);
    TextState.direction = 1;
    TextState.effectiveAngle = 0;
    TextState.downX = 0, TextState.downY = -40;
    TextElement = TextElementType{};
    TextElement.x = 50, TextElement.y = 150;
    TextElement.text = "HHH";
    TextElement.count = 3;
    TextElement.done = 1;
    YYScreenElement(22);
    EXPECT_EQ(TextElement.done, 1);
    // Three characters centred on x 50, at rows about 49, 89 and 129, blank between them.
    const Ink k = inkOf(100, 200);
    ASSERT_FALSE(k.empty());
    EXPECT_LE(std::abs((k.left + k.right) / 2 - 50), 2);
    for (int y : {49, 89, 129}) {
        bool inked = false;
        for (int x = 40; x < 60; ++x) inked = inked || px(x, y) != kWhite;
        EXPECT_TRUE(inked) << y;
    }
    for (int x = 0; x < 100; ++x) EXPECT_EQ(px(x, 69), kWhite) << x;
}

TEST_F(ScreenBackend, TextLinesDrawInTheWindowFontWithTheirOwnColours) {
    target(200, 60);
    int fw = 0, fh = 0;
    YYGrWindowFont(3, 0, 0, fw, fh);
    YYGdiTextLineColourDefine(2, 255, 0, 0);
    YYGdiTextLineColourDefine(3, 255, 255, 0);
    YYGdiTextLineColours(2, 3);
    YYGdiTextLineUnderline(1);
    int width = 0;
    YYGdiTextLineExtent(width, "Pile");
    {
        plat::Canvas measure(*CurrentDrawable.context);
        measure.setFont(WindowFont);
        EXPECT_EQ(width, measure.textWidth("Pile"));
    }
    int x = 10, y = 30;
    YYGdiTextLine(x, y, "Pile");
    EXPECT_EQ(x, 10 + width);
    EXPECT_EQ(y, 30);
    // Red letters on a painted yellow background, and the underline 2 pixels below the baseline.
    int red = 0, yellow = 0;
    for (int r = 30 - fh; r <= 30; ++r)
        for (int c = 10; c < 10 + width; ++c) {
            red += px(c, r) == 0x0000FF;
            yellow += px(c, r) == 0x00FFFF;
        }
    EXPECT_GT(red, 10);
    EXPECT_GT(yellow, red);
    for (int c = 10; c < 10 + width; ++c) EXPECT_EQ(px(c, 32), 0x0000FF) << c;
    EXPECT_EQ(px(9, 20), kWhite);
    EXPECT_EQ(px(10 + width + 1, 20), kWhite);
    YYGdiTextLineUnderline(0);
    YYGdiTextLineColours(0, 1);
}

// The helpers' tables take only the indices they have: a point past the point buffer, an entry
// past the 19 of the text lines, are not stored; entry 18 is the underline flag.
TEST_F(ScreenBackend, IndicesOutsideTheHelpersTablesChangeNothing) {
    target(60, 30);
    YYGdiAllocPoints(2);
    YYGdiStorePoint(7, 7, 0);
    YYGdiStorePoint(9, 9, 1);
    YYGdiStorePoint(5, 5, 1000);
    YYGdiStorePoint(5, 5, -1);
    ASSERT_EQ(GdiState.points.size(), 2u);
    EXPECT_EQ(GdiState.points[0], (plat::Point{7, 7}));
    EXPECT_EQ(GdiState.points[1], (plat::Point{9, 9}));
    YYGdiFreePoints();

    int fw = 0, fh = 0;
    YYGrWindowFont(3, 0, 0, fw, fh);
    YYGdiTextLineColourDefine(2, 255, 0, 0);
    YYGdiTextLineColours(2, 1);
    YYGdiTextLineColourDefine(19, 0, 255, 0);
    YYGdiTextLineColourDefine(-1, 0, 255, 0);
    int x = 2, y = 20;
    YYGdiTextLine(x, y, "W");
    int red = 0;
    for (int r = 20 - fh; r <= 20; ++r)
        for (int c = 2; c < x; ++c) red += px(c, r) == 0x0000FF;
    EXPECT_GT(red, 3);
    EXPECT_NE(px(2, 22), 0x0000FF);  // no underline

    // A colour defined in entry 18 sets the underline flag; black clears it.
    for (const bool on : {true, false}) {
        wipe();
        YYGdiTextLineColourDefine(18, 0, 0, on ? 1 : 0);
        x = 2;
        YYGdiTextLine(x, y, "W");
        for (int c = 2; c < x; ++c) EXPECT_EQ(px(c, 22) == 0x0000FF, on) << c;
    }
    YYGdiTextLineColours(0, 1);
}

TEST_F(ScreenBackend, AnOpaqueTextBoxTakesTheColourSelectedBeforeTheText) {
    constexpr int kGrey = 0x808080, kBlue = 0xFF0000;
    for (const bool block : {true, false}) {
        target(300, 100, kWhite);
        IGrColourMode(8);
        IGrColourDefine(208, kGrey);
        IGrColourDefine(150, kBlue);
        IGrColourN(208);
        IGrMoveTo(0, 0);
        IGrLineTo(0.05f, 0.05f);
        IGrColourN(150);
        WGrTextFont(100, 8, 0.03f, 0.2f, "Arial");
        if (block) IGrTextBlock(0.2f, 0.2f, 0.9f, 0.9f, "Shaft 123\nBase 456");
        else IGrTextOut(0.2f, 0.5f, "Shaft 123");
        // The box's corner lies in the box colour, the text inside it in its own.
        int left = 300, top = 100, blue = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 50; x < 300; ++x)
                if (px(x, y) != kWhite) left = std::min(left, x), top = std::min(top, y), blue += px(x, y) == kBlue;
        ASSERT_LT(left, 300) << block;
        EXPECT_EQ(px(left, top), kGrey) << block;
        EXPECT_GT(blue, 20) << block;
        EXPECT_EQ(GrState.colours.previous.rgb, kGrey) << block;
        EXPECT_EQ(GdiState.previousColour, kGrey) << block;
        WGrTextFont(100, 0);
    }
}

}  // namespace
