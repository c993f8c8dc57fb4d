// The DXF driver: drawings written element by element into the test's directory, each one read
// back by an outside DXF library, and the groups that the drawing's readers depend on.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverdxf.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"

namespace {

// The value of the group after the nth (from 0) occurrence of a code-value pair, or "".
std::string groupAfter(const std::vector<std::string>& l, const std::string& code, const std::string& value,
                       const std::string& nextCode) {
    for (std::size_t i = 0; i + 3 < l.size(); i += 2)
        if (l[i] == code && l[i + 1] == value && l[i + 2] == nextCode) return l[i + 3];
    return "";
}

// What the outside library reads of a file: the audit's error count, then one line per
// entity: its type, colour and the coordinates of its defining points, rounded to 1/1000.
std::string readByLibrary(const std::string& file) {
    std::ofstream("readdxf.py") << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
r = lambda v: "%.3f" % v
for e in doc.modelspace():
    t = e.dxftype()
    if t == "LWPOLYLINE":
        pts = [r(p[0]) + "," + r(p[1]) for p in e.get_points()]
        print(t, " ".join(pts))
    elif t == "POLYLINE":
        pts = [r(v.dxf.location.x) + "," + r(v.dxf.location.y) for v in e.vertices]
        print(t, int(e.is_closed), " ".join(pts))
    elif t == "LINE":
        print(t, r(e.dxf.start.x), r(e.dxf.start.y), r(e.dxf.end.x), r(e.dxf.end.y), e.dxf.get("linetype", "-"))
    elif t == "ARC":
        print(t, r(e.dxf.center.x), r(e.dxf.center.y), r(e.dxf.radius), r(e.dxf.start_angle), r(e.dxf.end_angle))
    elif t == "CIRCLE":
        print(t, r(e.dxf.center.x), r(e.dxf.center.y), r(e.dxf.radius))
    elif t == "SOLID":
        print(t, " ".join(r(v.x) + "," + r(v.y) for v in (e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3)))
    elif t == "TEXT":
        print(t, e.dxf.text, r(e.dxf.insert.x), r(e.dxf.insert.y))
    elif t == "POINT":
        print(t, r(e.dxf.location.x), r(e.dxf.location.y))
    else:
        print(t)
)";
    return harness::commandOutput("/usr/bin/python3 readdxf.py " + file);
}

// Layer, colour (the true colour where one is given), thickness and, for polylines, the closed
// flag of every entity as the outside library reads them.
std::string attributesByLibrary(const std::string& file) {
    std::ofstream("attributes.py") << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    t = e.dxftype()
    colour = e.dxf.get("true_color") or e.dxf.get("color")
    closed = ""
    if t == "LWPOLYLINE": closed = " closed" if e.closed else " open"
    if t == "POLYLINE": closed = " closed" if e.is_closed else " open"
    print(t, e.dxf.get("layer"), colour, "%.5f" % e.dxf.get("thickness", 0) + closed)
)";
    return harness::commandOutput("/usr/bin/python3 attributes.py " + file);
}

// Every group of an entity that the outside library's own tables know only from a release
// later than the one it reads the file at, one line each.
std::string laterGroupsByLibrary(const std::string& file) {
    std::ofstream("release.py") << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    for name in e.dxf.all_existing_dxf_attribs():
        needs = e.DXFATTRIBS.get(name).dxfversion
        if needs > doc.dxfversion: print(e.dxftype(), name, "needs", needs)
)";
    return harness::commandOutput("/usr/bin/python3 release.py " + file);
}

class Dxf : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        resetDxfDriverState();
        // 756 x 540 drawable units: one unit is one point, 72 to the inch.
        CurrentDrawable.width = 756, CurrentDrawable.height = 540;
        ClipWindow.left = 0, ClipWindow.bottom = 0, ClipWindow.right = 756, ClipWindow.top = 540;
        GrState.colours.model = 2;
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Dxf);
    }
    void begin(const std::string& name) { beginPicture(name); }
    void colour(int red, int green, int blue) {
        GrState.colours.current.rgb = IGrRGB(red, green, blue);
        YYDriverRequest(3);
    }
    // The colour group of the next entity, for the current colour.
    std::string colourGroup(const std::string& file) {
        begin(file);
        ElementX(1) = 0, ElementY(1) = 0;
        YYDriverRequest(26);
        endPicture();
        const auto l = fileLines(file);
        const std::string code = HardcopyState.HardcopyOption(HardcopyOptionCode::ColourDepth) == 24 ? "420" : "62";
        return groupAfter(l, "8", "1", code);
    }
};

}  // namespace

