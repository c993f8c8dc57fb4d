// The SVG driver: documents written element by element into the test's directory, each one read
// by an XML parser and rendered by an SVG renderer.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/drivers/yydriversvg.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"

namespace {

// Drives the SVG driver through numbered requests and checks the text it writes. The fixture
// selects the driver for a 640 x 480 drawable; a test then begins a document, fills the shared
// element slots and state variables, sends requests and ends the document before reading it back
// by lines. Slots and state must be filled before the request that uses them, since a request
// carries nothing but its number. Page y runs downward, so expected values are the drawable's
// turned over. The well-formedness check passes only when xmllint runs and exits with 0, so a
// machine without that tool fails these tests.
bool wellFormed(const std::string& file) { return std::system(("xmllint --noout " + file).c_str()) == 0; }

// Every test starts with the SVG driver selected, a black current colour and no document open;
// begin and end put the document around whatever requests the test sends.
class Svg : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        // The size is in place before the set-up request, and ProbeAndSetUp expects the picture's
        // width and height to equal it.
        CurrentDrawable.width = 640, CurrentDrawable.height = 480;  // drawable units are the document's pixels
        GrState.colours.model = 2;
        GrState.colours.current.rgb = 0;
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Svg);
    }
    void begin(const std::string& name) { beginPicture(name); }
    void end() { endPicture(); }
    // The packed colour has to be in the state before request 3 goes out, because the request
    // takes no argument. In a stroke group a new colour shows up as a new group, as
    // StrokeGroupsOnlyWhenTheStyleChanges expects.
    void colour(int red, int green, int blue) {
        GrState.colours.current.rgb = IGrRGB(red, green, blue);
        YYDriverRequest(3);
    }
};

}  // namespace

TEST_F(Svg, ProbeAndSetUp) {
    // The odd start value proves that the 3 expected below was written by the probe and not left
    // over. The checks after it rest on the set-up request the fixture has already sent.
    ElementCount() = -999;
    YYDriverSvg(1);
    EXPECT_EQ(ElementCount(), 3);
    EXPECT_EQ(HardcopyState.DriverKind, 3);
    EXPECT_EQ(HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth), 640);
    EXPECT_EQ(HardcopyState.HardcopyOption(HardcopyOptionCode::PictureHeight), 480);
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), "dorvplot.svg");
    EXPECT_EQ(DeviceCapabilities.hardcopy, "00000111111111100010011011110");
}

// An empty document still carries one complete stroke group, so the styles in force at the start
// end up in a single group and not in one for each property. The second line is held to its length
// alone, 98 characters.
TEST_F(Svg, EmptyDocumentIsTheHeaderOneGroupAndTheClose) {
    begin("empty.svg");
    end();
    const auto l = fileLines("empty.svg");
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], R"x(<?xml version="1.0" standalone="no"?>)x");
    EXPECT_EQ(l[1].size(), 98u);
    EXPECT_EQ(l[2], R"x(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="640" height="480" viewBox="0 0 640 480">)x");
    EXPECT_EQ(l[3], R"x(<g style="fill:none;stroke:#000000;stroke-dasharray:none;stroke-width:1;stroke-linejoin:miter;stroke-linecap:butt">)x");
    EXPECT_EQ(l[4], "</g></svg>");
    EXPECT_TRUE(wellFormed("empty.svg"));
}

