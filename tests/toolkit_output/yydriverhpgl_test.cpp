// The HP-GL plotter driver: command files written element by element, checked line by line where
// the format fixes the bytes and drawn by an outside HP-GL converter.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/core/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/graphicsstate.h"
#include "toolkit/graphics/textstate.h"
#include "toolkit/output/elementarguments.h"
#include "toolkit/output/hardcopystate.h"
#include "toolkit/output/igrfileinfo.h"
#include "toolkit/output/yydriverhpgl.h"
#include "toolkit/output/yydriverrequest.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the HP-GL driver through shared element arguments: each drawing helper fills them, then
// sends a request number, except points(), which leaves the request to the caller. Drawing goes
// between begin() and end(), and the file is read back only afterwards.
class Hpgl : public Output {
protected:
    void SetUp() override {
        Output::SetUp();
        // Drawable units are the plotter's user units, so coordinates go out as they come.
        CurrentDrawable.width = CurrentDrawable.height = 32760;
        GrState.colours.model = 1;
        // The model goes in before the driver is selected, and tests that change single options do
        // so after selecting. Keep that order in new tests.
        PlotterModel = 2;
        YYDriverSelect(1, 1);
    }
    void begin(const std::string& name) {
        OutputName() = name;
        ElementReply() = 1;
        ElementIX(1) = 0;
        YYDriverRequest(18);
    }
    // Request 20 finishes the picture and 19 the file. They are separate steps: the pen test draws
    // between them and finds that drawing as the last lines of its file.
    void end() {
        ElementReply() = 0;
        YYDriverRequest(20);
        YYDriverRequest(19);
    }
    void line(float x1, float y1, float x2, float y2) {
        ElementX(1) = x1, ElementY(1) = y1, ElementX(2) = x2, ElementY(2) = y2;
        YYDriverRequest(2);
    }
    void points(const std::vector<std::array<float, 2>>& p) {
        // The point arrays need their room before they are filled. They count from 1, so p[0] goes
        // to PointsX(1).
        PolygonWork.allocate(static_cast<int>(p.size()));
        for (std::size_t i = 0; i < p.size(); ++i) PointsX(static_cast<int>(i + 1)) = p[i][0], PointsY(static_cast<int>(i + 1)) = p[i][1];
        ElementCount() = static_cast<int>(p.size());
    }
    void colour(int slot) {
        GrState.colours.current.slot = slot;
        YYDriverRequest(3);
    }
    // The lines between the picture's frame (up to its first full-picture scaling) and its end.
    static Lines body(const std::string& name) {
        const Lines all = fileLines(name);
        // The whole line must match, so records that merely end in this scaling are passed over.
        // Only the first match counts, because circles and arcs write the same line again later.
        auto from = std::find(all.begin(), all.end(), "SC0 32760 0 32760");
        auto to = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("SC-3 ", 0) == 0; });
        // Without a recognisable frame the whole file comes back, so a failed comparison shows
        // what was written. Otherwise the frame's scaling line and the closing SC-3 record are
        // both left out.
        if (from == all.end() || to < from) return all;
        return Lines(from + 1, to);
    }
};

}  // namespace

TEST_F(Hpgl, SetUpOfModelTwoGivesAPictureInPoints) {
    // A value the call cannot leave in place unnoticed: the reply expected in the same variable is
    // 1.
    ElementCount() = -999;
    YYDriverHpgl(1);
    EXPECT_EQ(ElementCount(), 1);
    const HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    using namespace HardcopyOptionCode;
    // These values agree with the IP line of the next test at about 14.18 plotter units a point:
    // 28 gives 397, 28 + 750 = 778 gives 11032, and 544 gives 7714.
    EXPECT_EQ(o(PictureX), 28);
    EXPECT_EQ(o(PictureWidth), 750);
    EXPECT_EQ(o(PictureHeight), 544);
    EXPECT_EQ(o(FillDensity), 80);
    EXPECT_EQ(HardcopyState.PenCount, 6);
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), "dorvplot.plt");
    EXPECT_EQ(DeviceCapabilities.hardcopy, "00000100000011100010001001010");
}

