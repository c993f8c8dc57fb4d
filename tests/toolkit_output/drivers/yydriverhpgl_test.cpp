// The HP-GL and HP-GL/2 drivers: command files written element by element, checked line by line where
// the format fixes the bytes and drawn by an outside HP-GL converter;
// HP-GL/2, which no Debian package reads, is read back by a small reader of the tests' own.
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/windows/windowtable.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/graphics/text/textstate.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/igrhardcopy.h"
#include "toolkit/output/drivers/yydriverhpgl.h"
#include "toolkit/output/drivers/yydriverhpgl2.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/imagefiles/igrfileinfo.h"

namespace {

using Lines = std::vector<std::string>;

// Both plotter drivers, device 1 (HP-GL) or 12 (HP-GL/2).
class Plotter : public Output {
protected:
    explicit Plotter(int device) : device_(device) {}
    void SetUp() override {
        Output::SetUp();
        // Drawable units are the plotter's user units, so coordinates go out as they come.
        pictureDrawable(32760, 32760);
        GrState.colours.model = 1;
        PlotterModel = 2;
        Hpgl2Device = 2;
        YYDriverSelect(GraphicsElementCode::SetUp, device_);
    }
    // A hard copy started into the file; what the start writes is not the body.
    void begin(const std::string& name) {
        beginPicture(name);
        startLines_ = fileLines(name).size();
    }
    void end() { endPicture(); }
    // One label "A" from (1000, 2000) to (3000, 2000) after a change of font, so that the size
    // goes out before it; the lines starting "SR" and "PU" that it writes.
    Lines label(int fontState, int justify = 0) {
        TextState.pitchState = fontState;
        TextState.alignment = justify;
        begin("label.plt");
        YYDriverRequest(GraphicsElementCode::TextFont);
        ElementText() = "A";
        ElementIX(1) = 1;
        ElementX(1) = 1000, ElementY(1) = 2000, ElementX(3) = 3000, ElementY(3) = 2000;
        YYDriverRequest(22);
        end();
        Lines sizeAndStart;
        for (const std::string& l : body("label.plt"))
            if (l.rfind("SR", 0) == 0 || (l.rfind("PU", 0) == 0 && l.size() > 2 && std::isdigit(static_cast<unsigned char>(l[2]))))
                sizeAndStart.push_back(l);
        return sizeAndStart;
    }
    // The character cell, the area and the text's advance and offset vectors of the labels:
    // CharWidth 0.3 and CharHeight 0.2 of an area half the drawable's width; one character
    // along (110, 40), one character height across (55, 215).
    static void labelState() {
        TextState.charWidth = 0.3f, TextState.charHeight = 0.2f;
        GrState.area.width = 0.5f;
        TextState.advanceX = 110, TextState.advanceY = 40;
        TextState.downX = 55, TextState.downY = -215;
        ASSERT_EQ(TextOffsetX(), 55.0f);
        ASSERT_EQ(TextOffsetY(), 215.0f);
    }
    void points(const std::vector<std::array<float, 2>>& p) {
        PolygonWork.allocate(static_cast<int>(p.size()));
        for (std::size_t i = 0; i < p.size(); ++i) PointsX(static_cast<int>(i + 1)) = p[i][0], PointsY(static_cast<int>(i + 1)) = p[i][1];
        ElementCount() = static_cast<int>(p.size());
    }
    void colour(int slot) {
        GrState.colours.current.slot = slot;
        YYDriverRequest(3);
    }
    // The lines between the hard copy's start (its frame and the state it starts with) and its end.
    Lines body(const std::string& name) const {
        const Lines all = fileLines(name);
        const auto from = all.begin() + static_cast<std::ptrdiff_t>(std::min(startLines_, all.size()));
        auto to = std::find_if(from, all.end(), [](const std::string& l) {
            return l.rfind("SC-3 ", 0) == 0 || l == "CO\"3 32\"";
        });
        return Lines(from, to);
    }

private:
    int device_;
    std::size_t startLines_ = 0;
};

class Hpgl : public Plotter {
protected:
    Hpgl() : Plotter(1) {}
};

class Hpgl2 : public Plotter {
protected:
    Hpgl2() : Plotter(12) {}
    void device(int d) {
        Hpgl2Device = d;
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Hpgl2);
    }
};

