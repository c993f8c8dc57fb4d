// The PostScript and EPS driver: files written element by element, checked line by line where
// the format fixes the text, and rendered by an outside PostScript interpreter.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/toolkit_output/imagefixtures.h"
#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/base/colour.h"
#include "toolkit/base/errorreport.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/yydriverpostscript.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/drivers/yyhardcopyset.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the PostScript driver as the toolkit does: the helpers fill the shared element cells and
// graphics state, then send an element number to YYDriverRequest. A test calls begin, draws, calls
// end and compares page, which leaves out what the start wrote. Expected coordinates equal the
// drawn ones because the drawable is given the picture's size in points.
class PostScript : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        // The set-up's A4 landscape picture is 756 x 540 points: drawable units are points.
        pictureDrawable(756, 540);
        // Texts start at their first end point, so the expected "100.0 100.0 m" is the point that
        // text() sends.
        TextState.alignment = 0;
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::PostScript);
    }
    // Call before begin: the option decides the header and placement that the start writes.
    void eps() { HardcopyState.HardcopyOption(HardcopyOptionCode::EpsOutput) = 1; }
    // A hard copy started into the file; what the start writes is not the page's body.
    void begin(const std::string& name) {
        beginPicture(name);
        // Counted while the picture is still open, so it relies on the start's lines being
        // readable in the file by now.
        startLines_ = fileLines(name).size();
    }
    void end() { endPicture(); }
    void colour(int red, int green, int blue) {
        // Keeps the outgoing colour as previous before the new one replaces it; element 3 then
        // tells the driver. The request alone puts no colour line in the file, as
        // ColourIsWrittenJustBeforeTheNextPaint shows.
        GrState.colours.previous = GrState.colours.current;
        GrState.colours.current.rgb = IGrRGB(red, green, blue);
        YYDriverRequest(3);
    }
    void filledRectangle(float x1, float y1, float x2, float y2) {
        // Elements 41 and 42 bracket the shape, and element 9 between them paints the rectangle
        // from the corners in cells 1 and 2. The style and shape kind must be set before 41 goes
        // out.
        GrState.fill.style = 4;
        ElementShapeKind() = 3;
        YYDriverRequest(41);
        ElementX(1) = x1, ElementY(1) = y1, ElementX(2) = x2, ElementY(2) = y2;
        YYDriverRequest(9);
        YYDriverRequest(42);
    }
    void text(const std::string& t, float angle = 0) {
        TextState.effectiveAngle = angle;
        ElementText() = t;
        // The length is counted in bytes, so a one-byte accented letter counts as one.
        ElementIX(1) = static_cast<int>(t.size());
        // The text's two end points lie in cells 1 and 3; cell 2 is not filled.
        ElementX(1) = 100, ElementY(1) = 100, ElementX(3) = 200, ElementY(3) = 100;
        YYDriverRequest(22);
    }
    // The lines of the page after the hard copy's start (its line state and clip), up to the
    // trailer.
    Lines page(const std::string& name) const {
        // Takes the file last given to begin, since startLines_ holds the count of that one. The
        // min keeps the start iterator inside a file that came out shorter than expected, and a
        // file without a trailer is returned to its end.
        const Lines all = fileLines(name);
        const auto from = all.begin() + static_cast<std::ptrdiff_t>(std::min(startLines_, all.size()));
        return Lines(from, std::find(from, all.end(), "%%EOF"));
    }
    static bool rendered(const std::string& file, const std::string& png) {
        // At 72 dpi one pixel is one point, which lets the colour test compute pixel positions
        // from picture coordinates. The shell echoes the exit status because the helper hands back
        // output text; a run passes if it printed no "Error" and ended with status 0.
        const std::string out = harness::commandOutput("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r72 -sOutputFile=" + png +
                                              " " + file + "; echo exit=$?");
        return out.find("Error") == std::string::npos && out.find("exit=0") != std::string::npos;
    }
    static bool contains(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

private:
    std::size_t startLines_ = 0;
};

}  // namespace

