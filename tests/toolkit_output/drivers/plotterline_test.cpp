// Plotter lines: the squeeze of blanks, coordinates in device units, and dither words.
#include <array>
#include <bit>
#include <cstdlib>
#include <string>

#include "tests/toolkit_output/outputfixture.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/plotterline.h"
#include "toolkit/output/raster/yyditherwords.h"

namespace {

// Runs the writes into a fresh plotter file and gives back what they wrote.
template <class Writes>
std::string plotted(Writes writes) {
    OutputName() = "plot.plt";
    YYDriverFileOpen(2);
    writes();
    YYDriverFileClose(2);
    return harness::fileBytes("plot.plt");
}

}  // namespace

TEST_F(Output, PlotterLinesLoseNeedlessBlanks) {
    struct Case {
        const char* buffer;
        int n;
        const char* line;
    } cases[] = {
        {"SP   3", 6, "SP3"},
        {"DI1. 0.", 7, "DI1. 0."},
        {"PU          ", 12, "PU"},
        {"IN; IP    397      0  11032   7714", 34, "IN; IP 397 0 11032 7714"},
        {"PA12", 1, "PA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffer);
        const std::string text = plotted([&] {
            HardcopyState.PlotterLine = c.buffer;
            YYPlotterLineOut(c.n);
        });
        EXPECT_EQ(text, std::string(c.line) + "\r\n");
    }
}

TEST_F(Output, PlotterCoordinatesTruncateTowardZero) {
    const std::string text = plotted([] {
        YYPlotterCoord("PD", 10.9f, -0.9f);
        HardcopyState.DeviceScaleX = 2;
        HardcopyState.DeviceScaleY = 0.5f;
        YYPlotterCoord("PA", -10.9f, 7.9f);  // -21.8 and 3.95
        YYPlotterCoord("PA", 1e12f, -1e12f);  // past any integer: two fields of asterisks, not wrapped numbers
        // The product is single precision: 0.7 x 10 is 7 there, though 6.99999988 in double.
        HardcopyState.DeviceScaleX = HardcopyState.DeviceScaleY = 10;
        YYPlotterCoord("PD", 0.7f, -0.7f);
        YYPlotterText("SP1;");
        HardcopyState.PlotterLine = "PU;     ";
        YYPlotterFlush();
    });
    EXPECT_EQ(text, "PD10 0\r\nPA-21 3\r\nPA************\r\nPD7 -7\r\nSP1;\r\nPU;\r\n");
}

// An outside reader takes 0.7 x 10 as 7 plotter units: a line to (7, 7) seven tenths along a
// ten-unit line, as hp2xx scales the picture to 8000 units across.
TEST_F(Output, APlotterReaderTakesTheSinglePrecisionCoordinate) {
    plotted([] {
        HardcopyState.DeviceScaleX = HardcopyState.DeviceScaleY = 10;
        YYPlotterText("IN;");
        YYPlotterCoord("PU", 0, 0);
        YYPlotterCoord("PD", 1, 0);
        YYPlotterCoord("PU", 0, 0);
        YYPlotterCoord("PD", 0.7f, 0.7f);
    });
    ASSERT_EQ(std::system("hp2xx -q -m hpgl -f read.hpgl plot.plt"), 0);
    const std::string read = harness::fileBytes("read.hpgl");
    EXPECT_NE(read.find("PD8000.000000,0.000000"), std::string::npos) << read;
    EXPECT_NE(read.find("PD5600.000000,5600.000000"), std::string::npos) << read;
}

TEST_F(Output, DitherWordsOfTheCurrentColour) {
    GrState.colours.model = 2;
    auto words = [](int rgb, int colours, int change) {
        GrState.colours.current.rgb = rgb;
        HardcopyState.Device.colours = colours;
        HardcopyState.HardcopyOption(HardcopyOptionCode::ColourChange) = change;
        unsigned r = 0, g = 0, b = 0;
        YYDitherWords(1, r, g, b);
        return std::array<unsigned, 3>{r, g, b};
    };
    using W = std::array<unsigned, 3>;
    EXPECT_EQ(words(0xFFFFFF, 2, 0), (W{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));
    EXPECT_EQ(words(0, 2, 0), (W{0, 0, 0}));
    // Inverted white is black, and a two-colour device complements the word again.
    EXPECT_EQ(words(0xFFFFFF, 2, 1), (W{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));
    EXPECT_EQ(words(0x0000FF, 256, 0), (W{0xFFFFFFFFu, 0, 0}));

    // Grey 64 on two colours: intensity 1.05 x 64 / 255 gives 8 bits, every fourth from bit 12;
    // the four equal bytes 11 hex are then turned into 44, 22, 11, 88: a diagonal.
    EXPECT_EQ(words(0x404040, 2, 0), (W{0x88112244u, 0x88112244u, 0x88112244u}));

    // A grey on a colour device takes one pattern: 128 / 255 of 32 bits.
    const W grey = words(0x808080, 256, 0);
    EXPECT_EQ(grey[1], grey[0]);
    EXPECT_EQ(grey[2], grey[0]);
    EXPECT_EQ(std::popcount(grey[0]), 16);

    // With palette numbers the entry is a slot of the palette.
    GrState.colours.model = 1;
    GrState.colours.palette[7] = 0xFF0000;  // blue
    GrState.colours.current.slot = 7;
    HardcopyState.Device.colours = 256;
    unsigned r = 1, g = 1, b = 0;
    YYDitherWords(1, r, g, b);
    EXPECT_EQ(r, 0u);
    EXPECT_EQ(g, 0u);
    EXPECT_EQ(b, 0xFFFFFFFFu);
    // Mode 2 inverts once more on a colour device.
    YYDitherWords(2, r, g, b);
    EXPECT_EQ(r, 0xFFFFFFFFu);
    EXPECT_EQ(b, 0u);
}