// What an HP-GL/2 reader makes of a file: whether the PCL framing is whole (enter HP-GL/2 first,
// back to PCL last, every line ending in CR LF), and the polylines the PU and PE instructions
// draw, in plotter units.
struct Hpgl2Reading {
    bool framed = false;
    std::vector<std::vector<std::array<long, 2>>> polylines;
};

Hpgl2Reading readHpgl2(const std::string& file) {
    Hpgl2Reading r;
    const std::string text = harness::fileBytes(file);
    const Lines lines = Output::fileLines(file);
    r.framed = !lines.empty() && lines.front() == "\x1b%0B" && lines.back() == "\x1b%0A" &&
               text.size() >= 2 && text.substr(text.size() - 2) == "\r\n";
    std::array<long, 2> pen{0, 0};
    bool continuing = false;
    for (const std::string& line : lines) {
        if (line.rfind("PU", 0) == 0 && line.size() > 2 && line[2] != ';') {
            pen[0] = std::strtol(line.c_str() + 2, nullptr, 10);
            pen[1] = std::strtol(line.c_str() + line.find(' '), nullptr, 10);
            continuing = false;
            continue;
        }
        if (line.rfind("PE", 0) != 0) {
            continuing = false;
            continue;
        }
        if (!continuing) r.polylines.push_back({pen});
        continuing = true;
        // Base-32 digits, low first: 63..94 go on, 95..126 end a number; odd numbers are negative.
        std::size_t k = 2;
        if (k < line.size() && line[k] == '7') ++k;
        long value = 0, weight = 1;
        std::vector<long> numbers;
        for (; k < line.size() && line[k] != ';'; ++k) {
            const int c = static_cast<unsigned char>(line[k]);
            const bool last = c >= 95;
            value += weight * (last ? c - 95 : c - 63);
            weight *= 32;
            if (!last) continue;
            numbers.push_back(value % 2 ? -(value - 1) / 2 : value / 2);
            value = 0, weight = 1;
        }
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            pen = {pen[0] + numbers[i], pen[1] + numbers[i + 1]};
            r.polylines.back().push_back(pen);
        }
    }
    return r;
}

}  // namespace

TEST_F(Hpgl, SetUpOfModelTwoGivesAPictureInPoints) {
    ElementCount() = -999;
    YYDriverHpgl(1);
    EXPECT_EQ(ElementCount(), 1);
    const HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    using namespace HardcopyOptionCode;
    EXPECT_EQ(o(PictureX), 28);
    EXPECT_EQ(o(PictureWidth), 750);
    EXPECT_EQ(o(PictureHeight), 544);
    EXPECT_EQ(o(FillDensity), 80);
    EXPECT_EQ(HardcopyState.PenCount, 6);
    EXPECT_EQ(HardcopyState.DefaultOutputName.trimmed(), "dorvplot.plt");
    EXPECT_EQ(DeviceCapabilities.hardcopy, "00000100000011100010001001010");
}

TEST_F(Hpgl, PictureFrameAndEndByModelOrientationAndOnOffCodes) {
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
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Hpgl);
        HardcopyState.HardcopyOption(HardcopyOptionCode::Orientation) = c.orientation;
        HardcopyState.HardcopyOption(HardcopyOptionCode::DeviceOnOff) = c.onOff;
        begin("frame.plt");
        end();
        const Lines l = fileLines("frame.plt");
        ASSERT_GE(l.size(), c.head.size() + 2) << c.model;
        EXPECT_EQ(Lines(l.begin(), l.begin() + static_cast<long>(c.head.size())), c.head) << c.model;
        EXPECT_EQ(l.back(), c.last) << c.model;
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
    line(300, 300, 0, 0);           // after a label no position is held
    end();
    const Lines b = body("pen.plt");
    const Lines head(b.begin(), b.begin() + 6);
    EXPECT_EQ(head, (Lines{"PU0 0", "PD100 100", "PD200 50", "PU200 50", "PD300 300", "PD300 300"}));
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[b.size() - 3], "LBAB\x04");
    EXPECT_EQ(b[b.size() - 2], "PU300 300");
    EXPECT_EQ(b.back(), "PD0 0");
}