TEST_F(Hpgl, PictureFrameAndEndByModelOrientationAndOnOffCodes) {
    // The head holds only the opening lines to compare, so a case may list fewer than the file
    // has. Orientation 1 goes with RO0 and 0 with RO90.
    struct Case {
        int model, orientation, onOff;
        Lines head;
        std::string last;
    } cases[] = {
        {2, 1, 0,
         {"IN; IP 397 0 11032 7714", "RO0; IP 397 0 11032 7714", "DT\x04", "DI1. 0.", "SC-2 10 0 32760", "SC-13 2 0 32760",
          "SC0 32760 0 32760"},
         "PU;SP0 ;"},
        {2, 0, 0, {"IN; IP 397 0 11032 7714", "RO90; IP 397 0 11032 7714"}, "PU;SP0 ;"},
        {7, 1, 0, {"IN; IP 0 0 10865 7591", "RO0; IP 0 0 10865 7591"}, "PU;SP0 ;PG;"},
        {8, 1, 1, {"\x1b.Y", "IN; IP 0 0 15959 10865"}, "\x1b.Z"},
    };
    for (const Case& c : cases) {
        PlotterModel = c.model;
        YYDriverSelect(1, 1);
        // Set after the selection in each round, so that the case's own values are in force when
        // begin() writes the frame.
        HardcopyState.HardcopyOption(HardcopyOptionCode::Orientation) = c.orientation;
        HardcopyState.HardcopyOption(HardcopyOptionCode::DeviceOnOff) = c.onOff;
        begin("frame.plt");
        end();
        const Lines l = fileLines("frame.plt");
        ASSERT_GE(l.size(), c.head.size() + 2) << c.model;
        EXPECT_EQ(Lines(l.begin(), l.begin() + static_cast<long>(c.head.size())), c.head) << c.model;
        EXPECT_EQ(l.back(), c.last) << c.model;
        // The closing record stands just before the last line. With the on/off codes the final
        // escape line follows as well, which moves the record to third from the end.
        EXPECT_EQ(l[l.size() - (c.onOff ? 3 : 2)], "SC-3 32 0 32760;SC0 32760 0 32760") << c.model;
    }
}

TEST_F(Hpgl, ThePenIsLiftedOnlyWhereItDoesNotStandAlready) {
    begin("pen.plt");
    line(0, 0, 100, 100);
    line(100, 100, 200, 50);        // from where the pen stands: PD only
    line(200.001f, 50, 300, 300);   // the least difference lifts it
    ElementX(1) = 300, ElementY(1) = 300;
    YYDriverRequest(26);            // a point where the pen stands
    ElementText() = "AB";
    ElementIX(1) = 2;
    ElementX(1) = 1000, ElementY(1) = 1000;
    YYDriverRequest(22);
    // The same coordinates as the point drawn before the label, yet a PU is expected again.
    line(300, 300, 0, 0);           // after a label no position is held
    end();
    const Lines b = body("pen.plt");
    // Six lines from four elements: PU and PD for the first line, PD alone for the second, PU and
    // PD for the third, and PD alone for the point. The move to the label comes later and is not
    // compared.
    const Lines head(b.begin(), b.begin() + 6);
    EXPECT_EQ(head, (Lines{"PU0 0", "PD100 100", "PD200 50", "PU200 50", "PD300 300", "PD300 300"}));
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[b.size() - 3], "LBAB\x04");
    EXPECT_EQ(b[b.size() - 2], "PU300 300");
    EXPECT_EQ(b.back(), "PD0 0");
}

// Tests both sides of the limit: 127 points go out bare, 128 between a GM line with a size and an
// empty GM.
TEST_F(Hpgl, PolygonsAboveOneHundredTwentySevenPointsAreFramedByGm) {
    for (const int n : {127, 128}) {
        begin("polygon.plt");
        std::vector<std::array<float, 2>> p;
        for (int i = 0; i < n; ++i) p.push_back({static_cast<float>(100 * i), static_cast<float>(i % 2 * 500)});
        points(p);
        YYDriverRequest(15);
        end();
        const Lines b = body("polygon.plt");
        // One PU, one PM0, n - 1 PD lines and one PM2;FP make n + 2 lines, so 129 for 127 points.
        // The two GM lines bring 128 points to 132.
        ASSERT_EQ(b.size(), static_cast<std::size_t>(n + 2 + (n > 127 ? 2 : 0))) << n;
        // Shifts the indexes below by one where a GM line comes first. The size in that line,
        // 1792, is 14 times 128.
        const std::size_t g = n > 127 ? 1 : 0;
        if (n > 127) {
            EXPECT_EQ(b.front(), "GM1792");
        }
        EXPECT_EQ(b[g], "PU0 0");
        EXPECT_EQ(b[g + 1], "PM0");
        EXPECT_EQ(b[g + 2], "PD100 500");
        EXPECT_EQ(b[g + 1 + static_cast<std::size_t>(n)], "PM2;FP");
        EXPECT_EQ(b.back(), n > 127 ? "GM" : "PM2;FP");
    }
}