TEST_F(Dxf, ProbeSetUpAndTheDefaultPage) {
    ElementCount() = -999;
    YYDriverDxf(1);
    EXPECT_EQ(ElementCount(), 8);
    EXPECT_EQ(HardcopyState.DriverKind, 8);
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), "dorvplot.dxf");
    begin("page.dxf");
    endPicture();
    const auto l = fileLines("page.dxf");
    EXPECT_EQ(groupAfter(l, "9", "$EXTMAX", "10"), "10.5");
    EXPECT_EQ(groupAfter(l, "9", "$EXTMAX", "10") + " " + l[std::size_t(std::find(l.begin(), l.end(), "$EXTMAX") - l.begin()) + 4], "10.5 7.5");
    const auto v = std::size_t(std::find(l.begin(), l.end(), "$VIEWCTR") - l.begin());
    EXPECT_EQ(l[v + 2] + " " + l[v + 4], "5.25 3.75");
    EXPECT_EQ(l[l.size() - 1], "EOF");
    // The file identification knows our drawings with their size in points.
    std::array<int, 3> info{};
    IGrFileInfo("page.dxf", info, 3);
    EXPECT_EQ(info, (std::array<int, 3>{GraphicsFileDxf, 756, 540}));
    const std::string read = readByLibrary("page.dxf");
    EXPECT_EQ(read.rfind("errors 0", 0), 0u) << read;
}

TEST_F(Dxf, RealsByG157Trimmed) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.5f, "0.5"}, {1.0f, "1."}, {0.0f, "0."}, {12.3456f, "12.3456"}, {0.012345f, "0.12345E-01"},
                 {7.0 / 720.0, "0.9722222E-02"}, {-30.0f, "-30."}};
    for (const Case& c : cases) EXPECT_EQ(dxfRealText(c.value), c.text) << c.value;
}