TEST_F(Hpgl, PolygonsAboveOneHundredTwentySevenPointsAreFramedByGm) {
    for (const int n : {127, 128}) {
        begin("polygon.plt");
        std::vector<std::array<float, 2>> p;
        for (int i = 0; i < n; ++i) p.push_back({static_cast<float>(100 * i), static_cast<float>(i % 2 * 500)});
        points(p);
        YYDriverRequest(15);
        end();
        const Lines b = body("polygon.plt");
        ASSERT_EQ(b.size(), static_cast<std::size_t>(n + 2 + (n > 127 ? 2 : 0))) << n;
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
    EXPECT_EQ(b, (Lines{"PU;SP3", "SC-1 16711680 0 32760;SC0 32760 0 32760", "SC-1 255 0 32760;SC0 32760 0 32760",
                        "PU;SP2", "SC-1 0 0 32760;SC0 32760 0 32760", "PU0 0", "PD10 10"}));
    const Lines tail(all.end() - 3, all.end());
    EXPECT_EQ(tail, (Lines{"PU;SP0 ;", "SP2", "PD20 20"}));
}

// A colour given as an RGB value has no palette number: it takes the pen of the palette slot
// that holds it (or the nearest), never a number outside the pen table.
TEST_F(Hpgl, AnRgbColourTakesThePenOfItsPaletteSlot) {
    GrState.colours.palette[40] = 0x0000FF;  // red, pen group 1: pen 3
    begin("rgbpen.plt");
    GrState.colours.model = 2;
    GrState.colours.current = GrColour{-1, 0x0000FF, 0x0000FF, 0};
    YYDriverRequest(3);
    end();
    const Lines b = body("rgbpen.plt");
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.front(), "PU;SP3");
}

TEST_F(Hpgl, ReplayAndPenWidthLinesOnlyWithTheReplayOption) {
    for (const int replay : {0, 1}) {
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Hpgl);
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
            records += l.rfind("SC-", 0) == 0;
            if (l.rfind("PW", 0) == 0) {
                ++widths;
                EXPECT_EQ(l, "PW0.141");
            }
        }
        // The hard copy starts with its line width and font: one record of each more.
        EXPECT_EQ(records, replay ? 8 : 0);
        EXPECT_EQ(widths, 2 * replay);
        const std::string text = harness::fileBytes("replay.plt");
        EXPECT_NE(text.find("FT2;PT 0.28\r\n"), std::string::npos);
        EXPECT_EQ(text.find("SC-6 4 2 32763;SC0") != std::string::npos, replay == 1);
    }
}

TEST_F(Hpgl, LabelTerminatorFollowsDtUnlessItIsABlank) {
    const std::pair<int, std::string> cases[] = {{4, "DT\x04"}, {59, "DT;"}, {32, "DT"}};
    for (const auto& [terminator, expected] : cases) {
        YYDriverSelect(GraphicsElementCode::SetUp, HardcopyDevice::Hpgl);
        HardcopyState.HardcopyOption(HardcopyOptionCode::LabelTerminator) = terminator;
        begin("dt.plt");
        ElementText() = "x";
        ElementIX(1) = 1;
        YYDriverRequest(22);
        end();
        const Lines l = fileLines("dt.plt");
        EXPECT_EQ(l[2], expected);
        EXPECT_NE(std::find(l.begin(), l.end(), "LBx" + std::string(1, static_cast<char>(terminator))), l.end());
    }
}

// The size by hand: sx = w x CharWidth x UnitScaleX x 100 / (1.5 W), sy = h x CharHeight x
// UnitScaleY x 100 / (2 H), UnitScaleX being half of W here: sx = w x 10, sy = h x 10, with
// (w, h) = (1, 1) for fixed pitch and (1.007, 1.211) otherwise. The start: x1 + d x advance +
// c x offset, y1 + d x advance - c x offset, (d, c) = (0.22, 0.22) for fixed pitch, else (0, 0.3),
// truncated: (1000 + 24.2 + 12.1, 2000 + 8.8 - 47.3) and (1000 + 16.5, 2000 - 64.5).
TEST_F(Hpgl, LabelSizeAndStartByTheFontState) {
    labelState();
    EXPECT_EQ(label(0), (Lines{"SR10.00 10.00", "PU1036 1961"}));
    EXPECT_EQ(label(1), (Lines{"SR10.07 12.11", "PU1016 1935"}));
    EXPECT_EQ(label(2), (Lines{"SR10.07 12.11", "PU1016 1935"}));
    // A quarter-turned picture 400 points wide and 800 high, whose aspect is then 800 / 400:
    // sx times 2, sy divided by 2 (the whole square drawable as the area, so that turning it
    // changes no unit scale).
    GrState.area.width = 1;
    GrState.area.rotation = 90;
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth) = 400;
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureHeight) = 800;
    EXPECT_EQ(label(0).front(), "SR40.00 5.00");
}

