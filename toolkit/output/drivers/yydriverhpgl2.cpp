/*
 * Writes drawing elements as HP-GL/2 for five printers and plotters, wrapping the output in PCL
 * mode switches for the page printers. YYDriverHpgl2 dispatches each element; setUp fills in the
 * device limits and begin opens the picture with a fresh Hpgl2 record. That record caches the
 * pens, fill patterns and font last sent, so any code that changes one of them on the device must
 * keep the cache in step. Colour devices use the palette slot as pen number, while monochrome ones
 * draw with pens 0 and 1 and imitate colours by dither patterns. Coordinate lists go out in the
 * compact PE encoding.
 */
#include "toolkit/output/drivers/yydriverhpgl2.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/letters/windows1252.h"
#include "toolkit/core/graphicsoutput.h"
#include "toolkit/core/neighbours.h"
#include "toolkit/core/winitialise.h"
#include "toolkit/graphics/state/graphicsstate.h"
#include "toolkit/output/drivers/driverfiles.h"
#include "toolkit/output/drivers/elementarguments.h"
#include "toolkit/output/drivers/hardcopystate.h"
#include "toolkit/output/drivers/hpglplotter.h"
#include "toolkit/output/drivers/plotterline.h"
#include "toolkit/output/drivers/yydriverrequest.h"
#include "toolkit/output/raster/yyditherwords.h"