TEST_F(Svg, StrokeGroupsOnlyWhenTheStyleChanges) {
    begin("groups.svg");  // the start's width 5 (tenths of a point) gives 1 pixel
    // Widths are tenths of a point at 4.8 to the pixel, with at least 1 pixel. So 1 stays at 1
    // pixel and adds no group, 48 gives 10 and adds one, and 0 goes back to 1 and adds another.
    for (int width : {1, 48, 0}) {
        HardcopyState.HardcopyOption(HardcopyOptionCode::HardcopyLineWidth) = width;
        YYDriverRequest(30);
    }
    // Dash type, join and cap all change before one request 29, so they arrive together in one
    // group. With the start's group, the two from the widths and the last one for the colour that
    // makes five.
    GrState.lines.type = 2;
    HardcopyState.HardcopyOption(HardcopyOptionCode::LineJoinOption) = 1;
    HardcopyState.HardcopyOption(HardcopyOptionCode::LineCapOption) = 2;
    YYDriverRequest(29);
    YYDriverRequest(29);  // the same style again: no group
    colour(0, 128, 255);
    end();
    std::vector<std::string> groups;
    for (const auto& line : fileLines("groups.svg")) {
        if (line.rfind("<g ", 0) != 0) continue;
        // The search for the colour skips the fill:none in front of it, and the cut at the closing
        // quote leaves just the stroke properties to compare.
        const auto from = line.find("stroke:#");
        groups.push_back(line.substr(from, line.find("\">") - from));
    }
    const std::vector<std::string> expected{
        "stroke:#000000;stroke-dasharray:none;stroke-width:1;stroke-linejoin:miter;stroke-linecap:butt",
        "stroke:#000000;stroke-dasharray:none;stroke-width:10;stroke-linejoin:miter;stroke-linecap:butt",
        "stroke:#000000;stroke-dasharray:none;stroke-width:1;stroke-linejoin:miter;stroke-linecap:butt",
        "stroke:#000000;stroke-dasharray:6 6;stroke-width:1;stroke-linejoin:round;stroke-linecap:square",
        "stroke:#0080ff;stroke-dasharray:6 6;stroke-width:1;stroke-linejoin:round;stroke-linecap:square",
    };
    EXPECT_EQ(groups, expected);
    EXPECT_TRUE(wellFormed("groups.svg"));
}

TEST_F(Svg, TheDrawablesCornersAreThePagesCorners) {
    // Drawable values run up to the size less 0.01: that bound is the page's far edge, and y
    // turns downward about it.
    begin("corners.svg");
    // Traced through the scaling, x 639.99 times 640 / 639.99 gives 640.0, and y 0 gives (479.99 -
    // 0) times 480 / 479.99, which is 480.0, the bottom edge. The upper y 479.99 becomes 0.0.
    ElementX(1) = 0, ElementY(1) = 0, ElementX(2) = 639.99f, ElementY(2) = 479.99f;
    YYDriverRequest(2);
    end();
    const auto l = fileLines("corners.svg");
    EXPECT_NE(std::find(l.begin(), l.end(), R"x(<line x1="0.0" y1="480.0" x2="640.0" y2="0.0"/>)x"), l.end())
        << ::testing::PrintToString(l);
    EXPECT_TRUE(wellFormed("corners.svg"));
}

TEST_F(Svg, NumbersByTwoDecimalsLessOneTrailingZero) {
    // Two decimals are written and one closing zero is dropped: 3.00 becomes 3.0 and 12.50 becomes
    // 12.5, while 0.25 has no zero to lose. A number too wide for its field comes out as eight
    // asterisks.
    struct Case {
        float value;
        const char* text;
    } cases[] = {{12.5f, "12.5"}, {3.0f, "3.0"}, {0.25f, "0.25"}, {-7.0f, "-7.0"}, {100.0f, "100.0"}, {1e7f, "********"}};
    for (const Case& c : cases) EXPECT_EQ(YYSvgNumber(c.value), c.text) << c.value;
}

TEST_F(Svg, PointListsWrapBetweenPairsWithinTwoHundredFiftySixColumns) {
    begin("points.svg");
    const int n = 200;
    // Room for the points has to be allocated before PointsX and PointsY are written.
    PolygonWork.allocate(n);
    for (int i = 1; i <= n; ++i) PointsX(i) = 100.25f + static_cast<float>(i), PointsY(i) = 10.5f + static_cast<float>(i % 300);
    ElementCount() = n;
    YYDriverRequest(32);
    end();
    const auto l = fileLines("points.svg");
    std::string joined;
    int pointLines = 0;
    for (const auto& line : l) {
        EXPECT_LE(line.size(), 256u);
        // Once the polyline has begun, each following line counts as its continuation until one
        // starts with the closing group tag.
        if (line.rfind("<polyline", 0) == 0 || (pointLines > 0 && line.find("</g>") != 0)) {
            ++pointLines;
            EXPECT_NE(line.back(), ' ');
            // The space put back at each join is what makes a broken pair show: a pair cut in two
            // by a line break would read as two pieces and fail the comparison below.
            joined += (joined.empty() ? "" : " ") + line;
        }
    }
    EXPECT_GT(pointLines, 2);
    // Every pair whole: the joined list has every point in order.
    const auto open = joined.find("points=\"") + 8;
    std::istringstream pairs(joined.substr(open, joined.find('"', open) - open));
    std::string p;
    int count = 0;
    while (pairs >> p) {
        ++count;
        // The expected values leave out the scaling by 640 / 639.99 and 480 / 479.99, which is too
        // small to show here. At the last point x 300.25 becomes about 300.2547 and y 210.5 about
        // 269.4956, written as 300.25 and 269.5.
        const std::string expected = YYSvgNumber(100.25f + static_cast<float>(count)) + "," +
                                     YYSvgNumber(480.0f - (10.5f + static_cast<float>(count % 300)));
        EXPECT_EQ(p, expected) << count;
    }
    EXPECT_EQ(count, n);
    EXPECT_TRUE(wellFormed("points.svg"));
}