TEST_F(Hpgl, CirclesAndArcsDrawInAnIsotropicUserSpace) {
    // A square picture: the square drawable's units are alike on paper.
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureHeight) = HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth);
    begin("round.plt");
    // A filled ellipse twice as wide as high: x user units halved, the radius with them.
    ElementX(1) = 10000, ElementY(1) = 10000, ElementX(2) = 1000, ElementAngle() = 0, ElementRatio() = 0.5f;
    YYDriverRequest(5);
    // Arcs in both scalings: centre and radius follow the user units they are written in.
    ElementX(3) = 0, ElementY(3) = std::numbers::pi_v<float> / 2, ElementX(4) = 0, ElementY(4) = 90;
    ElementCount() = 0;
    YYDriverRequest(13);
    ElementRatio() = 2;
    YYDriverRequest(13);
    ElementRatio() = 1;
    ElementCount() = 1;
    YYDriverRequest(34);                       // a pie: wedge from the centre
    ElementCount() = 0;
    ElementAngle() = 30;
    ElementReply() = 0;
    YYDriverRequest(34);                       // turned: refused
    EXPECT_EQ(ElementReply(), 2);
    ElementAngle() = 0, ElementRatio() = 1e6f;
    YYDriverRequest(4);                        // flatter than a user unit: y range 0
    end();
    EXPECT_EQ(body("round.plt"),
              (Lines{"PU10000 10000", "SC0 16380 0 32760", "PM0", "CI500 0", "PM2;FP", "SC0 32760 0 32760",
                     "SC0 16380 0 32760", "PU5500 10000", "PD;", "AA5000 10000 90.0", "SC0 32760 0 32760",
                     "SC0 32760 0 16380", "PU11000 5000", "PD;", "AA10000 5000 90.0", "SC0 32760 0 32760",
                     "PU10000 10000", "SC0 32760 0 32760", "EW1000 0.0 90.0", "SC0 32760 0 32760",
                     "PU10000 10000", "SC0 32760 0 0", "CI1000 0", "SC0 32760 0 32760"}));
}

TEST_F(Hpgl, AnOutsideConverterDrawsTheFileWithInkWhereThePicturesLinesAre) {
    // A square picture, so that the circle is round in the drawable's units too.
    HardcopyState.HardcopyOption(HardcopyOptionCode::PictureHeight) = HardcopyState.HardcopyOption(HardcopyOptionCode::PictureWidth);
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
    ASSERT_EQ(std::system("hp2xx -q -m png -f picture.png picture.plt"), 0);
    const std::string size = harness::commandOutput("convert picture.png -format '%w %h' info:");
    const int w = std::atoi(size.c_str()), h = std::atoi(size.c_str() + size.find(' '));
    ASSERT_GT(w, 100);
    // The diagonals span the picture, so the image's corners are the picture's.
    EXPECT_TRUE(inkNear("picture.png", w / 2, h / 2));
    EXPECT_TRUE(inkNear("picture.png", w / 4, h / 4));
    EXPECT_FALSE(inkNear("picture.png", w / 2, h / 4));
    EXPECT_TRUE(inkNear("picture.png", w * 15 / 100, h * 88 / 100));   // inside the filled triangle
    EXPECT_TRUE(inkNear("picture.png", w * 24000 / 32760, h * (32760 - 5000) / 32760));  // the circle's bottom
}

TEST_F(Hpgl, TheFileIsRecognisedWithItsPlotterModel) {
    begin("known.plt");
    end();
    std::array<int, 4> info{};
    IGrFileInfo("known.plt", info, 4);
    EXPECT_EQ(info[0], GraphicsFileHpgl);
    EXPECT_EQ(info[1], 750);
    EXPECT_EQ(info[3], 6);
}