TEST_F(Dxf, NearestPaletteColoursAndTheShorterMaps) {
    struct Case {
        int depth, model, slot, red, green, blue;
        const char* group;
    } cases[] = {
        {8, 2, 0, 255, 0, 0, "1"},      {8, 2, 0, 128, 128, 128, "251"}, {8, 2, 0, 0, 0, 0, "178"},
        {24, 2, 0, 255, 0, 0, "16711680"}, {3, 1, 0, 0, 0, 0, "7"},    {3, 1, 16, 0, 0, 0, "1"},
        {4, 1, 35, 0, 0, 0, "9"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        HardcopyState.HardcopyOption(HardcopyOptionCode::ColourDepth) = c.depth;
        GrState.colours.model = c.model;
        GrState.colours.current.slot = c.slot;
        GrState.colours.current.rgb = IGrRGB(c.red, c.green, c.blue);
        const std::string file = "colour" + std::to_string(n++) + ".dxf";
        EXPECT_EQ(colourGroup(file), c.group);
        const std::string read = readByLibrary(file);
        EXPECT_EQ(read.rfind("errors 0", 0), 0u) << read;
    }
    EXPECT_EQ(YYDxfNearestColour(0, {}), 0);
}

TEST_F(Dxf, EntitiesReadBackByAnOutsideLibraryInBothPolylineFormsWithTheirAttributes) {
    // The release each file names: the oldest whose readers know every entity and group in it.
    struct Case {
        int r13, depth;
        const char* release;
    } cases[] = {{0, 8, "AC1014"}, {1, 8, "AC1009"}, {0, 24, "AC1018"}};
    for (const Case& c : cases) {
        const int r13 = c.r13;
        SCOPED_TRACE(c.release);
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Dxf);
        HardcopyState.HardcopyOption(HardcopyOptionCode::R13Polylines) = r13;
        HardcopyState.HardcopyOption(HardcopyOptionCode::ColourDepth) = c.depth;
        HardcopyState.HardcopyOption(HardcopyOptionCode::HardcopyLineWidth) = 7;
        const std::string file = std::string("entities") + c.release + ".dxf";
        begin(file);
        colour(255, 0, 0);
        // A closed polyline of five points, a plain and a dashed line, an arc, a circle, a
        // rectangle, a triangle, a point and a text.
        const float xs[] = {72, 144, 144, 72, 72}, ys[] = {72, 72, 144, 144, 72};
        PolygonWork.allocate(5);
        for (int i = 1; i <= 5; ++i) PointsX(i) = xs[i - 1], PointsY(i) = ys[i - 1];
        ElementCount() = 5;
        YYDriverRequest(32);
        ElementX(1) = 0, ElementY(1) = 0, ElementX(2) = 72, ElementY(2) = 36;
        YYDriverRequest(2);
        GrState.lines.type = 2;
        YYDriverRequest(2);
        GrState.lines.type = 0;
        ElementX(1) = 360, ElementY(1) = 360, ElementX(2) = 36, ElementY(2) = 36, ElementX(4) = 30, ElementY(4) = -60;
        YYDriverRequest(34);
        EXPECT_EQ(ElementReply(), 1);
        ElementY(2) = 18;
        YYDriverRequest(34);  // unequal radii: declined
        EXPECT_EQ(ElementReply(), 2);
        ElementX(1) = 540, ElementY(1) = 360, ElementX(2) = 72, ElementX(3) = 1.0f;
        YYDriverRequest(4);
        ElementX(1) = 700, ElementY(1) = -10, ElementX(2) = 900, ElementY(2) = 36;
        YYDriverRequest(9);  // clipped to the drawable
        PointsX(1) = 0, PointsY(1) = 0, PointsX(2) = 72, PointsY(2) = 0, PointsX(3) = 0, PointsY(3) = 72;
        ElementCount() = 3;
        YYDriverRequest(11);
        ElementX(1) = 36, ElementY(1) = 36;
        YYDriverRequest(26);
        ElementText() = "Pile 12";
        ElementIX(1) = 7;
        ElementX(1) = 144, ElementY(1) = 288;
        YYDriverRequest(22);
        endPicture();

        const auto l = fileLines(file);
        EXPECT_EQ(groupAfter(l, "9", "$ACADVER", "1"), c.release);
        if (r13 == 0) {
            EXPECT_EQ(groupAfter(l, "0", "LWPOLYLINE", "100"), "AcDbEntity");
            EXPECT_EQ(groupAfter(l, "100", "AcDbPolyline", "39"), "0.9722222E-02");
        }
        const std::string read = readByLibrary(file);
        const std::string poly = r13 ? "POLYLINE" : "LWPOLYLINE";
        // Layer, colour, thickness and the polyline's closed flag as the library keeps them.
        const std::string red = c.depth == 24 ? "16711680" : "1";
        const std::string thick = " 1 " + red + " 0.00972";
        EXPECT_EQ(attributesByLibrary(file), poly + thick + " closed\n"
                                             "LINE" + thick + "\nLINE" + thick + "\nARC" + thick + "\nCIRCLE" + thick +
                                             "\nSOLID 1 " + red + " 0.00000\nSOLID 1 " + red + " 0.00000\nPOINT 1 " + red +
                                             " 0.00000\nTEXT 1 " + red + " 0.00000\n");
        const std::string expected = "errors 0\n" + poly + (r13 ? " 1" : "") +
                                     " 1.000,1.000 2.000,1.000 2.000,2.000 1.000,2.000\n"
                                     "LINE 0.000 0.000 1.000 0.500 -\n"
                                     "LINE 0.000 0.000 1.000 0.500 DASHED\n"
                                     "ARC 5.000 5.000 0.500 -30.000 30.000\n"
                                     "CIRCLE 7.500 5.000 1.000\n"
                                     "SOLID 9.722,0.000 9.722,0.500 10.500,0.000 10.500,0.500\n"
                                     "SOLID 0.000,0.000 1.000,0.000 0.000,1.000 0.000,1.000\n"
                                     "POINT 0.500 0.500\n"
                                     "TEXT Pile 12 2.000 4.000\n";
        EXPECT_EQ(read, expected);
        EXPECT_EQ(groupAfter(l, "0", "LINE", "8"), "1");

        // The library knows every group of the file in the release the file names (the true
        // colour only from release 2004 on).
        EXPECT_EQ(laterGroupsByLibrary(file), "");
        // Without the release it reads the file as release 12, where the later polyline loses its
        // layer, colour, thickness and closed flag; the older polyline reads the same.
        std::string bytes = harness::fileBytes(file);
        const std::string group = std::string("9\r\n$ACADVER\r\n1\r\n") + c.release + "\r\n";
        const auto at = bytes.find(group);
        ASSERT_NE(at, std::string::npos);
        harness::writeFileBytes("unnamed.dxf", bytes.erase(at, group.size()));
        if (r13) EXPECT_EQ(attributesByLibrary("unnamed.dxf"), attributesByLibrary(file));
        else EXPECT_NE(attributesByLibrary("unnamed.dxf"), attributesByLibrary(file));
    }
}