TEST_F(Svg, ClipPathsOnlyForPartAreasAndOnlyFillGroupsUseThem) {
    begin("clip.svg");  // the start's clip element covers the whole drawable
    GrState.fill.style = 4;
    YYDriverRequest(41);
    YYDriverRequest(42);
    // The clip runs to the drawable's top less 0.01, which is the page's top edge.
    GrState.area.x1 = 0.25f, GrState.area.x2 = 0.7f;
    ClipWindow.left = 160, ClipWindow.right = 448, ClipWindow.bottom = 0, ClipWindow.top = 479.99f;
    YYDriverRequest(24);
    YYDriverRequest(41);
    YYDriverRequest(42);
    // The same part is sent again unchanged, and the driver is still expected to give it a new
    // number, clip2.
    YYDriverRequest(24);
    YYDriverRequest(41);
    YYDriverRequest(42);
    end();
    const std::string t = harness::fileBytes("clip.svg");
    const auto l = fileLines("clip.svg");
    EXPECT_EQ(l[4], R"x(<g style="stroke:none;fill:#000000">)x");
    EXPECT_EQ(l[6], R"x(<defs><clipPath id="clip1"><rect width="288.0" height="480.0" x="160.0" y="0.0"/></clipPath></defs>)x");
    EXPECT_EQ(l[7], R"x(<g style="stroke:none;fill:#000000;clip-path:url(#clip1)">)x");
    EXPECT_NE(t.find("id=\"clip2\""), std::string::npos);
    EXPECT_NE(t.find("url(#clip2)"), std::string::npos);
    EXPECT_TRUE(wellFormed("clip.svg"));
}

TEST_F(Svg, TextsEscapedAsCharacterReferencesOfTheirLetters) {
    // Letters up to 255 become decimal references and higher ones four-digit hexadecimal ones.
    // Bytes without a letter in the code page and control characters are dropped, but a tab stays,
    // and so does the greater-than sign. The last literal is split before its d, which the
    // compiler would otherwise read as another hexadecimal digit of the escape.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a<b & c>d", "a&#60;b &#38; c>d"},
        {"\x80", "&#x20AC;"},
        {"caf\xe9", "caf&#233;"},
        {"\x96", "&#x2013;"},
        {"\xa0\xff", "&#160;&#255;"},
        {std::string("x\x81\x8d\x8f\x90\x9dy\x01\x1f\tz\x7f", 12), "xy\tz"},
        // A text of UTF-8 (a letter the code page lacks made it so): its letters, not its bytes.
        {"caf\xc3\xa9 \xc5\x81\xc3\xb3" "d\xc5\xba", "caf&#233; &#x0141;&#243;d&#x017A;"},
    };
    for (const Case& c : cases) EXPECT_EQ(svgEscapedText(c.in, 4352), c.out) << c.in;
    // A full text of euro signs stops at the last whole reference that fits.
    const std::string euros(1024, '\x80');
    // Each euro sign takes 8 characters, so 544 of the 1024 fill the 4352 exactly.
    EXPECT_EQ(svgEscapedText(euros, 4352).size(), 4352u / 8u * 8u);
    // One reference takes 5 characters and two would need 10, so with a limit of 7 the second is
    // left out whole and not cut.
    EXPECT_EQ(svgEscapedText("&&", 7), "&#38;");

    begin("text.svg");
    TextState.alignment = 0;  // placed at its start point
    ElementText() = "1 < 2 & \x80 caf\xe9 \x96 \x81.";
    // The length counts the bytes of the text before escaping, including the one that is dropped.
    ElementIX(1) = static_cast<int>(ElementText().size());
    ElementIX(2) = 3;
    ElementX(1) = 10, ElementY(1) = 100;
    YYDriverRequest(22);
    end();
    EXPECT_NE(harness::fileBytes("text.svg").find(R"x(<text transform="translate(10.0,380.0)">1 &#60; 2 &#38; &#x20AC; caf&#233; &#x2013; .</text>)x"),
              std::string::npos);
    EXPECT_TRUE(wellFormed("text.svg"));
}

TEST_F(Svg, TextGroupsCarryFamilyWeightAnchorAndSizeAndTextsTheirPlaceAndTurn) {
    // One character cell is 640 / 75 pixels wide; the text runs from (10, 100) to (110, 100),
    // one character height of 10 below its line is (0, -10).
    struct Case {
        // Alignment 0 places the text at its start, x 10, alignment 1 at the middle, x 60, and
        // alignment 2 at the end, x 110. With pitch 1 the alignment has no effect and the text
        // starts at x 10. The angle changes sign because page y runs downward, and the Symbol
        // family takes neither weight nor slant.
        int family, style, alignment, pitch;
        float angle;
        const char *group, *text;
    } cases[] = {
        {1, 0, 0, 0, 0, "font-family:'Courier New',Courier;font-size:14.34px", "translate(10.0,382.0)"},
        {2, 3, 2, 2, 0, "font-family:Arial,Helvetica;font-weight:bold;font-style:italic;text-anchor:end;font-size:12.97px",
         "translate(110.0,382.0)"},
        {3, 1, 1, 0, 30, "font-family:'Times New Roman','Times Roman';font-weight:bold;text-anchor:middle;font-size:14.68px",
         "translate(60.0,382.0)rotate(-30.0)"},
        {4, 3, 1, 0, 0, "font-family:Symbol;text-anchor:middle;font-size:12.89px", "translate(60.0,382.0)"},
        {2, 0, 2, 1, 0, "font-family:Arial,Helvetica;font-size:11.35px", "translate(10.0,382.0)"},
        {0, 0, 0, 0, 0, "font-family:font-size:0.0px", "translate(10.0,382.0)"},
    };
    begin("styles.svg");
    for (const Case& c : cases) {
        TextState.deviceVariant = c.family, TextState.style = c.style, TextState.alignment = c.alignment;
        TextState.pitchState = c.pitch, TextState.effectiveAngle = c.angle;
        TextState.downX = 0, TextState.downY = -10;
        ElementText() = "Pile";
        ElementIX(1) = 4, ElementIX(2) = 3;
        ElementX(1) = 10, ElementY(1) = 100, ElementX(3) = 110, ElementY(3) = 100;
        YYDriverRequest(22);
    }
    end();
    const auto l = fileLines("styles.svg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const auto g = std::find(l.begin(), l.end(), std::string("<g style=\"fill:#000000;stroke:none;") + c.group + "\">");
        // Makes sure the group was found and has two more lines after it before those are read.
        ASSERT_LT(g + 2, l.end());
        EXPECT_EQ(g[1], std::string("<text transform=\"") + c.text + "\">Pile</text>");
        EXPECT_EQ(g[2], "</g>");
    }
    EXPECT_TRUE(wellFormed("styles.svg"));
}