TEST_F(Hpgl2, PageFramingByDevice) {
    struct Case {
        int device;
        Lines head, tail;
    } cases[] = {
        {2,
         {"\x1b%0B", "IN; IP 0 0 10851 7916", "RO90; IP 0 0 10851 7916", "DT\x04", "DI1. 0.", "TR0", "AD1,14;SA", "NP256",
          "CO\"13 2 1.2 10\"", "CO\"2 0\"", "SC0 32760 0 32760"},
         {"CO\"3 32\"", "\x1b%1A\x1b&l01X\f\x1b%0B", "\x1b%0A"}},
        {4, {"IN; IP 0 0 15832 10851", "RO0; IP 0 0 15832 10851"}, {"CO\"3 32\"", "PG"}},
        {1, {"\x1b%0B", "IN; IP 0 0 10851 7916", "RO90; IP 0 0 10851 7916", "DT\x04", "DI1. 0.", "TR0",
             "CO\"13 1 1.5 10\""}, {}},
    };
    for (const Case& c : cases) {
        device(c.device);
        begin("frame.plt");
        end();
        const Lines l = fileLines("frame.plt");
        ASSERT_GE(l.size(), c.head.size() + c.tail.size());
        EXPECT_EQ(Lines(l.begin(), l.begin() + static_cast<long>(c.head.size())), c.head) << c.device;
        EXPECT_EQ(Lines(l.end() - static_cast<long>(c.tail.size()), l.end()), c.tail) << c.device;
    }
}

TEST_F(Hpgl2, TitleCutToTheLineAndCopiesInTwoDigits) {
    HardcopyState.HardcopyOption(HardcopyOptionCode::Copies) = 100;
    IGrHardcopy("title.plt", "Pile group under the design load case with the cap at its final level");
    end();
    const Lines l = fileLines("title.plt");
    EXPECT_EQ(l[1], "CO: Pile group under the design load case with the");
    EXPECT_EQ(l[l.size() - 2], "\x1b%1A\x1b&l**X\f\x1b%0B");
}

TEST_F(Hpgl2, MonochromeDevicesHaveTwoPens) {
    struct Case {
        int change, slot;
        std::string pen;
    } cases[] = {{0, 0, "PU;SP0"}, {0, 5, "PU;SP1"}, {0, 223, "PU;SP1"}, {1, 223, "PU;SP0"}, {1, 0, "PU;SP1"}};
    for (const Case& c : cases) {
        device(1);
        HardcopyState.HardcopyOption(HardcopyOptionCode::ColourChange) = c.change;
        begin("pens.plt");
        colour(c.slot);
        end();
        // The pen in use at the end: the colour's, chosen at the start when it was already current.
        const Lines l = fileLines("pens.plt");
        const auto pen = std::find_if(l.rbegin(), l.rend(), [](const std::string& line) { return line.rfind("PU;SP", 0) == 0; });
        ASSERT_NE(pen, l.rend());
        EXPECT_EQ(*pen, c.pen) << c.change << " " << c.slot;
    }
}

TEST_F(Hpgl2, ColourDevicesDefineEachPenOnceAPicture) {
    GrState.colours.palette[5] = 0x0000FF;
    begin("colours.plt");
    colour(5);
    colour(223);
    colour(5);
    ElementCount() = 7, ElementIX(1) = 0x00FF00;
    YYDriverRequest(28);
    colour(7);
    end();
    // Pen 223, the colour current at the start, was defined by the start.
    EXPECT_EQ(body("colours.plt"), (Lines{"PC5 255 0 0", "PU;SP 5", "CO\"1 255\"", "PU;SP223", "CO\"1 0\"",
                                          "PU;SP 5", "CO\"1 255\"", "PC7 0 255 0", "PU;SP 7", "CO\"1 0\""}));
}

// An RGB colour chosen before the hard copy opened has no palette slot yet: it takes the pen of
// its nearest slot, defined in its own colour, not pen 0.
TEST_F(Hpgl2, AnRgbColourTakesThePenOfItsPaletteSlot) {
    GrState.colours.palette[40] = 0x0000FF;
    begin("rgbpen2.plt");
    GrState.colours.model = 2;
    GrState.colours.current = GrColour{-1, 0x0000FF, 0x0000FF, 0};
    YYDriverRequest(3);
    end();
    const Lines b = body("rgbpen2.plt");
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[0], "PC40 255 0 0");
    EXPECT_EQ(b[1], "PU;SP 40");
}