TEST_F(Dxf, APolylineIsClosedWhenItsLastPointIsItsFirstEvenWithOnePoint) {
    // Each polyline lies between two lines; its groups from the closed flag on, then what the
    // outside library reads of the file. A single point is its own first and last point: a
    // closed polyline without vertices, which the library reads as an empty one and which
    // leaves the lines around it whole.
    struct Case {
        int points;
        float x2, y2;
        const char *lwGroups, *lwRead, *oldGroups, *oldRead;
    } cases[] = {
        {1, 0, 0, "70 1 90 0", "LWPOLYLINE ", "70 1 66 1 0 SEQEND", "POLYLINE 1 "},
        {2, 144, 144, "70 1 90 1 10 2.000026 20 2.000037", "LWPOLYLINE 2.000,2.000",
         "70 1 66 1 0 VERTEX 8 1 10 2.000026 20 2.000037 0 SEQEND", "POLYLINE 1 2.000,2.000"},
        {2, 72, 72, "70 0 90 2 10 2.000026 20 2.000037 10 1.000013 20 1.000018", "LWPOLYLINE 2.000,2.000 1.000,1.000",
         "70 0 66 1 0 VERTEX 8 1 10 2.000026 20 2.000037 0 VERTEX 8 1 10 1.000013 20 1.000018 0 SEQEND",
         "POLYLINE 0 2.000,2.000 1.000,1.000"},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (const int r13 : {0, 1}) {
            SCOPED_TRACE(std::to_string(n) + (r13 ? " POLYLINE" : " LWPOLYLINE"));
            YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Dxf);
            HardcopyState.HardcopyOption(HardcopyOptionCode::R13Polylines) = r13;
            const std::string file = "polyline" + std::to_string(n) + "_" + std::to_string(r13) + ".dxf";
            begin(file);
            ElementX(1) = 0, ElementY(1) = 0, ElementX(2) = 72, ElementY(2) = 36;
            YYDriverRequest(2);
            PolygonWork.allocate(2);
            PointsX(1) = 144, PointsY(1) = 144, PointsX(2) = c.x2, PointsY(2) = c.y2;
            ElementCount() = c.points;
            YYDriverRequest(32);
            ElementX(1) = 72, ElementY(1) = 72, ElementX(2) = 144, ElementY(2) = 72;
            YYDriverRequest(2);
            endPicture();

            const auto l = fileLines(file);
            std::string groups;
            auto i = std::size_t(std::find(l.begin(), l.end(), r13 ? "POLYLINE" : "LWPOLYLINE") - l.begin()) + 1;
            while (i + 1 < l.size() && l[i] != "70") i += 2;
            for (; i + 1 < l.size() && !(l[i] == "0" && l[i + 1] == "LINE"); i += 2)
                groups += (groups.empty() ? "" : " ") + l[i] + " " + l[i + 1];
            EXPECT_EQ(groups, r13 ? c.oldGroups : c.lwGroups);
            EXPECT_EQ(readByLibrary(file), std::string("errors 0\nLINE 0.000 0.000 1.000 0.500 -\n") +
                                               (r13 ? c.oldRead : c.lwRead) + "\nLINE 1.000 1.000 2.000 1.000 -\n");
        }
        ++n;
    }
}