TEST_F(Hpgl, ColoursChoosePensByPaletteGroupAndAlwaysLeaveAReplayRecord) {
    // Red is the lowest byte of a colour, so this blue appears in the replay record as 16711680
    // and the red below as 255.
    GrState.colours.palette[16] = 0xFF0000;   // blue
    GrState.colours.palette[40] = 0x0000FF;   // red, the same pen group as 16
    GrState.colours.palette[223] = 0;
    begin("pens.plt");
    colour(16);
    colour(40);
    colour(223);
    line(0, 0, 10, 10);
    ElementReply() = 0;
    YYDriverRequest(20);                      // the next picture's drawing selects its pen again
    line(10, 10, 20, 20);
    YYDriverRequest(19);
    const Lines all = fileLines("pens.plt");
    const Lines b = body("pens.plt");
    // Slot 16 selects pen 3. Slot 40 shares that pen, so it adds only its colour record, while
    // slot 223 brings a pen change and a record.
    EXPECT_EQ(b, (Lines{"PU;SP3", "SC-1 16711680 0 32760;SC0 32760 0 32760", "SC-1 255 0 32760;SC0 32760 0 32760",
                        "PU;SP2", "SC-1 0 0 32760;SC0 32760 0 32760", "PU0 0", "PD10 10"}));
    const Lines tail(all.end() - 3, all.end());
    // The end of the picture put the pen away, so SP2 is written again. The position is still
    // held: the line starts at 10 10, where the last one stopped, and needs no PU.
    EXPECT_EQ(tail, (Lines{"PU;SP0 ;", "SP2", "PD20 20"}));
}

TEST_F(Hpgl, ReplayAndPenWidthLinesOnlyWithTheReplayOption) {
    for (const int replay : {0, 1}) {
        YYDriverSelect(1, 1);
        HardcopyState.HardcopyOption(HardcopyOptionCode::ReplayInfo) = replay;
        begin("replay.plt");
        colour(5);
        YYDriverRequest(30);
        YYDriverRequest(21);
        GrState.fill.style = 4;
        ElementShapeKind() = 3;
        YYDriverRequest(41);
        end();
        int records = 0, widths = 0;
        for (const std::string& l : fileLines("replay.plt")) {
            // Only a record at the start of a line counts, so a line that goes on with SC0 after
            // its record adds one.
            records += l.rfind("SC-", 0) == 0;
            if (l.rfind("PW", 0) == 0) {
                ++widths;
                EXPECT_EQ(l, "PW0.141");
            }
        }
        // Of the six records, two belong to the frame (SC-2 and SC-13) and one to the end (SC-3).
        // The requests in between account for the other three.
        EXPECT_EQ(records, replay ? 6 : 0);
        EXPECT_EQ(widths, replay);
        const std::string text = fileText("replay.plt");
        // The fill type and its spacing are drawing commands, so they are expected with the replay
        // option on or off.
        EXPECT_NE(text.find("FT2;PT 0.28\r\n"), std::string::npos);
        EXPECT_EQ(text.find("SC-6 4 2 32763;SC0") != std::string::npos, replay == 1);
    }
}

TEST_F(Hpgl, LabelTerminatorFollowsDtUnlessItIsABlank) {
    const std::pair<int, std::string> cases[] = {{4, "DT\x04"}, {59, "DT;"}, {32, "DT"}};
    for (const auto& [terminator, expected] : cases) {
        YYDriverSelect(1, 1);
        HardcopyState.HardcopyOption(HardcopyOptionCode::LabelTerminator) = terminator;
        begin("dt.plt");
        ElementText() = "x";
        ElementIX(1) = 1;
        YYDriverRequest(22);
        end();
        const Lines l = fileLines("dt.plt");
        // The DT line is the third of the frame, after the IN and RO lines.
        EXPECT_EQ(l[2], expected);
        // The label itself ends in the terminator even when that is a blank. Finding "LBx " also
        // shows that reading the file keeps trailing blanks, so the bare DT above really has none.
        EXPECT_NE(std::find(l.begin(), l.end(), "LBx" + std::string(1, static_cast<char>(terminator))), l.end());
    }
}