TEST_F(Hpgl2, PolylinesAreEncodedRelativeToThePreviousPoint) {
    begin("encoded.plt");
    points({{0, 0}, {1, -1}, {17, 15}});
    YYDriverRequest(32);
    for (const int n : {33, 32}) {
        std::vector<std::array<float, 2>> p;
        for (int i = 0; i < n; ++i) p.push_back({static_cast<float>(i), 0});
        points(p);
        YYDriverRequest(32);
    }
    end();
    const Lines b = body("encoded.plt");
    ASSERT_EQ(b.size(), 7u);
    EXPECT_EQ(b[0], "PU0 0");
    EXPECT_EQ(b[1], "PE7ab?`?`;");                      // +1 -1, then 16 and 16
    EXPECT_EQ(b[2], "PU0 0");
    EXPECT_EQ(b[3], "CO\"14 33\"");
    EXPECT_EQ(b[4].substr(0, 7), "PE7a_a_");
    EXPECT_EQ(b[5], "PU0 0");
    EXPECT_EQ(b[6].substr(0, 7), "PE7a_a_");           // 32 points: no record
}

TEST_F(Hpgl2, OutsideReaderDecodesTheEncodedPointsWithinTheFraming) {
    begin("decoded.plt");
    std::vector<std::array<float, 2>> p;
    std::vector<std::array<long, 2>> expected;
    for (int i = 0; i < 300; ++i) {
        const float x = static_cast<float>((i * 7919) % 32760) + 0.75f, y = static_cast<float>((i * i * 31) % 32760) + 0.5f;
        p.push_back({x, y});
        expected.push_back({static_cast<long>(x), static_cast<long>(y)});
    }
    points(p);
    YYDriverRequest(32);
    YYDriverRequest(15);
    end();
    const Hpgl2Reading r = readHpgl2("decoded.plt");
    EXPECT_TRUE(r.framed);
    ASSERT_EQ(r.polylines.size(), 2u);
    EXPECT_EQ(r.polylines[0], expected);
    EXPECT_EQ(r.polylines[1], expected);
    for (const std::string& l : fileLines("decoded.plt")) EXPECT_LE(l.size(), 256u);
}

TEST_F(Hpgl2, OneRasterPatternServesFillsOfTheSameColourAndGlyphsFillSolid) {
    device(1);
    begin("fills.plt");
    GrState.colours.palette[223] = 0;
    GrState.colours.current.slot = GrState.colours.previous.slot = 223;
    GrState.fill.style = 4;
    ElementShapeKind() = 3;
    // The second is the glyph of a text: solid fill, after which a pattern fill selects its pattern again.
    for (int k = 0; k < 3; ++k) {
        GrState.fill.glyphEdge = k == 1 ? 1 : 0;
        YYDriverRequest(41);
        YYDriverRequest(42);
    }
    GrState.fill.glyphEdge = 0;
    end();
    const std::string allInk = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,";
    // Each shape's end takes the line pen (1) up again.
    EXPECT_EQ(body("fills.plt"), (Lines{"RF1,8,4,", allInk, allInk.substr(0, 31) + ";", "FT11 1", "CO\" 6 4 2 3\"",
                                       "PU;SP1", "FT2", "CO\" 6 4 2 3\"", "PU;SP1", "FT11 1", "CO\" 6 4 2 3\"",
                                       "PU;SP1"}));
}

TEST_F(Hpgl2, LabelsOfTheMonochromeLaserPrinterGoOutInRoman8) {
    for (const int d : {1, 2}) {
        device(d);
        begin("roman8.plt");
        ElementText() = "caf\xe9 \xa0\xf7";
        ElementIX(1) = 7;
        YYDriverRequest(22);
        end();
        const Lines b = body("roman8.plt");
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b.back(), d == 1 ? "LBcaf\xc5 \xa0 \x04" : "LBcaf\xe9 \xa0\xf7\x04") << d;
    }
    std::string all;
    for (int c = 161; c <= 255; ++c) all += static_cast<char>(c);
    hpglRoman8(all);
    EXPECT_EQ(static_cast<unsigned char>(all.back()), 0xEF);   // y diaeresis, the table's last row
}