TEST_F(Svg, ArcFlagsAndClosures) {
    begin("arcs.svg");
    struct Case {
        // Closure 0 leaves the arc open, 1 goes through the centre back to the start, and 2 goes
        // straight back to the start. The large-arc flag is set for the sweep of 270 degrees,
        // which is more than half a turn, and not for 90.
        float sweep;
        int closure;
        const char* data;
    } cases[] = {
        {90, 1, "M 300.0,380.0A 100.0,100.0 0 0 0 200.0,280.0 L 200.0,380.0 L 300.0,380.0"},
        {270, 0, "M 300.0,380.0A 100.0,100.0 0 1 0 200.0,480.0"},
        {-90, 2, "M 300.0,380.0A 100.0,100.0 0 0 0 200.0,480.0 L 300.0,380.0"},
    };
    // Page x = x 640 / 639.99 and page y = (479.99 - y) 480 / 479.99: within two decimals the
    // centre (200, 100) lands on (200, 380) and the radius stays 100.
    for (const Case& c : cases) {
        ElementX(1) = 200, ElementY(1) = 100, ElementX(2) = 100, ElementY(2) = 100;
        // The sweep is handed over twice, in radians in the third pair of slots and in degrees in
        // the fourth, so both have to be changed together.
        ElementX(3) = 0, ElementY(3) = c.sweep * 3.14159265f / 180.0f;
        ElementX(4) = 0, ElementY(4) = c.sweep;
        ElementCount() = c.closure;
        YYDriverRequest(34);
    }
    end();
    const std::string t = harness::fileBytes("arcs.svg");
    for (const Case& c : cases) EXPECT_NE(t.find(std::string("<path d=\"") + c.data + "\"/>"), std::string::npos) << c.sweep;
    EXPECT_TRUE(wellFormed("arcs.svg"));
}

