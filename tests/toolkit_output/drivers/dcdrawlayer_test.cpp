// The drawing layer of the printer and metafile drivers, on a recording canvas: pens made only
// when the style changes, line ends, dash tables, fonts, text, gradients and scaled sectors.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drawing/canvas.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/screen/screenbackend.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/dcdrawlayer.h"
#include "toolkit/output/drivers/dcelements.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"

namespace {

struct Layer : ::testing::Test {
    plat::RecordingCanvas canvas{800, 600};
    DcDrawState dc;

    // A printer instance (unless told otherwise) on the canvas at the screen's resolution.
    void SetUp() override { start(true, DisplayInfo.pixelsPerInch); }
    void start(bool printer, int dpi) {
        dc = DcDrawState{};
        dc.PrinterInstance = printer;
        dcDeviceStart(dc, &canvas, dpi);
        canvas.calls.clear();
    }
    // The calls that draw, without the state changes around them.
    std::vector<std::string> drawn(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : canvas.calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    void points(const std::vector<plat::Point>& p) {
        YYGdiAllocPoints(static_cast<int>(p.size()));
        for (std::size_t i = 0; i < p.size(); ++i) YYGdiStorePoint(p[i].x, p[i].y, static_cast<int>(i));
    }
};

TEST_F(Layer, APenIsMadeOnlyWhenItsStyleChanges) {
    YYDcLine(dc, 0, 0, 10, 0);
    YYDcLine(dc, 0, 5, 10, 5);
    EXPECT_EQ(dc.PensMade, 1);
    YYDcColour(dc, 255, 0, 0);
    YYDcLine(dc, 0, 5, 10, 5);
    EXPECT_EQ(dc.PensMade, 2);
    EXPECT_EQ(dc.Pen.colour, 255);
    YYDcLineWidth(dc, 3);
    YYDcEllipse(dc, 50, 50, 10, 10);
    EXPECT_EQ(dc.PensMade, 3);
    // A fill lends the device its own pen and gives the line pen back without making one.
    YYDcRectangleFill(dc, 0, 0, 5, 5);
    YYDcLine(dc, 0, 0, 0, 9);
    EXPECT_EQ(dc.PensMade, 3);
    EXPECT_EQ(drawn("setPen").back(), "setPen solid 3 255");
}

TEST_F(Layer, SolidLinesReachTheirLastPixel) {
    struct Case {
        int type, x1, y1, x2, y2;
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases{
        {0, 10, 5, 20, 5, {"lineTo 21,5"}},
        {2, 10, 5, 20, 5, {"lineTo 20,5"}},
        {0, 7, 7, 7, 7, {"lineTo 7,6"}},
        {0, 20, 20, 10, 10, {"lineTo 9,9"}},
        // Any other direction: the printer paints the end pixel of a thin line.
        {0, 0, 0, 10, 3, {"lineTo 10,3", "setPixel 10,3 0"}},
    };
    for (const Case& c : cases) {
        YYDcLineType(dc, c.type);
        canvas.calls.clear();
        YYDcLine(dc, c.x1, c.y1, c.x2, c.y2);
        std::vector<std::string> got = drawn("lineTo");
        for (const std::string& p : drawn("setPixel")) got.push_back(p);
        EXPECT_EQ(got, c.drawn) << c.type << " " << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(Layer, OpenPolylinesEndOnePixelOnClosedOnesStayAsTheyAre) {
    points({{0, 0}, {10, 0}, {10, 10}});
    YYDcPolyline(dc, 3);
    points({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    YYDcPolyline(dc, 4);
    EXPECT_EQ(drawn("polyline"), (std::vector<std::string>{"polyline 0,0 10,0 10,11", "polyline 0,0 10,0 10,10 0,0"}));
}

// An open solid polyline whose last segment is oblique cannot be lengthened by a unit: the
// printer paints its last point when the line is thin, on the page through the window origin.
TEST_F(Layer, ThePrinterPaintsTheEndOfAThinObliqueOpenPolyline) {
    struct Case {
        const char* what;
        bool printer;
        int type, width;
        std::vector<plat::Point> points;
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases{
        {"thin", true, 0, 1, {{0, 0}, {10, 0}, {30, 7}}, {"polyline 72,36 82,36 102,43", "setPixel 102,43 0"}},
        {"wide", true, 0, 2, {{0, 0}, {10, 0}, {30, 7}}, {"polyline 72,36 82,36 102,43"}},
        {"dashed", true, 2, 1, {{0, 0}, {10, 0}, {30, 7}}, {"polyline 72,36 82,36 102,43"}},
        {"closed", true, 0, 1, {{0, 0}, {30, 7}, {10, 20}, {0, 0}}, {"polyline 72,36 102,43 82,56 72,36"}},
        {"on a metafile", false, 0, 1, {{0, 0}, {10, 0}, {30, 7}}, {"polyline 0,0 10,0 30,7"}},
    };
    for (const Case& c : cases) {
        start(c.printer, DisplayInfo.pixelsPerInch);
        if (c.printer) dc.WindowOrgX = -72, dc.WindowOrgY = -36;
        YYDcLineType(dc, c.type);
        YYDcLineWidth(dc, c.width);
        points(c.points);
        YYDcPolyline(dc, static_cast<int>(c.points.size()));
        std::vector<std::string> got = drawn("polyline");
        for (const std::string& p : drawn("setPixel")) got.push_back(p);
        EXPECT_EQ(got, c.drawn) << c.what;
    }
}

TEST_F(Layer, DashTablesScaleFromTheScreenAndWidenTheirGaps) {
    start(true, 2 * DisplayInfo.pixelsPerInch);
    YYDcLineWidth(dc, 3);
    EXPECT_EQ(dc.DashTable[1], (std::vector<int>{16, 14}));
    YYDcLineWidth(dc, 1);
    EXPECT_EQ(dc.DashTable[1], (std::vector<int>{16, 12}));
    EXPECT_EQ(dc.DashTable[3], (std::vector<int>{2, 8, 2, 8, 16, 8}));
    // The printer's dashed pen carries the table with square ends.
    YYDcLineType(dc, 2);
    YYDcLine(dc, 0, 0, 100, 0);
    EXPECT_EQ(dc.Pen.dashes, (std::vector<int>{16, 12}));
    EXPECT_EQ(dc.Pen.cap, plat::LineCap::Square);
    // Older systems: no tables, and every pen a simple one of the system's dash style, on the
    // printer and on an enhanced metafile alike.
    DisplayInfo.ntPlatform = false;
    for (const bool printer : {true, false}) {
        SCOPED_TRACE(printer);
        start(printer, 2 * DisplayInfo.pixelsPerInch);
        dc.MfOpenFormat = 2;
        dc.MetafileGeometricPens = true;
        YYDcLineWidth(dc, 3);
        EXPECT_EQ(dc.DashTable[1], DcDrawState{}.DashTable[1]);
        YYDcLineType(dc, 2);
        YYDcLine(dc, 0, 0, 100, 0);
        EXPECT_EQ(dc.Pen.dashes, (std::vector<int>{8, 6}));
        EXPECT_EQ(dc.Pen.cap, plat::LineCap::Round);
    }
    DisplayInfo.ntPlatform = true;
}

// Which pen each instance makes on a system with geometric pens, at twice the screen's
// resolution: the user table of line type 2 is 16, 12 there, the system's own dash 8, 6.
TEST_F(Layer, PensByInstanceFormatAndOptions) {
    using C = plat::LineCap;
    using J = plat::LineJoin;
    struct Case {
        const char* what;
        bool printer;
        int format, type, width;
        bool win9x, geometric;
        std::vector<int> dashes;
        C cap;
        J join;
    };
    // Flat ends and bevelled joins are asked for; a simple pen has round ends and joins whatever
    // is asked.
    const Case cases[] = {
        {"plain metafile, dashed", false, 0, 2, 1, false, false, {8, 6}, C::Round, J::Round},
        {"placeable metafile, solid, geometric asked", false, 1, 0, 3, false, true, {}, C::Round, J::Round},
        {"enhanced, dashed", false, 2, 2, 1, false, false, {16, 12}, C::Square, J::Bevel},
        {"enhanced, dashed, for Windows 9x", false, 2, 2, 1, true, false, {8, 6}, C::Square, J::Miter},
        {"enhanced, solid", false, 2, 0, 3, false, false, {}, C::Round, J::Round},
        {"enhanced, solid, geometric asked", false, 2, 0, 3, false, true, {}, C::Flat, J::Bevel},
        {"printer, dashed", true, 0, 2, 1, false, false, {16, 12}, C::Square, J::Bevel},
        {"printer, solid of width 2", true, 0, 0, 2, false, false, {}, C::Flat, J::Bevel},
        {"printer, solid of width 1", true, 0, 0, 1, false, false, {}, C::Round, J::Round},
    };
    for (const Case& c : cases) {
        start(c.printer, 2 * DisplayInfo.pixelsPerInch);
        dc.MfOpenFormat = c.format;
        dc.Win9xCompatible = c.win9x;
        dc.MetafileGeometricPens = c.geometric;
        YYDcDashTables(dc);
        YYDcLineCap(dc, 0);
        YYDcLineJoin(dc, 2);
        YYDcLineType(dc, c.type);
        YYDcLineWidth(dc, c.width);
        YYDcLine(dc, 0, 0, 100, 0);
        EXPECT_EQ(dc.Pen.dashes, c.dashes) << c.what;
        EXPECT_EQ(dc.Pen.cap, c.cap) << c.what;
        EXPECT_EQ(dc.Pen.join, c.join) << c.what;
    }
}

TEST_F(Layer, FontsByFamilyTheSymbolFamilyInItsOwnCharacterSet) {
    struct Case {
        int family, charset;
        std::string face;
        int madeCharset;
    };
    for (const Case& c : std::vector<Case>{{1, 0, "Courier New", 0}, {2, 238, "Arial", 238}, {3, 0, "Times New Roman", 0},
                                            {4, 0, "Symbol", 2}, {0, 0, "Verdana", 0}}) {
        int height = 20, ascent = 0;
        YYDcFont(dc, 8, height, 30, c.family, 3, c.charset, "Verdana", &ascent);
        EXPECT_EQ(dc.Font.face, c.face);
        EXPECT_EQ(dc.FontCharset, c.madeCharset) << c.family;
        EXPECT_EQ(dc.Font.weight, 700);
        EXPECT_TRUE(dc.Font.italic);
        EXPECT_EQ(dc.Font.escapement, 300);
        // The printer answers the upright font's cell height and ascent (the recording cell).
        EXPECT_EQ(height, 16);
        EXPECT_EQ(ascent, 13);
        // Its letters are then made as high as that cell.
        EXPECT_EQ(dc.Font.height, 16);
    }
    // A metafile's font is made once, as asked.
    start(false, DisplayInfo.pixelsPerInch);
    int height = 20;
    YYDcFont(dc, 8, height, 0, 2, 0, 0, "", nullptr);
    EXPECT_EQ(dc.Font.height, 20);
    EXPECT_EQ(height, 20);
}

TEST_F(Layer, OpaqueTextStandsOnThePreviousColour) {
    YYDcColour(dc, 1, 2, 3);
    YYDcColour(dc, 4, 5, 6);
    YYDcText(dc, 10, 20, 50, 20, 1, 1, "Pile 12", 4);
    const std::vector<std::string> expected{"setTextColour 394500", "setBackColour 197121", "setOpaqueText 1",
                                            "text 30,20 center Pile", "setOpaqueText 0"};
    EXPECT_EQ(canvas.calls, expected);
}

TEST_F(Layer, GradientVerticesCarrySixteenBitChannels) {
    const int xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10}, colours[3] = {65280, 255, 0xFF0000}, triangles[3] = {1, 2, 3};
    int failed = 0;
    YYDcGradientTriangles(dc, xs, ys, colours, triangles, 3, 1, failed);
    EXPECT_EQ(dc.Vertices[0], (DcTriVertex{0, 0, 0, 0xFF00, 0, 0}));
    EXPECT_EQ(dc.Vertices[1], (DcTriVertex{10, 0, 0xFF00, 0, 0, 0}));
    EXPECT_EQ(dc.Vertices[2], (DcTriVertex{0, 10, 0, 0, 0xFF00, 0}));
    EXPECT_EQ(dc.Triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(failed, 1);  // no gradient fill here: the caller goes pixel by pixel
}

TEST_F(Layer, SectorsOfAFlatAreaStayCentredOnTheirCentre) {
    YYDcArcFill(dc, 100, 200, 40, 140, 200, 100, 160, 1, 0, 90, 1.0f, 0.5f);
    YYDcArc(dc, 100, 200, 40, 140, 200, 100, 160, 2, 0, 90, 1.0f, 0.5f);
    const std::vector<std::string> scales = drawn("setYScale");
    ASSERT_EQ(scales.size(), 4u);
    EXPECT_EQ(scales[0], "setYScale 0.5 200");  // about the centre's row: y' = cy + 0.5 (y - cy)
    EXPECT_EQ(scales[1], "setYScale 1 0");
    EXPECT_EQ(drawn("sector"), std::vector<std::string>{"sector 100,200 40 0 90"});
    EXPECT_EQ(drawn("angleArc"), std::vector<std::string>{"angleArc 100,200 40 0 90"});
    // A segment is a chord of the flattened ellipse; the outline closes with its chord.
    YYDcArcFill(dc, 100, 200, 40, 140, 200, 100, 180, 2, 0, 90, 1.0f, 0.5f);
    EXPECT_EQ(drawn("chord"), std::vector<std::string>{"chord 60,180 81x41 140,200 100,180"});
    EXPECT_EQ(drawn("lineTo").back(), "lineTo 100,160");
}

TEST_F(Layer, ThePrinterDrawsOnThePageThroughItsWindowOriginAndPrintsPointsAsSquares) {
    dc.WindowOrgX = -72, dc.WindowOrgY = -36;
    YYDcLineWidth(dc, 7);
    YYDcPoint(dc, 10, 10);
    YYDcClip(dc, 0, 0, 100, 50);
    EXPECT_EQ(drawn("rectangle"), std::vector<std::string>{"rectangle 79,43 8x8"});
    EXPECT_EQ(drawn("setClip"), std::vector<std::string>{"setClip 72,36 100x50"});
    canvas.calls.clear();
    YYDcLineWidth(dc, 0);
    YYDcPoint(dc, 10, 10);
    EXPECT_EQ(drawn("rectangle"), std::vector<std::string>{"rectangle 82,46 2x2"});
    // The metafile's instance sets one pixel at the point itself.
    start(false, 96);
    YYDcPoint(dc, 10, 10);
    EXPECT_EQ(drawn("setPixel"), std::vector<std::string>{"setPixel 10,10 0"});
}

// The elements both drivers handle alike, on a drawable of 200 x 101 units at twice its size:
// device y = 2 (100.99 - y), rounded.
TEST_F(Layer, SharedElementsInDeviceUnits) {
    const auto savedDrawable = CurrentDrawable;
    const ClipWindowType savedClip = ClipWindow;
    CurrentDrawable.width = 200, CurrentDrawable.height = 101;
    HardcopyState.DeviceScaleX = HardcopyState.DeviceScaleY = 2;
    ClipWindow = ClipWindowType{50, 20, 150, 80, 50, 20, 150, 80, 101, 61};
    struct Case {
        int element;
        float x1, y1, x2, y2, angle, ratio;
        std::string drawn;
        int reply;
    };
    const std::vector<Case> cases{
        {2, 10, 10, 30, 10, 0, 1, "lineTo 61,182", 0},
        {9, 40, 10, 60, 30, 0, 1, "rectangle 100,142 22x22", 0},  // clamped to the clip area
        // Outside it the clamped corners cross, and a device fills between crossed corners:
        // nothing is drawn, also where only one direction lies outside (a strip below the clip).
        {9, 10, 10, 30, 15, 0, 1, "", 0},
        {9, 60, 5, 100, 15, 0, 1, "", 0},
        {5, 100, 50, 20, 10, 30, 1, "ellipse 160,82 81x41", 0},    // filled ellipses drawn upright
        {4, 100, 50, 20, 10, 30, 1, "", 2},                        // a turned outline handed back
        {34, 100, 50, 20, 10, 0, 0.5f, "", 2},
    };
    for (const Case& c : cases) {
        canvas.calls.clear();
        ElementReply() = 0;
        ElementX(1) = c.x1, ElementY(1) = c.y1, ElementX(2) = c.x2, ElementY(2) = c.y2;
        ElementAngle() = c.angle, ElementRatio() = c.ratio;
        EXPECT_TRUE(dcCommonElement(dc, c.element));
        const std::vector<std::string> shapes = drawn(c.element == 2 ? "lineTo" : c.element == 9 ? "rectangle" : "ellipse");
        EXPECT_EQ(shapes.empty() ? "" : shapes.front(), c.drawn) << c.element;
        EXPECT_EQ(ElementReply(), c.reply) << c.element;
    }
    EXPECT_FALSE(dcCommonElement(dc, 20));
    CurrentDrawable = savedDrawable;
    ClipWindow = savedClip;
    HardcopyState.DeviceScaleX = HardcopyState.DeviceScaleY = 1;
}

}  // namespace