// Every character 161 to 255 against the C library's Roman-8 converter, an outside table: the
// ten characters Roman-8 lacks take their substitutes, and the soft hyphen, which that
// converter leaves out, Roman-8's dash 0xF6, the one code no other character takes.
TEST(Roman8, EachCharacterTakesItsRoman8CodeOrItsSubstitute) {
    const std::map<int, char> substitutes{{166, '|'}, {169, 'c'}, {172, ' '}, {174, 'R'}, {178, '2'},
                                          {179, '3'}, {184, ','}, {185, '1'}, {215, 'x'}, {247, ' '}};
    const iconv_t roman8 = iconv_open("HP-ROMAN8", "ISO-8859-1");
    ASSERT_NE(roman8, reinterpret_cast<iconv_t>(-1));
    for (int c = 161; c <= 255; ++c) {
        std::string label(1, static_cast<char>(c));
        hpglRoman8(label);
        ASSERT_EQ(label.size(), 1u);
        const int sent = static_cast<unsigned char>(label[0]);
        if (const auto s = substitutes.find(c); s != substitutes.end()) {
            EXPECT_EQ(sent, s->second) << c;
        } else if (c == 173) {
            EXPECT_EQ(sent, 0xF6);
        } else {
            char in = static_cast<char>(c), out = 0;
            char *from = &in, *to = &out;
            std::size_t left = 1, room = 1;
            ASSERT_EQ(iconv(roman8, &from, &left, &to, &room), 0u) << c;
            EXPECT_EQ(sent, static_cast<unsigned char>(out)) << c;
        }
    }
    iconv_close(roman8);
}

TEST_F(Hpgl2, TheFileIsRecognisedWithItsDevice) {
    begin("known.plt");
    end();
    std::array<int, 4> info{};
    IGrFileInfo("known.plt", info, 4);
    EXPECT_EQ(info[0], GraphicsFileHpgl2);
    EXPECT_EQ(info[3], 256);
}

TEST_F(Hpgl2, FontsAreSelectedOnceAndLabelsPlacedByTheirOrigin) {
    TextState.deviceVariant = 2;
    TextState.style = 1;
    TextState.alignment = 1;
    begin("fonts.plt");
    for (int k = 0; k < 2; ++k) {
        ElementText() = "Pile";
        ElementIX(1) = 4;
        ElementX(1) = 1000, ElementY(1) = 2000, ElementX(3) = 3000, ElementY(3) = 2000;
        YYDriverRequest(22);
    }
    end();
    const Lines b = body("fonts.plt");
    ASSERT_EQ(b.size(), 7u);
    EXPECT_EQ(b[0].substr(0, 2), "SR");
    EXPECT_EQ(Lines(b.begin() + 1, b.end()),
              (Lines{"SL0.;AD 2 1 6 3 7 4148", "LO4", "PU2000 2000", "LBPile\x04", "PU2000 2000", "LBPile\x04"}));
}

// The size by hand as for HP-GL, with the device's text width factor in place of 1.5 (1.2 for
// device 2, 1.5 for device 1) and the width factors 1, 0.932, 1.06: sx = 12.5 w or 10 w. The
// start as for HP-GL; the end (3000, 2000) moves with it, and a centred or right-justified label
// starts at the middle or the end, except placed character by character (font state 1).
TEST_F(Hpgl2, LabelSizeAndStartByTheFontStateAndJustification) {
    labelState();
    struct Case {
        int device, fontState, justify;
        Lines expected;
    } cases[] = {
        {2, 0, 0, {"SR12.50 10.00", "PU1036 1961"}},
        {2, 1, 1, {"SR11.65 12.11", "PU1016 1935"}},
        {2, 2, 2, {"SR13.25 12.11", "PU3016 1935"}},
        {2, 0, 1, {"SR12.50 10.00", "PU2036 1961"}},
        {2, 0, 2, {"SR12.50 10.00", "PU3036 1961"}},
        {1, 0, 0, {"SR10.00 10.00", "PU1036 1961"}},
    };
    for (const Case& c : cases) {
        device(c.device);
        EXPECT_EQ(label(c.fontState, c.justify), c.expected) << c.device << " " << c.fontState << " " << c.justify;
    }
}