namespace {

// The device table; the names the print options show are kept with the settings.
struct Hpgl2DeviceRow {
    // Sizes are in plotter units of 1/1016 inch. The font letter completes the command SD or AD,
    // the standard or the alternate font; begin selects the alternate one for every device but the
    // first.
    int xSize, ySize, colours, dpi;
    char fontLetter;
    float textWidthFactor;
};
constexpr std::array<Hpgl2DeviceRow, 5> kDevices{{
    {10860, 7918, 2, 300, 'S', 1.5f},
    {10860, 7918, 256, 300, 'A', 1.2f},
    {10860, 7918, 2, 600, 'A', 1.2f},
    {15836, 10860, 256, 600, 'A', 1.2f},
    {10860, 7918, 256, 600, 'A', 1.2f},
}};

constexpr std::array<std::string_view, 8> kLineTypes{"    ", "1 .3", "2 2 ", "4 3 ", "7 2 ", "5 3 ", "3 1 ", "6 3 "};
// Each is indexed by an option or justification from 0 to 2, which the callers clamp first.
constexpr std::array<char, 3> kLineEnds{'1', '4', '2'}, kLineJoins{'1', '4', '5'}, kLabelOrigins{'1', '4', '7'};
constexpr float kUnitsPerPoint = 14.1111f;

// begin replaces the whole record, so a new picture assumes nothing about what the device still
// holds. The blank pen texts and the -1 entries match no real value and force the first command
// out.
struct Hpgl2StateType {
    HpglPlotter plotter;
    std::string CurrentPenText = "   ";
    std::string MixPenText = "   ";
    // True while the pen's colour on the device may differ from the palette slot of the same
    // number. colour() then sends the definition before it uses the pen.
    std::array<bool, 256> PenRedefine = [] {
        std::array<bool, 256> all{};
        all.fill(true);
        return all;
    }();
    // -1 for unknown or solid, 1 or 2 for the raster pattern FT11 last selected.
    int FillMode = -1;
    int LastPatternColour = -1;
    std::array<int, 2> LastMixPair{-1, -1};
    bool TextSizePending = true;
    int LastFamily = -1, LastStyle = -1, LastFontState = 0;
    int LastLabelOrigin = -1;
    char LabelTerminator = 4;
} Hpgl2;

int option(int code) { return HardcopyState.HardcopyOption(code); }
// An unknown device number falls back to device 1, so the row index stays within the table.
int device() { return Hpgl2Device >= 1 && Hpgl2Device <= 5 ? Hpgl2Device : 1; }
const Hpgl2DeviceRow& deviceRow() { return kDevices[static_cast<std::size_t>(device() - 1)]; }
bool monochrome() { return HardcopyState.PenCount <= 2; }
// Every device but the large-format plotter prints pages inside a PCL job.
bool pagePrinter() { return device() != 4; }

// The palette packs red in the low byte, then green, then blue.
void paletteRgb(int slot, int& red, int& green, int& blue) {
    const int rgb = GrState.colours.palette[static_cast<std::size_t>(std::clamp(slot, 0, 255))];
    red = rgb & 255, green = (rgb >> 8) & 255, blue = (rgb >> 16) & 255;
}

// The pen is lifted first, so the change leaves no mark at the old position. CurrentPenText is
// left to the caller, which lets mixPen select a pen without losing the line pen.
void selectPenText(const std::string& pen) { YYPlotterText("PU;SP" + pen); }

// A comment record: CO and the values between double quotes, single blanks between them.
void comment(const std::string& values) { YYPlotterText("CO\"" + values + "\""); }

void setUp() {
    using namespace HardcopyOptionCode;
    // The query call: it is answered with 12 and leaves all settings alone.
    if (ElementCount() == -999) {
        ElementCount() = 12;
        return;
    }
    HardcopyState.DriverFlags = DriverFlagBits::PrintCommand;
    DriverReset();
    const Hpgl2DeviceRow& d = deviceRow();
    HardcopyOptionSet& o = HardcopyState.HardcopyOption;
    o(PictureX) = o(PictureY) = 0;
    // For the small format 10860 / 14.1111 = 769.6 is cut to 769 points and 7918 gives 561.
    o(PictureWidth) = static_cast<int>(static_cast<float>(d.xSize) / kUnitsPerPoint);
    o(PictureHeight) = static_cast<int>(static_cast<float>(d.ySize) / kUnitsPerPoint);
    o(Orientation) = 1;
    o(LabelTerminator) = 4;
    o(ReplayInfo) = 0;
    Hpgl2.TextSizePending = true;
    const int colours = d.colours == 2 ? 2 : 256;
    HardcopyState.Device = HardcopyDeviceDescription{360, 2, 0, 0, 1, 0, colours, colours, 1.7e38f, 8};
    HardcopyState.PenCount = d.colours;
    HardcopyState.DeviceDpiX = HardcopyState.DeviceDpiY = d.dpi;
    DeviceCapabilities.hardcopy =
        d.colours == 2 ? "00000100000011100010001001110" : "00000100011111100010011011110";
    HardcopyState.DefaultOutputName = "dorvplot.plt";
    HardcopyState.DriverKind = HardcopyDevice::Hpgl2;
}

void begin() {
    using namespace HardcopyOptionCode;
    if (!hpglBeginPicture()) return;
    Hpgl2 = Hpgl2StateType{};
    Hpgl2.plotter.UnitsPerPoint = kUnitsPerPoint;
    Hpgl2.LabelTerminator = static_cast<char>(std::clamp(option(LabelTerminator), 1, 127));
    // ESC%0B switches the printer from PCL to HP-GL/2 and so has to come before the first plotter
    // command.
    if (pagePrinter()) YYPlotterText("\x1b%0B");
    // A title longer than the line holds is cut.
    if (ElementIX(1) != 0) YYPlotterText("CO: " + windows1252Letters(HardcopyState.PictureTitle.trimmed()));
    // Page printers turn the plotter's frame: their picture is upright without RO 90.
    hpglFrame(Hpgl2.plotter, pagePrinter() ? option(Orientation) != 0 : option(Orientation) == 0);
    YYPlotterText(std::string("DT") + Hpgl2.LabelTerminator);
    YYPlotterText("DI1. 0.");
    YYPlotterText("TR0");
    // Device 1 keeps its own character set and has its text recoded by hpglRoman8. The others get
    // symbol set 14 in the alternate font and take the label bytes as they are.
    if (device() != 1) YYPlotterText("AD1,14;SA");
    if (HardcopyState.PenCount > 2) YYPlotterText("NP256");
    comment("13 " + integerField(device(), 2) + " " + realField(deviceRow().textWidthFactor, "(F3.1)", 3) + " 10");
    comment("2 " + integerField(option(ColourChange), 1));
    hpglScaleReset();
}

void endPicture() {
    comment("3 32");
    if (YYDeviceCopies(HardcopyDevice::Hpgl2, 0)) {
        const std::string copies = integerField(option(HardcopyOptionCode::Copies), "(I2.2)", 2);
        // ESC%1A goes back to PCL, where the copy count must stand before the form feed that
        // ejects the page; ESC%0B then re-enters HP-GL/2 for a following picture. The count has
        // two digits, so 3 is written as 03.
        YYPlotterText("\x1b%1A\x1b&l" + copies + "X\f\x1b%0B");
    } else {
        YYPlotterText("PG");
    }
}

void colour() {
    const int c = hardcopyPaletteSlot(GrState.colours.current);
    std::string pen;
    if (!monochrome()) {
        pen = integerField(c, 3);
        // Each pen is defined at its first use in a picture and again after mixPen has borrowed
        // it.
        if (Hpgl2.PenRedefine[static_cast<std::size_t>(c)]) {
            int red = 0, green = 0, blue = 0;
            paletteRgb(c, red, green, blue);
            YYHpgl2PenColour(c, red, green, blue);
            Hpgl2.PenRedefine[static_cast<std::size_t>(c)] = false;
        }
    } else {
        // Pen 0 leaves the paper white: white normally, the palette's black with colours changed.
        const int white = option(HardcopyOptionCode::ColourChange) == 0 ? 0 : 223;
        pen = c == white ? "0" : "1";
    }
    // The check stands after the definition: a borrowed pen that is still current gets its colour
    // back without another SP.
    if (pen != Hpgl2.CurrentPenText) {
        Hpgl2.CurrentPenText = pen;
        selectPenText(pen);
    }
    // The colour record is left out while a fill is being drawn as spans.
    if (ElementFillSpans() == 0) {
        int red = 0, green = 0, blue = 0;
        YYColourToRGB(ColourEntry(), red, green, blue);
        comment("1 " + integerField(red + 256 * green + 65536 * blue, 8));
    }
}

void polyline() {
    const int n = ElementCount();
    if (n < 1) return;
    // PE draws relative to the current position, so the pen must stand on the first point before
    // YYHpgl2Encoded runs.
    hpglMoveTo(Hpgl2.plotter, PointsX(1), PointsY(1));
    // Lists of more than 32 points are announced with their length in a record.
    if (n - 1 > 31) comment("14 " + integerField(n, 6));
    YYHpgl2Encoded();
    Hpgl2.plotter.PenX = PointsX(n), Hpgl2.plotter.PenY = PointsY(n);
}

void polygon() {
    const int n = ElementCount();
    if (n < 1) return;
    // The position at PM0 is the first vertex, and the encoded points from the second on follow
    // inside polygon mode. The fill leaves the pen recorded at the first point.
    YYPlotterCoord("PU", PointsX(1), PointsY(1));
    YYPlotterText("PM0");
    YYHpgl2Encoded();
    YYPlotterText("PM2;FP");
    Hpgl2.plotter.PenX = PointsX(1), Hpgl2.plotter.PenY = PointsY(1);
}

// The first dither word of a colour, taken while that colour is the current one.
unsigned ditherWordOf(const GrColour& colour) {
    // YYDitherWords takes no colour argument, so the wanted colour is put in as the current one
    // for the call and the old one restored afterwards.
    const GrColour kept = GrState.colours.current;
    GrState.colours.current = colour;
    unsigned red = 0, green = 0, blue = 0;
    YYDitherWords(1, red, green, blue);
    GrState.colours.current = kept;
    return red;
}

// Keeps two raster patterns on the device: number 1 for a single colour and number 2 for a mix.
// Definition and selection are cached apart, so returning to an unchanged pattern costs one FT11
// and no new RF.
void monochromePattern() {
    const GrColourGroup& colours = GrState.colours;
    // A text's filled glyphs take the solid fill, not a pattern.
    if (GrState.fill.glyphEdge) {
        YYPlotterText("FT2");
        // FT2 has replaced the pattern fill on the device, so the next patterned shape must send
        // its FT11 again.
        Hpgl2.FillMode = -1;
        return;
    }
    const int current = hardcopyPaletteSlot(colours.current);
    const int previous = hardcopyPaletteSlot(colours.previous);
    // Only a half-tone (style 3) of two different colours mixes patterns; the fill pattern routine
    // keeps styles to 0..4, so every other style that reaches here is the solid style 4.
    if (GrState.fill.style != 3 || previous == current) {
        if (current != Hpgl2.LastPatternColour) {
            // The 8 by 4 cells match the 32 bits of one dither word.
            YYPlotterText("RF1,8,4,");
            YYHpgl2Pattern(ditherWordOf(colours.current));
            Hpgl2.LastPatternColour = current;
        }
        if (Hpgl2.FillMode != 1) YYPlotterText("FT11 1"), Hpgl2.FillMode = 1;
        return;
    }
    if (std::array<int, 2>{previous, current} != Hpgl2.LastMixPair) {
        const unsigned w1 = ditherWordOf(colours.previous), w2 = ditherWordOf(colours.current);
        YYPlotterText("RF2,8,4,");
        // The masks are complementary, so every bit comes from exactly one word and the sum cannot
        // carry. The first row takes cells 0, 2, 4, 6 from the previous colour and the next row
        // cells 1, 3, 5, 7: a checkerboard of both patterns.
        YYHpgl2Pattern((w1 & 0xAA55AA55u) + (w2 & 0x55AA55AAu));
        Hpgl2.LastMixPair = {previous, current};
    }
    if (Hpgl2.FillMode != 2) YYPlotterText("FT11 2"), Hpgl2.FillMode = 2;
}

// A half-tone of two colours on a colour device: a pen of its own with their mean colour.
void mixPen() {
    const int current = hardcopyPaletteSlot(GrState.colours.current);
    const int previous = hardcopyPaletteSlot(GrState.colours.previous);
    if (PreviousColourEntry() == ColourEntry()) return;
    // 255 - current can never equal current, as 255 is odd, so the mix does not overwrite the
    // current colour's own pen. Slot 40, for example, borrows pen 215.
    const int p = 255 - current;
    int r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    paletteRgb(previous, r1, g1, b1);
    paletteRgb(current, r2, g2, b2);
    YYHpgl2PenColour(p, (r1 + r2) / 2, (g1 + g2) / 2, (b1 + b2) / 2);
    Hpgl2.MixPenText = integerField(p, 3);
    selectPenText(Hpgl2.MixPenText);
    // Pen p no longer holds its palette colour; colour() has to define it anew before drawing with
    // it.
    Hpgl2.PenRedefine[static_cast<std::size_t>(p)] = true;
}

void shapeBegin() {
    // Cleared before any early return, so shapeEnd cannot mistake the mix of an earlier shape for
    // this one's.
    Hpgl2.MixPenText = "   ";
    hpglShapeRefusals();
    const int style = GrState.fill.style;
    if (style < 3) return;
    if (monochrome()) monochromePattern();
    else if (style == 3) mixPen();
    static constexpr std::array<int, 7> kinds{0, 5, 0, 6, 7, 4, 11};
    const int shape = ElementShapeKind();
    const int kind = shape >= 1 && shape <= 6 ? kinds[static_cast<std::size_t>(shape)] : 0;
    comment(integerField(kind, 2) + " " + integerField(style, 2) + " " + integerField(GrState.fill.density, 1) + " " +
            integerField(GrState.fill.angle, 1));
}

// Back to the pen the shape found: the line pen, or none when no colour has chosen one yet.
void shapeEnd() {
    // A shape without a mix leaves MixPenText blank, so a chosen line pen is selected again after
    // it too. When both are blank nothing is written.
    if (Hpgl2.MixPenText != Hpgl2.CurrentPenText) selectPenText(Hpgl2.CurrentPenText);
}

// Builds the slant and font definition as pairs of attribute and value: 2 is spacing, 6 stroke
// weight, 7 typeface and 1 symbol set. Bold in family 1 with typeface untouched gives "2 0 6 5",
// fixed spacing at weight 5.
void fontSelection() {
    const int family = TextFamily(), style = TextStyle(), state = FontState();
    if (family == Hpgl2.LastFamily && style == Hpgl2.LastStyle && state == Hpgl2.LastFontState) return;
    const bool bold = (style & TextStyleBit::Bold) != 0;
    const char weight = bold ? (family == 1 ? '5' : '3') : '0';
    std::string line = (style & TextStyleBit::Italic) ? "SL.2" : "SL0.";
    line += ";";
    line += deviceRow().fontLetter;
    line += "D 2 ";
    switch (family) {
        case 1: line += std::string("0 6 ") + weight; break;
        case 2: line += std::string("1 6 ") + weight + " 7 4148"; break;
        case 3: line += std::string("1 6 ") + weight + " 7 4101"; break;
        case 4: line += std::string("1 6 ") + weight + " 7 4101 1 173"; break;
        default: break;
    }
    YYPlotterText(line);
    Hpgl2.LastFamily = family, Hpgl2.LastStyle = style, Hpgl2.LastFontState = state;
}

void text() {
    if (Hpgl2.TextSizePending) {
        static constexpr float widths[3]{1.0f, 0.932f, 1.06f}, heights[3]{1.0f, 1.211f, 1.211f};
        // This must come before fontSelection, which overwrites LastFontState and would hide the
        // change.
        if (FontState() != Hpgl2.LastFontState) comment("10 " + integerField(FontState(), 1));
        hpglTextSize(deviceRow().textWidthFactor, widths, heights);
        Hpgl2.TextSizePending = false;
    }
    fontSelection();
    // A copy, because hpglRoman8 rewrites the bytes in place.
    std::string label(elementTextBytes());
    if (device() == 1 && !(FontState() != 0 && TextFamily() == 4)) hpglRoman8(label);
    float x = 0, y = 0;
    hpglTextStart(x, y);
    // Rotated or shifted states aside, the justification picks the label origin LO1, LO4 or LO7:
    // left, centre or right on the baseline. Font state 1 is set from the left whatever the
    // justification.
    const int justify = FontState() == 1 ? 0 : std::clamp(TextJustify(), 0, 2);
    if (justify != 0) {
        // The end point gets the same shift that hpglTextStart gave the start. With a start of 10
        // moved to 12 and an end of 50, ex is 52 and a centred label is anchored at 32. The
        // printer then spreads differences in its own font widths around that anchor.
        const float ex = ElementX(3) + (x - ElementX(1)), ey = ElementY(3) + (y - ElementY(1));
        if (justify == 1) x = (x + ex) / 2, y = (y + ey) / 2;
        else x = ex, y = ey;
    }
    if (justify != Hpgl2.LastLabelOrigin) {
        YYPlotterText(std::string("LO") + kLabelOrigins[static_cast<std::size_t>(justify)]);
        Hpgl2.LastLabelOrigin = justify;
    }
    YYPlotterCoord("PU", x, y);
    hpglLabel(Hpgl2.plotter, label, Hpgl2.LabelTerminator);
}

}  // namespace