TEST_F(PostScript, AnEmptyPictureIsAWholeDocument) {
    // A value the driver would not answer, so the 2 below must come from the probe, element 1.
    ElementCount() = -999;
    YYDriverPostScript(1);
    EXPECT_EQ(ElementCount(), 2);
    begin("empty.ps");
    end();
    const Lines l = fileLines("empty.ps");
    ASSERT_GT(l.size(), 80u);
    EXPECT_EQ(Lines(l.begin(), l.begin() + 6),
              (Lines{"%!PS-Adobe-3.0", "%%Creator: Dorvaskelle PostScript driver", "%%Orientation: Landscape",
                     "%%DocumentMedia: A4    595    842 0 () ()", "%%EndComments", "%%BeginProlog"}));
    // The last two strings place the landscape picture: after the quarter turn, a shift by (43,
    // -568) sends picture point (x, y) to page point (568 - y, 43 + x). The y range 0 to 540 thus
    // covers page x 568 down to 28 on a sheet 595 wide.
    for (const char* s : {"/#copies 1 def", "<< /PageSize [   595    842] /Orientation 0 >> setpagedevice",
                          "/Times-BoldItalic ff", "currentdict end /Times-4 exch definefont pop",
                          "currentdict end /Symbol exch definefont pop", "90.0 ro", "43.0 -568.0 translate"})
        EXPECT_TRUE(contains(l, s)) << s;
    EXPECT_EQ(page("empty.ps"), (Lines{"gsave showpage grestore"}));
    EXPECT_EQ(l.back(), "initgraphics");
    // The closing control-D does not show up among the lines from fileLines, so the tail is
    // checked in the raw bytes.
    const std::string text = harness::fileBytes("empty.ps");
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n \x04");
    EXPECT_TRUE(rendered("empty.ps", "empty.png"));
}

// A line that starts where the last one ended adds just an "l" to the open path. The two lines and
// the first 253 of the loop make 255 segments, written as one "m" and 255 "l", 256 lines in all.
// The 256th segment finds the path full: the path is stroked and a new one starts at (30, 263).
TEST_F(PostScript, JoinedSegmentsShareOnePathUntilItIsFull) {
    begin("path.ps");
    line(10, 10, 20, 20);
    line(20, 20, 30, 10);
    for (int i = 0; i < 254; ++i) line(30, 10 + static_cast<float>(i), 30, 11 + static_cast<float>(i));  // the 256th segment
    ElementX(1) = 100, ElementY(1) = 100, ElementX(2) = 50, ElementY(2) = 30, ElementAngle() = 0;
    YYDriverRequest(4);                      // an outline ellipse paints the pending path first
    end();
    const Lines p = page("path.ps");
    ASSERT_EQ(p.size(), 256u + 4u + 6u);
    EXPECT_EQ(Lines(p.begin(), p.begin() + 3), (Lines{"10.0 10.0 m", "20.0 20.0 l", "30.0 10.0 l"}));
    // No stroke may appear inside the first 256 lines, or the path was cut too early.
    EXPECT_EQ(std::count(p.begin(), p.begin() + 256, "s"), 0);
    EXPECT_EQ(Lines(p.begin() + 256, p.begin() + 260), (Lines{"0.0 0.0 0.0 g", "s", "30.0 263.0 m", "30.0 264.0 l"}));
    EXPECT_EQ(Lines(p.begin() + 260, p.end()),
              (Lines{"s", "gsave", "100.0 100.0 50.0 30.0 0 360 0.0 el", "s", "grestore", "gsave showpage grestore"}));
}

TEST_F(PostScript, TheDrawablesFarCornerIsThePicturesFarCorner) {
    // Drawable values run up to the size less 0.01, which lands on the picture's edge.
    begin("corner.ps");
    line(0, 0, 755.99f, 539.99f);
    end();
    const Lines p = page("corner.ps");
    EXPECT_EQ(Lines(p.begin(), p.begin() + 2), (Lines{"0.0 0.0 m", "756.0 540.0 l"}));
}