TEST_F(Svg, RenderedByAnOutsideRendererInThePicturesColours) {
    begin("picture.svg");
    // A red filled rectangle on the left half, a blue filled ellipse on the right, a thick green
    // line along the bottom.
    GrState.fill.style = 4;
    // The colour comes before request 41 because the fill group opened there names it in its
    // style; request 42 closes the group after the shape.
    colour(255, 0, 0);
    YYDriverRequest(41);
    ElementX(1) = 20, ElementY(1) = 100, ElementX(2) = 300, ElementY(2) = 460;
    YYDriverRequest(9);
    YYDriverRequest(42);
    colour(0, 0, 255);
    YYDriverRequest(41);
    ElementX(1) = 480, ElementY(1) = 280, ElementX(2) = 120, ElementY(2) = 100, ElementAngle() = 0;
    YYDriverRequest(5);
    YYDriverRequest(42);
    colour(0, 160, 0);
    HardcopyState.HardcopyOption(HardcopyOptionCode::HardcopyLineWidth) = 96;  // 20 pixels
    YYDriverRequest(30);
    ElementX(1) = 20, ElementY(1) = 40, ElementX(2) = 620, ElementY(2) = 40;
    YYDriverRequest(2);
    end();
    ASSERT_TRUE(wellFormed("picture.svg"));
    // The file identification knows our documents with their size.
    std::array<int, 3> info{};
    // The reply holds the file type, then the width and height.
    IGrFileInfo("picture.svg", info, 3);
    EXPECT_EQ(info, (std::array<int, 3>{GraphicsFileSvg, 640, 480}));
    // The document paints no background, so the white checked between the shapes comes from the
    // renderer's option.
    ASSERT_EQ(std::system("rsvg-convert -b white -o picture.png picture.svg"), 0);
    // The samples lie well inside the shapes: the rectangle spans x 20 to 300 and the ellipse 360
    // to 600, which leaves x 320 blank between them. The line at y 40 lands on page y 440 and
    // covers about 430 to 450.
    EXPECT_EQ(Output::pixel("picture.png", 160, 200), "#FF0000");  // y 280 of the drawable
    EXPECT_EQ(Output::pixel("picture.png", 480, 200), "#0000FF");
    EXPECT_EQ(Output::pixel("picture.png", 320, 440), "#00A000");
    EXPECT_EQ(Output::pixel("picture.png", 320, 200), "#FFFFFF");
}

TEST_F(Svg, AFileThatCannotBeOpenedClosesTheHardcopy) {
    // The directory does not exist, so opening fails at once. No end follows, because the failed
    // start has already closed the hard copy.
    beginPicture("missing/dir/x.svg");
    EXPECT_EQ(HardcopyState.DriverError & 1, 1);
    EXPECT_EQ(GraphicsState.hardcopy, 0);
    EXPECT_EQ(GraphicsState.hardcopyOpenCount, 0);  // nothing more reaches the driver
    EXPECT_EQ(reported().number, 1);
}