void hpglRoman8(std::string& text) {
    // HP Roman-8 codes of the characters 161 to 255; the ten it lacks get ASCII substitutes.
    static constexpr std::array<unsigned char, 95> kRoman8{
        0xB8, 0xBF, 0xBB, 0xBA, 0xBC, '|',  0xBD, 0xAB, 'c',  0xF9, 0xFB, ' ',  0xF6, 'R',  0xB0, 0xB3,
        0xFE, '2',  '3',  0xA8, 0xF3, 0xF4, 0xF2, ',',  '1',  0xFA, 0xFD, 0xF7, 0xF8, 0xF5, 0xB9, 0xA1,
        0xE0, 0xA2, 0xE1, 0xD8, 0xD0, 0xD3, 0xB4, 0xA3, 0xDC, 0xA4, 0xA5, 0xE6, 0xE5, 0xA6, 0xA7, 0xE3,
        0xB6, 0xE8, 0xE7, 0xDF, 0xE9, 0xDA, 'x',  0xD2, 0xAD, 0xED, 0xAE, 0xDB, 0xB1, 0xF0, 0xDE, 0xC8,
        0xC4, 0xC0, 0xE2, 0xCC, 0xD4, 0xD7, 0xB5, 0xC9, 0xC5, 0xC1, 0xCD, 0xD9, 0xD5, 0xD1, 0xDD, 0xE4,
        0xB7, 0xCA, 0xC6, 0xC2, 0xEA, 0xCE, ' ',  0xD6, 0xCB, 0xC7, 0xC3, 0xCF, 0xB2, 0xF1, 0xEF};
    for (char& ch : text) {
        // The cast through unsigned char matters where char is signed: codes above 127 would
        // otherwise be negative and miss the test. Bytes up to 160 stay as they are and the length
        // does not change.
        const int c = static_cast<unsigned char>(ch);
        if (c >= 161) ch = static_cast<char>(kRoman8[static_cast<std::size_t>(c - 161)]);
    }
}