TEST_F(Hpgl, CirclesAndArcsDrawInAnIsotropicUserSpace) {
    begin("round.plt");
    // A filled ellipse twice as wide as high: x user units halved, the radius with them.
    ElementX(1) = 10000, ElementY(1) = 10000, ElementX(2) = 1000, ElementAngle() = 0, ElementRatio() = 0.5f;
    // Ratio 0.5 gives an x range of 32760 / 2 = 16380 and a radius of 1000 / 2 = 500. The move to
    // the centre is written before the scaling changes, hence still 10000 10000.
    YYDriverRequest(5);
    // Arcs in both scalings: centre and radius follow the user units they are written in.
    ElementX(3) = 0, ElementY(3) = std::numbers::pi_v<float> / 2, ElementX(4) = 0, ElementY(4) = 90;
    ElementCount() = 0;
    // In the halved x scale the centre is at 5000 and the radius 500, so the arc starts at 5500
    // 10000 and turns 90 degrees.
    YYDriverRequest(13);
    ElementRatio() = 2;
    // Ratio 2 halves the y range instead: the centre's y becomes 5000, the radius stays 1000 and
    // the arc starts at 11000 5000.
    YYDriverRequest(13);
    ElementRatio() = 1;
    ElementCount() = 1;
    YYDriverRequest(34);                       // a pie: wedge from the centre
    ElementCount() = 0;
    ElementAngle() = 30;
    // Cleared first, so that the 2 checked below can only come from this request. The refused pie
    // leaves no line in the file.
    ElementReply() = 0;
    YYDriverRequest(34);                       // turned: refused
    EXPECT_EQ(ElementReply(), 2);
    end();
    EXPECT_EQ(body("round.plt"),
              (Lines{"PU10000 10000", "SC0 16380 0 32760", "PM0", "CI500 0", "PM2;FP", "SC0 32760 0 32760",
                     "SC0 16380 0 32760", "PU5500 10000", "PD;", "AA5000 10000 90.0", "SC0 32760 0 32760",
                     "SC0 32760 0 16380", "PU11000 5000", "PD;", "AA10000 5000 90.0", "SC0 32760 0 32760",
                     "PU10000 10000", "SC0 32760 0 32760", "EW1000 0.0 90.0", "SC0 32760 0 32760"}));
}

TEST_F(Hpgl, AnOutsideConverterDrawsTheFileWithInkWhereThePicturesLinesAre) {
    begin("picture.plt");
    colour(223);
    line(0, 0, 32760, 32760);
    line(0, 32760, 32760, 0);
    points({{2000, 2000}, {8000, 2000}, {8000, 6000}});
    YYDriverRequest(15);
    ElementX(1) = 24000, ElementY(1) = 8000, ElementX(2) = 3000, ElementAngle() = 0, ElementRatio() = 1;
    YYDriverRequest(4);
    ElementText() = "Pile group";
    ElementIX(1) = 10;
    ElementX(1) = 2000, ElementY(1) = 28000;
    YYDriverRequest(22);
    end();
    // Needs hp2xx on the machine, and ImageMagick's convert for the size below.
    ASSERT_EQ(std::system("hp2xx -q -m png -f picture.png picture.plt"), 0);
    const std::string size = commandOutput("convert picture.png -format '%w %h' info:");
    const int w = std::atoi(size.c_str()), h = std::atoi(size.c_str() + size.find(' '));
    ASSERT_GT(w, 100);
    // The diagonals span the picture, so the image's corners are the picture's.
    EXPECT_TRUE(inkNear("picture.png", w / 2, h / 2));
    // Image rows count downwards while plotter y counts upwards. This point lies on the falling
    // diagonal, and the next one in the empty space above the crossing.
    EXPECT_TRUE(inkNear("picture.png", w / 4, h / 4));
    EXPECT_FALSE(inkNear("picture.png", w / 2, h / 4));
    // About x 4914, y 3931 in user units, just under the slanted side, which is at y 3943 there.
    EXPECT_TRUE(inkNear("picture.png", w * 15 / 100, h * 88 / 100));   // inside the filled triangle
    EXPECT_TRUE(inkNear("picture.png", w * 24000 / 32760, h * (32760 - 5000) / 32760));  // the circle's bottom
}

TEST_F(Hpgl, TheFileIsRecognisedWithItsPlotterModel) {
    begin("known.plt");
    end();
    // Starts as zeros, so a value that is never filled in fails the checks. A frame without any
    // drawing is enough to be recognised, and 750 and 6 are model 2's picture width and pen count.
    std::array<int, 4> info{};
    IGrFileInfo("known.plt", info, 4);
    EXPECT_EQ(info[0], GraphicsFileHpgl);
    EXPECT_EQ(info[1], 750);
    EXPECT_EQ(info[3], 6);
}