TEST_F(Dxf, TextsTakeTheirHeightAngleAndAlignmentFromTheTextState) {
    // One character is 1/30 of 540 points high: a quarter inch on the 540-point page, taken over
    // the drawable's height less 0.01 (539.99), so 0.25 x 540 / 539.99 = 0.2500046. A character
    // height of half an inch across the text moves its point 0.22 of it down: y = 280.08 units,
    // 280.08 / 72 x 540 / 539.99 = 3.890072 inches; x = 144 / 72 x 756 / 755.99 = 2.000026.
    struct Case {
        int pitch, direction;
        float angle;
        const char *height, *angleText, *form, *y;
    } cases[] = {
        {0, 0, 0, "0.1950036", "0", "0", "3.890072"},
        {2, 0, 30.7f, "0.1575029", "30", "0", "3.890072"},
        {1, 1, 0, "0.1575029", "0", "1", "3.890072"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        begin("text.dxf");
        TextState.pitchState = c.pitch, TextState.direction = c.direction, TextState.effectiveAngle = c.angle;
        TextState.downX = 0, TextState.downY = -36;
        ElementText() = "Pile";
        ElementIX(1) = 4;
        ElementX(1) = 144, ElementY(1) = 288, ElementX(2) = 216, ElementY(2) = 288;
        YYDriverRequest(22);
        endPicture();
        const auto l = fileLines("text.dxf");
        // The value of the text entity's first group of a code ("" none).
        auto group = [&](const std::string& code) {
            const auto text = std::find(l.begin(), l.end(), "TEXT");
            for (auto i = text + 1; i + 1 < l.end() && *i != "0"; i += 2)
                if (*i == code) return i[1];
            return std::string();
        };
        EXPECT_EQ(group("40"), c.height);
        EXPECT_EQ(group("50"), c.angleText);
        EXPECT_EQ(group("72"), c.form);
        EXPECT_EQ(group("10"), "2.000026");
        EXPECT_EQ(group("20"), c.y);
        // The second point of the centred form lies half the text's extent along its line:
        // 180 / 72 x 756 / 755.99.
        EXPECT_EQ(group("11"), c.direction ? "2.500033" : "");
        EXPECT_EQ(group("21"), c.direction ? c.y : "");
        const std::string read = readByLibrary("text.dxf");
        EXPECT_EQ(read, "errors 0\nTEXT Pile 2.000 3.890\n");
    }
}

// Texts of both kinds of letters (one-byte letters of an older project, UTF-8 with letters the
// code page lacks): the drawing holds the code page's bytes, a letter it lacks as "?", and the
// outside library reads the letters.
TEST_F(Dxf, TextsOfBothKindsOfLettersAreInTheCodePage) {
    begin("letters.dxf");
    for (const std::string& text : {std::string("Quai \xE8"), std::string("\u0141\u00f3d\u017a \u00e9")}) {
        ElementText() = text;
        ElementIX(1) = static_cast<int>(text.size());
        ElementX(1) = 144, ElementY(1) = 288, ElementX(2) = 216, ElementY(2) = 288;
        YYDriverRequest(22);
    }
    endPicture();
    const std::string read = readByLibrary("letters.dxf");
    EXPECT_NE(read.find("TEXT Quai \u00e8 "), std::string::npos) << read;
    EXPECT_NE(read.find("TEXT ?\u00f3" "d? \u00e9 "), std::string::npos) << read;
}

// A text of no height has no width-to-height ratio: its width factor stays 1, a number that
// readers take (a quotient by zero is no number at all).
TEST_F(Dxf, ATextOfNoHeightKeepsAWidthFactorOfOne) {
    begin("flat.dxf");
    TextState.charHeight = 0;
    ElementText() = "Pile";
    ElementIX(1) = 4;
    ElementX(1) = 144, ElementY(1) = 288, ElementX(2) = 216, ElementY(2) = 288;
    YYDriverRequest(22);
    endPicture();
    const auto l = fileLines("flat.dxf");
    const auto text = std::find(l.begin(), l.end(), "TEXT");
    ASSERT_NE(text, l.end());
    const auto factor = std::find(text, l.end(), "41");
    ASSERT_NE(factor, l.end());
    EXPECT_EQ(factor[1], "1.");
    EXPECT_EQ(readByLibrary("flat.dxf").rfind("errors 0", 0), 0u);
}

TEST_F(Dxf, FilledEllipsesArcsAndHatchedShapesAreHandedBackAsLines) {
    struct Case {
        int style, kind, reply;
        float spacing;
    } cases[] = {{4, 1, 2, 0.8f}, {4, 5, 2, 0.8f}, {3, 3, 2, 1.6f}, {4, 3, 0, 100}, {4, 6, 2, 0.8f}};
    for (const Case& c : cases) {
        GrState.fill.style = c.style;
        ElementShapeKind() = c.kind;
        ElementFillReply() = 0;
        HardcopyState.FillLineSpacing = 100;
        YYDriverRequest(41);
        EXPECT_EQ(ElementFillReply(), c.reply) << c.kind;
        EXPECT_FLOAT_EQ(HardcopyState.FillLineSpacing, c.spacing) << c.kind;
    }
}