// Palette pens, mixed pens and redefined slots all come through here, so YYColourChange is applied
// to each before PC is written.
void YYHpgl2PenColour(int pen, int red, int green, int blue) {
    YYColourChange(red, green, blue);
    YYPlotterText("PC" + integerField(pen, 4) + " " + integerField(red, 3) + " " + integerField(green, 3) + " " +
                  integerField(blue, 3));
}

// Writes points 2 to n as relative PE moves from point 1, where the caller has placed the pen. The
// 7 selects the 7-bit form, in which a number is a row of base-32 digits.
void YYHpgl2Encoded() {
    const int n = ElementCount();
    std::string line = "PE7";
    auto flush = [&line] {
        line += ';';
        YYDriverWriteLine(2, line, static_cast<int>(line.size()));
    };
    auto device = [](float value, float scale) {
        // Each absolute position is truncated and the differences are taken afterwards, so errors
        // do not add up. Steps of 0.6 from 0 to 1.8 give 0, 1 and 0, ending at 1, where truncated
        // differences would stay at 0.
        return static_cast<long long>(std::trunc(static_cast<double>(value) * static_cast<double>(scale)));
    };
    auto append = [&line](long long d) {
        // The sign goes into the lowest bit and the lowest digit comes first; codes from 95 up
        // mark the last digit. So 3 becomes 6 and the character 101, while -20 becomes 41, written
        // as 63 + 9 = 72 and then 95 + 1 = 96.
        unsigned long long v = d >= 0 ? 2ull * static_cast<unsigned long long>(d)
                                      : 2ull * static_cast<unsigned long long>(-d) + 1;
        while (v > 31) {
            line += static_cast<char>(63 + v % 32);
            v /= 32;
        }
        line += static_cast<char>(95 + v);
    };
    const float sx = HardcopyState.DeviceScaleX, sy = HardcopyState.DeviceScaleY;
    for (int i = 2; i <= n; ++i) {
        // Tested between points, so an x and y pair is never split. With up to four characters per
        // number a line reaches at most 246 + 8 + 1 = 255. The next PE7 carries on from where the
        // pen stands.
        if (line.size() > 246) {
            flush();
            line = "PE7";
        }
        append(device(PointsX(i), sx) - device(PointsX(i - 1), sx));
        append(device(PointsY(i), sy) - device(PointsY(i - 1), sy));
    }
    flush();
}