TEST_F(Hpgl, LineTypesAsPatternAndLength) {
    begin("types.plt");
    for (const int type : {0, 1, 2, 3}) {
        GrState.lines.type = type;
        YYDriverRequest(29);
    }
    end();
    EXPECT_EQ(body("types.plt"), (Lines{"LT", "LT1 .3", "LT2 2", "LT4 3"}));
}

TEST_F(Hpgl2, AHalfToneOfTwoColoursTakesACheckerOfBothPatternsOnce) {
    device(1);
    begin("mix.plt");
    GrState.colours.palette[223] = 0, GrState.colours.palette[1] = 0xFFFFFF;
    GrState.colours.previous.slot = 223, GrState.colours.current.slot = 1;
    GrState.fill.style = 3;
    ElementShapeKind() = 3;
    for (int k = 0; k < 2; ++k) YYDriverRequest(41), YYDriverRequest(42);
    end();
    // Black ink on the even cells of the first byte and the odd cells of the next, and so on.
    const std::string checker = "1,0,1,0,1,0,1,0,0,1,0,1,0,1,0,1,";
    const Lines b = body("mix.plt");
    ASSERT_GE(b.size(), 5u);
    EXPECT_EQ(Lines(b.begin(), b.begin() + 5),
              (Lines{"RF2,8,4,", checker, checker.substr(0, 31) + ";", "FT11 2", "CO\" 6 3 2 3\""}));
    EXPECT_EQ(std::count(b.begin(), b.end(), "RF2,8,4,"), 1);
}

// A half-tone of two colours on a colour device lends a pen of its own; the shape's end selects
// the pen it found again, also "no pen" when no colour had chosen one yet.
TEST_F(Hpgl2, AShapesEndSelectsAgainThePenItFound) {
    GrState.colours.palette[5] = 0x0000FF, GrState.colours.palette[9] = 0xFF0000;
    GrState.fill.style = 3;
    ElementShapeKind() = 3;
    // Straight into the file: no colour has been sent yet.
    OutputName() = "mixpen.plt";
    ElementReply() = 1, ElementIX(1) = 0;
    YYDriverRequest(18);
    GrState.colours.previous.slot = 5, GrState.colours.current.slot = 9;
    YYDriverRequest(41);
    YYDriverRequest(42);
    YYDriverRequest(3);
    YYDriverRequest(41);
    YYDriverRequest(42);
    YYDriverRequest(19);
    const Lines l = fileLines("mixpen.plt");
    Lines pens;
    std::copy_if(l.begin(), l.end(), std::back_inserter(pens), [](const std::string& line) { return line.rfind("PU;SP", 0) == 0; });
    // The mix pen 255 - 9 with the mean of both colours, the pen found, the line pen 9, the mix
    // pen again and back to pen 9.
    EXPECT_EQ(pens, (Lines{"PU;SP246", "PU;SP", "PU;SP 9", "PU;SP246", "PU;SP 9"}));
    EXPECT_NE(std::find(l.begin(), l.end(), "PC246 127 0 127"), l.end());
}

TEST_F(Hpgl2, LineAttributesClipAndWidthByThisDriversTables) {
    begin("lines.plt");
    for (const int type : {4, 7}) GrState.lines.type = type, YYDriverRequest(29);
    for (const int k : {0, 1, 2}) {
        HardcopyState.HardcopyOption(HardcopyOptionCode::LineJoinOption) = k;
        HardcopyState.HardcopyOption(HardcopyOptionCode::LineCapOption) = k;
        YYDriverRequest(36), YYDriverRequest(37);
    }
    for (const int w : {0, 10, 1000}) HardcopyState.HardcopyOption(HardcopyOptionCode::HardcopyLineWidth) = w, YYDriverRequest(30);
    // A quarter in from the lower left; the far corner is held to P2.
    ClipWindow.left = ClipWindow.bottom = 8190, ClipWindow.right = ClipWindow.top = 32760;
    YYDriverRequest(24);
    end();
    EXPECT_EQ(body("lines.plt"),
              (Lines{"LT7 2", "LT6 3", "LA2 1", "LA1 1", "LA2 4", "LA1 4", "LA2 5", "LA1 2", "PW0.028", "PW0.283",
                     "PW5.000", "SC", "IW2712 1979 10851 7916", "SC0 32760 0 32760"}));
}