// The first line is still pending when the colour changes, yet it must be stroked in the black it
// was drawn with. Red is then written once, before the second stroke: neither the repeated colour
// call nor the fill that follows writes it again.
TEST_F(PostScript, ColourIsWrittenJustBeforeTheNextPaint) {
    begin("colour.ps");
    line(10, 10, 20, 20);
    colour(255, 0, 0);
    colour(255, 0, 0);
    line(30, 30, 40, 40);
    filledRectangle(50, 50, 60, 60);
    end();
    EXPECT_EQ(page("colour.ps"),
              (Lines{"10.0 10.0 m", "20.0 20.0 l", "0.0 0.0 0.0 g", "s", "30.0 30.0 m", "40.0 40.0 l", "1.0 0.0 0.0 g",
                     "s", "50.0 50.0 m", "60.0 50.0 l", "60.0 60.0 l", "50.0 60.0 l", "cf", "gsave showpage grestore"}));
}

// A filled shape paints its own path: lines still pending are stroked first, not filled with it,
// also when its fill style does not ask for a colour of its own.
TEST_F(PostScript, ASolidFillStrokesThePendingLinesFirst) {
    // One shape: its element number, a function that fills its argument cells, and the first line
    // it should write after the pending stroke.
    struct Case {
        const char* name;
        int element;
        std::function<void()> arguments;
        std::string firstOfShape;
    };
    const Case cases[] = {
        {"rectangle", 9, [] { ElementX(1) = 50, ElementY(1) = 50, ElementX(2) = 60, ElementY(2) = 60; }, "50.0 50.0 m"},
        {"polygon", 15,
         [] {
             PolygonWork.allocate(3);
             PointsX(1) = 50, PointsY(1) = 50, PointsX(2) = 60, PointsY(2) = 50, PointsX(3) = 55, PointsY(3) = 60;
             ElementCount() = 3;
         },
         "50.0 50.0 m"},
        {"filled ellipse", 5,
         [] { ElementX(1) = 50, ElementY(1) = 50, ElementX(2) = 10, ElementY(2) = 5, ElementAngle() = 0; }, "gsave"},
        {"sector", 13,
         [] {
             ElementX(1) = 50, ElementY(1) = 50, ElementX(2) = 10, ElementY(2) = 10, ElementAngle() = 0;
             ElementX(3) = 0, ElementY(3) = 1.5f, ElementCount() = 1;
         },
         "50.0 50.0 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The element number names the file, so each case needs a different one.
        const std::string file = std::string("solid") + std::to_string(c.element) + ".ps";
        begin(file);
        line(10, 10, 20, 20);
        // Style 1 is the one that does not ask for its own colour, unlike the style 4 of
        // filledRectangle.
        GrState.fill.style = 1;
        ElementShapeKind() = 3;
        YYDriverRequest(41);
        // The cells are filled last, right before the request that reads them, so the earlier line
        // and request 41 cannot disturb them.
        c.arguments();
        YYDriverRequest(c.element);
        YYDriverRequest(42);
        end();
        const Lines p = page(file);
        // Stops here on a short page, since the checks below index up to p[4].
        ASSERT_GE(p.size(), 5u);
        EXPECT_EQ(Lines(p.begin(), p.begin() + 4), (Lines{"10.0 10.0 m", "20.0 20.0 l", "0.0 0.0 0.0 g", "s"}));
        EXPECT_EQ(p[4], c.firstOfShape);
        EXPECT_TRUE(rendered(file, std::string("solid") + std::to_string(c.element) + ".png"));
    }
}

// The set-up derives the picture from its margins, and an orientation chosen next keeps to that:
// the picture is placed again on the turned page instead of running off its edge.
TEST_F(PostScript, AnOrientationAfterTheSetUpPlacesThePictureOnTheTurnedPage) {
    using namespace HardcopyOptionCode;
    // A reference, so the checks after YYHardcopySet see the changed options.
    const HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    ASSERT_EQ(o(PictureWidth), 842 - 43 - 43);  // A4 landscape
    // Orientation 0 turns the sheet upright: the width becomes 595 - 86 = 509 and the height 842 -
    // 55 = 787, with the same margins of 43 at the sides and 28 and 27 above and below.
    YYHardcopySet(Orientation, 0);
    EXPECT_EQ(o(PictureWidth), 595 - 43 - 43);
    EXPECT_EQ(o(PictureHeight), 842 - 28 - 27);
    EXPECT_EQ(o(PictureX), 43);
    EXPECT_EQ(o(PictureY), 27);
}

// Two decimals are rounded and one final zero dropped, so 3.00 becomes "3.0" and keeps a decimal.
// The field is nine characters wide: 123456.78 just fits, while 10000000.00 does not and becomes
// nine asterisks.
TEST_F(PostScript, NumbersKeepTwoDecimalsLessOneTrailingZero) {
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12.5"}, {3.0f, "3.0"}, {0.25f, "0.25"}, {-7.126f, "-7.13"}, {123456.78f, "123456.78"}, {1e7f, "*********"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(psNumber(value), text) << value;
}

// Brackets and backslashes get a backslash in front, as they have a meaning inside a PostScript
// string. The angle is cut to whole degrees, 30.7 to 30, and each turned text is followed by a
// turn of 360 - 30 = 330 to bring the axes back. Colour and font are written once for the three
// texts because neither changes.
TEST_F(PostScript, TextsAreEscapedTurnedAndSetInTheirFont) {
    TextState.deviceVariant = 2;
    begin("text.ps");
    text("()\\");
    text("turned", 30);
    text("turned", 30.7f);
    end();
    const Lines p = page("text.ps");
    EXPECT_EQ(p, (Lines{"0.0 0.0 0.0 g", "/Helvetica-1 ff [16.6 0 0 18.0 0 0] ms", "100.0 100.0 m", "(\\(\\)\\\\) lsh",
                        "100.0 100.0 m", "30.0 ro", "(turned) lsh", "330.0 ro", "100.0 100.0 m", "30.0 ro",
                        "(turned) lsh", "330.0 ro", "gsave showpage grestore"}));
}

TEST_F(PostScript, ALongTextIsCutBeforeAnEscapeAndStillRenders) {
    begin("long.ps");
    // The backslash takes two characters once escaped. The text is cut before that pair, never
    // between its halves, because a lone backslash would escape the closing bracket and leave the
    // string open.
    text(std::string(2041, 'a') + "\\" + std::string(58, 'b'));
    end();
    const Lines p = page("long.ps");
    // Five lines are colour, font, move, one string and the page end: the part after the cut is
    // dropped, not set as a second string.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[3], "(" + std::string(2041, 'a') + ") lsh");
    EXPECT_TRUE(rendered("long.ps", "long.png"));
}

TEST_F(PostScript, EpsLandscapeFillsItsBoundingBoxWithoutPageOperators) {
    eps();
    begin("picture.eps");
    // The clip area cuts the rectangle (50, 50)-(300, 150) to (100, 100)-(200, 150), and those
    // corners are what the file must hold.
    ClipWindow.left = 100, ClipWindow.bottom = 100, ClipWindow.right = 200, ClipWindow.top = 200;
    YYDriverRequest(24);                    // no clip in EPS
    filledRectangle(50, 50, 300, 150);      // held to the clip area instead
    end();
    const Lines l = fileLines("picture.eps");
    EXPECT_EQ(l[0], "%!PS-Adobe-3.0 EPSF-3.0");
    // The turned picture swaps its sides, 756 x 540 to 540 x 756, and the shift below is 0 and
    // -540 because an EPS has no page margins.
    EXPECT_EQ(l[1], "%%BoundingBox: 0 0 540 756");
    EXPECT_TRUE(contains(l, "%%DocumentMedia: -    540    756 0 () ()"));
    EXPECT_TRUE(contains(l, "90.0 ro"));
    EXPECT_TRUE(contains(l, "0.0 -540.0 translate"));
    for (const char* s : {"/#copies 1 def", "initclip", "gsave showpage grestore", "initgraphics"})
        EXPECT_FALSE(contains(l, s)) << s;
    EXPECT_EQ(page("picture.eps"), (Lines{"100.0 100.0 m", "200.0 100.0 l", "200.0 150.0 l", "100.0 150.0 l",
                                          "0.0 0.0 0.0 g", "cf"}));
    EXPECT_EQ(l.back(), "%%EOF");
}

TEST_F(PostScript, PostScriptClipsInsteadOfClampingAndCapsItsCopies) {
    HardcopyState.HardcopyOption(HardcopyOptionCode::Copies) = 5000;
    begin("clip.ps");
    // The clip is widened to whole points, 100.4 down to 100 and 200.2 up to 201, so no part of
    // the area is lost. The rectangle below is written whole, as the interpreter does the cutting.
    ClipWindow.left = 100.4f, ClipWindow.bottom = 100, ClipWindow.right = 200.2f, ClipWindow.top = 200;
    YYDriverRequest(24);
    filledRectangle(50, 50, 300, 150);
    end();
    EXPECT_TRUE(contains(fileLines("clip.ps"), "/#copies 999 def"));
    EXPECT_EQ(page("clip.ps"), (Lines{"initclip", "100.0 100.0 m", "201.0 100.0 l", "201.0 200.0 l", "100.0 200.0 l",
                                      "clip", "newpath", "50.0 50.0 m", "300.0 50.0 l", "300.0 150.0 l",
                                      "50.0 150.0 l", "0.0 0.0 0.0 g", "cf", "gsave showpage grestore"}));
}

TEST_F(PostScript, ImageRowsRunOnInLinesOfFortyPixels) {
    begin("image.ps");
    // The clip area places the image: its corner gives the translate and its size, 51 - 10 = 41 by
    // 21 - 20 = 1, the scale.
    ClipWindow.left = 10, ClipWindow.bottom = 20, ClipWindow.right = 51, ClipWindow.top = 21;
    std::vector<int> pixels(41, IGrRGB(255, 128, 0));
    // A different last pixel shows that the 41st goes on a line of its own. A row is 41 x 3 = 123
    // bytes, the size of picstr.
    pixels.back() = IGrRGB(1, 2, 3);
    YYPsImageRows(41, 1, pixels);
    // An image file that is missing writes nothing and answers the loader's error; a real one
    // is placed like the rows above. The sender names the image file in the output name.
    OutputName() = "missing.png";
    ElementIX(2) = 2, ElementIY(2) = 1;
    YYDriverRequest(38);
    EXPECT_NE(ElementReply(), 0);
    EXPECT_EQ(WInfoError(1), ElementReply());
    // The first byte is the PNG row's filter type; a red and a blue pixel follow.
    fixtures::writeFile("two.png", fixtures::pngImage(2, 1, 8, 2, fixtures::Bytes{0, 255, 0, 0, 0, 0, 255}));
    OutputName() = "two.png";
    YYDriverRequest(38);
    EXPECT_EQ(ElementReply(), 0);
    // A size past any image the loader takes is refused (27) before memory is taken for it.
    ElementIX(2) = 100000, ElementIY(2) = 100000;
    YYDriverRequest(38);
    EXPECT_EQ(ElementReply(), 27);
    end();
    const Lines p = page("image.ps");
    // Rows above take 12 lines, the real image file 11 and the page end 1. A total of 24 therefore
    // also proves that the missing file and the refused size wrote nothing.
    ASSERT_EQ(p.size(), 24u);
    EXPECT_EQ(p[12 + 5], "2 1 8 [2 0 0 -1 0 1]");
    EXPECT_EQ(p[12 + 9], "ff00000000ff");
    EXPECT_EQ(Lines(p.begin(), p.begin() + 9),
              (Lines{"gsave", "/picstr 123 string def", "0.0 ro", "10.0 20.0 translate", "41.0 1.0 scale",
                     "41 1 8 [41 0 0 -1 0 1]", "{currentfile picstr readhexstring pop}", "false 3", "colorimage"}));
    std::string row;
    for (int i = 0; i < 40; ++i) row += "ff8000";
    EXPECT_EQ(p[9], row);
    EXPECT_EQ(p[10], "010203");
    EXPECT_EQ(p[11], "grestore");
}

TEST_F(PostScript, RenderedByAnOutsideInterpreterInThePicturesColours) {
    begin("picture.ps");
    colour(0, 0, 255);
    filledRectangle(50, 50, 150, 150);
    colour(0, 153, 0);
    filledRectangle(400, 300, 500, 400);
    colour(255, 0, 0);
    TextState.deviceVariant = 3;
    text("Pile group \xe9");
    end();
    ASSERT_TRUE(rendered("picture.ps", "picture.png"));
    // Landscape A4: the picture's (x, y) lies at column 568 - y and row 842 - 43 - x of the page.
    EXPECT_EQ(pixel("picture.png", 468, 699), "#0000FF");
    EXPECT_EQ(pixel("picture.png", 218, 349), "#009900");
    EXPECT_EQ(pixel("picture.png", 300, 300), "#FFFFFF");
}

TEST_F(PostScript, EpsBoundingBoxHoldsWhatTheInterpreterDraws) {
    eps();
    begin("box.eps");
    // Opens the clip to the whole picture, since in an EPS a fill is held to the clip area and
    // would otherwise shrink the measured box.
    ClipWindow.left = 0, ClipWindow.bottom = 0, ClipWindow.right = 756, ClipWindow.top = 540;
    filledRectangle(10, 10, 200, 100);
    end();
    const std::string out = harness::commandOutput("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox box.eps");
    const auto at = out.find("%%BoundingBox:");
    ASSERT_NE(at, std::string::npos) << out;
    std::array<int, 4> box{};
    // Skips the 14 characters of the label; strtol then moves s past each number it reads.
    const char* s = out.c_str() + at + 14;
    for (int& v : box) v = static_cast<int>(std::strtol(s, const_cast<char**>(&s), 10));
    // Turned a quarter into the 540 x 756 box: (x, y) goes to (540 - y, x).
    const std::array<int, 4> expected{440, 10, 530, 200};
    // One point of slack covers the interpreter's rounding of the box to whole points.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(box[k], expected[k], 1) << out;
    std::array<int, 4> info{};
    IGrFileInfo("box.eps", info, 4);
    EXPECT_EQ(info[0], GraphicsFilePostScript);
    EXPECT_EQ(info[1], 540);
    EXPECT_EQ(info[2], 756);
    EXPECT_EQ(info[3], 1);
}

TEST_F(PostScript, LineStateIsWrittenOnChangeAndPagesAreNumbered) {
    begin("state.ps");  // starts with width 5
    // Widths count tenths of a point, so 7 is written as "0.7 w". The second request 30 finds the
    // width unchanged and writes nothing.
    HardcopyState.HardcopyOption(HardcopyOptionCode::HardcopyLineWidth) = 7;
    YYDriverRequest(30);
    YYDriverRequest(30);
    YYDriverRequest(29);                       // type 0, as written at the start: nothing
    GrState.lines.type = 2;
    YYDriverRequest(29);
    YYDriverRequest(36);
    HardcopyState.HardcopyOption(HardcopyOptionCode::LineCapOption) = 1;
    YYDriverRequest(37);
    // Element 20 with reply 1 ends the page and numbers the next. The line state is not written
    // again on page 2: showpage resets the graphics state, but the gsave and grestore around it
    // bring it back.
    ElementReply() = 1;
    YYDriverRequest(20);
    end();
    EXPECT_EQ(page("state.ps"), (Lines{"0.7 w", "[6 6] 3 d", "0 setlinejoin", "5.0 setmiterlimit", "1 setlinecap",
                                       "gsave showpage grestore", "%%Page: 2 2", "gsave showpage grestore"}));
}