void YYHpgl2Pattern(unsigned word) {
    std::string cells;
    for (int k = 0; k < 32; ++k) {
        // The word is inverted: a clear bit becomes pen 1 and a set bit pen 0, lowest bit first. A
        // word of 1 gives one 0 followed by 31 ones.
        cells += ((~word >> k) & 1u) ? '1' : '0';
        cells += ',';
    }
    // The 32 cells with their commas fill 64 characters, so the last comma sits at 63 and turns
    // into the terminator. Each line then holds 16 cells.
    cells[63] = ';';
    YYDriverWriteLine(2, cells.substr(0, 32), 32);
    YYDriverWriteLine(2, cells.substr(32), 32);
}

void YYDriverHpgl2(int element) {
    HpglPlotter& p = Hpgl2.plotter;
    switch (element) {
        case GraphicsElementCode::SetUp: setUp(); break;
        case GraphicsElementCode::Line: hpglLine(p); break;
        case GraphicsElementCode::Colour: case GraphicsElementCode::ColourAgain: colour(); break;
        case GraphicsElementCode::EllipseOutline:
        case GraphicsElementCode::FilledEllipse:
            hpglEllipseElement(element, p); break;
        case GraphicsElementCode::FilledQuadrilateral:
        case GraphicsElementCode::FilledTriangle:
        case GraphicsElementCode::FilledPolygon:
            polygon(); break;
        case GraphicsElementCode::FilledRectangle: hpglRectangle(p); break;
        case GraphicsElementCode::FilledArc: case GraphicsElementCode::ArcOutline: hpglArcElement(element, p); break;
        case GraphicsElementCode::BeginPicture: begin(); break;
        case GraphicsElementCode::EndOutput:
            // Returns the printer to PCL before the file is closed, ending the mode that begin
            // entered.
            if (pagePrinter()) YYPlotterText("\x1b%0A");
            YYDriverFileClose(2);
            break;
        case GraphicsElementCode::EndPicture: endPicture(); break;
        case GraphicsElementCode::TextFont: Hpgl2.TextSizePending = true; break;
        case GraphicsElementCode::Text: text(); break;
        case GraphicsElementCode::Clip: hpglClip(p); break;
        case GraphicsElementCode::Point: hpglPoint(p); break;
        case GraphicsElementCode::PaletteSlot: {
            const int slot = ElementCount();
            // A slot beyond the 256 pens is ignored, which also protects the index into
            // PenRedefine.
            if (slot < 0 || slot > 255) break;
            const int rgb = ElementIX(1);
            YYHpgl2PenColour(slot, rgb & 255, (rgb >> 8) & 255, (rgb >> 16) & 255);
            // The device already has the new colour, so colour() need not send it again.
            Hpgl2.PenRedefine[static_cast<std::size_t>(slot)] = false;
            break;
        }
        case GraphicsElementCode::LineType: hpglLineType(kLineTypes); break;
        case GraphicsElementCode::LineWidth: hpglLineWidth(p, 0.0284f); break;
        case GraphicsElementCode::Polyline: polyline(); break;
        case GraphicsElementCode::TextAngle: hpglDirection(); break;
        case GraphicsElementCode::LineJoin:
            // LA2 sets the line joins and LA1 the line ends; options outside 0 to 2 take the
            // nearest valid entry.
            YYPlotterText(std::string("LA2 ") +
                          kLineJoins[static_cast<std::size_t>(std::clamp(option(HardcopyOptionCode::LineJoinOption), 0, 2))]);
            break;
        case GraphicsElementCode::LineCap:
            YYPlotterText(std::string("LA1 ") +
                          kLineEnds[static_cast<std::size_t>(std::clamp(option(HardcopyOptionCode::LineCapOption), 0, 2))]);
            break;
        case GraphicsElementCode::ShapeStart: shapeBegin(); break;
        case GraphicsElementCode::ShapeEnd: shapeEnd(); break;
        default: break;
    }
}
